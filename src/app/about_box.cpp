#include "app/about_box.h"

#include "platform/window_placement.h"
#include "resources/dialog_templates.h"

namespace quillet {

namespace {

class AboutBox : public platform::DialogBehaviour {
 public:
  void OnInit(platform::Window& window) override { CentreWindowOnOwner(window); }

  void OnCommand(platform::Window& window, int control, platform::Notification) override {
    if (control == platform::kOkCommand || control == platform::kCancelCommand) {
      window.End(control);
    }
  }
};

}  // namespace

void ShowAboutBox(platform::Ui& ui, platform::Window& mainWindow) {
  AboutBox about;
  ui.RunModal(resources::DialogTemplateById(resources::kAboutDialog), about, &mainWindow);
}

}  // namespace quillet
