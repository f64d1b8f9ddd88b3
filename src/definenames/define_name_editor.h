#pragma once

#include "model/define_name_table.h"
#include "platform/ui.h"

namespace quillet {

// The Define Name Editor (104) over the owner: one type of entry at a time, renamed through the
// Edit Define Name dialog. It edits a copy of the names, and only OK writes them into the table
// (ListFilePath is never touched). Returns kDialogOk or kDialogCancel.
int ShowDefineNameEditor(platform::Ui& ui, platform::Window& owner, DefineNameTable& table);

}  // namespace quillet
