#include "dialogs/entry_look_dialog.h"

#include <string>

#include "dialogs/number_field.h"
#include "dialogs/quote_questions.h"
#include "model/range_messages.h"
#include "model/working_copy.h"
#include "platform/window_placement.h"
#include "resources/dialog_templates.h"

namespace quillet {

namespace {

using platform::Notification;
using platform::Window;
using resources::kIdEntryMessage;
using resources::kIdLookMessage;
using resources::kIdLookWordGroup;

// The group field holds at most five digits: every number up to 65535, and a little more, which
// the range check then refuses.
constexpr std::size_t kLookWordGroupChars = 5;

constexpr std::string_view kNeedGroupQuestion =
    "If you specify look text, you must also specify a word group for the word \"look\".\n\n Do "
    "you want to use the default word group?";
constexpr std::string_view kNeedGroupCaption = "Need group number";

// Dialog 107 on its working instance of the record.
class EntryLookDialog : public platform::DialogBehaviour {
 public:
  EntryLookDialog(platform::Ui& ui, GeneratorOptions& options, EntryLookControls& working)
      : ui_(ui), options_(options), working_(working) {}

  void OnInit(Window& window) override {
    CentreWindowOnOwner(window);
    window.LimitText(kIdEntryMessage, kMaxTextChars);
    window.SetText(kIdEntryMessage, working_.EntryMessage.view());
    window.LimitText(kIdLookMessage, kMaxTextChars);
    window.SetText(kIdLookMessage, working_.LookMessage.view());
    window.LimitText(kIdLookWordGroup, kLookWordGroupChars);
    window.SetText(kIdLookWordGroup, std::to_string(working_.LookWordGroup));
  }

  void OnCommand(Window& window, int control, Notification notification) override {
    static constexpr platform::CommandRoute<EntryLookDialog> kRoutes[] = {
        {platform::kOkCommand, &EntryLookDialog::OnOk, Notification::Clicked},
        {platform::kCancelCommand, &EntryLookDialog::OnCancel, Notification::Clicked},
    };
    platform::RouteCommand(*this, kRoutes, window, control, notification);
  }

 private:
  void OnOk(Window& window) {
    if (!ExamineMessageField(ui_, window, kIdEntryMessage, "Room entry print message", options_,
                             working_.EntryMessage)) {
      return;
    }
    if (!ExamineMessageField(ui_, window, kIdLookMessage, "\"Look\" response", options_,
                             working_.LookMessage)) {
      return;
    }
    const std::optional<std::int32_t> group =
        ReadNumberField(window, kIdLookWordGroup, kLookWordGroupChars);
    if (group.has_value()) {
      StoreGroup(window, *group);
    } else if (working_.LookMessage.empty()) {
      // Without a look response the group is never used: whatever it was stays.
      window.End(kDialogOk);
    } else {
      OfferDefaultGroup(window);
    }
  }

  void StoreGroup(Window& window, std::int32_t group) {
    if (group < 0 || group > kMaxWordGroup) {
      RefuseNumber(ui_, window, kIdLookWordGroup, kLookWordGroupRangeMessage);
      return;
    }
    working_.LookWordGroup = group;
    window.End(kDialogOk);
  }

  // A look response needs the group of "look" for its said test.
  void OfferDefaultGroup(Window& window) {
    if (ui_.ShowMessage(&window, kNeedGroupQuestion, kNeedGroupCaption,
                        platform::MessageButtons::YesNo) != platform::kAnswerYes) {
      window.Focus(kIdLookWordGroup);
      return;
    }
    working_.LookWordGroup = kDefaultLookWordGroup;
    window.End(kDialogOk);
  }

  void OnCancel(Window& window) { window.End(kDialogCancel); }

  platform::Ui& ui_;
  GeneratorOptions& options_;
  EntryLookControls& working_;
};

}  // namespace

int EditEntryLookControls(platform::Ui& ui, Window& owner, EntryLookControls& record,
                          GeneratorOptions& options) {
  static EntryLookControls working;
  return EditThroughWorkingCopy(record, working, [&](EntryLookControls& copy) {
    EntryLookDialog dialog(ui, options, copy);
    return ui.RunModal(resources::DialogTemplateById(resources::kEntryLookDialog), dialog, &owner);
  });
}

}  // namespace quillet
