// The Qt backend builds a dialog from its template: fonts, sizes, one widget per control kind,
// texts and states, tab order and mnemonics as the classic dialog manager has them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <vector>

#include "modal_answerer.h"
#include "platform/qt/dialog_fonts.h"
#include "platform/qt/template_dialog.h"
#include "platform/qt/text_fitting.h"
#include "scripted_sample_dialog.h"

namespace quillet::testing {
namespace {

using platform::qt::DialogUnits;
using platform::qt::TemplateDialog;
using namespace sample;

// Builds dialogs from constant templates and compares the resulting Qt widgets with known sizes,
// texts and states. Each fixture test gets a fresh dialog from one sample template, already
// initialised, while the label and path tests build small templates of their own to force one
// case. Controls are reached by id, either through the window's own calls or as typed Qt widgets,
// so a test can hold what the window reports against what Qt shows. Only the mnemonic test shows
// the dialog, because it sends real key presses.
class QtDialogTest : public ::testing::Test {
 protected:
  QtDialogTest() : dialog(kSampleTemplate, log, nullptr, icons) { dialog.Window().Initialise(); }

  // Looks a control up by id as the widget type the test expects. A miss is recorded with its id
  // but does not end the test, since gtest's ASSERT macros need a function returning void; the
  // null pointer still goes back to the caller.
  template <class Widget>
  Widget* Control(int id) {
    Widget* widget = ControlOf<Widget>(dialog, id);
    EXPECT_NE(widget, nullptr) << "control " << id;
    return widget;
  }

