// Every dialog and property page of the program, built by the Qt backend from its template: one
// widget per control, in template order, carrying the template's number, kind, text, geometry and
// states; and a picture of each for a person to look at.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QValidator>
#include <string>
#include <vector>

#include "dialog_picture.h"
#include "idle_window.h"
#include "platform/control_rules.h"
#include "platform/dialog_behaviour.h"
#include "platform/qt/dialog_fonts.h"
#include "platform/qt/template_dialog.h"
#include "platform/window.h"
#include "qt_program.h"
#include "resources/dialog_templates.h"

namespace quillet::testing {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::qt::DialogUnits;
using platform::qt::TemplateDialog;

// The widget class each kind of control is drawn with.
const char* WidgetClassOf(const ControlTemplate& control) {
  // The names are compared letter by letter with what the widget's meta-object reports, so a
  // subclass of a Qt widget that declares Q_OBJECT would report its own name and not match.
  switch (control.Kind) {
    case ControlKind::Label:
    case ControlKind::Icon:
      return "QLabel";
    case ControlKind::Edit:
      // One kind covers both edits, and only the style tells them apart: with the multi-line bit
      // set the text can run over several lines, which QLineEdit cannot show.
      return (control.Style & platform::kMultiline) != 0 ? "QPlainTextEdit" : "QLineEdit";
    case ControlKind::CheckBox:
      return "QCheckBox";
    case ControlKind::RadioButton:
      return "QRadioButton";
    case ControlKind::Button:
    case ControlKind::DefaultButton:
      return "QPushButton";
    case ControlKind::GroupBox:
      return "QGroupBox";
    case ControlKind::EtchedLine:
    case ControlKind::EtchedFrame:
      return "QFrame";
    case ControlKind::DropDownList:
      return "QComboBox";
    case ControlKind::ListBox:
      return "QListWidget";
  }
  // Reached only by a kind without a case above. No widget class has an empty name, so the
  // comparison in the build test then fails instead of passing unnoticed.
  return "";
}

// True when at least one bit of style is set in the control; for a style of several bits, one of
// them is enough.
bool Has(const ControlTemplate& control, std::uint32_t style) {
  return (control.Style & style) != 0;
}

// The key a text's mnemonic stands for ("&Add..." is Alt+A), empty for none.
QKeySequence MnemonicOf(std::string_view text) {
  // The length is passed along because a string_view need not end in a zero byte.
  return QKeySequence::mnemonic(
      QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

// The widget the focus goes to after the control at index, in template order: a label's buddy.
QWidget* NextFocusable(const DialogTemplate& dialog, const std::vector<QWidget*>& widgets,
                       std::size_t index) {
  // Starts behind the control itself and does not wrap round to the first one, so a label at the
  // end of the template gets nullptr. The same index is used for controls and widgets, so both
  // must have the same length and order; the build test asserts the length before it calls this.
  for (std::size_t next = index + 1; next < dialog.Controls.size(); ++next) {
    if (platform::CanHaveFocus(dialog.Controls[next].Kind)) {
      return widgets[next];
    }
  }
  return nullptr;
}

// Compares the text on screen with the template's, picking the check by the widget's class.
// Drop-down lists, list boxes and etched lines match no branch and pass through unchecked.
void ExpectText(const ControlTemplate& control, QWidget& widget, const DialogTemplate& dialog,
                const std::vector<QWidget*>& widgets, std::size_t index) {
  const QString text = Latin1(control.Text);
  // An icon is drawn with a QLabel too, but its picture is checked in ExpectKindDetails. The test
  // of the kind keeps it out of this branch, and none of the later casts fits a QLabel.
  if (auto* label = qobject_cast<QLabel*>(&widget);
      label != nullptr && control.Kind == ControlKind::Label) {
    EXPECT_EQ(label->text(), text);
    // A label's mnemonic moves the focus to the next control that can take it.
    if (!MnemonicOf(control.Text).isEmpty()) {
      EXPECT_EQ(label->buddy(), NextFocusable(dialog, widgets, index));
      // Needed beside the line above: for a label with a mnemonic but no focusable control after
      // it, both sides there would be nullptr and compare equal.
      EXPECT_NE(label->buddy(), nullptr);
    }
    // Centre wins when both bits are set, and no bit means left. The mask below drops the vertical
    // part of the alignment, which the template's style is not asked about here.
    const Qt::Alignment across = Has(control, platform::kCentre)  ? Qt::AlignHCenter
                                 : Has(control, platform::kRight) ? Qt::AlignRight
                                                                  : Qt::AlignLeft;
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, across);
  } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
    EXPECT_EQ(button->text(), text);
    // Without a mnemonic in the text both sides are empty key sequences, so this also shows that
    // no shortcut was made up.
    EXPECT_EQ(button->shortcut(), MnemonicOf(control.Text));
  } else if (auto* box = qobject_cast<QGroupBox*>(&widget)) {
    EXPECT_EQ(box->title(), text);
  } else if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
    EXPECT_EQ(line->text(), text);
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) {
    EXPECT_EQ(edit->toPlainText(), text);
  }
}

