#include "model/define_name_table.h"

#include <string>

#include "model/exceptions.h"

namespace quillet {

const std::array<std::string_view, kDefineNameCount> kDefaultDefineNames = {
    // variables 0-26
    "room_no", "prev_room_no", "ego_edge_code", "score", "object_touching_edge", "object_edge_code",
    "ego_dir", "max_score", "free_memory", "unknown_word_no", "cycle_delay", "clock_seconds",
    "clock_minutes", "clock_hours", "clock_days", "joystick_sensitivity", "ego_view_no",
    "error_code", "error_information", "key_pressed", "computer_type", "window_close_time",
    "sound_type", "sound_volume", "v24", "selected_inventory_item", "video_mode",
    // flags 0-15 ("input_recieved" is the customary spelling in AGI definitions files)
    "ego_on_water", "ego_hidden", "input_recieved", "ego_touching_signal_line", "input_parsed",
    "new_room", "game_restarted", "script_buffer_blocked", "joystick_sensitivity_set", "sound_on",
    "trace_enabled", "first_logic0_cycle", "game_restored", "inventory_select_enabled",
    "menu_enabled", "windows_remain",
    // string 0
    "prompt_char",
    // constants 0-18: edge codes, directions, video modes
    "no_edge", "horizon_edge", "right_edge", "bottom_edge", "left_edge", "stopped", "up", "upright",
    "right", "downright", "down", "downleft", "left", "upleft", "CGA", "RGB", "Hercules", "EGA",
    "VGA",
    // object 0
    "ego"};

namespace {

// The customary names as a table holds them, made once: every room of a run starts a table.
const std::array<DefineName, kDefineNameCount>& DefaultNames() {
  static const std::array<DefineName, kDefineNameCount> names = [] {
    std::array<DefineName, kDefineNameCount> made;
    for (std::size_t slot = 0; slot < made.size(); ++slot) {
      made[slot] = kDefaultDefineNames[slot];
    }
    return made;
  }();
  return names;
}

}  // namespace

DefineNameTable::DefineNameTable() : names_(DefaultNames()) {}

int DefineNameTable::Slot(DefineNameType type, int number) {
  if (type < 0 || type >= kDefineNameTypeCount) {
    throw CArrayIndexOutOfBoundsException();
  }
  const DefineNameTypeInfo& info = kDefineNameTypes[static_cast<std::size_t>(type)];
  if (number < 0 || number >= info.Count) {
    throw CArrayIndexOutOfBoundsException();
  }
  return info.FirstSlot + number;
}

const std::string& DefineNameTable::Name(DefineNameType type, int number) const {
  return names_[static_cast<std::size_t>(Slot(type, number))].str();
}

void DefineNameTable::SetName(DefineNameType type, int number, std::string_view name) {
  const auto slot = static_cast<std::size_t>(Slot(type, number));
  DefineName stored(name);
  names_[slot] = stored.empty() ? DefineName(kDefaultDefineNames[slot]) : stored;
}

void DefineNameTable::CopyNamesFrom(const DefineNameTable& other) {
  // Every name of a table is bounded and never empty already (SetName sees to it): copied as it
  // is, without being checked again, as each room of a run copies the run's table.
  names_ = other.names_;
}

bool IsValidDefineName(std::string_view text) {
  if (text.empty()) {
    return false;
  }
  for (const char c : text) {
    const bool legal = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '.';
    if (!legal) {
      return false;
    }
  }
  return true;
}

namespace {

// The prefix, then the number. Appended rather than written as prefix + number: GCC 12 takes
// inserting in front of a string for an overlapping copy at -O3 (-Wrestrict).
std::string PlainName(char prefix, int number) {
  std::string name(1, prefix);
  name.append(std::to_string(number));
  return name;
}

}  // namespace

std::string PlainVariableName(int number) {
  return PlainName('v', number);
}

std::string PlainFlagName(int number) {
  return PlainName('f', number);
}

DefineNameTable MakePlainDefineNameTable() {
  DefineNameTable table;
  for (int n = 0; n < kDefineNameTypes[kDefineVars].Count; ++n) {
    table.SetVariableName(n, PlainVariableName(n));
  }
  for (int n = 0; n < kDefineNameTypes[kDefineFlags].Count; ++n) {
    table.SetFlagName(n, PlainFlagName(n));
  }
  table.SetStringName(0, "s0");
  for (int n = 0; n < kDefineNameTypes[kDefineConstants].Count; ++n) {
    table.SetConstantName(n, std::to_string(kDefineConstantValues[static_cast<std::size_t>(n)]));
  }
  table.SetObjectName(0, "o0");
  return table;
}

}  // namespace quillet
