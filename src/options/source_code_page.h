#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/define_name_table.h"
#include "model/generator_options.h"
#include "platform/ui.h"

namespace quillet {

// At most this many characters of the indentation field are read: eight digits always fit the
// option's 32-bit number.
inline constexpr std::size_t kIndenterCountDigits = 8;

inline constexpr std::string_view kNoSourceDestinationQuestion =
    "The option to generate source code is\nselected but no destination is selected.\n\nDo you "
    "want to turn off the generation of\nsource code? (If you choose no, you must select\na "
    "destination for the generated source)";

// The number the leading decimal digits of the indentation field's first characters spell; 0
// when it starts with no digit.
std::int32_t IndenterCountFromText(std::string_view text);

// The Source Code page (112): indentation, brace placement, define names (with the define name
// editor, which writes straight into the main table) and where the source goes. Leaving the page
// stores it, and is refused while source is to be generated with nowhere to go, unless the user
// lets the page turn the generation off.
class SourceCodePage : public platform::PropertyPageBehaviour {
 public:
  SourceCodePage(platform::Ui& ui, GeneratorOptions& working, DefineNameTable& names)
      : ui_(ui), working_(working), names_(names) {}

  void OnInit(platform::Window& page) override;
  void OnCommand(platform::Window& page, int control, platform::Notification notification) override;
  bool OnKillActive(platform::Window& page) override;

 private:
  void OnEditDefineNames(platform::Window& page);
  void Store(const platform::Window& page);
  bool ConfirmSourceDestination(platform::Window& page);

  platform::Ui& ui_;
  GeneratorOptions& working_;
  DefineNameTable& names_;
};

}  // namespace quillet