  // The icons and the log stand before the dialog because members are constructed in declaration
  // order and the constructor hands both to it. Destruction runs the other way, so the dialog goes
  // first.
  platform::qt::IconSource icons;
  NotificationLog log;
  TemplateDialog dialog;
};

// A sunken value is drawn with a thin sunken edge, in the picture too: the pixels of its top edge
// are darker than those of its bottom edge.
TEST_F(QtDialogTest, ASunkenValueIsDrawnWithASunkenEdge) {
  QPlainTextEdit* sample = Control<QPlainTextEdit>(kSample);
  EXPECT_EQ(sample->frameShape(), QFrame::Panel);
  EXPECT_EQ(sample->frameShadow(), QFrame::Sunken);
  EXPECT_EQ(sample->lineWidth(), 1);
  // grab() renders the widget into a pixmap without the dialog being on screen, so the drawn edge
  // can be read pixel by pixel.
  const QImage picture = sample->grab().toImage();
  // The middle column keeps clear of the corners, where the side edges meet the top and bottom
  // ones.
  const int middle = picture.width() / 2;
  EXPECT_LT(qGray(picture.pixel(middle, 0)), qGray(picture.pixel(middle, picture.height() - 1)));
}

TEST_F(QtDialogTest, FontsArePinnedToTheLiberationFonts) {
  EXPECT_EQ(QFontInfo(dialog.font()).family(), "Liberation Sans");
  // 8 * 96 / 72 is 10.67, which rounds to 11 pixels.
  EXPECT_EQ(QFontInfo(dialog.font()).pixelSize(), 11);  // 8 points at 96 pixels per inch
  const QFontInfo sample(Control<QPlainTextEdit>(kSample)->font());
  EXPECT_EQ(sample.family(), "Liberation Mono");
  EXPECT_TRUE(sample.fixedPitch());
}

TEST_F(QtDialogTest, DialogUnitsComeFromTheFontsAverageCharacterWidthAndHeight) {
  const QFontMetrics metrics(dialog.font());
  const int letters =
      metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // The 52 letters divided by 26 give twice the average width, and adding one before halving
  // rounds to the nearest pixel. A total of 300 gives 11, then (11 + 1) / 2 = 6.
  const int averageWidth = (letters / 26 + 1) / 2;
  const int height = metrics.height();
  const DialogUnits units = DialogUnits::Of(dialog.font());
  EXPECT_EQ(units.AverageCharWidth, averageWidth);
  EXPECT_EQ(units.CharHeight, height);
  // The pinned font decides every size: Liberation Sans at 11 pixels measures 6 x 12.
  EXPECT_EQ(averageWidth, 6);
  EXPECT_EQ(height, 12);

  // A horizontal unit is a quarter of the average width and a vertical one an eighth of the
  // height, so at 6 x 12 both are 1.5 pixels. The name edit below follows from that: 46 becomes
  // 69, 7 becomes 10.5 and rounds to 11, 90 becomes 135 and 14 becomes 21.
  EXPECT_EQ(dialog.size(), QSize(390, 267));
  EXPECT_EQ(dialog.Window().PixelSize(), QSize(390, 267));
  // The name edit at 46,7 in a box of 90 x 14 units; halves round away from zero.
  EXPECT_EQ(Control<QLineEdit>(kName)->geometry(), QRect(69, 11, 135, 21));
}

TEST_F(QtDialogTest, EachControlKindHasItsWidget) {
  struct Case {
    int Id;
    const char* Class;
  };
  const Case cases[] = {
      {kNameLabel, "QLabel"}, {kName, "QLineEdit"},      {kSample, "QPlainTextEdit"},
      {kTick, "QCheckBox"},   {kRadioA, "QRadioButton"}, {kNotifyingList, "QListWidget"},
      {kChoice, "QComboBox"}, {kPush, "QPushButton"},    {kOk, "QPushButton"},
  };
  for (const Case& c : cases) {
    QWidget* widget = dialog.Window().ControlWidget(c.Id);
    // Ends the test on a missing widget, because the next line dereferences it.
    ASSERT_NE(widget, nullptr) << c.Id;
    // The meta-object's name must match exactly, so a subclass that declares Q_OBJECT would fail
    // here even though it is still the right kind of widget.
    EXPECT_STREQ(widget->metaObject()->className(), c.Class) << c.Id;
  }
}

TEST_F(QtDialogTest, ControlsStartAsTheTemplateSays) {
  platform::Window& window = dialog.Window();
  EXPECT_EQ(dialog.windowTitle(), "Sample Dialog");
  EXPECT_EQ(window.Text(kNumber, 255), "7");
  EXPECT_EQ(window.Text(kShown, 255), "fixed");
  // The window gives back the template's text with its ampersand, not the text as drawn.
  EXPECT_EQ(window.Text(kNameLabel, 255), "&Name:");
  EXPECT_TRUE(Control<QLineEdit>(kShown)->isReadOnly());
  // 32767 is QLineEdit's own default, so the template has set no shorter limit on this field.
  EXPECT_EQ(Control<QLineEdit>(kName)->maxLength(), 32767);
  EXPECT_FALSE(window.IsEnabled(kLocked));
  EXPECT_FALSE(window.IsEnabled(kGreyed));
  EXPECT_TRUE(window.IsEnabled(kPush));
  // The dialog is not shown here, so isVisible() would be false for every control. isVisibleTo()
  // asks whether this one would appear once the dialog does.
  EXPECT_FALSE(Control<QPushButton>(kHiddenButton)->isVisibleTo(&dialog));
  EXPECT_TRUE(Control<QPushButton>(kOk)->isDefault());
  EXPECT_FALSE(Control<QPushButton>(kCancel)->isDefault());
  EXPECT_TRUE(Control<QPlainTextEdit>(kSample)->isReadOnly());
  // -1 means that nothing is chosen yet.
  EXPECT_EQ(window.ListSelection(kChoice), -1);
  EXPECT_EQ(window.Focused(), kName);
  // Building and initialising the dialog must not reach the log as if a user had changed
  // something.
  EXPECT_TRUE(log.Seen.empty());
}

TEST_F(QtDialogTest, TabOrderIsTemplateOrder) {
  std::vector<int> order;
  QWidget* first = dialog.Window().ControlWidget(kName);
  QWidget* widget = first;
  do {
    // Control widgets are named "control" followed by their id, and mid(7) skips those seven
    // letters to leave the number. Widgets with other names in the chain are passed over.
    if (widget->objectName().startsWith("control")) {
      order.push_back(widget->objectName().mid(7).toInt());
    }
    // The focus chain is a ring, so the walk ends on returning to the first widget. The bound of
    // 100 stops it if the chain never leads back there.
    widget = widget->nextInFocusChain();
  } while (widget != first && order.size() < 100);
  // Disabled and hidden controls keep their place in the chain, so kGreyed and kHiddenButton are
  // expected too.
  const std::vector<int> expected = {kName,          kNumber,       kShown,  kLocked, kTick,
                                     kRadioA,        kRadioB,       kRadioC, kRadioX, kRadioY,
                                     kNotifyingList, kQuietList,    kChoice, kSample, kPush,
                                     kGreyed,        kHiddenButton, kOk,     kCancel};
  // Labels are in the chain too but take no focus; keep the controls that do.
  std::vector<int> focusable;
  for (const int id : order) {
    if (id != kNameLabel) {
      focusable.push_back(id);
    }
  }
  EXPECT_EQ(focusable, expected);
}

TEST_F(QtDialogTest, ALabelsMnemonicMovesTheFocusToTheNextControl) {
  EXPECT_EQ(Control<QLabel>(kNameLabel)->buddy(), Control<QLineEdit>(kName));
  std::vector<const QLabel*> labels;
  // These labels are found by their text, ampersand included, rather than by an id.
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->text() == "N&umber:") {
      EXPECT_EQ(label->buddy(), Control<QLineEdit>(kNumber));
    } else if (label->text() == "&Lines:") {
      EXPECT_EQ(label->buddy(), Control<QListWidget>(kNotifyingList));
    } else if (label->text() == "C&hoice:") {
      EXPECT_EQ(label->buddy(), Control<QComboBox>(kChoice));
      EXPECT_TRUE(label->alignment() & Qt::AlignRight);
    } else if (label->text() == "Shown:") {
      // Without an ampersand there is no mnemonic, so the label is tied to no control.
      EXPECT_EQ(label->buddy(), nullptr);
    }
  }

