#include "generate/compiled_logic_output.h"

#include <cstdio>

#include "compiled/logic_resource.h"
#include "generate/output_error_box.h"

namespace quillet {

std::string CompiledLogicFileName(const std::string& gameFolder, std::int32_t logicNumber) {
  char number[16];
  std::snprintf(number, sizeof number, "%.3d", static_cast<int>(logicNumber));
  return gameFolder + "logic." + number;
}

bool AddCompiledLogic(const RoomDescription& room, const GeneratorOptions& options,
                      const std::string& gameFolder, platform::MessageBoxes& boxes,
                      GenerateOutputs& outputs) {
  const CompiledLogic logic = BuildCompiledLogic(room, options);
  if (logic.Refused()) {
    ShowOutputError(boxes, logic.Refusal);
    return false;
  }
  outputs.Add(CompiledLogicFileName(gameFolder, room.Logic.LogicNumber),
              std::string(logic.Bytes.begin(), logic.Bytes.end()), kCompiledLogicOpenFailedText);
  return true;
}

bool WriteCompiledLogic(const RoomDescription& room, const GeneratorOptions& options,
                        const std::string& gameFolder, platform::MessageBoxes& boxes) {
  GenerateOutputs outputs;
  return AddCompiledLogic(room, options, gameFolder, boxes, outputs) && outputs.Write(boxes, false);
}

}  // namespace quillet
