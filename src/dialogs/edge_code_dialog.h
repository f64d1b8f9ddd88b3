#pragma once

#include "model/generator_options.h"
#include "model/logic_description.h"
#include "platform/ui.h"

namespace quillet {

// The Edge Code Advanced Controls dialog (103) on the record, by the working-copy protocol. The
// record's goto rooms are the main window's, read just before; the dialog only reads them. The
// messages go through the quote rules with the policies in options. Returns kDialogOk or
// kDialogCancel.
int EditEdgeControls(platform::Ui& ui, platform::Window& owner, EdgeControls& record,
                     GeneratorOptions& options);

}  // namespace quillet
