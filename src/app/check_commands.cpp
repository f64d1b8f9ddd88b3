#include "app/check_commands.h"

#include <algorithm>
#include <vector>

#include "app/main_window_room.h"
#include "app/room_file_commands.h"
#include "checks/room_checks.h"
#include "generate/main_window_boxes.h"
#include "map/map_files.h"
#include "model/flags.h"
#include "platform/file_ranges.h"
#include "platform/files.h"
#include "platform/temporary_files.h"
#include "resources/dialog_templates.h"
#include "roomfile/room_file.h"

namespace quillet {

namespace {

using platform::Window;

constexpr std::string_view kRoomFileEnding = ".toml";
constexpr std::string_view kMapFileName = "game-map.svg";
constexpr std::string_view kNoViewerText = "No program could be started to show the map:\n";
constexpr std::string_view kMapNotWrittenText = "The map could not be written:\n";

// The window's fields and dialogs by the room file keys they hold, the longest keys first where
// one begins another.
struct FieldName {
  std::string_view KeyStart;
  std::string_view Field;
};
constexpr FieldName kFieldNames[] = {
    {"LogicNumber", "Logic number"},
    {"PicNumber", "Pic number"},
    {"UseRoomNoForPic", "Use room_no for pic"},
    {"HorizonY", "Horizon at Y"},
    {"EdgeControls.left", "Left edge"},
    {"EdgeControls.right", "Right edge"},
    {"EdgeControls.bottom", "Bottom edge"},
    {"EdgeControls.horizon", "Horizon edge"},
    {"AnyOtherRoom", "Ego positioning, any other room"},
    {"FirstRoomControls", "First room controls, start position"},
    {"EntryLookControls", "Entry and looking, look word group"},
    {"DefineNames", "Define names"},
};

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() &&
         std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [](char wanted, char given) {
                      return (given >= 'A' && given <= 'Z' ? given - 'A' + 'a' : given) == wanted;
                    });
}

std::string FolderOf(const std::string& path) {
  const std::size_t separator = path.rfind(platform::kPathSeparator);
  return separator == std::string::npos ? std::string(".") : path.substr(0, separator + 1);
}

// What both commands look at: the window's room, the other room files of its folder, the game.
struct CheckInputs {
  RoomDescription Held;
  std::vector<roomfile::RoomFile> Others;
  std::optional<checks::GameFacts> Game;
  std::vector<checks::Finding> Problems;  // what could not be looked at
};

CheckInputs GatherInputs(const Window& mainWindow, const AppState& state,
                         const std::optional<std::string>& roomFile) {
  CheckInputs inputs;
  inputs.Held = HeldRoom(mainWindow, state);
  const std::string gamePath = mainWindow.Text(resources::kIdGamePath, kMaxPathChars);
  if (!gamePath.empty()) {
    if (platform::FolderExists(gamePath)) {
      inputs.Game = checks::ReadGameFacts(gamePath);
    } else {
      inputs.Problems.push_back({checks::Severity::Warning, gamePath, 0, "",
                                 "the game folder does not exist, so the room was not checked "
                                 "against a game"});
    }
  }
  if (!roomFile) {
    return inputs;
  }
  const std::string folder = FolderOf(*roomFile);
  std::vector<std::string> names;
  if (!platform::ListFolderFiles(folder, names)) {
    return inputs;  // the other rooms are only company: without them the room is checked alone
  }
  std::sort(names.begin(), names.end());
  const std::string ownName = roomFile->substr(folder.size());
  for (const std::string& name : names) {
    if (inputs.Others.size() == kMaxMapRoomFiles) {
      break;
    }
    if (name == ownName || !EndsWithIgnoringCase(name, kRoomFileEnding)) {
      continue;
    }
    roomfile::RoomFile other;
    std::vector<std::string> errors;
    // A file that is no good room file is no room of the game's; Open Room tells why.
    if (roomfile::ReadRoomFile(folder + name, other, errors)) {
      inputs.Others.push_back(std::move(other));
    }
  }
  return inputs;
}

std::string FindingLine(const checks::Finding& finding) {
  checks::Finding shown = finding;
  if (shown.File.empty() && !shown.Key.empty()) {
    shown.Key = WindowFieldName(shown.Key);
  }
  return (finding.Level == checks::Severity::Note ? "Note: " : "") + checks::FindingText(shown);
}

}  // namespace

std::string WindowFieldName(std::string_view key) {
  constexpr std::string_view kEgoList = "EgoPositions[";
  if (key.substr(0, kEgoList.size()) == kEgoList) {
    const std::size_t end = key.find(']');
    const int index = std::stoi(std::string(key.substr(kEgoList.size(), end - kEgoList.size())));
    return "Ego positioning, entry " + std::to_string(index + 1);
  }
  for (const FieldName& name : kFieldNames) {
    if (key.substr(0, name.KeyStart.size()) == name.KeyStart) {
      return std::string(name.Field);
    }
  }
  return std::string(key);
}

