#include <gtest/gtest.h>

#include "compiled/logic_resource.h"
#include "sample_rooms.h"
#include "temp_folder.h"
#include "test_bytes.h"

namespace quillet::testing {
namespace {

// logic.005 is what an independent AGI logic compiler makes of the same room's source text.
TEST(ForestPath, CompiledLogicMatchesTheCompiledSource) {
  RoomDescription room = samples::ForestPathRoom();
  const CompiledLogic logic = BuildCompiledLogic(room, GeneratorOptions{});

  ASSERT_FALSE(logic.Refused());
  EXPECT_EQ(ToHex(logic.Bytes), ToHex(FromString(GoldenBytes("forest-path/logic.005"))));
  EXPECT_EQ(logic.Messages.Of(RoomMessage::Entry), 1);
  EXPECT_EQ(logic.Messages.Of(RoomMessage::Look), 2);
}

}  // namespace
}  // namespace quillet::testing
