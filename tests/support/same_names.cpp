#include "same_names.h"

namespace quillet::testing {

::testing::AssertionResult SameNames(const DefineNameTable& actual,
                                     const DefineNameTable& expected) {
  for (int t = 0; t < kDefineNameTypeCount; ++t) {
    const auto type = static_cast<DefineNameType>(t);
    const DefineNameTypeInfo& info = kDefineNameTypes[static_cast<std::size_t>(t)];
    for (int n = 0; n < info.Count; ++n) {
      if (actual.Name(type, n) != expected.Name(type, n)) {
        return ::testing::AssertionFailure()
               << info.Label << " " << n << " is \"" << actual.Name(type, n) << "\", not \""
               << expected.Name(type, n) << "\"";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace quillet::testing
