#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "model/define_name_table.h"
#include "model/generator_options.h"
#include "model/logic_description.h"

namespace quillet::testing {

// Rooms of every shape from a seed, for round trips through room files: every field in its
// range, texts weighted towards what TOML must escape (apostrophes, double quotes, backslashes,
// Latin-1 letters), up to a dozen ego positions, options and define names changed at random.
class RandomRoom {
 public:
  explicit RandomRoom(unsigned seed) : random_(seed) {}

  // Any room a room file can hold.
  RoomDescription Room();
  // A room as the window holds it: besides, the messages are as the detail dialogs store them
  // (every double quote escaped, no lone backslash at the end).
  RoomDescription WindowRoom();
  // The saved options with some changed.
  GeneratorOptions Options(const GeneratorOptions& saved);
  // Changes a few names to other legal ones.
  void ChangeNames(DefineNameTable& names);

 private:
  std::int32_t Number(std::int32_t min, std::int32_t max);
  bool Chance() { return Number(0, 1) == 1; }
  std::string Text();
  std::string Message();

  std::mt19937 random_;
};

}  // namespace quillet::testing
