#include "model/generator_options.h"

namespace quillet {

const OptionField* FindOptionField(std::string_view name) {
  for (const OptionField& field : kOptionFields) {
    if (field.Name == name) {
      return &field;
    }
  }
  return nullptr;
}

std::int32_t LoadedOptionValue(const OptionField& field, std::int32_t stored) {
  if (field.Kind == OptionKind::Flag) {
    return stored != 0 ? 1 : 0;
  }
  return stored;
}

}  // namespace quillet
