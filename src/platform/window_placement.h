#pragma once

namespace quillet {

namespace platform {
class Window;
struct Size;
}  // namespace platform

// A size in pixels.
struct PixelSize {
  int Width = 0;
  int Height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// A window's frame in pixels: its top-left corner and its size.
struct PixelRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Where a window goes when it opens: its frame moved so that it is centred on the primary display
// (the main window) or over its owner (every other dialog). The size never changes, and the
// result is never pulled back onto the screen, so a window wider than the display starts left of
// it. Each half is halved on its own, truncating toward zero, which decides the odd pixel.
PixelRect CentreOnScreen(PixelSize screen, PixelRect window);
PixelRect CentreOnParent(PixelRect parent, PixelRect window);

// The same, applied to an open window: on the screen of the given size, or over its owner (a
// window without an owner stays where it is).
void CentreWindowOnScreen(platform::Window& window, platform::Size screen);
void CentreWindowOnOwner(platform::Window& window);

}  // namespace quillet
