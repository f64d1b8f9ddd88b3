#include "options/options_page_controls.h"

namespace quillet {

void ShowFlags(platform::Window& page, std::span<const FlagControl> flags,
               const GeneratorOptions& options) {
  for (const FlagControl& flag : flags) {
    page.SetChecked(flag.Control, options.*flag.Field != 0);
  }
}

void StoreFlags(const platform::Window& page, std::span<const FlagControl> flags,
                GeneratorOptions& options) {
  for (const FlagControl& flag : flags) {
    options.*flag.Field = page.Checked(flag.Control) ? 1 : 0;
  }
}

void ShowChoice(platform::Window& page, int control, std::span<const std::string_view> labels,
                std::int32_t value) {
  page.ListReset(control);
  for (const std::string_view label : labels) {
    page.ListAdd(control, label);
  }
  const bool listed = value >= 0 && static_cast<std::size_t>(value) < labels.size();
  page.ListSelect(control, listed ? static_cast<int>(value) : -1);
}

void StoreChoice(const platform::Window& page, int control, std::int32_t& value) {
  const int selection = page.ListSelection(control);
  if (selection >= 0) {
    value = selection;
  }
}

}  // namespace quillet
