// Any bytes as the saved settings file: the four loads of start-up must neither crash nor hand
// the window a value past its limits (an option outside its range, a word group that is none),
// whatever a hand edit or a broken disk left there.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/define_name_table.h"
#include "model/generator_options.h"
#include "model/limits.h"
#include "model/logic_description.h"
#include "options/saved_settings.h"
#include "platform/qt/settings_registry.h"

namespace {

std::filesystem::path g_settingsFile;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The settings location must be fixed before anything asks for it.
  std::string folder = (std::filesystem::temp_directory_path() / "quillet-fuzz-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) {
    std::abort();
  }
  ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  std::filesystem::create_directories(std::filesystem::path(folder) / "HollowfenSoftware");
  g_settingsFile = std::filesystem::path(folder) / "HollowfenSoftware" / "QUILLET.conf";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream file(g_settingsFile, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  quillet::platform::QtSettingsRegistry registry;
  quillet::DefineNameTable names;
  quillet::GeneratorOptions options;
  std::int32_t lookWordGroup = 20;
  std::string gamePath;
  quillet::TryLoad(quillet::LoadDefineNames, registry, names);
  quillet::TryLoad(quillet::LoadGeneratorOptions, registry, options);
  quillet::TryLoad(quillet::LoadLookWordGroup, registry, lookWordGroup);
  quillet::TryLoad(quillet::LoadLastGamePath, registry, gamePath);
  if (gamePath.size() > quillet::kMaxPathChars) {
    std::abort();
  }
  for (const quillet::OptionField& field : quillet::kOptionFields) {
    const std::int32_t value = options.*field.Field;
    if (value < field.MinValue || value > field.MaxValue) {
      std::abort();
    }
  }
  if (lookWordGroup < 0 || lookWordGroup > quillet::kMaxWordGroup) {
    std::abort();
  }
  return 0;
}
