#include "platform/qt/qt_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QWindow>
#include <algorithm>

#include "platform/control_rules.h"
#include "platform/qt/dialog_fonts.h"
#include "platform/qt/guarded_call.h"
#include "platform/qt/latin1.h"

namespace quillet::platform::qt {

QtWindow::QtWindow(QWidget& container, const DialogTemplate& dialog, DialogBehaviour* behaviour,
                   const IconSource& icons)
    : container_(container), behaviour_(behaviour), icons_(icons) {
  BuiltControls built = BuildControls(container_, dialog, icons_);
  controls_ = std::move(built.Controls);
  pixelSize_ = built.PixelSize;
  for (const Control& control : controls_) {
    Connect(control);
  }
  if (container_.isWindow()) {
    framed_ = new FramedWindow(container_, container_.parentWidget() != nullptr);
  }
}

// --- Notifications from the widgets.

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

bool QtWindow::IsPathEdit(const Control& control) {
  return control.Kind == ControlKind::Edit && (control.Style & kPathText) != 0 &&
         qobject_cast<QLineEdit*>(control.Widget) != nullptr;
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
  if (IsPathEdit(*found)) {
    // A read-only path keeps the bytes it was given, whatever they show as.
    text = static_cast<QLineEdit*>(found->Widget)->isReadOnly()
               ? found->Text
               : PathFromQt(static_cast<QLineEdit*>(found->Widget)->text());
  } else if (auto* line = qobject_cast<QLineEdit*>(found->Widget)) {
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
        if (IsPathEdit(*found)) {
          found->Text = text.substr(
              0, static_cast<std::size_t>(static_cast<QLineEdit*>(found->Widget)->maxLength()));
          static_cast<QLineEdit*>(found->Widget)->setText(ShownText(found->Text));
        } else if (auto* line = qobject_cast<QLineEdit*>(found->Widget)) {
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
  codeFocus_ = found->Widget;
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

void QtWindow::SelectAllText(int control) {
  const Control* edit = FindOfKind(control, {ControlKind::Edit});
  if (edit == nullptr) {
    return;
  }
  if (auto* line = qobject_cast<QLineEdit*>(edit->Widget)) {
    line->selectAll();
  } else if (auto* text = qobject_cast<QPlainTextEdit*>(edit->Widget)) {
    text->selectAll();
  }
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
  container_.setWindowTitle(ShownText(caption));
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
  if (!container_.isWindow()) {
    return;
  }
  if (!container_.isVisible() && framed_ != nullptr) {
    const Rect frame = Frame();
    framed_->PlacedBeforeShown(QPoint(x, y), QSize(frame.Width, frame.Height));
  }
  container_.move(x, y);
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
  FocusDefaultControl();
}

void QtWindow::FocusDefaultControl() {
  for (const Control& control : controls_) {
    if (CanTakeFocus(control) && (control.Widget->focusPolicy() & Qt::TabFocus) != 0) {
      CheckedOfGroup(control).Widget->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

// The focus that reaches a group of radio buttons goes to its checked button, as the classic
// dialog manager has it; to the first when none is checked.
const QtWindow::Control& QtWindow::CheckedOfGroup(const Control& control) const {
  if (control.Group == nullptr) {
    return control;
  }
  for (const Control& other : controls_) {
    if (other.Group == control.Group && CanTakeFocus(other) &&
        static_cast<QAbstractButton*>(other.Widget)->isChecked()) {
      return other;
    }
  }
  return control;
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
  if (shortcut && shortcut->IsFunctionKey()) {
    keys = QKeySequence(static_cast<Qt::Key>(Qt::Key_F1 + (shortcut->FunctionKey - 1)));
  } else if (shortcut) {
    const auto letter = static_cast<Qt::Key>(Qt::Key_A + (shortcut->Letter - 'A'));
    keys = QKeySequence(Qt::ControlModifier |
                        (shortcut->Shift ? Qt::ShiftModifier : Qt::NoModifier) | letter);
  }
  if (shortcut) {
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