void ExpectEditRules(const ControlTemplate& control, QWidget& widget) {
  if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
    EXPECT_EQ(line->isReadOnly(), Has(control, platform::kReadOnly));
    // The template sets no limit: the classic default holds until the behaviour sets its own.
    EXPECT_EQ(line->maxLength(), static_cast<int>(platform::kDefaultEditLimit));
    const QValidator* validator = line->validator();
    // A failed ASSERT leaves only this function, before the validator is used; the caller goes on
    // with its other checks of the control.
    ASSERT_NE(validator, nullptr);
    // The texts and the position are variables because validate() takes them by non-const
    // reference and may change them.
    QString digits = "0123456789";
    QString mixed = "12a";
    QString latin1 = QString::fromUtf8("caf\u00e9");
    QString beyondLatin1 = QString::fromUtf8("\u20ac");
    int position = 0;
    EXPECT_EQ(validator->validate(digits, position), QValidator::Acceptable);
    // Comparing two truth values checks both directions: "12a" must be refused by a digits-only
    // edit and accepted by every other one. The same holds for the accented letter below, U+00E9,
    // which still lies within Latin-1.
    EXPECT_EQ(validator->validate(mixed, position) == QValidator::Acceptable,
              !Has(control, platform::kDigitsOnly));
    EXPECT_EQ(validator->validate(latin1, position) == QValidator::Acceptable,
              !Has(control, platform::kDigitsOnly));
    // U+20AC lies above U+00FF, the end of Latin-1, so no edit may accept it, whatever its style.
    // Intermediate and Invalid both count as not accepted.
    EXPECT_NE(validator->validate(beyondLatin1, position), QValidator::Acceptable);
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) {
    EXPECT_EQ(edit->isReadOnly(), Has(control, platform::kReadOnly));
  }
}

void ExpectKindDetails(const ControlTemplate& control, QWidget& widget, bool isPage) {
  if (auto* button = qobject_cast<QPushButton*>(&widget)) {
    // Enter presses a dialog's default button; on a page it is the sheet's OK.
    EXPECT_EQ(button->isDefault(), control.Kind == ControlKind::DefaultButton && !isPage);
  }
  // QLabel, QPlainTextEdit and QListWidget all derive from QFrame, so the cast succeeds for them
  // as well. The class name narrows the check to the plain frames of etched lines and etched
  // frames.
  if (auto* frame = qobject_cast<QFrame*>(&widget);
      frame != nullptr && QString(widget.metaObject()->className()) == "QFrame") {
    EXPECT_EQ(frame->frameShape(),
              control.Kind == ControlKind::EtchedLine ? QFrame::HLine : QFrame::Box);
  }
  if (control.Kind == ControlKind::Icon) {
    auto* picture = qobject_cast<QLabel*>(&widget);
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->pixmap().isNull()) << "the icon " << std::string(control.Text);
  }
  if (auto* list = qobject_cast<QListWidget*>(&widget)) {
    EXPECT_EQ(list->count(), 0);
  }
  if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
    EXPECT_EQ(combo->count(), 0);
    EXPECT_FALSE(combo->isEditable());
  }
}

// A text that is wider or taller than its control is cut off on screen.
void ExpectTextFits(const ControlTemplate& control, QWidget& widget) {
  if (control.Text.empty()) {
    return;
  }
  if (control.Kind == ControlKind::Label) {
    auto* label = qobject_cast<QLabel*>(&widget);
    const QRect room = label->contentsRect();
    // The text is wrapped at the label's width in a rectangle of practically endless height. Too
    // many lines therefore show up as too much height, and a single word longer than the label as
    // too much width.
    const QRect needed = QFontMetrics(label->font())
                             .boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                           Qt::TextWordWrap | Qt::TextShowMnemonic, label->text());
    EXPECT_LE(needed.width(), room.width()) << "the label's text is cut at its right";
    EXPECT_LE(needed.height(), room.height()) << "the label's text is cut at its bottom";
  } else if (control.Kind == ControlKind::CheckBox || control.Kind == ControlKind::RadioButton) {
    auto& button = static_cast<QAbstractButton&>(widget);
    QStyleOptionButton option;
    // Takes over the button's rectangle, state and font metrics but not its text, which is set
    // separately.
    option.initFrom(&button);
    option.text = button.text();
    // The style says where the text goes: the part of the button left over beside the indicator.
    // Measuring against the whole widget would let a text pass that is cut by the indicator's
    // width.
    const QRect room = button.style()->subElementRect(control.Kind == ControlKind::CheckBox
                                                          ? QStyle::SE_CheckBoxContents
                                                          : QStyle::SE_RadioButtonContents,
                                                      &option, &button);
    // No word wrap here, so the text is measured as one line and only its width matters.
    const QRect needed =
        QFontMetrics(button.font())
            .boundingRect(QRect(0, 0, 1 << 20, room.height()), Qt::TextShowMnemonic, button.text());
    EXPECT_LE(needed.width(), room.width()) << "the text is cut at its right";
  } else if (platform::IsPushButton(control.Kind)) {
    // The '&' marks are taken out before measuring because they are not drawn. At least 6 pixels
    // must be left over: a text 40 pixels wide needs a button of 46.
    const int textWidth =
        QFontMetrics(widget.font()).horizontalAdvance(Latin1(control.Text).remove('&'));
    EXPECT_LE(textWidth + 6, widget.width()) << "the text is cut at its sides";
  }
}