  dialog.show();
  dialog.activateWindow();
  // Mnemonics work as shortcuts of the active window, so keys sent before activation would move
  // nothing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  // Focus starts on kName, so Alt+H from "C&hoice:" has to move it away before Alt+N from "&Name:"
  // can be seen to bring it back.
  QTest::keyClick(&dialog, Qt::Key_H, Qt::AltModifier);
  EXPECT_EQ(dialog.Window().Focused(), kChoice);
  QTest::keyClick(&dialog, Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(dialog.Window().Focused(), kName);
}

TEST(QtLabelTest, ALabelWithNoControlAfterItShowsItsTextWithoutMnemonics) {
  using enum platform::ControlKind;
  static constexpr int kLastLabel = 5;
  static constexpr platform::ControlTemplate kControls[] = {
      {kLastLabel, Label, "Fish && &Chips", 7, 7, 80, 8},
  };
  static constexpr platform::DialogTemplate kLabels{
      950, "Labels", "MS Sans Serif", 8, 100, 30, platform::kModalFrame, kControls};
  NotificationLog log;
  const platform::qt::IconSource icons;
  TemplateDialog dialog(kLabels, log, nullptr, icons);
  // The doubled ampersand is drawn as one, and the single one before "Chips" is dropped because
  // there is no control to jump to. The window still returns the template's text unchanged.
  EXPECT_EQ(ControlOf<QLabel>(dialog, kLastLabel)->text(), "Fish & Chips");
  EXPECT_EQ(dialog.Window().Text(kLastLabel, 255), "Fish && &Chips");
}

// Texts laid out for the Windows dialog font are often a little wider in Liberation Sans: a
// label or check box grows to its text, within the dialog, instead of losing its last words; a
// sunken label keeps its frame.
TEST(QtLabelTest, OneLineTextsGrowToTheirTextWithinTheDialog) {
  using enum platform::ControlKind;
  static constexpr int kGrown = 10;
  static constexpr int kRightAligned = 11;
  static constexpr int kTall = 12;
  static constexpr int kSunkenLabel = 13;
  static constexpr int kTick = 14;
  // Each text is wider than its box, except that kTall may wrap, its 16 units giving room for two
  // lines of 8.
  static constexpr platform::ControlTemplate kControls[] = {
      {kGrown, Label, "When ego touches horizon edge, print:", 7, 7, 100, 8},
      {kRightAligned, Label, "Goto room", 150, 20, 20, 8, platform::kRight},
      {kTall, Label, "Using the options below, you can customize the comments", 7, 30, 60, 16},
      {kSunkenLabel, Label, "a value longer than its box", 7, 50, 30, 12, platform::kSunken},
      {kTick, CheckBox, "Include empty code for the right edge", 150, 64, 40, 10},
  };
  static constexpr platform::DialogTemplate kTexts{951, "Texts", "MS Sans Serif",       8,
                                                   200, 80,      platform::kModalFrame, kControls};
  NotificationLog log;
  const platform::qt::IconSource icons;
  TemplateDialog dialog(kTexts, log, nullptr, icons);
  const DialogUnits units = DialogUnits::Of(dialog.font());
  const QFontMetrics metrics(dialog.font());

  const QLabel* grown = ControlOf<QLabel>(dialog, kGrown);
  // A left-aligned label keeps its top left corner and grows to the right.
  EXPECT_EQ(grown->geometry().topLeft(), units.ToPixels(7, 7, 100, 8).topLeft());
  EXPECT_GE(grown->width(), metrics.horizontalAdvance(grown->text()));

  const QLabel* right = ControlOf<QLabel>(dialog, kRightAligned);
  // A right-aligned label keeps its right edge, so the extra width is added on the left.
  EXPECT_EQ(right->geometry().right(), units.ToPixels(150, 20, 20, 8).right());
  EXPECT_GE(right->width(), metrics.horizontalAdvance(right->text()));

  const QLabel* tall = ControlOf<QLabel>(dialog, kTall);
  EXPECT_EQ(tall->geometry().topLeft(), units.ToPixels(7, 30, 60, 16).topLeft());
  EXPECT_GE(tall->height(), units.ToPixelsY(16));
  const QLabel* sunken = ControlOf<QLabel>(dialog, kSunkenLabel);
  // The text is longer than the box, yet the geometry stays exactly as the template gives it,
  // because a grown box would move the frame.
  EXPECT_EQ(sunken->geometry(), units.ToPixels(7, 50, 30, 12));
  EXPECT_EQ(sunken->frameShape(), QFrame::Panel);
  EXPECT_EQ(sunken->frameShadow(), QFrame::Sunken);
  EXPECT_EQ(sunken->lineWidth(), 1);
  EXPECT_EQ(ControlOf<QLabel>(dialog, kGrown)->frameShape(), QFrame::NoFrame);

  const QCheckBox* tick = ControlOf<QCheckBox>(dialog, kTick);
  EXPECT_GT(tick->width(), units.ToPixelsX(40));
  // The box spans units 150 to 190 of a dialog 200 wide, so it can grow by 10 units before the
  // dialog's edge stops it. QRect::right() is left + width - 1, hence the last pixel column is
  // width - 1.
  EXPECT_EQ(tick->geometry().right(), dialog.Window().PixelSize().width() - 1);
}

// The width a wrapped label grows to is the narrowest that keeps its text on its lines: Qt sets
// the text there on no more lines (allowing for its rounding), and one pixel less takes one more.
TEST(QtLabelTest, AWrappedTextGrowsToTheNarrowestWidthThatKeepsItsLines) {
  const QFont font = platform::qt::DialogFont("MS Sans Serif", 8);
  const QFontMetrics metrics(font);
  struct Case {
    const char* Text;
    int Lines;
  };
  // Some texts appear with two line counts, since fewer lines need a wider label. The last one has
  // runs of several spaces between its words.
  static constexpr Case kCases[] = {
      {"Logic number:", 1},
      {"When ego touches horizon edge, print:", 1},
      {"When ego touches horizon edge, print:", 2},
      {"Using the options below, you can customize the comments that the Quillet will add to "
       "the code it generates for you.",
       2},
      {"Using the options below, you can customize the comments that the Quillet will add to "
       "the code it generates for you.",
       3},
      {"a  b   c", 2},
  };
  // Lays the text out at a given width and divides the height by the line spacing to get a line
  // count. The rectangle is 1 << 20 pixels high so that its height never limits the layout.
  const auto linesAt = [&](const QString& text, int width) {
    return metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).height() /
           metrics.lineSpacing();
  };
  for (const Case& c : kCases) {
    const QString text = QString::fromLatin1(c.Text);
    const int width = platform::qt::NarrowestWrapWidth(metrics, text, c.Lines);
    EXPECT_LE(linesAt(text, width + 2), c.Lines) << c.Text;
    EXPECT_GT(linesAt(text, width - 1), c.Lines) << c.Text;
  }
  // On a single line the narrowest width is the full advance of the text, and an empty text needs
  // none.
  EXPECT_EQ(platform::qt::NarrowestWrapWidth(metrics, "Logic number:", 1),
            metrics.horizontalAdvance("Logic number:"));
  EXPECT_EQ(platform::qt::NarrowestWrapWidth(metrics, "", 2), 0);
}

