#include "dialogs/edge_code_dialog.h"

#include <array>
#include <string_view>

#include "dialogs/quote_questions.h"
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
constexpr std::array<std::string_view, kEdgeCount> kEdgeMessageNames = {
    "Left edge code message",
    "Right edge code message",
    "Bottom edge code message",
    "Horizon edge code message",
};

constexpr int IncludeBox(int edge) {
  return kIdIncludeEmptyCodeLeft + edge;
}
constexpr int MessageField(int edge) {
  return kIdEdgeMessageLeft + edge;
}
constexpr int EdgeOfBox(int box) {
  return box - kIdIncludeEmptyCodeLeft;
}
constexpr int EdgeOfField(int field) {
  return field - kIdEdgeMessageLeft;
}
constexpr std::size_t Index(int edge) {
  return static_cast<std::size_t>(edge);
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
                                              working_.IncludeEmptyCode[Index(edge)] != 0);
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
  void FillMessageField(Window& window, int edge) {
    const int field = MessageField(edge);
    window.LimitText(field, kMaxTextChars);
    if (working_.IncludeEmptyCode[Index(edge)] != 0) {
      window.Enable(field, false);
      return;
    }
    window.SetText(field, working_.EdgeMessage[Index(edge)].view());
  }

  // The box is offered exactly while the edge has neither a goto room nor a message.
  void ApplyAvailability(Window& window, int edge) {
    const bool available = working_.GotoRoom[Index(edge)] == kNone &&
                           window.Text(MessageField(edge), kMaxTextChars).empty();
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
      working_.IncludeEmptyCode[Index(edge)] = window.Checked(IncludeBox(edge)) ? 1 : 0;
    }
    for (const Edge edge : kEdges) {
      if (!ExamineMessageField(ui_, window, MessageField(edge), kEdgeMessageNames[Index(edge)],
                               options_, working_.EdgeMessage[Index(edge)])) {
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
