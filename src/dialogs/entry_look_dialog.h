#pragma once

#include "model/generator_options.h"
#include "model/logic_description.h"
#include "platform/ui.h"

namespace quillet {

// The Entry and Looking Controls dialog (107) on the record, by the working-copy protocol: the
// record changes only when the dialog ends with OK. The messages go through the quote rules
// with the policies in options (which "Don't ask again" may change). Returns kDialogOk or
// kDialogCancel.
int EditEntryLookControls(platform::Ui& ui, platform::Window& owner, EntryLookControls& record,
                          GeneratorOptions& options);

}  // namespace quillet