// Labels, check boxes and radio buttons may grow from their template's box to show their text,
// and the etched line after a grown caption starts later; everything else has exactly its
// template's box.
void ExpectPlace(const ControlTemplate& control, const QWidget& widget, const QRect& box) {
  if (control.Kind == ControlKind::EtchedLine) {
    // Moves the line's left edge back to the template's and leaves the other three, so top, right
    // and bottom must match exactly. With a box at x 10 and width 100, a line at x 30 and width 80
    // is moved by -20 and gives the box again.
    EXPECT_EQ(widget.geometry().adjusted(box.left() - widget.x(), 0, 0, 0), box);
    // The line above accepts any left edge; this one rules out a line that starts before its box.
    EXPECT_GE(widget.x(), box.left());
    return;
  }
  const bool mayGrow = !control.Text.empty() && (control.Kind == ControlKind::Label ||
                                                 control.Kind == ControlKind::CheckBox ||
                                                 control.Kind == ControlKind::RadioButton);
  if (!mayGrow) {
    EXPECT_EQ(widget.geometry(), box);
    return;
  }
  // The box itself counts as contained, so a control that did not grow passes. Together with the
  // next check, growth to the left, right and bottom is allowed, but not upwards.
  EXPECT_TRUE(widget.geometry().contains(box)) << "shrunk from its template's box";
  EXPECT_EQ(widget.y(), box.y());
}

// Controls laid out apart in the template stay apart on screen, grown or not.
void ExpectNoNewOverlaps(const DialogTemplate& dialog, const DialogUnits& units,
                         const std::vector<QWidget*>& widgets) {
  // The box as the template has it, in pixels, not the widget's present geometry.
  const auto box = [&](std::size_t i) {
    const ControlTemplate& c = dialog.Controls[i];
    return units.ToPixels(c.X, c.Y, c.Width, c.Height);
  };
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    for (std::size_t j = i + 1; j < widgets.size(); ++j) {
      // Controls that already overlap in the template, as a frame and what stands inside it do,
      // are left out. Boxes that merely touch do not intersect: one covering x 0 to 9 and one
      // starting at 10 are apart.
      if (!box(i).intersects(box(j))) {
        EXPECT_FALSE(widgets[i]->geometry().intersects(widgets[j]->geometry()))
            << "\"" << dialog.Controls[i].Text << "\" overlaps \"" << dialog.Controls[j].Text
            << "\" (controls #" << i << " and #" << j << ")";
      }
    }
  }
}

// Goes into the trace of each control, so a failure inside any helper names the dialog and the
// control it was about.
std::string Describe(const DialogTemplate& dialog, const ControlTemplate& control,
                     std::size_t index) {
  return "dialog " + std::to_string(dialog.Id) + " \"" + std::string(dialog.Caption) +
         "\", control #" + std::to_string(index) + " (id " + std::to_string(control.Id) + ", \"" +
         std::string(control.Text) + "\")";
}

