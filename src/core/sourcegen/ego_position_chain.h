#pragma once

#include "model/define_name_table.h"
#include "model/logic_description.h"
#include "sourcegen/comment_kinds.h"
#include "sourcegen/source_text.h"

namespace quillet {

// Where ego stands when the room is entered, as one if / else chain at level 1: the first-room
// set-up (when the room is the game's first), then one test per previous room in list order, and
// last the any-other-room position as the innermost else. Each entry after the first is nested in
// the else block of the one before it, one level deeper; the chain ends back at level 1. Its size
// grows with the square of the list (every entry is indented one level more), so it stops, cut
// short, as soon as the text is past its limit.
void AppendEgoPositionChain(SourceText& out, const RoomDescription& room,
                            const CommentKinds& comments, const DefineNameTable& names);

}  // namespace quillet
