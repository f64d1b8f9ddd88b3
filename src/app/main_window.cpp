#include "app/main_window.h"

#include <new>
#include <string>

#include "app/about_box.h"
#include "dialogs/edge_code_dialog.h"
#include "dialogs/entry_look_dialog.h"
#include "dialogs/first_room_dialog.h"
#include "generate/generate.h"
#include "generate/main_window_boxes.h"
#include "generate/main_window_browse.h"
#include "generate/main_window_fields.h"
#include "model/agi_numbers.h"
#include "model/exceptions.h"
#include "model/limits.h"
#include "model/working_copy.h"
#include "options/options_sheet.h"
#include "options/saved_settings.h"
#include "platform/window_placement.h"
#include "resources/dialog_templates.h"
#include "resources/program_icon.h"

namespace quillet {

namespace {

using platform::Notification;
using platform::Window;
using namespace resources;

constexpr std::string_view kCommandFailureCaption = "error";
// The system command number is in the low 16 bits of the command word.
constexpr int kSystemCommandMask = 0xFFFF;

}  // namespace

MainWindow::MainWindow(platform::Ui& ui, platform::Registry& registry,
                       platform::Clipboard& clipboard, AppState& state)
    : ui_(ui),
      registry_(registry),
      clipboard_(clipboard),
      state_(state),
      egoPositions_(ui, state.Room.EgoPositions),
      roomFiles_(ui, state),
      checks_(ui, state, roomFiles_),
      readMe_(ui),
      gameCommands_(ui, clipboard, state),
      playRoom_(ui, registry, state) {}

void MainWindow::OnInit(Window& window) {
  ui_.SetClassIcon(window, kProgramIcon);
  ui_.AppendSystemMenuSeparator(window);
  ui_.AppendSystemMenuEntry(window, kAboutSystemCommand, kAboutMenuEntry, std::nullopt);
  readMe_.AddMenuEntry(window);
  gameCommands_.AddMenuEntries(window);
  playRoom_.AddMenuEntry(window);
  checks_.AddMenuEntries(window);
  roomFiles_.AddMenuEntries(window);
  CentreWindowOnScreen(window, ui_.ScreenSize());
  if (!LoadSettings(window)) {
    // On a first run every load fails, since nothing was ever saved: one notice says it all.
    ShowMainWindowMessage(ui_, window, kSettingsNoticeText, kSettingsNoticeCaption);
  }
  SetUpControls(window);
  if (startRoom_) {
    ReportingFailures(window, [&] { roomFiles_.Open(window, *startRoom_); });
  }
}

bool MainWindow::LoadSettings(Window& window) {
  // A value the load could not use as it stood is lost as surely as one that was never read.
  DamagedSavedValues damaged;
  bool allLoaded = TryLoad(LoadDefineNames, registry_, state_.Names);
  allLoaded =
      TryLoading([&] { LoadGeneratorOptions(registry_, state_.Options, damaged); }) && allLoaded;
  allLoaded = TryLoading([&] {
                LoadLookWordGroup(registry_, state_.Room.EntryLook.LookWordGroup, damaged);
              }) &&
              allLoaded;
  allLoaded = damaged.empty() && allLoaded;
  std::string lastGamePath;
  if (TryLoad(LoadLastGamePath, registry_, lastGamePath)) {
    window.SetText(kIdGamePath, lastGamePath);
  } else {
    allLoaded = false;
  }
  return allLoaded;
}

void MainWindow::SetUpControls(Window& window) {
  window.LimitText(kIdLogicNumber, kNumberFieldChars);
  window.SetText(kIdLogicNumber, "0");
  window.LimitText(kIdPicNumber, kNumberFieldChars);
  window.Enable(kIdPicNumber, false);
  window.SetText(kIdPicNumber, "0");
  window.LimitText(kIdHorizon, kNumberFieldChars);
  window.SetText(kIdHorizon, std::to_string(kAgiDefaultHorizon));
  for (const int field : kGotoRoomFields) {
    window.LimitText(field, kNumberFieldChars);
    window.SetText(field, "");
  }
  window.SetChecked(kIdUseRoomNoForPic, true);
  for (const int button :
       {kIdFirstRoomControls, kIdDeleteEgoPosition, kIdEditEgoPosition, kIdDeleteAllEgoPositions}) {
    window.Enable(button, false);
  }
  window.SetChecked(kIdDrawEgoInitially, true);
  window.LimitText(kIdLogicTitle, kMaxTextChars);
}

void MainWindow::OnSystemCommand(Window& window, int command) {
  if ((command & kSystemCommandMask) == kAboutSystemCommand) {
    ShowAboutBox(ui_, window);
    return;
  }
  if (readMe_.OnSystemCommand(window, command)) {
    return;
  }
  ReportingFailures(window, [&] {
    if (!roomFiles_.OnSystemCommand(window, command) &&
        !gameCommands_.OnSystemCommand(window, command) &&
        !playRoom_.OnSystemCommand(window, command)) {
      checks_.OnSystemCommand(window, command);
    }
  });
}

// Nothing may leave a handler: the ego position list can run out of memory while it grows, and
// the window must survive that too.
template <class Command>
void MainWindow::ReportingFailures(Window& window, Command command) {
  try {
    command();
  } catch (const CTextException& failure) {
    ShowMainWindowMessage(ui_, window, failure.what(), kCommandFailureCaption);
  } catch (const std::bad_alloc&) {
    ShowMainWindowMessage(ui_, window, CMallocFailedException().what(), kCommandFailureCaption);
  }
}

void MainWindow::OnCommand(Window& window, int control, Notification notification) {
  ReportingFailures(window, [&] { DispatchCommand(window, control, notification); });
}

void MainWindow::DispatchCommand(Window& window, int control, Notification notification) {
  static constexpr platform::CommandRoute<MainWindow> kRoutes[] = {
      {kIdGenerate, &MainWindow::OnGenerate},
      {kIdExit, &MainWindow::OnExit},
      {kIdLogicNumber, &MainWindow::OnLogicNumberUpdated, Notification::EditUpdated},
      {kIdUseRoomNoForPic, &MainWindow::OnUseRoomNoForPic},
      {kIdEgoPositionList, &MainWindow::OnEgoListSelectionChanged, Notification::SelectionChanged},
      {kIdEgoPositionList, &MainWindow::OnEgoListDoubleClicked, Notification::DoubleClicked},
      {kIdAdvanced, &MainWindow::OnAdvanced},
      {kIdFirstRoom, &MainWindow::OnFirstRoom},
      {kIdEntryAndLooking, &MainWindow::OnEntryAndLooking},
      {kIdFirstRoomControls, &MainWindow::OnFirstRoomControls},
      {kIdAddEgoPosition, &MainWindow::OnAddEgoPosition},
      {kIdEditEgoPosition, &MainWindow::OnEditEgoPosition},
      {kIdDeleteEgoPosition, &MainWindow::OnDeleteEgoPosition},
      {kIdDeleteAllEgoPositions, &MainWindow::OnDeleteAllEgoPositions},
      {kIdOptions, &MainWindow::OnOptions},
      {kIdBrowse, &MainWindow::OnBrowse},
  };
  platform::RouteCommand(*this, kRoutes, window, control, notification);
}

void MainWindow::OnGenerate(Window& window) {
  Generate(ui_, clipboard_, state_, window);
}

// Settings are saved here and nowhere else. Each save reports its own failures and the exit goes
// on regardless. A room file's changes are asked about first; its own options and define names
// stay in the file and are not made the settings.
void MainWindow::OnExit(Window& window) {
  if (!roomFiles_.ConfirmLeavingRoom(window)) {
    return;
  }
  DefineNameTable names = state_.Names;  // with the list file's path
  names.CopyNamesFrom(roomFiles_.SettingsNames());
  SaveDefineNames(registry_, ui_, names);
  state_.Names.SetListFilePath(names.ListFilePath());
  SaveGeneratorOptions(registry_, ui_, roomFiles_.SettingsOptions());
  SaveLookWordGroup(registry_, ui_, state_.Room.EntryLook.LookWordGroup);
  const std::string gamePath = window.Text(kIdGamePath, kMaxPathChars);
  SaveLastGamePath(registry_, ui_, std::string_view(gamePath));
  window.End(kIdExit);
}

// While the picture is room_no, the Pic number field mirrors the logic number.
void MainWindow::OnLogicNumberUpdated(Window& window) {
  if (window.Checked(kIdUseRoomNoForPic)) {
    window.SetText(kIdPicNumber, window.Text(kIdLogicNumber, kNumberFieldChars));
  }
}

void MainWindow::OnUseRoomNoForPic(Window& window) {
  FollowUseRoomNoForPic(window);
}

void MainWindow::OnFirstRoom(Window& window) {
  FollowFirstRoom(window);
}

void MainWindow::OnEntryAndLooking(Window& window) {
  EditEntryLookControls(ui_, window, state_.Room.EntryLook, state_.Options);
}

void MainWindow::OnFirstRoomControls(Window& window) {
  EditFirstRoomControls(ui_, window, state_.Room.FirstRoomSetup);
}

// The dialog sees the goto rooms as they stand in the window; an edge given empty code has no
// goto room, so its field is emptied and locked while the flag is set.
void MainWindow::OnAdvanced(Window& window) {
  EdgeControls& edges = state_.Room.Edges;
  ReadGotoRooms(window, edges);
  if (EditEdgeControls(ui_, window, edges, state_.Options) != kDialogOk) {
    return;
  }
  FollowEmptyCodeEdges(window, edges);
}

void MainWindow::OnOptions(Window& window) {
  EditGeneratorOptions(ui_, window, state_.Options, state_.Names);
}

void MainWindow::OnBrowse(Window& window) {
  BrowseForGameFolder(ui_, window);
}

void MainWindow::OnAddEgoPosition(Window& window) {
  egoPositions_.OnAdd(window);
}

void MainWindow::OnEditEgoPosition(Window& window) {
  egoPositions_.OnEdit(window);
}

void MainWindow::OnDeleteEgoPosition(Window& window) {
  egoPositions_.OnDelete(window);
}

void MainWindow::OnDeleteAllEgoPositions(Window& window) {
  egoPositions_.OnDeleteAll(window);
}

void MainWindow::OnEgoListSelectionChanged(Window& window) {
  egoPositions_.OnListNotification(window, Notification::SelectionChanged);
}

void MainWindow::OnEgoListDoubleClicked(Window& window) {
  egoPositions_.OnListNotification(window, Notification::DoubleClicked);
}

}  // namespace quillet
