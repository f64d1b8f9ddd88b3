#include "platform/qt/template_builder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <algorithm>
#include <charconv>

#include "platform/control_rules.h"
#include "platform/qt/dialog_fonts.h"
#include "platform/qt/latin1.h"
#include "platform/qt/text_fitting.h"
#include "platform/window.h"

namespace quillet::platform::qt {

namespace {

// What an edit lets the user type: Latin-1 only (the core keeps one byte per character), and
// digits only where the template says so. Code's SetText is not checked.
class EditValidator final : public QValidator {
 public:
  EditValidator(bool digitsOnly, QObject* parent) : QValidator(parent), digitsOnly_(digitsOnly) {}

  State validate(QString& input, int& /*position*/) const override {
    for (const QChar c : input) {
      if (c.unicode() > 0xFF || (digitsOnly_ && (c < u'0' || c > u'9'))) {
        return Invalid;
      }
    }
    return Acceptable;
  }

 private:
  bool digitsOnly_;
};

// True when the text marks a mnemonic: an '&' that is not part of a doubled "&&".
bool HasMnemonic(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '&') {
      if (text[i + 1] != '&') {
        return true;
      }
      ++i;
    }
  }
  return false;
}

// A label with no control after it shows its text as the classic label does: "&&" as "&", and
// a single '&' not at all.
QString WithoutMnemonics(std::string_view text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') {
        shown.push_back('&');
        ++i;
      }
      continue;
    }
    shown.push_back(text[i]);
  }
  return ToQt(shown);
}

int IconNumber(std::string_view digits) {
  int number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

QWidget* CreateWidget(QWidget& container, const ControlTemplate& source, int pointSize,
                      const IconSource& icons) {
  QWidget* widget = nullptr;
  const QString text = ToQt(source.Text);
  switch (source.Kind) {
    case ControlKind::Label: {
      auto* label = new QLabel(&container);
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      const Qt::Alignment across = (source.Style & kCentre) != 0  ? Qt::AlignHCenter
                                   : (source.Style & kRight) != 0 ? Qt::AlignRight
                                                                  : Qt::AlignLeft;
      label->setAlignment(across | Qt::AlignTop);
      if ((source.Style & kSunken) != 0) {
        // A value the program shows (an old define name): a thin sunken edge around it.
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
        label->setAlignment(across | Qt::AlignVCenter);
        label->setIndent(2);
      }
      widget = label;  // its text comes with the buddies
      break;
    }
    case ControlKind::Edit:
      if ((source.Style & kMultiline) != 0) {
        auto* edit = new QPlainTextEdit(&container);
        edit->setReadOnly((source.Style & kReadOnly) != 0);
        edit->setTabChangesFocus(true);
        edit->setVerticalScrollBarPolicy((source.Style & kVScroll) != 0 ? Qt::ScrollBarAlwaysOn
                                                                        : Qt::ScrollBarAsNeeded);
        edit->setLineWrapMode((source.Style & kAutoHScroll) != 0 ? QPlainTextEdit::NoWrap
                                                                 : QPlainTextEdit::WidgetWidth);
        edit->setPlainText(text);
        if ((source.Style & kSunken) != 0) {
          edit->setFrameStyle(QFrame::Panel | QFrame::Sunken);
          edit->setLineWidth(1);
        }
        widget = edit;
      } else {
        auto* edit = new QLineEdit(&container);
        edit->setValidator(new EditValidator((source.Style & kDigitsOnly) != 0, edit));
        edit->setMaxLength(static_cast<int>(kDefaultEditLimit));
        edit->setReadOnly((source.Style & kReadOnly) != 0);
        edit->setText(text);
        widget = edit;
      }
      break;
    case ControlKind::CheckBox:
      widget = new QCheckBox(text, &container);
      break;
    case ControlKind::RadioButton:
      widget = new QRadioButton(text, &container);
      break;
    case ControlKind::Button:
    case ControlKind::DefaultButton: {
      auto* button = new QPushButton(text, &container);
      // Enter clicks the push button with the focus, else the default one; on a property page
      // that is the sheet's OK.
      button->setAutoDefault(true);
      button->setDefault(source.Kind == ControlKind::DefaultButton && container.isWindow());
      widget = button;
      break;
    }
    case ControlKind::GroupBox:
      widget = new QGroupBox(text, &container);
      break;
    case ControlKind::EtchedLine: {
      auto* line = new QFrame(&container);
      line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
      widget = line;
      break;
    }
    case ControlKind::EtchedFrame: {
      auto* frame = new QFrame(&container);
      frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
      widget = frame;
      break;
    }
    case ControlKind::DropDownList:
      widget = new QComboBox(&container);
      break;
    case ControlKind::ListBox: {
      auto* list = new QListWidget(&container);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      list->setUniformItemSizes(true);
      widget = list;
      break;
    }
    case ControlKind::Icon: {
      auto* picture = new QLabel(&container);
      const QIcon icon = LoadIcon(icons, IconNumber(source.Text));
      if (!icon.isNull()) {
        picture->setPixmap(icon.pixmap(32, 32));
      }
      widget = picture;
      break;
    }
  }
  if ((source.Style & kFixedPitch) != 0) {
    widget->setFont(FixedPitchFont(pointSize));
  }
  return widget;
}

// A label's mnemonic moves the focus to the next control in template order that can take it.
void SetBuddies(const std::vector<BuiltControl>& controls) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].Kind != ControlKind::Label) {
      continue;
    }
    auto* label = static_cast<QLabel*>(controls[i].Widget);
    if (HasMnemonic(controls[i].Text)) {
      const auto next =
          std::find_if(controls.begin() + static_cast<std::ptrdiff_t>(i) + 1, controls.end(),
                       [](const BuiltControl& c) { return CanHaveFocus(c.Kind); });
      if (next != controls.end()) {
        label->setBuddy(next->Widget);
      }
    }
    ShowLabelText(controls[i]);
  }
}

