#pragma once
// What each graph kind keeps between repaints: its scale record and its memory.

namespace quivela {

struct GraphState {
};

} // namespace quivela
