// Any bytes as a define name list file: the reader must neither crash nor store a name the name
// rule refuses.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/define_name_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quillet::DefineNameTable table;
  quillet::ParseDefineNameList(table, std::string_view(reinterpret_cast<const char*>(data), size));
  for (int type = 0; type < quillet::kDefineNameTypeCount; ++type) {
    const auto& info = quillet::kDefineNameTypes[static_cast<std::size_t>(type)];
    for (int n = 0; n < info.Count; ++n) {
      const std::string& name = table.Name(static_cast<quillet::DefineNameType>(type), n);
      if (!quillet::IsValidDefineName(name) || name.size() > quillet::kMaxDefineNameChars) {
        std::abort();
      }
    }
  }
  return 0;
}
