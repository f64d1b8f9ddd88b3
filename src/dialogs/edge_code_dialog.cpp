#include "dialogs/edge_code_dialog.h"

#include <array>
#include <string_view>

#include "dialogs/quote_questions.h"
#include "model/flags.h"
#include "model/working_copy.h"
#include "platform/window_placement.h"
#include "resources/dialog_templates.h"

namespace quillet {

namespace {

using platform::Notification;
using platform::Window;
using resources::kIdEdgeMessageLeft;
using resources::kIdIncludeEmptyCodeLeft;

// How the quote question names each edge's message, in edge order.
constexpr EdgeArray<std::string_view> kEdgeMessageNames = {
    "Left edge code message",
    "Right edge code message",
    "Bottom edge code message",
    "Horizon edge code message",
};

// The controls of an edge lie at the edge's place in kEdges from the left edge's.
constexpr int IncludeBox(Edge edge) {
  return kIdIncludeEmptyCodeLeft + static_cast<int>(edge);
}
constexpr int MessageField(Edge edge) {
  return kIdEdgeMessageLeft + static_cast<int>(edge);
}
constexpr Edge EdgeOfBox(int box) {
  return static_cast<Edge>(box - kIdIncludeEmptyCodeLeft);
}
constexpr Edge EdgeOfField(int field) {
  return static_cast<Edge>(field - kIdEdgeMessageLeft);
}

// Dialog 103 on its working instance of the record. An edge with a goto room or a message has
// code anyway, so asking for its empty code only makes sense while it has neither; and while
// that is asked for, the edge keeps no message.
class EdgeCodeDialog : public platform::DialogBehaviour {
 public:
  EdgeCodeDialog(platform::Ui& ui, GeneratorOptions& options, EdgeControls& working)
      : ui_(ui), options_(options), working_(working) {}

  void OnInit(Window& window) override {
    CentreWindowOnOwner(window);
    for (const Edge edge : kEdges) {
      FillMessageField(window, edge);
    }
    for (const Edge edge : kEdges) {
      ApplyAvailability(window, edge);
    }
    for (const Edge edge : kEdges) {
      window.SetChecked(IncludeBox(edge), window.IsEnabled(IncludeBox(edge)) &&
                                              IsOn(working_.IncludeEmptyCode[edge]));
    }
  }

  void OnCommand(Window& window, int control, Notification notification) override {
    static constexpr platform::CommandRoute<EdgeCodeDialog> kRoutes[] = {
        {IncludeBox(kLeftEdge), &EdgeCodeDialog::OnIncludeClicked, Notification::Clicked},
        {IncludeBox(kRightEdge), &EdgeCodeDialog::OnIncludeClicked, Notification::Clicked},
        {IncludeBox(kBottomEdge), &EdgeCodeDialog::OnIncludeClicked, Notification::Clicked},
        {IncludeBox(kHorizonEdge), &EdgeCodeDialog::OnIncludeClicked, Notification::Clicked},
        {MessageField(kLeftEdge), &EdgeCodeDialog::OnMessageChanged, Notification::EditChanged},
        {MessageField(kRightEdge), &EdgeCodeDialog::OnMessageChanged, Notification::EditChanged},
        {MessageField(kBottomEdge), &EdgeCodeDialog::OnMessageChanged, Notification::EditChanged},
        {MessageField(kHorizonEdge), &EdgeCodeDialog::OnMessageChanged, Notification::EditChanged},
        {platform::kOkCommand, &EdgeCodeDialog::OnOk, Notification::Clicked},
        {platform::kCancelCommand, &EdgeCodeDialog::OnCancel, Notification::Clicked},
    };
    platform::RouteCommand(*this, kRoutes, window, control, notification);
  }

 private:
  void FillMessageField(Window& window, Edge edge) {
    const int field = MessageField(edge);
    window.LimitText(field, kMaxTextChars);
    if (IsOn(working_.IncludeEmptyCode[edge])) {
      window.Enable(field, false);
      return;
    }
    window.SetText(field, working_.EdgeMessage[edge].view());
  }

  // The box is offered exactly while the edge has neither a goto room nor a message.
  void ApplyAvailability(Window& window, Edge edge) {
    const bool available =
        working_.GotoRoom[edge] == kNone && window.Text(MessageField(edge), kMaxTextChars).empty();
    window.Enable(IncludeBox(edge), available);
  }

  void OnMessageChanged(Window& window, int field) {
    ApplyAvailability(window, EdgeOfField(field));
  }

  // Ticking drops the message (an earlier one is not brought back by unticking).
  void OnIncludeClicked(Window& window, int box) {
    const int field = MessageField(EdgeOfBox(box));
    if (window.Checked(box)) {
      window.Enable(field, false);
      window.SetText(field, "");
    } else {
      window.Enable(field, true);
    }
  }

  void OnOk(Window& window) {
    for (const Edge edge : kEdges) {
      working_.IncludeEmptyCode[edge] = window.Checked(IncludeBox(edge)) ? 1 : 0;
    }
    for (const Edge edge : kEdges) {
      if (!ExamineMessageField(ui_, window, MessageField(edge), kEdgeMessageNames[edge], options_,
                               working_.EdgeMessage[edge])) {
        return;
      }
    }
    window.End(kDialogOk);
  }

  void OnCancel(Window& window) { window.End(kDialogCancel); }

  platform::Ui& ui_;
  GeneratorOptions& options_;
  EdgeControls& working_;
};

}  // namespace

int EditEdgeControls(platform::Ui& ui, Window& owner, EdgeControls& record,
                     GeneratorOptions& options) {
  static EdgeControls working;
  return EditThroughWorkingCopy(record, working, [&](EdgeControls& copy) {
    EdgeCodeDialog dialog(ui, options, copy);
    return ui.RunModal(resources::DialogTemplateById(resources::kEdgeCodeAdvancedDialog), dialog,
                       &owner);
  });
}

}  // namespace quillet
