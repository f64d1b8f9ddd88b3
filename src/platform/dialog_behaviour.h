#pragma once

#include <cstddef>
#include <optional>

#include "platform/window.h"

namespace quillet::platform {

// What one dialog does: the backend builds the dialog from its template and calls these. All
// calls run on the one user-interface thread, one at a time, and may nest: a handler that opens
// another dialog or a message box gets it answered before the call returns, and a SetText inside
// a handler reports its notifications before SetText returns (even during OnInit).
//
// Handlers must not let exceptions escape: the Qt backend cannot carry them through its event
// loop and ends the program.
class DialogBehaviour {
 public:
  virtual ~DialogBehaviour() = default;

  // The dialog's controls exist with their template state and it is not shown yet. Afterwards the
  // first control that can take the focus gets it, unless OnInit gave the focus itself.
  virtual void OnInit(Window& /*window*/) {}
  // A control's notification, Enter (the default button's Clicked), or Esc and the close box
  // (kCancelCommand, Clicked). Nothing closes the dialog but End: a behaviour that ignores
  // kCancelCommand keeps its dialog open.
  virtual void OnCommand(Window& window, int control, Notification notification) = 0;
  // An entry the behaviour added to the window's system menu (Ui::AppendSystemMenuEntry).
  virtual void OnSystemCommand(Window& /*window*/, int /*command*/) {}
};

// A page of a property sheet. OnInit runs the first time the page is shown (pages never shown
// are never created). Esc and Enter belong to the sheet, so pages see only their controls.
class PropertyPageBehaviour : public DialogBehaviour {
 public:
  void OnCommand(Window& /*page*/, int /*control*/, Notification /*notification*/) override {}
  // The page has become the shown one (after OnInit on its first showing).
  virtual void OnSetActive(Window& /*page*/) {}
  // The page is about to be left: another tab was chosen, or OK pressed while it is shown. False
  // keeps the page shown (and the sheet open); the behaviour tells the user why and sets the focus.
  virtual bool OnKillActive(Window& /*page*/) { return true; }
  // The sheet closes with OK: called for every page that was created, in page order, after the
  // shown page agreed to be left.
  virtual void OnOk(Window& /*page*/) {}
};

// One row of a behaviour's command table: a control number, the handler, and the one
// notification it answers (none given: every notification of that control).
//
//   void OnCommand(Window& window, int control, Notification notification) override {
//     static constexpr CommandRoute<EgoPositionDialog> kRoutes[] = {
//         {kIdComingFromRoom, &EgoPositionDialog::OnRoomChanged, Notification::EditChanged},
//         {kIdIgnorePreviousRoom, &EgoPositionDialog::OnIgnoreClicked},
//         {kOkCommand, &EgoPositionDialog::OnOk},
//         {kCancelCommand, &EgoPositionDialog::OnCancel},
//     };
//     RouteCommand(*this, kRoutes, window, control, notification);
//   }
//
// A handler takes the window, or the window and the control number when one handler serves
// several controls (the four edge check boxes).
template <class Owner>
class CommandRoute {
 public:
  using Handler = void (Owner::*)(Window&);
  using ControlHandler = void (Owner::*)(Window&, int control);

  constexpr CommandRoute(int control, Handler handler,
                         std::optional<Notification> only = std::nullopt)
      : control_(control), handler_(handler), only_(only) {}
  constexpr CommandRoute(int control, ControlHandler handler,
                         std::optional<Notification> only = std::nullopt)
      : control_(control), controlHandler_(handler), only_(only) {}

  constexpr bool Matches(int control, Notification notification) const {
    return control == control_ && (!only_ || *only_ == notification);
  }
  void Run(Owner& owner, Window& window) const {
    if (handler_ != nullptr) {
      (owner.*handler_)(window);
    } else {
      (owner.*controlHandler_)(window, control_);
    }
  }

 private:
  int control_;
  Handler handler_ = nullptr;
  ControlHandler controlHandler_ = nullptr;
  std::optional<Notification> only_;
};

// Runs the first route that matches; false when none does (the command is not this dialog's).
template <class Owner, std::size_t N>
bool RouteCommand(Owner& owner, const CommandRoute<Owner> (&routes)[N], Window& window, int control,
                  Notification notification) {
  for (const CommandRoute<Owner>& route : routes) {
    if (route.Matches(control, notification)) {
      route.Run(owner, window);
      return true;
    }
  }
  return false;
}

}  // namespace quillet::platform
