#include "app/window_placement.h"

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

}  // namespace quillet
