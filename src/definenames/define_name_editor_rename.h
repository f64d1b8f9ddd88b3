#pragma once

#include <string>
#include <string_view>

#include "platform/ui.h"

namespace quillet {

// The Edit Define Name dialog (105) over the editor: shows the old name and takes a new one,
// which must keep the define name rule. On OK the new name replaces name; returns kDialogOk or
// kDialogCancel.
int ShowEditDefineNameDialog(platform::Ui& ui, platform::Window& editor, std::string& name);

inline constexpr std::string_view kDefineNameRuleMessage =
    "Define names may contain only letters,\nnumbers, underscores, and periods and\nmay not "
    "contain spaces.";

}  // namespace quillet
