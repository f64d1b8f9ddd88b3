// Start-up, the About box and Exit: what the main window loads, shows and saves.
#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "model/generator_options.h"
#include "options/saved_settings.h"
#include "platform/window_placement.h"

namespace quillet {
namespace {

using namespace resources;
using platform::MessageButtons;
using platform::MessageIcon;
using testing::MemoryRegistry;
using testing::ScriptedDialog;

// The settings store starts without any keys, so the four loads at start-up fail and OpenFirstRun
// queues the one notice they share. Most checks read the window itself; the options and the look
// word group are read from the state behind it.
TEST_F(MainWindowTest, FirstRunShowsOneSettingsNoticeAndTheDefaults) {
  ScriptedDialog& window = OpenFirstRun();

  ASSERT_EQ(ui_.Messages().size(), 1u);  // all four loads failed, one notice
  const testing::ScriptedMessage& notice = ui_.Messages()[0];
  EXPECT_EQ(notice.Caption, "Settings");
  EXPECT_EQ(notice.OwnerId, kMainDialog);
  EXPECT_EQ(notice.Buttons, MessageButtons::Ok);
  EXPECT_EQ(notice.Icon, MessageIcon::None);

  EXPECT_EQ(window.Text(kIdLogicNumber), "0");
  EXPECT_EQ(window.Text(kIdPicNumber), "0");
  // The picture number cannot be edited while the box that takes it from the room number is
  // checked, as it is by default.
  EXPECT_FALSE(window.IsEnabled(kIdPicNumber));
  EXPECT_EQ(window.Text(kIdHorizon), "36");
  for (const int field : {kIdLeftEdgeRoom, kIdRightEdgeRoom, kIdBottomEdgeRoom, kIdHorizonEdgeRoom,
                          kIdLogicNumber, kIdPicNumber, kIdHorizon}) {
    // Three characters still let a number such as 300 or 999 in, so the limit does not replace the
    // range check that Generate makes.
    EXPECT_EQ(window.TextLimit(field), 3u) << field;
  }
  for (const int field :
       {kIdLeftEdgeRoom, kIdRightEdgeRoom, kIdBottomEdgeRoom, kIdHorizonEdgeRoom}) {
    EXPECT_EQ(window.Text(field), "") << field;
    EXPECT_TRUE(window.IsEnabled(field)) << field;
  }
  EXPECT_EQ(window.TextLimit(kIdLogicTitle), 255u);
  EXPECT_TRUE(window.Checked(kIdUseRoomNoForPic));
  EXPECT_TRUE(window.Checked(kIdDrawEgoInitially));
  EXPECT_FALSE(window.Checked(kIdFirstRoom));
  for (const int button :
       {kIdFirstRoomControls, kIdEditEgoPosition, kIdDeleteEgoPosition, kIdDeleteAllEgoPositions}) {
    EXPECT_FALSE(window.IsEnabled(button)) << button;
  }
  EXPECT_EQ(window.Text(kIdGamePath), "");
  EXPECT_EQ(window.Focused(), kIdLogicNumber);

  EXPECT_EQ(state_.Options, GeneratorOptions());
  EXPECT_EQ(state_.Room.EntryLook.LookWordGroup, 20);
  EXPECT_FALSE(window.Ended());
}

TEST_F(MainWindowTest, OpensWithItsIconAndAboutEntryCentredOnTheScreen) {
  ui_.SetScreenSize({1280, 1024});
  ScriptedDialog& window = OpenFirstRun();

  EXPECT_EQ(ui_.ClassIcon(), 120);
  // A separator under the menu's own entries, then the About entry.
  ASSERT_GE(window.SystemMenu().size(), 2u);
  EXPECT_TRUE(window.SystemMenu()[0].IsSeparator());
  EXPECT_EQ(window.SystemMenu()[1].Command, 1);
  EXPECT_EQ(window.SystemMenu()[1].Text, "&About the Quillet");

  const platform::Size size = ScriptedDialog::PixelSize(DialogTemplateById(kMainDialog));
  // Half of 1280 is 640 and half of 1024 is 512; taking off half the window's pixel size gives the
  // top left corner of a centred window.
  EXPECT_EQ(window.Frame(),
            (platform::Rect{640 - size.Width / 2, 512 - size.Height / 2, size.Width, size.Height}));
}

TEST_F(MainWindowTest, TheAboutBoxOpensCentredOverTheMainWindowAndOkOrEscEndsIt) {
  ScriptedDialog& window = OpenFirstRun();
  // Moved away from the screen's centre, so that a box centred on the screen instead of over its
  // owner would fail the checks below.
  window.Move(10, 20);
  // The two handlers are used up in the order they are queued: the first About box gets Enter, the
  // second Esc, and the outcomes below follow that order as 1 and 2.
  ui_.OnDialog(kAboutDialog, [&](ScriptedDialog& about) {
    EXPECT_EQ(about.Caption(), "About the Quillet");
    EXPECT_EQ(about.Owner(), &window);
    const platform::Rect main = window.Frame();
    const platform::Rect box = about.Frame();
    EXPECT_EQ(box.X, main.X + main.Width / 2 - box.Width / 2);
    EXPECT_EQ(box.Y, main.Y + main.Height / 2 - box.Height / 2);
    about.PressEnter();
  });
  ui_.OnDialog(kAboutDialog, [](ScriptedDialog& about) { about.PressEscape(); });

  EXPECT_TRUE(window.ChooseSystemMenuEntry(kAboutSystemCommand));
  EXPECT_TRUE(window.ChooseSystemMenuEntry(kAboutSystemCommand));

  ASSERT_EQ(ui_.Outcomes().size(), 2u);
  EXPECT_EQ(ui_.Outcomes()[0].Result, 1);
  EXPECT_EQ(ui_.Outcomes()[1].Result, 2);
  EXPECT_FALSE(window.Ended());
}

// A settings store whose key cannot be opened for the n-th load only.
class RegistryFailingOneLoad : public MemoryRegistry {
 public:
  explicit RegistryFailingOneLoad(int failingLoad) : failingLoad_(failingLoad) {}
  std::optional<platform::RegistryKey> OpenKey(const platform::RegistryKey& parent,
                                               std::string_view name) override {
    // A load walks the key path from "Software" down, so opening that name marks the start of a
    // load; the name is tested first, so deeper keys leave the count alone. With failingLoad_ 2,
    // the first opening goes through, the second gives nullopt and later ones go through again.
    // Saves made beforehand on the same store must not open "Software" through here, or they would
    // shift the count.
    if (name == "Software" && ++loads_ == failingLoad_) {
      return std::nullopt;
    }
    return MemoryRegistry::OpenKey(parent, name);
  }

