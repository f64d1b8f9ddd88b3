#include "platform/window_placement.h"

#include "platform/window.h"

namespace quillet {

PixelRect CentreOnScreen(PixelSize screen, PixelRect window) {
  window.Left = screen.Width / 2 - window.Width / 2;
  window.Top = screen.Height / 2 - window.Height / 2;
  return window;
}

PixelRect CentreOnParent(PixelRect parent, PixelRect window) {
  window.Left = parent.Left + parent.Width / 2 - window.Width / 2;
  window.Top = parent.Top + parent.Height / 2 - window.Height / 2;
  return window;
}

namespace {

PixelRect ToPixels(const platform::Rect& frame) {
  return {frame.X, frame.Y, frame.Width, frame.Height};
}

}  // namespace

void CentreWindowOnScreen(platform::Window& window, platform::Size screen) {
  const PixelRect placed = CentreOnScreen({screen.Width, screen.Height}, ToPixels(window.Frame()));
  window.Move(placed.Left, placed.Top);
}

void CentreWindowOnOwner(platform::Window& window) {
  const platform::Window* owner = window.Owner();
  if (owner == nullptr) {
    return;
  }
  const PixelRect placed = CentreOnParent(ToPixels(owner->Frame()), ToPixels(window.Frame()));
  window.Move(placed.Left, placed.Top);
}

}  // namespace quillet
