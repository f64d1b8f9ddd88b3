#include "definenames/define_name_editor.h"

#include <algorithm>
#include <string>

#include "definenames/define_name_editor_rename.h"
#include "model/working_copy.h"
#include "platform/window_placement.h"
#include "resources/dialog_templates.h"

namespace quillet {

namespace {

using platform::Notification;
using platform::Window;

constexpr std::string_view kNoSelectionMessage =
    "You must select a define name to edit before clicking the Edit button.";

// Dialog 104. The list box is the editor's scratch pad for the type it shows: renames land in
// its lines, and the lines go back into the working table when another type is chosen or on OK.
class DefineNameEditor : public platform::DialogBehaviour {
 public:
  DefineNameEditor(platform::Ui& ui, DefineNameTable& working) : ui_(ui), working_(working) {}

  void OnInit(Window& window) override {
    CentreWindowOnOwner(window);
    for (const DefineNameTypeInfo& type : kDefineNameTypes) {
      window.ListAdd(resources::kIdDefineNameType, type.Label);
    }
    window.ListSelect(resources::kIdDefineNameType, kDefineVars);
    current_ = kDefineVars;
    ShowNames(window);
  }

  void OnCommand(Window& window, int control, Notification notification) override {
    static constexpr platform::CommandRoute<DefineNameEditor> kRoutes[] = {
        {resources::kIdDefineNameType, &DefineNameEditor::OnTypeChosen,
         Notification::SelectionChanged},
        {resources::kIdDefineNameList, &DefineNameEditor::OnLineSelected,
         Notification::SelectionChanged},
        {resources::kIdDefineNameList, &DefineNameEditor::OnEdit, Notification::DoubleClicked},
        {resources::kIdEditSelectedDefineName, &DefineNameEditor::OnEdit, Notification::Clicked},
        {platform::kOkCommand, &DefineNameEditor::OnOk},
        {platform::kCancelCommand, &DefineNameEditor::OnCancel},
    };
    platform::RouteCommand(*this, kRoutes, window, control, notification);
  }

 private:
  int CurrentCount() const { return kDefineNameTypes[static_cast<std::size_t>(current_)].Count; }

  void ShowNames(Window& window) {
    window.ListReset(resources::kIdDefineNameList);
    for (int number = 0; number < CurrentCount(); ++number) {
      window.ListAdd(resources::kIdDefineNameList, working_.Name(current_, number));
    }
  }

  void StoreNames(const Window& window) {
    const int lines = std::min(window.ListCount(resources::kIdDefineNameList), CurrentCount());
    for (int number = 0; number < lines; ++number) {
      working_.SetName(current_, number, window.ListText(resources::kIdDefineNameList, number));
    }
  }

  void OnTypeChosen(Window& window) {
    const int chosen = window.ListSelection(resources::kIdDefineNameType);
    if (chosen < 0 || chosen >= kDefineNameTypeCount) {
      return;
    }
    StoreNames(window);
    window.Enable(resources::kIdEditSelectedDefineName, false);
    current_ = static_cast<DefineNameType>(chosen);
    ShowNames(window);
  }

  void OnLineSelected(Window& window) {
    window.Enable(resources::kIdEditSelectedDefineName,
                  window.ListSelection(resources::kIdDefineNameList) >= 0);
  }

  void OnEdit(Window& window) {
    const int line = window.ListSelection(resources::kIdDefineNameList);
    if (line < 0) {
      ui_.ShowMessage(&window, kNoSelectionMessage, "Error", platform::MessageButtons::Ok);
      return;
    }
    std::string name = window.ListText(resources::kIdDefineNameList, line);
    if (ShowEditDefineNameDialog(ui_, window, name) != kDialogOk) {
      return;
    }
    window.ListDelete(resources::kIdDefineNameList, line);
    window.ListInsert(resources::kIdDefineNameList, line, name);
    window.ListSelect(resources::kIdDefineNameList, line);
  }

  void OnOk(Window& window) {
    StoreNames(window);
    window.End(kDialogOk);
  }

  void OnCancel(Window& window) { window.End(kDialogCancel); }

  platform::Ui& ui_;
  DefineNameTable& working_;
  DefineNameType current_ = kDefineVars;
};

}  // namespace

int ShowDefineNameEditor(platform::Ui& ui, Window& owner, DefineNameTable& table) {
  DefineNameTable working;
  return EditThroughWorkingCopy(table, working, [&](DefineNameTable& names) {
    DefineNameEditor editor(ui, names);
    return ui.RunModal(resources::DialogTemplateById(resources::kDefineNameEditorDialog), editor,
                       &owner);
  });
}

}  // namespace quillet
