/*
 * Builds a room's logic in memory and puts it in the game folder under its numbered name. A
 * refusal from the build ends the work before the file is touched, and either kind of failure is
 * shown in a box and returned as false.
 */
#include "generate/compiled_logic_output.h"

#include <cstdio>

#include "compiled/logic_resource.h"
#include "generate/output_error_box.h"
#include "generate/source_output.h"
#include "platform/files.h"

namespace quillet {

std::string CompiledLogicFileName(const std::string& gameFolder, std::int32_t logicNumber) {
  char number[16];
  // The precision pads with zeros but never cuts: 7 gives "007" and 1234 stays "1234".
  std::snprintf(number, sizeof number, "%.3d", static_cast<int>(logicNumber));
  return gameFolder + "logic." + number;
}

bool WriteCompiledLogic(const RoomDescription& room, const GeneratorOptions& options,
                        const std::string& gameFolder, platform::MessageBoxes& boxes) {
  const CompiledLogic logic = BuildCompiledLogic(room, options);
  if (logic.Refused()) {
    ShowOutputError(boxes, logic.Refusal);
    return false;
  }
  // This view borrows logic.Bytes, so logic must live until the write returns.
  const std::string_view bytes(reinterpret_cast<const char*>(logic.Bytes.data()),
                               logic.Bytes.size());
  if (platform::WriteFileAtomically(CompiledLogicFileName(gameFolder, room.Logic.LogicNumber),
                                    bytes, GameOutputLinkFolders(gameFolder))) {
    return true;
  }
  ShowOutputError(boxes, kCompiledLogicOpenFailedText);
  return false;
}

}  // namespace quillet
