#pragma once

#include <string>
#include <vector>

#include "model/define_name_table.h"
#include "model/generator_options.h"
#include "platform/registry.h"

namespace quillet::cli {

// Loads the options and define names the window saved, as quillet-gen uses them, and says what
// could not be used: one warning for saved settings that are there but cannot be read (damaged,
// a folder, no permission), which leave every default in force, one for each saved option that
// is there but outside its range (naming it and the value used instead), and one for a define
// name list
// that the settings name but that is missing or no list file, which leaves the default names. No
// saved settings at all (the window never ran) is no warning. settingsFile is where the
// settings live, to tell a first run from a damaged store.
std::vector<std::string> LoadSavedSettings(platform::Registry& registry,
                                           const std::string& settingsFile,
                                           GeneratorOptions& options, DefineNameTable& names);

}  // namespace quillet::cli
