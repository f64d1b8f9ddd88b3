#include "dialogs/number_field.h"

#include <gtest/gtest.h>

#include <limits>

namespace quillet {
namespace {

TEST(LeadingDigitsValueTest, TakesTheLeadingDigitsAndSaturatesBeyond32Bits) {
  struct Case {
    std::string_view Text;
    std::int32_t Value;
  };
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  for (const Case& c :
       {Case{"", 0}, Case{"abc", 0}, Case{"007", 7}, Case{"12ab3", 12}, Case{"65536", 65536},
        Case{"2147483647", kMax}, Case{"2147483648", kMax}, Case{"99999999999999999999", kMax}}) {
    EXPECT_EQ(LeadingDigitsValue(c.Text), c.Value) << '"' << c.Text << '"';
  }
}

}  // namespace
}  // namespace quillet
