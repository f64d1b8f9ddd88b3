#include "platform/qt/qt_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>
#include <QValidator>
#include <QWindow>
#include <algorithm>
#include <charconv>

#include "platform/control_rules.h"
#include "platform/qt/dialog_fonts.h"
#include "platform/qt/guarded_call.h"
#include "platform/qt/latin1.h"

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

// Grows a label just enough to show its text whole, on no more lines than its template's height
// holds: rightwards and down (a centred one both ways, a right-aligned one leftwards).
void FitLabelToText(QLabel& label, std::uint32_t style) {
  if (label.text().isEmpty()) {
    return;
  }
  const QFontMetrics metrics(label.font());
  const int flags = Qt::TextWordWrap | (label.buddy() != nullptr ? Qt::TextShowMnemonic : 0);
  const auto needed = [&](int width) {
    return metrics.boundingRect(QRect(0, 0, width, 1 << 20), flags, label.text()).size();
  };
  const int lineHeight = needed(1 << 20).height();  // one line: the text unwrapped
  const QSize room = label.contentsRect().size();
  const int lines = std::max(1, room.height() / metrics.height());
  // No text needs more than its unwrapped width, which the bounding box may round up by a pixel.
  const int widest = metrics.horizontalAdvance(label.text()) + 2;
  int width = room.width();
  while (width < widest &&
         (needed(width).width() > width || needed(width).height() > lines * lineHeight)) {
    ++width;
  }
  const QSize grow(width - room.width(), std::max(0, needed(width).height() - room.height()));
  QRect box = label.geometry();
  box.setSize(box.size() + grow);
  if ((style & kRight) != 0) {
    box.moveLeft(box.left() - grow.width());
  } else if ((style & kCentre) != 0) {
    box.moveLeft(box.left() - grow.width() / 2);
  }
  label.setGeometry(box);
}

// A check box's or radio button's text is drawn in the room its style leaves beside the mark.
void FitButtonToText(QAbstractButton& button, ControlKind kind) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  const QStyle::SubElement contents =
      kind == ControlKind::CheckBox ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
  const int room = button.style()->subElementRect(contents, &option, &button).width();
  const int needed =
      QFontMetrics(button.font())
          .boundingRect(QRect(0, 0, 1 << 20, button.height()), Qt::TextShowMnemonic, button.text())
          .width();
  if (needed > room) {
    button.resize(button.width() + needed - room, button.height());
  }
}

int IconNumber(std::string_view digits) {
  int number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

}  // namespace

QtWindow::QtWindow(QWidget& container, const DialogTemplate& dialog, DialogBehaviour* behaviour,
                   const IconSource& icons)
    : container_(container), behaviour_(behaviour), icons_(icons) {
  Build(dialog);
}

// --- Building.

void QtWindow::Build(const DialogTemplate& dialog) {
  if (!dialog.FontName.empty()) {
    container_.setFont(DialogFont(dialog.FontName, dialog.FontPointSize));
  }
  const DialogUnits units = DialogUnits::Of(container_.font());
  pixelSize_ = QSize(units.ToPixelsX(dialog.Width), units.ToPixelsY(dialog.Height));

  int group = 0;
  int radioGroupNumber = -1;
  QButtonGroup* radioGroup = nullptr;
  for (std::size_t i = 0; i < dialog.Controls.size(); ++i) {
    const ControlTemplate& source = dialog.Controls[i];
    group = GroupOf(i, source.Style, group);
    QWidget* widget = CreateWidget(source, dialog.FontPointSize);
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
    Control control{source.Id, source.Kind, source.Style, widget, std::string(source.Text)};
    if (source.Kind == ControlKind::RadioButton) {
      // Radio buttons of one group exclude each other, and only them.
      if (radioGroupNumber != group) {
        radioGroup = new QButtonGroup(&container_);
        radioGroup->setExclusive(true);
        radioGroupNumber = group;
      }
      radioGroup->addButton(static_cast<QAbstractButton*>(widget));
      control.Group = radioGroup;
    }
    controls_.push_back(std::move(control));
  }

  SetBuddies();
  FitTexts();
  QWidget* previous = nullptr;
  for (const Control& control : controls_) {
    if (CanHaveFocus(control.Kind)) {
      if (previous != nullptr) {
        QWidget::setTabOrder(previous, control.Widget);
      }
      previous = control.Widget;
    }
    Connect(control);
  }
}