// Builds each template and walks its controls and widgets in step. The dialog is never shown here,
// so the checks ask about states relative to it.
TEST(TemplateBuildTest, EveryTemplateBuildsIntoADialogWhoseWidgetsAreItsControls) {
  for (const int id : resources::AllDialogTemplateIds()) {
    const DialogTemplate& dialog = resources::DialogTemplateById(id);
    SCOPED_TRACE("dialog " + std::to_string(id));
    // Declared before the dialog that is given it, so it is destroyed after it.
    IdleWindow none;
    TemplateDialog built(dialog, none, nullptr, ProgramIcons());
    const bool isPage = (dialog.Style & platform::kPropertyPage) != 0;
    EXPECT_EQ(built.windowTitle(), Latin1(dialog.Caption));
    // Dialog units depend on the font, so they are taken from the font the built dialog really
    // has.
    const DialogUnits units = DialogUnits::Of(built.font());
    EXPECT_EQ(built.size(), QSize(units.ToPixelsX(dialog.Width), units.ToPixelsY(dialog.Height)));

    // The dialog's own widgets are its controls, made in template order.
    const QList<QWidget*> children = built.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const std::vector<QWidget*> widgets(children.begin(), children.end());
    // Fatal, because the loop below pairs widgets and controls by index: with a different count it
    // would compare the wrong ones or read past the end.
    ASSERT_EQ(widgets.size(), dialog.Controls.size());

    for (std::size_t i = 0; i < dialog.Controls.size(); ++i) {
      const ControlTemplate& control = dialog.Controls[i];
      QWidget& widget = *widgets[i];
      SCOPED_TRACE(Describe(dialog, control, i));
      EXPECT_STREQ(widget.metaObject()->className(), WidgetClassOf(control));
      if (control.Id == platform::kUnaddressedControl) {
        EXPECT_TRUE(widget.objectName().isEmpty());
      } else {
        EXPECT_EQ(widget.objectName(), QStringLiteral("control%1").arg(control.Id));
        // The lookup by number must lead to this very widget. If two controls of a dialog shared a
        // number, one of them would fail here.
        EXPECT_EQ(built.Window().ControlWidget(control.Id), &widget);
      }
      ExpectPlace(control, widget,
                  units.ToPixels(control.X, control.Y, control.Width, control.Height));
      // Checked on the real geometry, so it also catches a control that grew over the dialog's
      // edge.
      EXPECT_TRUE(built.rect().contains(widget.geometry())) << "the control sticks out";
      // Plain isEnabled() and isVisible() would also depend on the dialog and its parents; an
      // unshown dialog makes all its children invisible. These two ask about the control's own
      // state up to the dialog.
      EXPECT_EQ(widget.isEnabledTo(&built), !Has(control, platform::kDisabled));
      EXPECT_EQ(widget.isVisibleTo(&built), !Has(control, platform::kHidden));
      ExpectText(control, widget, dialog, widgets, i);
      ExpectEditRules(control, widget);
      ExpectKindDetails(control, widget, isPage);
      ExpectTextFits(control, widget);
      if (platform::CanHaveFocus(control.Kind)) {
        EXPECT_FALSE(widget.toolTip().isEmpty()) << "says what it is for";
        EXPECT_EQ(widget.accessibleDescription(), widget.toolTip());
        EXPECT_FALSE(widget.accessibleName().isEmpty()) << "a screen reader names it";
        // The '&' only marks the mnemonic in a caption and has no place in a spoken name.
        EXPECT_FALSE(widget.accessibleName().contains(u'&'));
      }
    }
    // Compares the controls in pairs, so it runs once per dialog, after the loop over single
    // controls.
    ExpectNoNewOverlaps(dialog, units, widgets);
  }
}

// A field or a list is named by the label in front of it, lines between them skipped.
TEST(TemplateBuildTest, FieldsAndListsAreNamedByTheirLabels) {
  struct Case {
    int Dialog;
    int Control;
    const char* Name;
  };
  const Case cases[] = {
      {resources::kMainDialog, resources::kIdGamePath, "Game Path"},
      {resources::kMainDialog, resources::kIdEgoPositionList, "Ego Positioning"},
      {resources::kMainDialog, resources::kIdLogicNumber, "Logic number"},
      {resources::kMainDialog, resources::kIdFirstRoom, "First room"},
      {resources::kCommentsPage, resources::kIdCommentSample, "Sample"},
      {resources::kEntryLookDialog, resources::kIdLookWordGroup,
       "WORDS.TOK group number for \"look\""},
  };
  for (const Case& c : cases) {
    IdleWindow none;
    TemplateDialog built(resources::DialogTemplateById(c.Dialog), none, nullptr, ProgramIcons());
    const QWidget* widget = built.Window().ControlWidget(c.Control);
    // Stops before the null pointer is used below; the control's number tells which case it was.
    ASSERT_NE(widget, nullptr) << c.Control;
    EXPECT_EQ(widget->accessibleName(), c.Name);
  }
}

TEST(TemplateBuildTest, APictureOfEveryDialogAndPropertyPageIsWrittenIntoTheBuildTree) {
  for (const int id : resources::AllDialogTemplateIds()) {
    const DialogTemplate& dialog = resources::DialogTemplateById(id);
    IdleWindow none;
    TemplateDialog built(dialog, none, nullptr, ProgramIcons());
    // Number and caption together name the picture, so dialogs with the same caption do not
    // overwrite each other's. The test itself asks only that a picture came out, not what it
    // shows.
    const QImage picture = WriteWidgetPicture(built, PictureName(dialog));
    EXPECT_FALSE(picture.isNull()) << id;
  }
}

}  // namespace
}  // namespace quillet::testing
