// A behaviour's command table sends each command to the handler of its control and notification.
#include <gtest/gtest.h>

#include <vector>

#include "platform/dialog_behaviour.h"
#include "scripted_sample_dialog.h"
#include "scripted_ui.h"

namespace quillet::testing {
namespace {

using platform::CommandRoute;
using platform::Notification;
using platform::Window;
using namespace sample;

class Routed : public platform::DialogBehaviour {
 public:
  void OnCommand(Window& window, int control, Notification notification) override {
    static constexpr CommandRoute<Routed> kRoutes[] = {
        {kName, &Routed::NameChanged, Notification::EditChanged},
        {kRadioA, &Routed::RadioClicked},
        {kRadioB, &Routed::RadioClicked},
        {kOk, &Routed::Ok},
    };
    if (!platform::RouteCommand(*this, kRoutes, window, control, notification)) {
      Unrouted.push_back(control);
    }
  }

  std::vector<std::string> Calls;
  std::vector<int> Unrouted;

 private:
  void NameChanged(Window& window) { Calls.push_back("name " + window.Text(kName, 10)); }
  void RadioClicked(Window& /*window*/, int control) {
    Calls.push_back("radio " + std::to_string(control));
  }
  void Ok(Window& window) {
    Calls.push_back("ok");
    window.End(kOk);
  }
};

TEST(CommandRouteTest, EachCommandReachesItsHandlerOnce) {
  ScriptedUi ui;
  Routed routed;
  ScriptedDialog& dialog = ui.Open(kSampleTemplate, routed);
  dialog.Type(kName, "ab");  // EditUpdated is not routed, EditChanged is
  dialog.Click(kRadioB);
  dialog.Click(kRadioA);
  dialog.Click(kTick);
  dialog.PressEnter();
  EXPECT_EQ(routed.Calls,
            (std::vector<std::string>{"name a", "name ab", "radio 31", "radio 30", "ok"}));
  EXPECT_EQ(routed.Unrouted, (std::vector<int>{kName, kName, kTick}));
  EXPECT_EQ(dialog.Result(), kOk);
}

}  // namespace
}  // namespace quillet::testing
