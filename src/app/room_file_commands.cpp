#include "app/room_file_commands.h"

#include <vector>

#include "app/main_window_room.h"
#include "generate/main_window_boxes.h"
#include "generate/main_window_fields.h"
#include "model/flags.h"
#include "model/range_messages.h"
#include "platform/files.h"
#include "resources/dialog_templates.h"
#include "roomfile/room_file.h"
#include "roomfile/room_file_writer.h"
#include "roomfile/room_preparation.h"

namespace quillet {

namespace {

using platform::Window;
using namespace resources;

constexpr std::string_view kCaptionSeparator = " - ";
constexpr std::string_view kCannotOpenIntro = "The room could not be opened:";
constexpr std::string_view kUnsavableTextMessage =
    "The room cannot be saved: one of its texts holds a line break or another control character, "
    "which a room file cannot keep.";

std::string_view MainCaption() {
  return DialogTemplateById(kMainDialog).Caption;
}

// The file's own name, as the caption and the question show it.
std::string FileNameOf(const std::string& path) {
  const std::size_t separator = path.rfind(platform::kPathSeparator);
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string ProblemList(const std::vector<std::string>& problems) {
  std::string text(kCannotOpenIntro);
  text += "\n";
  for (std::size_t index = 0; index < problems.size() && index < kMaxListedProblems; ++index) {
    text += "\n" + problems[index];
  }
  if (problems.size() > kMaxListedProblems) {
    text += "\n(and " + std::to_string(problems.size() - kMaxListedProblems) + " more)";
  }
  return text;
}

// The checks Generate makes of the main window's numbers, with its messages and focus: a room
// file must be one that opens again.
struct RangeCheck {
  int Field;
  bool Applies;
  std::int32_t Value;
  std::int32_t Min;
  std::int32_t Max;
  std::string_view Message;
};

bool CheckRanges(platform::Ui& ui, Window& mainWindow, const RoomDescription& room) {
  const LogicDescription& logic = room.Logic;
  std::vector<RangeCheck> checks = {
      {kIdLogicNumber, true, logic.LogicNumber, 0, kMaxRoomNumber, kLogicNumberRangeMessage},
      {kIdPicNumber, !IsOn(logic.UseRoomNoForPic), logic.PicNumber, 0, kMaxRoomNumber,
       kPicNumberRangeMessage},
      {kIdHorizon, true, logic.HorizonY, 0, kMaxHorizonY, kHorizonRangeMessage},
  };
  for (const Edge edge : kEdges) {
    checks.push_back({kGotoRoomFields[edge], true, room.Edges.GotoRoom[edge], kNone, kMaxRoomNumber,
                      kGotoRoomRangeMessages[edge]});
  }
  for (const RangeCheck& check : checks) {
    if (check.Applies && (check.Value < check.Min || check.Value > check.Max)) {
      ShowMainWindowMessage(ui, mainWindow, check.Message);
      mainWindow.Focus(check.Field);
      return false;
    }
  }
  return true;
}

bool TextsFit(const RoomDescription& room) {
  std::vector<std::string_view> texts = {room.Logic.LogicTitle.view(),
                                         room.EntryLook.EntryMessage.view(),
                                         room.EntryLook.LookMessage.view()};
  for (const Edge edge : kEdges) {
    texts.push_back(room.Edges.EdgeMessage[edge].view());
  }
  for (const std::string_view text : texts) {
    if (!roomfile::IsRoomFileText(text)) {
      return false;
    }
  }
  return true;
}

}  // namespace

void RoomFileCommands::AddMenuEntries(Window& mainWindow) {
  ui_.AppendSystemMenuSeparator(mainWindow);
  ui_.AppendSystemMenuEntry(mainWindow, kOpenRoomCommand, kOpenRoomEntry, kOpenRoomKeys);
  ui_.AppendSystemMenuEntry(mainWindow, kSaveRoomCommand, kSaveRoomEntry, kSaveRoomKeys);
  ui_.AppendSystemMenuEntry(mainWindow, kSaveRoomAsCommand, kSaveRoomAsEntry, kSaveRoomAsKeys);
}

bool RoomFileCommands::OnSystemCommand(Window& mainWindow, int command) {
  switch (command) {
    case kOpenRoomCommand:
      OnOpen(mainWindow);
      return true;
    case kSaveRoomCommand:
      OnSave(mainWindow);
      return true;
    case kSaveRoomAsCommand:
      OnSaveAs(mainWindow);
      return true;
    default:
      return false;
  }
}

const GeneratorOptions& RoomFileCommands::SettingsOptions() const {
  return settingsOptions_ ? *settingsOptions_ : state_.Options;
}

const DefineNameTable& RoomFileCommands::SettingsNames() const {
  return settingsNames_ ? *settingsNames_ : state_.Names;
}

void RoomFileCommands::RememberSettingsInForce() {
  if (!settingsOptions_) {
    settingsOptions_ = state_.Options;
    settingsNames_ = state_.Names;
  }
}

std::string RoomFileCommands::HeldRoomText(const Window& mainWindow) const {
  return roomfile::RoomFileText(HeldRoom(mainWindow, state_),
                                {state_.Options, SettingsOptions(), state_.Names, SettingsNames()});
}

std::string RoomFileCommands::StartPath(const Window& mainWindow,
                                        platform::FileChoice choice) const {
  if (path_) {
    return *path_;
  }
  // Rooms tend to live with their game: start in its folder, and propose a name after the logic
  // and of the pattern the desktop knows room files by.
  const std::string gameFolder = mainWindow.Text(kIdGamePath, kMaxPathChars);
  if (choice == platform::FileChoice::Open || gameFolder.empty()) {
    return gameFolder;
  }
  return gameFolder + "logic" + std::to_string(ReadMainNumberField(mainWindow, kIdLogicNumber)) +
         std::string(kRoomFileSuffix);
}

void RoomFileCommands::OnOpen(Window& mainWindow) {
  if (!ConfirmLeavingRoom(mainWindow)) {
    return;
  }
  const std::optional<std::string> path =
      ui_.ChooseFile(&mainWindow, platform::FileChoice::Open, kOpenRoomTitle, kRoomFileKind,
                     StartPath(mainWindow, platform::FileChoice::Open));
  if (path) {
    Open(mainWindow, *path);
  }
}

bool RoomFileCommands::Open(Window& mainWindow, const std::string& path) {
  std::vector<std::string> problems;
  roomfile::RoomFile file;
  roomfile::ReadRoomFile(path, file, problems);
  roomfile::PreparedRoom prepared;
  // What was read is checked further even when a key had a problem, so that one box tells all,
  // as quillet-gen does.
  if (file.Parsed) {
    // The title's escaped quotes are Generate's question in the window, as for a typed title; the
    // rest goes through the same checks as in quillet-gen.
    roomfile::RoomFile withoutTitle = file;
    withoutTitle.Room.Logic.LogicTitle = "";
    roomfile::PrepareRoom(withoutTitle, SettingsOptions(), SettingsNames(), prepared, problems);
    prepared.Room.Logic.LogicTitle = file.Room.Logic.LogicTitle;
    roomfile::SortProblemsByLine(problems, 0, path);
  }
  if (!problems.empty()) {
    ShowMainWindowMessage(ui_, mainWindow, ProblemList(problems));
    return false;
  }
  RememberSettingsInForce();
  state_.Options = prepared.Options;
  state_.Names.CopyNamesFrom(prepared.Names());
  ShowRoom(mainWindow, state_, prepared.Room);
  Opened(mainWindow, path);
  return true;
}

void RoomFileCommands::Opened(Window& mainWindow, const std::string& path) {
  path_ = path;
  savedText_ = HeldRoomText(mainWindow);
  mainWindow.SetCaption(std::string(MainCaption()) + std::string(kCaptionSeparator) +
                        FileNameOf(path));
}

bool RoomFileCommands::OnSave(Window& mainWindow) {
  if (!path_) {
    return OnSaveAs(mainWindow);
  }
  return SaveTo(mainWindow, *path_);
}

bool RoomFileCommands::OnSaveAs(Window& mainWindow) {
  const std::optional<std::string> path =
      ui_.ChooseFile(&mainWindow, platform::FileChoice::Save, kSaveRoomAsTitle, kRoomFileKind,
                     StartPath(mainWindow, platform::FileChoice::Save));
  return path && SaveTo(mainWindow, *path);
}

bool RoomFileCommands::CheckSavable(Window& mainWindow, const RoomDescription& room) {
  if (!CheckRanges(ui_, mainWindow, room)) {
    return false;
  }
  if (!TextsFit(room)) {
    ShowMainWindowMessage(ui_, mainWindow, kUnsavableTextMessage);
    return false;
  }
  return true;
}

bool RoomFileCommands::SaveTo(Window& mainWindow, const std::string& path) {
  const RoomDescription room = HeldRoom(mainWindow, state_);
  if (!CheckSavable(mainWindow, room)) {
    return false;
  }
  // A window that never held a room file takes the settings in force now as the saved ones, so
  // its first file carries no options or define names of its own.
  RememberSettingsInForce();
  const std::string text = roomfile::RoomFileText(
      room, {state_.Options, SettingsOptions(), state_.Names, SettingsNames()});
  if (const platform::FileResult written = platform::WriteFileAtomically(path, text); !written) {
    ShowMainWindowMessage(ui_, mainWindow, "The room could not be saved:\n\n" + written.Describe());
    return false;
  }
  Opened(mainWindow, path);
  return true;
}

bool RoomFileCommands::ConfirmLeavingRoom(Window& mainWindow) {
  if (!path_ || HeldRoomText(mainWindow) == savedText_) {
    return true;
  }
  const std::string question = "Save changes to " + FileNameOf(*path_) + "?";
  switch (ui_.ShowMessage(&mainWindow, question, MainCaption(),
                          platform::MessageButtons::YesNoCancel, platform::MessageIcon::None)) {
    case platform::kAnswerYes:
      return OnSave(mainWindow);
    case platform::kAnswerNo:
      return true;
    default:
      return false;
  }
}

}  // namespace quillet
