// Stand-in until the options sheet is written: it changes nothing and reports Cancel.
#include "model/working_copy.h"
#include "options/options_sheet.h"

namespace quillet {

int EditGeneratorOptions(platform::Ui&, platform::Window&, GeneratorOptions&, DefineNameTable&) {
  return kDialogCancel;
}

}  // namespace quillet
