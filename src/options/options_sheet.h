#pragma once

#include "model/define_name_table.h"
#include "model/generator_options.h"
#include "platform/ui.h"

namespace quillet {

// The options property sheet ("Quillet Options") on the main options, by the working-copy
// protocol: the options change only when the sheet ends with OK. Its define name editor writes
// straight into the main table when the editor itself ends with OK, whatever the sheet does
// afterwards. Returns kDialogOk or kDialogCancel.
int EditGeneratorOptions(platform::Ui& ui, platform::Window& owner, GeneratorOptions& options,
                         DefineNameTable& names);

}  // namespace quillet
