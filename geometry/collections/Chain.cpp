/*
 * Keeps a doubly linked order in two arrays. Linking and unlinking both come down to `Join`, which
 * ties two neighbours together.
 */
#include "geometry/collections/Chain.h"

namespace blockwright {

void Chain::LinkAfter(std::int64_t entry, std::int64_t previous) {
    if (length_ == 0) return LinkBetween(entry, NoItem, NoItem);
    LinkBetween(entry, previous, Child[previous]);
}

void Chain::LinkBefore(std::int64_t entry, std::int64_t next) {
    if (length_ == 0) return LinkBetween(entry, NoItem, NoItem);
    LinkBetween(entry, Parent[next], next);
}

void Chain::Unlink(std::int64_t entry) {
    Join(Parent[entry], Child[entry]);
    --length_;
}

void Chain::LinkBetween(std::int64_t entry, std::int64_t previous, std::int64_t next) {
    Join(previous, entry);
    Join(entry, next);
    ++length_;
}

// `NoItem` on one side stands for the chain's end: joining `NoItem` and 4 makes 4 the head and
// clears its `Parent`.
void Chain::Join(std::int64_t previous, std::int64_t next) {
    (previous == NoItem ? FirstEntry : Child[previous]) = next;
    (next == NoItem ? LastEntry : Parent[next]) = previous;
}

}  // namespace blockwright