// A path field shows the folder as the file system names it and gives back its very bytes, also
// bytes that are no UTF-8; an ordinary field keeps showing one character per byte.
TEST(QtPathFieldTest, APathShowsAsTheFileSystemNamesItAndKeepsItsBytes) {
  using enum platform::ControlKind;
  static constexpr int kPath = 10;
  static constexpr int kTitle = 11;
  // The two fields differ in kPathText, which selects the file system reading of the bytes; kTitle
  // lacks it.
  static constexpr platform::ControlTemplate kControls[] = {
      {kPath, Edit, "", 7, 7, 120, 14, platform::kReadOnly | platform::kPathText},
      {kTitle, Edit, "", 7, 27, 120, 14},
  };
  static constexpr platform::DialogTemplate kPaths{952, "Paths", "MS Sans Serif",       8,
                                                   140, 50,      platform::kModalFrame, kControls};
  NotificationLog log;
  const platform::qt::IconSource icons;
  TemplateDialog dialog(kPaths, log, nullptr, icons);
  platform::Window& window = dialog.Window();
  struct Case {
    std::string Bytes;
    QString Shown;
  };
  // The bytes c3 a9 are valid UTF-8 and show as one é. In the last case e9 is followed by "t",
  // which is not valid UTF-8, so each such byte shows as its Latin-1 character, also é.
  const Case cases[] = {
      {"/home/ann/jeu-caf\xc3\xa9/", QString::fromUtf8("/home/ann/jeu-caf\u00e9/")},
      {"/home/ann/plain/", "/home/ann/plain/"},
      {"/home/ann/old-\xe9t\xe9/", QString::fromUtf8("/home/ann/old-\u00e9t\u00e9/")},
  };
  for (const Case& c : cases) {
    // All cases go through the same field, so the way one path was read must not carry over to the
    // next.
    window.SetText(kPath, c.Bytes);
    EXPECT_EQ(ControlOf<QLineEdit>(dialog, kPath)->text(), c.Shown) << c.Bytes;
    EXPECT_EQ(window.Text(kPath, 260), c.Bytes);
  }
  // Without kPathText the same two bytes show as two characters, one for c3 and one for a9, and
  // still come back unchanged.
  window.SetText(kTitle, "jeu-caf\xc3\xa9");
  EXPECT_EQ(ControlOf<QLineEdit>(dialog, kTitle)->text(), QString::fromLatin1("jeu-caf\xc3\xa9"));
  EXPECT_EQ(window.Text(kTitle, 255), "jeu-caf\xc3\xa9");
}

}  // namespace
}  // namespace quillet::testing
