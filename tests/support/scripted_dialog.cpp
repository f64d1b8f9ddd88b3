#include "scripted_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "platform/control_rules.h"
#include "scripted_sheet.h"
#include "scripted_ui.h"

namespace quillet::testing {

using platform::ControlKind;
using platform::Notification;

using platform::CanHaveFocus;
using platform::IsPushButton;

platform::Size ScriptedDialog::PixelSize(const platform::DialogTemplate& dialog) {
  return {platform::MulDivRounded(dialog.Width, kBaseUnitX, 4),
          platform::MulDivRounded(dialog.Height, kBaseUnitY, 8)};
}

ScriptedDialog::ScriptedDialog(ScriptedUi& ui, const platform::DialogTemplate& dialog,
                               platform::DialogBehaviour* behaviour, platform::Window* owner,
                               ScriptedSheet* sheet)
    : ui_(ui),
      id_(dialog.Id),
      caption_(dialog.Caption),
      behaviour_(behaviour),
      owner_(owner),
      sheet_(sheet) {
  const platform::Size size = PixelSize(dialog);
  frame_ = {0, 0, size.Width, size.Height};
  int group = 0;
  for (std::size_t i = 0; i < dialog.Controls.size(); ++i) {
    const platform::ControlTemplate& source = dialog.Controls[i];
    group = platform::GroupOf(i, source.Style, group);
    if (source.Id != platform::kUnaddressedControl) {
      const bool duplicate = std::any_of(controls_.begin(), controls_.end(),
                                         [&](const Control& c) { return c.Id == source.Id; });
      if (duplicate) {
        ADD_FAILURE() << Name() << " has control " << source.Id << " twice in its template";
      }
    }
    Control control;
    control.Id = source.Id;
    control.Kind = source.Kind;
    control.Style = source.Style;
    control.Group = group;
    control.Text = source.Text;
    control.Enabled = (source.Style & platform::kDisabled) == 0;
    control.Visible = (source.Style & platform::kHidden) == 0;
    controls_.push_back(std::move(control));
  }
  ui_.RecordOpened(*this);
}

std::string ScriptedDialog::Name() const {
  return std::string(sheet_ != nullptr ? "page " : "dialog ") + std::to_string(id_) + " (\"" +
         caption_ + "\")";
}

// --- Looking controls up.

const ScriptedDialog::Control* ScriptedDialog::Find(int control, const char* operation) const {
  if (control != platform::kUnaddressedControl) {
    for (const Control& candidate : controls_) {
      if (candidate.Id == control) {
        return &candidate;
      }
    }
  }
  ADD_FAILURE() << Name() << " has no control " << control << " to " << operation;
  return nullptr;
}

ScriptedDialog::Control* ScriptedDialog::Find(int control, const char* operation) {
  return const_cast<Control*>(std::as_const(*this).Find(control, operation));
}

const ScriptedDialog::Control* ScriptedDialog::FindOfKind(
    int control, const char* operation, std::initializer_list<ControlKind> kinds) const {
  const Control* found = Find(control, operation);
  if (found != nullptr && std::find(kinds.begin(), kinds.end(), found->Kind) == kinds.end()) {
    ADD_FAILURE() << Name() << ": control " << control << " is not a control to " << operation;
    return nullptr;
  }
  return found;
}

ScriptedDialog::Control* ScriptedDialog::FindOfKind(int control, const char* operation,
                                                    std::initializer_list<ControlKind> kinds) {
  return const_cast<Control*>(std::as_const(*this).FindOfKind(control, operation, kinds));
}

bool ScriptedDialog::TakesInput(const Control& control) const {
  return control.Enabled && control.Visible;
}

bool ScriptedDialog::CanTakeFocus(const Control& control) const {
  return CanHaveFocus(control.Kind) && TakesInput(control);
}

// --- The behaviour's side.

std::string ScriptedDialog::Text(int control, std::size_t maxChars) const {
  const Control* found = Find(control, "read the text of");
  if (found == nullptr) {
    return {};
  }
  // A drop-down list's text is its chosen item.
  if (found->Kind == ControlKind::DropDownList) {
    return found->Selection < 0
               ? std::string()
               : found->Items[static_cast<std::size_t>(found->Selection)].substr(0, maxChars);
  }
  return found->Text.substr(0, maxChars);
}

std::string ScriptedDialog::Text(int control) const {
  return Text(control, std::string::npos);
}

void ScriptedDialog::SetText(int control, std::string_view text) {
  Control* found = Find(control, "set the text of");
  if (found == nullptr) {
    return;
  }
  if (found->Kind != ControlKind::Edit) {
    found->Text = text;
    return;
  }
  found->Text = text.substr(0, found->Limit);
  found->AllSelected = false;
  NotifyEdit(*found);
}

void ScriptedDialog::SelectAllText(int control) {
  Control* edit = FindOfKind(control, "select the text of", {ControlKind::Edit});
  if (edit != nullptr) {
    edit->AllSelected = !edit->Text.empty();
  }
}

bool ScriptedDialog::TextSelected(int control) const {
  const Control* edit = FindOfKind(control, "look at the selection of", {ControlKind::Edit});
  return edit != nullptr && edit->AllSelected;
}

void ScriptedDialog::LimitText(int control, std::size_t maxChars) {
  Control* edit = FindOfKind(control, "limit", {ControlKind::Edit});
  if (edit == nullptr) {
    return;
  }
  edit->Limit = maxChars == 0 ? platform::kDefaultEditLimit : maxChars;
  if (edit->Text.size() > edit->Limit) {
    edit->Text.resize(edit->Limit);
  }
}

bool ScriptedDialog::Checked(int control) const {
  const Control* box =
      FindOfKind(control, "read the tick of", {ControlKind::CheckBox, ControlKind::RadioButton});
  return box != nullptr && box->Checked;
}

void ScriptedDialog::SetChecked(int control, bool checked) {
  Control* box = FindOfKind(control, "tick", {ControlKind::CheckBox, ControlKind::RadioButton});
  if (box == nullptr) {
    return;
  }
  if (box->Kind == ControlKind::RadioButton && checked) {
    CheckRadio(*box);
  } else {
    box->Checked = checked;
  }
}

void ScriptedDialog::Enable(int control, bool enabled) {
  Control* found = Find(control, "enable");
  if (found == nullptr) {
    return;
  }
  found->Enabled = enabled;
  if (!enabled && focused_ == control) {
    MoveFocus(platform::kNoControl);
  }
}

bool ScriptedDialog::IsEnabled(int control) const {
  const Control* found = Find(control, "read the state of");
  return found != nullptr && found->Enabled;
}

void ScriptedDialog::Focus(int control) {
  const Control* found = Find(control, "focus");
  if (found == nullptr || !CanTakeFocus(*found)) {
    return;
  }
  focusGivenByCode_ = true;
  MoveFocus(control);
}

int ScriptedDialog::ListInsert(int control, int index, std::string_view text) {
  Control* list =
      FindOfKind(control, "insert a line into", {ControlKind::ListBox, ControlKind::DropDownList});
  if (list == nullptr) {
    return -1;
  }
  const int count = static_cast<int>(list->Items.size());
  if (index == platform::kListEnd) {
    index = count;
  }
  if (index < 0 || index > count) {
    ADD_FAILURE() << Name() << ": control " << control << " has " << count
                  << " lines; cannot insert before line " << index;
    return -1;
  }
  list->Items.insert(list->Items.begin() + index, std::string(text));
  list->Selection = platform::SelectionAfterInsert(list->Selection, index);
  return index;
}

void ScriptedDialog::ListDelete(int control, int index) {
  Control* list =
      FindOfKind(control, "delete a line of", {ControlKind::ListBox, ControlKind::DropDownList});
  if (list == nullptr) {
    return;
  }
  if (index < 0 || index >= static_cast<int>(list->Items.size())) {
    ADD_FAILURE() << Name() << ": control " << control << " has no line " << index << " to delete";
    return;
  }
  list->Items.erase(list->Items.begin() + index);
  list->Selection = platform::SelectionAfterDelete(list->Selection, index);
}

void ScriptedDialog::ListReset(int control) {
  Control* list = FindOfKind(control, "empty", {ControlKind::ListBox, ControlKind::DropDownList});
  if (list != nullptr) {
    list->Items.clear();
    list->Selection = -1;
  }
}

int ScriptedDialog::ListCount(int control) const {
  const Control* list =
      FindOfKind(control, "count the lines of", {ControlKind::ListBox, ControlKind::DropDownList});
  return list == nullptr ? 0 : static_cast<int>(list->Items.size());
}

std::string ScriptedDialog::ListText(int control, int index) const {
  const Control* list =
      FindOfKind(control, "read a line of", {ControlKind::ListBox, ControlKind::DropDownList});
  if (list == nullptr) {
    return {};
  }
  if (index < 0 || index >= static_cast<int>(list->Items.size())) {
    ADD_FAILURE() << Name() << ": control " << control << " has no line " << index;
    return {};
  }
  return list->Items[static_cast<std::size_t>(index)];
}

int ScriptedDialog::ListSelection(int control) const {
  const Control* list = FindOfKind(control, "read the selection of",
                                   {ControlKind::ListBox, ControlKind::DropDownList});
  return list == nullptr ? -1 : list->Selection;
}

void ScriptedDialog::ListSelect(int control, int index) {
  Control* list =
      FindOfKind(control, "select a line of", {ControlKind::ListBox, ControlKind::DropDownList});
  if (list == nullptr) {
    return;
  }
  if (index < -1 || index >= static_cast<int>(list->Items.size())) {
    ADD_FAILURE() << Name() << ": control " << control << " has no line " << index << " to select";
    return;
  }
  list->Selection = index;
}

void ScriptedDialog::SetFixedPitchFont(int control, int pointSize) {
  Control* found = Find(control, "set the font of");
  if (found != nullptr) {
    found->FixedPitchPoints = pointSize;
  }
}

void ScriptedDialog::Move(int x, int y) {
  frame_.X = x;
  frame_.Y = y;
}

platform::Window& ScriptedDialog::TopLevel() {
  return sheet_ != nullptr ? static_cast<platform::Window&>(sheet_->SheetWindow()) : *this;
}

void ScriptedDialog::End(int result) {
  if (sheet_ != nullptr) {
    ADD_FAILURE() << Name() << " is a property page: only its sheet's OK or Cancel ends it";
    return;
  }
  ended_ = true;
  result_ = result;
  ui_.RecordOutcome(id_, caption_, result);
}

// --- The user's side.

bool ScriptedDialog::UserMayAct(const char* action) {
  if (ended_ || closed_) {
    ADD_FAILURE() << Name() << " has closed: the user cannot " << action << " it";
    return false;
  }
  if (sheet_ != nullptr && !sheet_->IsShown(*this)) {
    ADD_FAILURE() << Name() << " is not the page shown: the user cannot " << action << " it";
    return false;
  }
  return true;
}

ScriptedDialog::Control* ScriptedDialog::UserTarget(int control, const char* action,
                                                    std::initializer_list<ControlKind> kinds) {
  if (!UserMayAct(action)) {
    return nullptr;
  }
  return FindOfKind(control, action, kinds);
}

bool ScriptedDialog::Type(int control, std::string_view text) {
  Control* edit = UserTarget(control, "type into", {ControlKind::Edit});
  if (edit == nullptr || !TakesInput(*edit)) {
    return false;
  }
  MoveFocus(control);
  return TypeKeys(*edit, text, /*replaceAll=*/true);
}

bool ScriptedDialog::Append(int control, std::string_view text) {
  Control* edit = UserTarget(control, "type into", {ControlKind::Edit});
  if (edit == nullptr || !TakesInput(*edit)) {
    return false;
  }
  MoveFocus(control);
  return TypeKeys(*edit, text, /*replaceAll=*/false);
}

bool ScriptedDialog::TypeKeys(Control& edit, std::string_view keys, bool replaceAll) {
  if ((edit.Style & platform::kReadOnly) != 0) {
    return false;
  }
  // Clicking in and selecting everything, or a selection the behaviour made: the first keystroke
  // taken replaces the whole text.
  bool replacing = (replaceAll || edit.AllSelected) && !edit.Text.empty();
  edit.AllSelected = false;
  if (keys.empty()) {
    if (replacing) {
      edit.Text.clear();
      NotifyEdit(edit);
    }
    return true;
  }
  bool allTaken = true;
  for (const char key : keys) {
    // A handler of the previous keystroke may have disabled the field or closed the dialog.
    if (ended_ || closed_ || !TakesInput(edit)) {
      return false;
    }
    const bool refusedDigit = (edit.Style & platform::kDigitsOnly) != 0 && (key < '0' || key > '9');
    const std::size_t length = replacing ? 1 : edit.Text.size() + 1;
    if (refusedDigit || length > edit.Limit) {
      allTaken = false;
      continue;
    }
    if (replacing) {
      edit.Text.assign(1, key);
      replacing = false;
    } else {
      edit.Text.push_back(key);
    }
    NotifyEdit(edit);
  }
  return allTaken;
}

bool ScriptedDialog::Click(int control) {
  Control* target = UserTarget(control, "click",
                               {ControlKind::Button, ControlKind::DefaultButton,
                                ControlKind::CheckBox, ControlKind::RadioButton});
  if (target == nullptr || !TakesInput(*target)) {
    return false;
  }
  MoveFocus(control);
  if (target->Kind == ControlKind::CheckBox) {
    target->Checked = !target->Checked;
  } else if (target->Kind == ControlKind::RadioButton) {
    CheckRadio(*target);
  }
  Notify(control, Notification::Clicked);
  return true;
}

bool ScriptedDialog::Choose(int control, int index) {
  Control* list =
      UserTarget(control, "choose an item of", {ControlKind::ListBox, ControlKind::DropDownList});
  if (list == nullptr || !TakesInput(*list)) {
    return false;
  }
  if (index < 0 || index >= static_cast<int>(list->Items.size())) {
    ADD_FAILURE() << Name() << ": control " << control << " has no item " << index << " to choose";
    return false;
  }
  MoveFocus(control);
  return ChooseItem(*list, index);
}

bool ScriptedDialog::Choose(int control, std::string_view item) {
  const Control* list =
      FindOfKind(control, "choose an item of", {ControlKind::ListBox, ControlKind::DropDownList});
  if (list == nullptr) {
    return false;
  }
  const auto found = std::find(list->Items.begin(), list->Items.end(), item);
  if (found == list->Items.end()) {
    ADD_FAILURE() << Name() << ": control " << control << " has no item \"" << item << "\"";
    return false;
  }
  return Choose(control, static_cast<int>(found - list->Items.begin()));
}

bool ScriptedDialog::ChooseItem(Control& list, int index) {
  const bool notifies =
      list.Kind == ControlKind::DropDownList || (list.Style & platform::kNotify) != 0;
  // A drop-down list reports every choice; a list box only a change of its selection.
  const bool changed = list.Selection != index || list.Kind == ControlKind::DropDownList;
  list.Selection = index;
  if (notifies && changed) {
    Notify(list.Id, Notification::SelectionChanged);
  }
  return true;
}

bool ScriptedDialog::DoubleClick(int control, int index) {
  Control* list = UserTarget(control, "double-click", {ControlKind::ListBox});
  if (list == nullptr || !TakesInput(*list)) {
    return false;
  }
  if (index < 0 || index >= static_cast<int>(list->Items.size())) {
    ADD_FAILURE() << Name() << ": control " << control << " has no item " << index
                  << " to double-click";
    return false;
  }
  MoveFocus(control);
  ChooseItem(*list, index);
  if (!ended_ && (list->Style & platform::kNotify) != 0) {
    Notify(control, Notification::DoubleClicked);
  }
  return true;
}

bool ScriptedDialog::ClickFocusedPushButton() {
  for (const Control& control : controls_) {
    if (control.Id == focused_ && focused_ != platform::kNoControl && IsPushButton(control.Kind) &&
        TakesInput(control)) {
      Notify(control.Id, Notification::Clicked);
      return true;
    }
  }
  return false;
}

bool ScriptedDialog::PressEnter() {
  if (!UserMayAct("press Enter in")) {
    return false;
  }
  if (sheet_ != nullptr) {
    return sheet_->PressEnter();
  }
  if (ClickFocusedPushButton()) {
    return true;
  }
  for (const Control& control : controls_) {
    if (control.Kind == ControlKind::DefaultButton) {
      if (!TakesInput(control)) {
        return false;
      }
      Notify(control.Id, Notification::Clicked);
      return true;
    }
  }
  return false;
}

void ScriptedDialog::PressEscape() {
  if (!UserMayAct("press Esc in")) {
    return;
  }
  if (sheet_ != nullptr) {
    sheet_->PressCancel();
    return;
  }
  Notify(platform::kCancelCommand, Notification::Clicked);
}

bool ScriptedDialog::ChooseSystemMenuEntry(int command) {
  if (!UserMayAct("use the system menu of")) {
    return false;
  }
  const bool present = std::any_of(systemMenu_.begin(), systemMenu_.end(),
                                   [&](const SystemMenuEntry& e) { return e.Command == command; });
  if (!present) {
    ADD_FAILURE() << Name() << " has no system menu entry " << command;
    return false;
  }
  if (behaviour_ != nullptr) {
    behaviour_->OnSystemCommand(*this, command);
  }
  return true;
}

bool ScriptedDialog::PressShortcut(platform::Shortcut keys) {
  if (!UserMayAct("press a shortcut in")) {
    return false;
  }
  const auto entry = std::find_if(systemMenu_.begin(), systemMenu_.end(),
                                  [&](const SystemMenuEntry& e) { return e.Keys == keys; });
  if (entry == systemMenu_.end()) {
    ADD_FAILURE() << Name() << " has no shortcut " << keys.Text();
    return false;
  }
  if (behaviour_ != nullptr) {
    behaviour_->OnSystemCommand(*this, entry->Command);
  }
  return true;
}

// --- What the test looks at.

std::size_t ScriptedDialog::TextLimit(int control) const {
  const Control* edit = FindOfKind(control, "read the limit of", {ControlKind::Edit});
  return edit == nullptr ? 0 : edit->Limit;
}

bool ScriptedDialog::IsVisible(int control) const {
  const Control* found = Find(control, "see");
  return found != nullptr && found->Visible;
}

int ScriptedDialog::FixedPitchPoints(int control) const {
  const Control* found = Find(control, "read the font of");
  return found == nullptr ? 0 : found->FixedPitchPoints;
}

std::vector<std::string> ScriptedDialog::ListItems(int control) const {
  const Control* list =
      FindOfKind(control, "read the lines of", {ControlKind::ListBox, ControlKind::DropDownList});
  return list == nullptr ? std::vector<std::string>() : list->Items;
}

int ScriptedDialog::Result() const {
  if (!ended_) {
    ADD_FAILURE() << Name() << " has not ended, so it has no result";
  }
  return result_;
}

// --- For the backend.

void ScriptedDialog::Start() {
  focusGivenByCode_ = false;
  if (behaviour_ != nullptr) {
    behaviour_->OnInit(*this);
  }
  if (focusGivenByCode_ || ended_) {
    return;
  }
  for (const Control& control : controls_) {
    if (CanTakeFocus(control) && (control.Style & platform::kNoTabStop) == 0) {
      MoveFocus(CheckedOfGroup(control).Id);
      return;
    }
  }
}

// The focus that reaches a group of radio buttons goes to its checked button, as the classic
// dialog manager has it; to the first when none is checked.
const ScriptedDialog::Control& ScriptedDialog::CheckedOfGroup(const Control& control) const {
  if (control.Kind != ControlKind::RadioButton) {
    return control;
  }
  for (const Control& other : controls_) {
    if (other.Kind == ControlKind::RadioButton && other.Group == control.Group && other.Checked &&
        CanTakeFocus(other)) {
      return other;
    }
  }
  return control;
}

void ScriptedDialog::AppendSystemMenuEntry(int command, std::string_view text,
                                           std::optional<platform::Shortcut> keys) {
  systemMenu_.push_back({command, std::string(text), keys});
}

void ScriptedDialog::AppendSystemMenuSeparator() {
  systemMenu_.push_back({0, std::string(), std::nullopt});
}

void ScriptedDialog::ForceEnd(int result) {
  ended_ = true;
  result_ = result;
  ui_.RecordOutcome(id_, caption_, result);
}

void ScriptedDialog::Close() {
  closed_ = true;
  behaviour_ = nullptr;
}

void ScriptedDialog::MoveFocus(int control) {
  if (focused_ != control) {
    focused_ = control;
    ui_.RecordFocus(id_, control);
  }
}

void ScriptedDialog::CheckRadio(Control& radio) {
  for (Control& control : controls_) {
    if (control.Kind == ControlKind::RadioButton && control.Group == radio.Group) {
      control.Checked = &control == &radio;
    }
  }
}

void ScriptedDialog::Notify(int control, Notification notification) {
  if (behaviour_ != nullptr) {
    behaviour_->OnCommand(*this, control, notification);
  }
}

void ScriptedDialog::NotifyEdit(const Control& edit) {
  const int id = edit.Id;  // the handler may change the control
  Notify(id, Notification::EditUpdated);
  Notify(id, Notification::EditChanged);
}

int ScriptedWindowId(const platform::Window* window) {
  const auto* scripted = dynamic_cast<const ScriptedDialog*>(window);
  return scripted == nullptr ? 0 : scripted->Id();
}

}  // namespace quillet::testing