QWidget* QtWindow::CreateWidget(const ControlTemplate& source, int pointSize) {
  QWidget* widget = nullptr;
  const QString text = ToQt(source.Text);
  switch (source.Kind) {
    case ControlKind::Label: {
      auto* label = new QLabel(&container_);
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      const Qt::Alignment across = (source.Style & kCentre) != 0  ? Qt::AlignHCenter
                                   : (source.Style & kRight) != 0 ? Qt::AlignRight
                                                                  : Qt::AlignLeft;
      label->setAlignment(across | Qt::AlignTop);
      widget = label;  // its text comes with the buddies
      break;
    }
    case ControlKind::Edit:
      if ((source.Style & kMultiline) != 0) {
        auto* edit = new QPlainTextEdit(&container_);
        edit->setReadOnly((source.Style & kReadOnly) != 0);
        edit->setTabChangesFocus(true);
        edit->setVerticalScrollBarPolicy((source.Style & kVScroll) != 0 ? Qt::ScrollBarAlwaysOn
                                                                        : Qt::ScrollBarAsNeeded);
        edit->setLineWrapMode((source.Style & kAutoHScroll) != 0 ? QPlainTextEdit::NoWrap
                                                                 : QPlainTextEdit::WidgetWidth);
        edit->setPlainText(text);
        widget = edit;
      } else {
        auto* edit = new QLineEdit(&container_);
        edit->setValidator(new EditValidator((source.Style & kDigitsOnly) != 0, edit));
        edit->setMaxLength(static_cast<int>(kDefaultEditLimit));
        edit->setReadOnly((source.Style & kReadOnly) != 0);
        edit->setText(text);
        widget = edit;
      }
      break;
    case ControlKind::CheckBox:
      widget = new QCheckBox(text, &container_);
      break;
    case ControlKind::RadioButton:
      widget = new QRadioButton(text, &container_);
      break;
    case ControlKind::Button:
    case ControlKind::DefaultButton: {
      auto* button = new QPushButton(text, &container_);
      // Enter clicks the push button with the focus, else the default one; on a property page
      // that is the sheet's OK.
      button->setAutoDefault(true);
      button->setDefault(source.Kind == ControlKind::DefaultButton && container_.isWindow());
      widget = button;
      break;
    }
    case ControlKind::GroupBox:
      widget = new QGroupBox(text, &container_);
      break;
    case ControlKind::EtchedLine: {
      auto* line = new QFrame(&container_);
      line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
      widget = line;
      break;
    }
    case ControlKind::EtchedFrame: {
      auto* frame = new QFrame(&container_);
      frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
      widget = frame;
      break;
    }
    case ControlKind::DropDownList:
      widget = new QComboBox(&container_);
      break;
    case ControlKind::ListBox: {
      auto* list = new QListWidget(&container_);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      list->setUniformItemSizes(true);
      widget = list;
      break;
    }
    case ControlKind::Icon: {
      auto* picture = new QLabel(&container_);
      const QIcon icon = LoadIcon(icons_, IconNumber(source.Text));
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

// Liberation Sans, which draws the dialogs' "MS Sans Serif", sets most texts a few pixels wider,
// and its lines a fraction of a pixel taller, than the font the layouts were made for. Left as
// laid out, a label would wrap its last word onto a line it has no room for ("Logic &number:"
// would show "Logic") and a check box would lose its last letters; so the controls that show a
// text grow by the few pixels it needs, and nothing else of the layout changes.
void QtWindow::FitTexts() {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const Control& control = controls_[i];
    if (control.Kind == ControlKind::CheckBox || control.Kind == ControlKind::RadioButton) {
      FitButtonToText(*static_cast<QAbstractButton*>(control.Widget), control.Kind);
      KeepInsideDialog(*control.Widget);
      continue;
    }
    // A sunken label frames a value the program shows (an old define name): its box is its look.
    if (control.Kind != ControlKind::Label || (control.Style & kSunken) != 0) {
      continue;
    }
    const QRect before = control.Widget->geometry();
    FitLabelToText(*static_cast<QLabel*>(control.Widget), control.Style);
    KeepInsideDialog(*control.Widget);
    // A group's caption is followed by an etched line on its row, which keeps its distance.
    const int grown = control.Widget->geometry().right() - before.right();
    if (grown > 0 && i + 1 < controls_.size() && controls_[i + 1].Kind == ControlKind::EtchedLine) {
      QWidget& line = *controls_[i + 1].Widget;
      const QRect row = line.geometry();
      if (row.left() > before.right() && row.center().y() >= before.top() &&
          row.center().y() <= before.bottom()) {
        line.setGeometry(row.adjusted(grown, 0, 0, 0));
      }
    }
  }
}

// Whatever a text needs, its control never reaches past the dialog's edges, where it would be cut
// off anyway.
void QtWindow::KeepInsideDialog(QWidget& widget) const {
  QRect box = widget.geometry();
  box.setLeft(std::max(box.left(), 0));
  box.setRight(std::min(box.right(), pixelSize_.width() - 1));
  widget.setGeometry(box);
}

// A label's mnemonic moves the focus to the next control in template order that can take it.
void QtWindow::SetBuddies() {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (controls_[i].Kind != ControlKind::Label) {
      continue;
    }
    auto* label = static_cast<QLabel*>(controls_[i].Widget);
    if (HasMnemonic(controls_[i].Text)) {
      const auto next =
          std::find_if(controls_.begin() + static_cast<std::ptrdiff_t>(i) + 1, controls_.end(),
                       [](const Control& c) { return CanHaveFocus(c.Kind); });
      if (next != controls_.end()) {
        label->setBuddy(next->Widget);
      }
    }
    ShowLabelText(controls_[i]);
  }
}

void QtWindow::ShowLabelText(const Control& label) {
  auto* widget = static_cast<QLabel*>(label.Widget);
  widget->setText(widget->buddy() != nullptr ? ToQt(label.Text) : WithoutMnemonics(label.Text));
}

void QtWindow::Connect(const Control& control) {
  const int id = control.Id;
  switch (control.Kind) {
    case ControlKind::Edit:
      if (auto* line = qobject_cast<QLineEdit*>(control.Widget)) {
        QObject::connect(line, &QLineEdit::textEdited, &container_, [this, id] { NotifyEdit(id); });
      } else if (auto* text = qobject_cast<QPlainTextEdit*>(control.Widget)) {
        QObject::connect(text, &QPlainTextEdit::textChanged, &container_, [this, id] {
          if (codeChanges_ == 0) {
            NotifyEdit(id);
          }
        });
      }
      break;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::Button:
    case ControlKind::DefaultButton:
      QObject::connect(static_cast<QAbstractButton*>(control.Widget), &QAbstractButton::clicked,
                       &container_, [this, id] { NotifyUser(id, Notification::Clicked); });
      break;
    case ControlKind::DropDownList:
      QObject::connect(static_cast<QComboBox*>(control.Widget), &QComboBox::activated, &container_,
                       [this, id](int) { NotifyUser(id, Notification::SelectionChanged); });
      break;
    case ControlKind::ListBox:
      if ((control.Style & kNotify) != 0) {
        auto* list = static_cast<QListWidget*>(control.Widget);
        QObject::connect(list, &QListWidget::itemSelectionChanged, &container_,
                         [this, id] { NotifyUser(id, Notification::SelectionChanged); });
        QObject::connect(list, &QListWidget::itemDoubleClicked, &container_,
                         [this, id] { NotifyUser(id, Notification::DoubleClicked); });
      }
      break;
    default:
      break;
  }
}

// --- Looking controls up.

const QtWindow::Control* QtWindow::Find(int control) const {
  if (control != kUnaddressedControl) {
    for (const Control& candidate : controls_) {
      if (candidate.Id == control) {
        return &candidate;
      }
    }
  }
  qWarning("dialog has no control %d", control);
  return nullptr;
}

const QtWindow::Control* QtWindow::FindOfKind(int control,
                                              std::initializer_list<ControlKind> kinds) const {
  const Control* found = Find(control);
  if (found != nullptr && std::find(kinds.begin(), kinds.end(), found->Kind) == kinds.end()) {
    qWarning("control %d cannot do that", control);
    return nullptr;
  }
  return found;
}

QWidget* QtWindow::ControlWidget(int control) const {
  const Control* found = Find(control);
  return found == nullptr ? nullptr : found->Widget;
}

bool QtWindow::CanTakeFocus(const Control& control) const {
  return CanHaveFocus(control.Kind) && control.Widget->isEnabledTo(&container_) &&
         control.Widget->isVisibleTo(&container_);
}

// --- Window

std::string QtWindow::Text(int control, std::size_t maxChars) const {
  const Control* found = Find(control);
  if (found == nullptr) {
    return {};
  }
  std::string text;
  if (auto* line = qobject_cast<QLineEdit*>(found->Widget)) {
    text = FromQt(line->text());
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(found->Widget)) {
    text = FromQt(edit->toPlainText().replace(u'\n', QStringLiteral("\r\n")));
  } else if (auto* combo = qobject_cast<QComboBox*>(found->Widget)) {
    text = combo->currentIndex() < 0 ? std::string() : FromQt(combo->currentText());
  } else {
    text = found->Text;
  }
  return text.substr(0, maxChars);
}

void QtWindow::SetText(int control, std::string_view text) {
  auto* found = const_cast<Control*>(Find(control));
  if (found == nullptr) {
    return;
  }
  switch (found->Kind) {
    case ControlKind::Edit: {
      {
        const CodeChange change(*this);
        if (auto* line = qobject_cast<QLineEdit*>(found->Widget)) {
          line->setText(ToQt(text));
        } else {
          static_cast<QPlainTextEdit*>(found->Widget)
              ->setPlainText(ToQt(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        }
      }
      NotifyEdit(control);
      return;
    }
    case ControlKind::Label:
      found->Text = text;
      ShowLabelText(*found);
      return;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::Button:
    case ControlKind::DefaultButton:
      found->Text = text;
      static_cast<QAbstractButton*>(found->Widget)->setText(ToQt(text));
      return;
    case ControlKind::GroupBox:
      found->Text = text;
      static_cast<QGroupBox*>(found->Widget)->setTitle(ToQt(text));
      return;
    default:
      found->Text = text;
      return;
  }
}

void QtWindow::LimitText(int control, std::size_t maxChars) {
  const Control* edit = FindOfKind(control, {ControlKind::Edit});
  if (edit == nullptr) {
    return;
  }
  if (auto* line = qobject_cast<QLineEdit*>(edit->Widget)) {
    const std::size_t limit =
        maxChars == 0 ? kDefaultEditLimit : std::min(maxChars, kDefaultEditLimit);
    const CodeChange change(*this);
    line->setMaxLength(static_cast<int>(limit));
  }
}

bool QtWindow::Checked(int control) const {
  const Control* box = FindOfKind(control, {ControlKind::CheckBox, ControlKind::RadioButton});
  return box != nullptr && static_cast<QAbstractButton*>(box->Widget)->isChecked();
}

void QtWindow::SetChecked(int control, bool checked) {
  const Control* box = FindOfKind(control, {ControlKind::CheckBox, ControlKind::RadioButton});
  if (box == nullptr) {
    return;
  }
  const CodeChange change(*this);
  auto* button = static_cast<QAbstractButton*>(box->Widget);
  if (!checked && box->Group != nullptr) {
    // An exclusive group keeps one button checked; code may leave none, as the classic one can.
    box->Group->setExclusive(false);
    button->setChecked(false);
    box->Group->setExclusive(true);
  } else {
    button->setChecked(checked);
  }
}

void QtWindow::Enable(int control, bool enabled) {
  const Control* found = Find(control);
  if (found != nullptr) {
    found->Widget->setEnabled(enabled);
  }
}

bool QtWindow::IsEnabled(int control) const {
  const Control* found = Find(control);
  return found != nullptr && found->Widget->isEnabledTo(&container_);
}

void QtWindow::Focus(int control) {
  const Control* found = Find(control);
  if (found == nullptr || !CanTakeFocus(*found)) {
    return;
  }
  focusGivenByCode_ = true;
  found->Widget->setFocus(Qt::OtherFocusReason);
}

int QtWindow::Focused() const {
  const QWidget* focus = container_.window()->focusWidget();
  if (focus == nullptr) {
    return kNoControl;
  }
  for (const Control& control : controls_) {
    if (control.Id != kUnaddressedControl &&
        (control.Widget == focus || control.Widget->isAncestorOf(focus))) {
      return control.Id;
    }
  }
  return kNoControl;
}

int QtWindow::ListInsert(int control, int index, std::string_view text) {
  const Control* list = FindOfKind(control, {ControlKind::ListBox, ControlKind::DropDownList});
  if (list == nullptr) {
    return -1;
  }
  const int count = ListCount(control);
  if (index == kListEnd) {
    index = count;
  }
  if (index < 0 || index > count) {
    qWarning("control %d has %d lines; cannot insert before line %d", control, count, index);
    return -1;
  }
  const int selection = ListSelection(control);
  {
    const CodeChange change(*this);
    if (auto* box = qobject_cast<QListWidget*>(list->Widget)) {
      box->insertItem(index, ToQt(text));
    } else {
      static_cast<QComboBox*>(list->Widget)->insertItem(index, ToQt(text));
    }
  }
  // The selection follows its line; a drop-down list must not pick its first line by itself.
  SelectLine(*list, SelectionAfterInsert(selection, index));
  return index;
}

void QtWindow::ListDelete(int control, int index) {
  const Control* list = FindOfKind(control, {ControlKind::ListBox, ControlKind::DropDownList});
  if (list == nullptr) {
    return;
  }
  if (index < 0 || index >= ListCount(control)) {
    qWarning("control %d has no line %d to delete", control, index);
    return;
  }
  const int selection = ListSelection(control);
  {
    const CodeChange change(*this);
    if (auto* box = qobject_cast<QListWidget*>(list->Widget)) {
      delete box->takeItem(index);
    } else {
      static_cast<QComboBox*>(list->Widget)->removeItem(index);
    }
  }
  SelectLine(*list, SelectionAfterDelete(selection, index));
}

void QtWindow::ListReset(int control) {
  const Control* list = FindOfKind(control, {ControlKind::ListBox, ControlKind::DropDownList});
  if (list == nullptr) {
    return;
  }
  const CodeChange change(*this);
  if (auto* box = qobject_cast<QListWidget*>(list->Widget)) {
    box->clear();
  } else {
    static_cast<QComboBox*>(list->Widget)->clear();
  }
}

int QtWindow::ListCount(int control) const {
  const Control* list = FindOfKind(control, {ControlKind::ListBox, ControlKind::DropDownList});
  if (list == nullptr) {
    return 0;
  }
  if (auto* box = qobject_cast<QListWidget*>(list->Widget)) {
    return box->count();
  }
  return static_cast<QComboBox*>(list->Widget)->count();
}

std::string QtWindow::ListText(int control, int index) const {
  const Control* list = FindOfKind(control, {ControlKind::ListBox, ControlKind::DropDownList});
  if (list == nullptr) {
    return {};
  }
  if (index < 0 || index >= ListCount(control)) {
    qWarning("control %d has no line %d", control, index);
    return {};
  }
  if (auto* box = qobject_cast<QListWidget*>(list->Widget)) {
    return FromQt(box->item(index)->text());
  }
  return FromQt(static_cast<QComboBox*>(list->Widget)->itemText(index));
}

int QtWindow::ListSelection(int control) const {
  const Control* list = FindOfKind(control, {ControlKind::ListBox, ControlKind::DropDownList});
  if (list == nullptr) {
    return -1;
  }
  if (auto* box = qobject_cast<QListWidget*>(list->Widget)) {
    const QModelIndexList rows = box->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
  }
  return static_cast<QComboBox*>(list->Widget)->currentIndex();
}

void QtWindow::ListSelect(int control, int index) {
  const Control* list = FindOfKind(control, {ControlKind::ListBox, ControlKind::DropDownList});
  if (list == nullptr) {
    return;
  }
  if (index < -1 || index >= ListCount(control)) {
    qWarning("control %d has no line %d to select", control, index);
    return;
  }
  SelectLine(*list, index);
}

void QtWindow::SelectLine(const Control& list, int index) {
  const CodeChange change(*this);
  if (auto* box = qobject_cast<QListWidget*>(list.Widget)) {
    if (index < 0) {
      box->clearSelection();
      box->setCurrentRow(-1);
    } else {
      box->setCurrentRow(index);
    }
  } else {
    static_cast<QComboBox*>(list.Widget)->setCurrentIndex(index);
  }
}

void QtWindow::SetFixedPitchFont(int control, int pointSize) {
  const Control* found = Find(control);
  if (found != nullptr) {
    found->Widget->setFont(FixedPitchFont(pointSize));
  }
}

void QtWindow::SetCaption(std::string_view caption) {
  container_.setWindowTitle(ToQt(caption));
}

Rect QtWindow::Frame() const {
  if (container_.isWindow()) {
    if (container_.isVisible()) {
      const QRect frame = container_.frameGeometry();
      return {frame.x(), frame.y(), frame.width(), frame.height()};
    }
    // Not shown yet (a behaviour placing its dialog in OnInit): Qt learns the frame's size only
    // on showing, but the window system knows its margins once the window exists.
    container_.winId();
    const QMargins margins = container_.windowHandle() != nullptr
                                 ? container_.windowHandle()->frameMargins()
                                 : QMargins();
    const QSize size = container_.size().grownBy(margins);
    return {container_.x(), container_.y(), size.width(), size.height()};
  }
  const QPoint origin = container_.mapToGlobal(QPoint(0, 0));
  return {origin.x(), origin.y(), container_.width(), container_.height()};
}

void QtWindow::Move(int x, int y) {
  if (container_.isWindow()) {
    container_.move(x, y);
  }
}

void QtWindow::End(int result) {
  if (!ender_) {
    qWarning("a property page cannot end itself: its sheet ends through OK and Cancel");
    return;
  }
  ended_ = true;
  result_ = result;
  ender_(result);
}

// --- For the backend.

void QtWindow::Initialise() {
  focusGivenByCode_ = false;
  if (behaviour_ != nullptr) {
    GuardedCall([&] { behaviour_->OnInit(*this); });
  }
  if (focusGivenByCode_ || ended_) {
    return;
  }
  for (const Control& control : controls_) {
    if (CanTakeFocus(control) && (control.Widget->focusPolicy() & Qt::TabFocus) != 0) {
      control.Widget->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void QtWindow::Notify(int control, Notification notification) {
  if (behaviour_ != nullptr) {
    GuardedCall([&] { behaviour_->OnCommand(*this, control, notification); });
  }
}

void QtWindow::NotifyUser(int control, Notification notification) {
  if (codeChanges_ == 0) {
    Notify(control, notification);
  }
}

void QtWindow::NotifyEdit(int control) {
  Notify(control, Notification::EditUpdated);
  Notify(control, Notification::EditChanged);
}

void QtWindow::AppendSystemMenuEntry(int command, std::string_view text,
                                     std::optional<Shortcut> shortcut) {
  QKeySequence keys;
  if (shortcut) {
    const auto letter = static_cast<Qt::Key>(Qt::Key_A + (shortcut->Letter - 'A'));
    keys = QKeySequence(Qt::ControlModifier |
                        (shortcut->Shift ? Qt::ShiftModifier : Qt::NoModifier) | letter);
    auto* keyWatch = new QShortcut(keys, &container_);
    QObject::connect(keyWatch, &QShortcut::activated, keyWatch,
                     [this, command] { RunSystemCommand(command); });
  }
  systemMenu_.push_back({command, ToQt(text), keys});
}

void QtWindow::AppendSystemMenuSeparator() {
  systemMenu_.push_back({0, QString(), QKeySequence()});
}

void QtWindow::ShowSystemMenu(const QPoint& where) {
  QMenu menu(&container_);
  for (const MenuEntry& entry : systemMenu_) {
    if (entry.Text.isEmpty()) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(entry.Text);
    action->setData(entry.Command);
    // Shown beside the text only: the window's own shortcut does the work.
    action->setShortcut(entry.Keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
  }
  const QAction* chosen = menu.exec(where);
  if (chosen != nullptr) {
    RunSystemCommand(chosen->data().toInt());
  }
}

void QtWindow::RunSystemCommand(int command) {
  if (behaviour_ != nullptr) {
    GuardedCall([&] { behaviour_->OnSystemCommand(*this, command); });
  }
}

}  // namespace quillet::platform::qt
