#include "definenames/define_name_editor_rename.h"

#include "model/define_name_table.h"
#include "model/limits.h"
#include "model/working_copy.h"
#include "platform/window_placement.h"
#include "resources/dialog_templates.h"

namespace quillet {

namespace {

using platform::Notification;
using platform::Window;

class EditDefineNameDialog : public platform::DialogBehaviour {
 public:
  EditDefineNameDialog(platform::Ui& ui, DefineName& name) : ui_(ui), name_(name) {}

  void OnInit(Window& window) override {
    CentreWindowOnOwner(window);
    window.SetText(resources::kIdOldDefineName, name_.view());
    window.LimitText(resources::kIdNewDefineName, kMaxDefineNameChars);
    window.SetText(resources::kIdNewDefineName, name_.view());
  }

  void OnCommand(Window& window, int control, Notification notification) override {
    static constexpr platform::CommandRoute<EditDefineNameDialog> kRoutes[] = {
        {platform::kOkCommand, &EditDefineNameDialog::OnOk},
        {platform::kCancelCommand, &EditDefineNameDialog::OnCancel},
    };
    platform::RouteCommand(*this, kRoutes, window, control, notification);
  }

 private:
  void OnOk(Window& window) {
    name_ = window.Text(resources::kIdNewDefineName, kMaxDefineNameChars);
    if (!IsValidDefineName(name_.view())) {
      // An empty name would silently bring back the default, so it is refused like any other.
      ui_.ShowMessage(&window, kDefineNameRuleMessage, "Define name error",
                      platform::MessageButtons::Ok, platform::MessageIcon::Warning);
      window.Focus(resources::kIdNewDefineName);
      return;
    }
    window.End(kDialogOk);
  }

  void OnCancel(Window& window) { window.End(kDialogCancel); }

  platform::Ui& ui_;
  DefineName& name_;
};

}  // namespace

int ShowEditDefineNameDialog(platform::Ui& ui, Window& editor, std::string& name) {
  DefineName buffer(name);
  EditDefineNameDialog dialog(ui, buffer);
  const int result =
      ui.RunModal(resources::DialogTemplateById(resources::kEditDefineNameDialog), dialog, &editor);
  if (result == kDialogOk) {
    name = buffer.str();
  }
  return result;
}

}  // namespace quillet