// The words a control is known by: its own text, or for a field or a list, the
// label in front of it (the nearest before it in template order, lines and frames between them
// skipped), without its mnemonic and its colon.
QString AccessibleNameOf(const std::vector<BuiltControl>& controls, std::size_t index) {
  const auto clean = [](std::string_view text) {
    QString name = WithoutMnemonics(text).trimmed();
    if (name.endsWith(u':')) {
      name.chop(1);
    }
    return name;
  };
  const BuiltControl& control = controls[index];
  if (control.Kind != ControlKind::Edit && control.Kind != ControlKind::ListBox &&
      control.Kind != ControlKind::DropDownList) {
    return clean(control.Text);
  }
  for (std::size_t i = index; i-- > 0;) {
    const BuiltControl& before = controls[i];
    if (before.Kind == ControlKind::EtchedLine || before.Kind == ControlKind::EtchedFrame) {
      continue;
    }
    if (before.Kind == ControlKind::Label && !before.Text.empty()) {
      return clean(before.Text);
    }
    break;
  }
  return QString();
}

// Every control says what it is for (its tool tip, read as its description) and is announced by
// the name its label gives it.
void SetHelpAndNames(const std::vector<BuiltControl>& controls, const DialogTemplate& dialog) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const BuiltControl& control = controls[i];
    // A label that shows a value is read as that value, which its text gives.
    if (CanHaveFocus(control.Kind)) {
      control.Widget->setAccessibleName(AccessibleNameOf(controls, i));
    }
    if (control.Id == kUnaddressedControl) {
      continue;
    }
    for (const ControlHelp& help : dialog.Help) {
      if (help.Id == control.Id) {
        control.Widget->setToolTip(ToQt(help.Text));
        control.Widget->setAccessibleDescription(ToQt(help.Text));
        break;
      }
    }
  }
}

// Tab moves through the controls that can take the focus in template order.
void SetTabOrder(const std::vector<BuiltControl>& controls) {
  QWidget* previous = nullptr;
  for (const BuiltControl& control : controls) {
    if (CanHaveFocus(control.Kind)) {
      if (previous != nullptr) {
        QWidget::setTabOrder(previous, control.Widget);
      }
      previous = control.Widget;
    }
  }
}

}  // namespace

BuiltControls BuildControls(QWidget& container, const DialogTemplate& dialog,
                            const IconSource& icons) {
  if (!dialog.FontName.empty()) {
    container.setFont(DialogFont(dialog.FontName, dialog.FontPointSize));
  }
  const DialogUnits units = DialogUnits::Of(container.font());
  BuiltControls built;
  built.PixelSize = QSize(units.ToPixelsX(dialog.Width), units.ToPixelsY(dialog.Height));

  int group = 0;
  int radioGroupNumber = -1;
  QButtonGroup* radioGroup = nullptr;
  for (std::size_t i = 0; i < dialog.Controls.size(); ++i) {
    const ControlTemplate& source = dialog.Controls[i];
    group = GroupOf(i, source.Style, group);
    QWidget* widget = CreateWidget(container, source, dialog.FontPointSize, icons);
    widget->setGeometry(units.ToPixels(source.X, source.Y, source.Width, source.Height));
    if (source.Id != kUnaddressedControl) {
      widget->setObjectName(QStringLiteral("control%1").arg(source.Id));
    }
    if ((source.Style & kDisabled) != 0) {
      widget->setEnabled(false);
    }
    if ((source.Style & kHidden) != 0) {
      widget->hide();
    }
    if (CanHaveFocus(source.Kind) && (source.Style & kNoTabStop) != 0) {
      widget->setFocusPolicy(Qt::ClickFocus);
    }
    BuiltControl control{source.Id, source.Kind, source.Style, widget, std::string(source.Text)};
    if (source.Kind == ControlKind::RadioButton) {
      // Radio buttons of one group exclude each other, and only them.
      if (radioGroupNumber != group) {
        radioGroup = new QButtonGroup(&container);
        radioGroup->setExclusive(true);
        radioGroupNumber = group;
      }
      radioGroup->addButton(static_cast<QAbstractButton*>(widget));
      control.Group = radioGroup;
    }
    built.Controls.push_back(std::move(control));
  }

  SetBuddies(built.Controls);
  FitTextsToFont(built.Controls, built.PixelSize);
  SetTabOrder(built.Controls);
  SetHelpAndNames(built.Controls, dialog);
  return built;
}

void ShowLabelText(const BuiltControl& label) {
  auto* widget = static_cast<QLabel*>(label.Widget);
  widget->setText(widget->buddy() != nullptr ? ToQt(label.Text) : WithoutMnemonics(label.Text));
}

}  // namespace quillet::platform::qt
