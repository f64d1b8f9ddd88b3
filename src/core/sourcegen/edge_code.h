#pragma once

#include "model/define_name_table.h"
#include "model/logic_description.h"
#include "sourcegen/comment_kinds.h"
#include "sourcegen/source_text.h"

namespace quillet {

// The block that runs while ego touches the edge: go to its room, print its message (and stop
// ego when no room follows, so the message is not printed again every cycle), or an empty block
// the author asked for. An edge with nothing to do writes nothing. Each block is followed by an
// empty line.
void AppendEdgeCode(SourceText& out, Edge edge, int level, const EdgeControls& edges,
                    const CommentKinds& comments, const DefineNameTable& names);

}  // namespace quillet