void CheckCommands::AddMenuEntries(Window& mainWindow) {
  ui_.AppendSystemMenuSeparator(mainWindow);
  ui_.AppendSystemMenuEntry(mainWindow, kCheckRoomCommand, kCheckRoomEntry, std::nullopt);
  ui_.AppendSystemMenuEntry(mainWindow, kGameMapCommand, kGameMapEntry, std::nullopt);
}

bool CheckCommands::OnSystemCommand(Window& mainWindow, int command) {
  switch (command) {
    case kCheckRoomCommand:
      OnCheckRoom(mainWindow);
      return true;
    case kGameMapCommand:
      OnGameMap(mainWindow);
      return true;
    default:
      return false;
  }
}

void CheckCommands::OnCheckRoom(Window& mainWindow) {
  const CheckInputs inputs = GatherInputs(mainWindow, state_, roomFiles_.Path());
  std::vector<checks::RoomToCheck> rooms;
  rooms.push_back(
      {"", inputs.Held, {}, IsOn(state_.Options.UseDefineNames) ? &state_.Names : nullptr, {}});
  for (const roomfile::RoomFile& other : inputs.Others) {
    rooms.push_back({other.FileName, other.Room, other.KeyLines, nullptr, {}});
  }
  std::vector<checks::Finding> findings = inputs.Problems;
  for (checks::Finding& finding :
       checks::CheckRooms(rooms, inputs.Game ? &*inputs.Game : nullptr)) {
    // The other rooms are there to check this one against; their own findings are theirs.
    const bool aboutTheGame = finding.Key.empty();
    const bool otherRoom = std::any_of(
        inputs.Others.begin(), inputs.Others.end(),
        [&](const roomfile::RoomFile& other) { return other.FileName == finding.File; });
    if (!otherRoom && (finding.File.empty() || aboutTheGame)) {
      findings.push_back(std::move(finding));
    }
  }
  if (findings.empty()) {
    ShowMainWindowMessage(ui_, mainWindow, kNoProblemsText, kCheckRoomCaption);
    return;
  }
  std::string text;
  for (std::size_t index = 0; index < findings.size() && index < kMaxListedFindings; ++index) {
    if (!text.empty()) {
      text.push_back('\n');
    }
    text.append(FindingLine(findings[index]));
  }
  if (findings.size() > kMaxListedFindings) {
    text += "\n(and " + std::to_string(findings.size() - kMaxListedFindings) + " more)";
  }
  ShowMainWindowMessage(ui_, mainWindow, text, kCheckRoomCaption);
}

void CheckCommands::OnGameMap(Window& mainWindow) {
  const CheckInputs inputs = GatherInputs(mainWindow, state_, roomFiles_.Path());
  std::vector<map::MapRoomSource> sources;
  sources.push_back({&inputs.Held, roomFiles_.Path().value_or("")});
  for (const roomfile::RoomFile& other : inputs.Others) {
    sources.push_back({&other.Room, other.FileName});
  }
  const std::string svg =
      map::MapSvg(map::BuildGameMap(sources, inputs.Game ? &*inputs.Game : nullptr));

  // A folder of this run's own, made fresh: a name in the shared temporary folder that someone
  // else made first (a link to one of the user's files, say) is never written through.
  if (!mapFolder_) {
    std::string name = platform::NewTemporaryName();
    name = name.substr(1, name.size() - 1 - platform::kTemporarySuffix.size()) + "-map";
    std::string folder = platform::TemporaryFolder();
    if (!folder.empty() && folder.back() != platform::kPathSeparator) {
      folder += platform::kPathSeparator;
    }
    if (const platform::FileResult made = platform::CreateFolder(folder + name); !made) {
      ShowMainWindowMessage(ui_, mainWindow, std::string(kMapNotWrittenText) + made.Describe(),
                            kGameMapCaption);
      return;
    }
    mapFolder_ = folder + name;
  }
  const std::string path = *mapFolder_ + platform::kPathSeparator + std::string(kMapFileName);
  if (const platform::FileResult written = platform::WriteFileAtomically(path, svg); !written) {
    ShowMainWindowMessage(ui_, mainWindow, std::string(kMapNotWrittenText) + written.Describe(),
                          kGameMapCaption);
    return;
  }
  mapPath_ = path;
  if (!ui_.OpenInViewer(path)) {
    ShowMainWindowMessage(ui_, mainWindow, std::string(kNoViewerText) + path, kGameMapCaption);
  }
}

}  // namespace quillet