 private:
  int failingLoad_;
  int loads_ = 0;
};

TEST_F(MainWindowTest, OneFailedLoadGivesTheNoticeAndTheOtherLoadsStillRun) {
  RegistryFailingOneLoad registry(2);  // the options are loaded second
  testing::RecordingMessageBoxes boxes;
  GeneratorOptions saved;
  // 4 differs from the default 2, so finding 2 after the load shows that the saved value was not
  // read.
  saved.IndenterCount = 4;
  SaveGeneratorOptions(registry, boxes, saved);
  SaveLookWordGroup(registry, boxes, std::int32_t{33});
  SaveLastGamePath(registry, boxes, std::string_view("/games/kq/"));

  // The fixture's own window is tied to registry_, so another window is built over the failing
  // store; it shares state_, where the checks look.
  MainWindow window(ui_, registry, clipboard_, state_);
  ui_.ExpectMessage(kSettingsNoticeText);
  ScriptedDialog& shown = ui_.Open(DialogTemplateById(kMainDialog), window);

  EXPECT_EQ(ui_.Messages().size(), 1u);
  EXPECT_EQ(state_.Options.IndenterCount, 2);  // kept its default
  EXPECT_EQ(state_.Room.EntryLook.LookWordGroup, 33);
  EXPECT_EQ(shown.Text(kIdGamePath), "/games/kq/");
}

TEST_F(MainWindowTest, AFailedGamePathLoadLeavesTheFieldEmpty) {
  // The game path is the fourth load. A path is saved first, so the empty field comes from the
  // failed load and not from an empty store.
  RegistryFailingOneLoad registry(4);
  testing::RecordingMessageBoxes boxes;
  SaveLastGamePath(registry, boxes, std::string_view("/games/kq/"));

  MainWindow window(ui_, registry, clipboard_, state_);
  ui_.ExpectMessage(kSettingsNoticeText);
  EXPECT_EQ(ui_.Open(DialogTemplateById(kMainDialog), window).Text(kIdGamePath), "");
}

TEST_F(MainWindowTest, SavedSettingsComeBackWithoutANotice) {
  // The first run: everything the user set is saved at exit.
  {
    ScriptedDialog& first = OpenFirstRun();
    state_.Options.HeaderCommentStyle = kHeaderEachLineBracket;
    state_.Options.WriteToClipboard = 1;
    state_.Room.EntryLook.LookWordGroup = 42;
    state_.Names.SetVariableName(0, "here");
    ui_.AnswerFolderBrowser(folder_ / "kq");
    first.Click(kIdBrowse);
    first.PressEscape();
    EXPECT_EQ(first.Result(), 2);
  }

  // The second run, with a fresh state on the same settings store.
  AppState second;
  // This state is never given a list file path, so the name "here" comes back only if the path
  // saved at the first exit leads to the list file.
  MainWindow secondWindow(ui_, registry_, clipboard_, second);
  ScriptedDialog& window = ui_.Open(DialogTemplateById(kMainDialog), secondWindow);

  EXPECT_EQ(ui_.Messages().size(), 1u);  // only the first run's notice
  EXPECT_EQ(window.Text(kIdGamePath), folder_ / "kq/");
  EXPECT_EQ(second.Options.HeaderCommentStyle, kHeaderEachLineBracket);
  EXPECT_EQ(second.Options.WriteToClipboard, 1);
  EXPECT_EQ(second.Room.EntryLook.LookWordGroup, 42);
  EXPECT_EQ(second.Names.VariableName(0), "here");
  // Loading and saving over both runs must close each key they open.
  EXPECT_EQ(registry_.OpenKeyCount(), 0);
}

// A saved value outside its range is lost like one that could not be read: the same notice, and
// the exit saves the value in force instead of the stored one.
TEST_F(MainWindowTest, AnOutOfRangeSavedValueGivesTheNoticeAndExitSavesTheValueInForce) {
  registry_.AddKey("Software");
  registry_.AddKey("Software/HollowfenSoftware");
  registry_.AddKey("Software/HollowfenSoftware/QUILLET");
  registry_.AddKey(kSettingsKey);
  // The store holds unsigned numbers, so -5 goes in as 4294967291 and has to be recognised as out
  // of range when it is read back.
  registry_.SetValue(kSettingsKey, "HeaderCommentStyle", static_cast<std::uint32_t>(-5));
  registry_.SetValue(kSettingsKey, "LookWordGroup", std::uint32_t{33});
  ui_.ExpectMessage(kSettingsNoticeText);
  ScriptedDialog& window = Open();
  EXPECT_EQ(ui_.Messages().size(), 1u);
  EXPECT_EQ(state_.Options.HeaderCommentStyle, kHeaderBoundedBySlashes);
  EXPECT_EQ(state_.Room.EntryLook.LookWordGroup, 33);

  window.PressEscape();

  EXPECT_EQ(registry_.NumberValue(kSettingsKey, "HeaderCommentStyle"), 0u);
}

TEST_F(MainWindowTest, EscExitsSavingEveryValueAndEndsWithTwo) {
  ScriptedDialog& window = OpenFirstRun();
  ui_.AnswerFolderBrowser(folder_ / "game");
  window.Click(kIdBrowse);
  // Set straight in the state, past the window: the exit saves what the state holds at that
  // moment, not what was loaded.
  state_.Options.IndenterCount = 5;

  window.PressEscape();

  EXPECT_TRUE(window.Ended());
  EXPECT_EQ(window.Result(), 2);
  EXPECT_EQ(ui_.Messages().size(), 1u);  // saving says nothing when it works
  for (const OptionField& field : kOptionFields) {
    EXPECT_NE(registry_.FindValue(kSettingsKey, std::string(field.Name)), nullptr) << field.Name;
  }
  EXPECT_EQ(registry_.NumberValue(kSettingsKey, "IndenterCount"), 5u);
  EXPECT_EQ(registry_.NumberValue(kSettingsKey, "LookWordGroup"), 20u);
  EXPECT_EQ(registry_.TextValue(kSettingsKey, "LastGamePath"), folder_ / "game/");
  EXPECT_EQ(registry_.TextValue(kSettingsKey, "DefineNameList"), folder_ / "___deflist.dat");
  EXPECT_TRUE(platform::FileExists(folder_ / "___deflist.dat"));
}

TEST_F(MainWindowTest, TheExitButtonAndTheCloseBoxExitToo) {
  ScriptedDialog& window = OpenFirstRun();
  window.Click(kIdExit);
  EXPECT_EQ(window.Result(), 2);
  EXPECT_EQ(registry_.TextValue(kSettingsKey, "LastGamePath"),
            "");  // an empty field is saved empty

  AppState other;
  MainWindow otherWindow(ui_, registry_, clipboard_, other);
  // Set before the window opens, so that this run also keeps its name list in the temporary
  // folder. No notice is queued, because the first exit left the settings key in the store.
  other.Names.SetListFilePath(folder_ / "___deflist.dat");
  ScriptedDialog& again = ui_.Open(DialogTemplateById(kMainDialog), otherWindow);
  again.CloseBox();
  EXPECT_EQ(again.Result(), 2);
}

TEST_F(MainWindowTest, AFailedSaveIsToldAndTheExitGoesOn) {
  ScriptedDialog& window = OpenFirstRun();
  ui_.AnswerFolderBrowser(folder_ / "game");
  window.Click(kIdBrowse);
  // Put in after the window is open, so that only the save at exit meets it; the other values can
  // still be written.
  registry_.FailWrite.insert("LookWordGroup");
  ui_.ExpectMessage("Couldn't set registry value");

  window.PressEscape();

  // This message has no owner window, unlike the settings notice, which belongs to the main
  // window.
  EXPECT_EQ(LastMessage().Owner, nullptr);
  EXPECT_EQ(window.Result(), 2);
  EXPECT_NE(registry_.FindValue(kSettingsKey, "LastGamePath"), nullptr);  // the save after it ran
}

}  // namespace
}  // namespace quillet
