#include <gtest/gtest.h>

#include <vector>

#include "platform/window_placement.h"

namespace quillet {

// Found by GoogleTest through the argument's namespace.
void PrintTo(const PixelRect& rect, std::ostream* out) {
  *out << "(" << rect.Left << ", " << rect.Top << ") " << rect.Width << "x" << rect.Height;
}

namespace {

struct ScreenCase {
  const char* Situation;
  PixelSize Screen;
  PixelRect Window;
  int ExpectedLeft;
  int ExpectedTop;
};

TEST(CentreOnScreen, CentresTheWindowOnTheDisplayKeepingItsSize) {
  const std::vector<ScreenCase> cases = {
      {"even sizes", {1024, 768}, {5, 9, 600, 400}, 212, 184},
      {"odd window: each half truncates on its own", {1024, 768}, {0, 0, 555, 413}, 235, 178},
      {"odd display", {1023, 767}, {0, 0, 555, 413}, 234, 177},
      {"last position does not matter", {1280, 1024}, {-3000, 9000, 640, 512}, 320, 256},
      {"wider and taller than the display: not clamped", {800, 600}, {0, 0, 1001, 700}, -100, -50},
      {"as big as the display", {800, 600}, {10, 10, 800, 600}, 0, 0},
  };
  for (const ScreenCase& test : cases) {
    SCOPED_TRACE(test.Situation);
    const PixelRect placed = CentreOnScreen(test.Screen, test.Window);
    EXPECT_EQ(placed, (PixelRect{test.ExpectedLeft, test.ExpectedTop, test.Window.Width,
                                 test.Window.Height}));
  }
}

struct ParentCase {
  const char* Situation;
  PixelRect Parent;
  PixelRect Window;
  int ExpectedLeft;
  int ExpectedTop;
};

TEST(CentreOnParent, CentresTheWindowOverItsOwnerKeepingItsSize) {
  const std::vector<ParentCase> cases = {
      {"owner on the screen", {100, 50, 740, 476}, {0, 0, 300, 200}, 320, 188},
      {"odd sizes: each half truncates on its own",
       {101, 51, 741, 477},
       {0, 0, 301, 201},
       321,
       189},
      {"owner partly off the screen", {-400, -120, 740, 476}, {0, 0, 300, 200}, -180, 18},
      {"dialog bigger than its owner", {100, 100, 200, 100}, {0, 0, 401, 301}, 0, 0},
      {"small owner left of and above the screen", {-5, -5, 3, 3}, {0, 0, 7, 7}, -7, -7},
  };
  for (const ParentCase& test : cases) {
    SCOPED_TRACE(test.Situation);
    const PixelRect placed = CentreOnParent(test.Parent, test.Window);
    EXPECT_EQ(placed, (PixelRect{test.ExpectedLeft, test.ExpectedTop, test.Window.Width,
                                 test.Window.Height}));
  }
}

}  // namespace
}  // namespace quillet
