#pragma once

#include <gtest/gtest.h>

#include "model/define_name_table.h"

namespace quillet::testing {

// EXPECT_TRUE(SameNames(actual, expected)) holds when every entry of the two tables has the same
// name; a failure names the first entry that differs and both its names.
::testing::AssertionResult SameNames(const DefineNameTable& actual,
                                     const DefineNameTable& expected);

}  // namespace quillet::testing
