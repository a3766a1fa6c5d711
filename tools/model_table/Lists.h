#pragma once

#include <algorithm>
#include <vector>

#include "platform/services/RandomSource.h"

namespace blockwright::model_table {

template <typename Item>
void SortAndDropRepeats(std::vector<Item>& items) {
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
}

template <typename List, typename Item>
bool Contains(const List& items, const Item& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

/// One of the items, of which there must be some.
template <typename List>
auto& Pick(List& items, RandomSource& random) {
    return items[random.IntBelow(0, std::ssize(items))];
}

inline bool Chance(int percent, RandomSource& random) {
    return random.IntBelow(0, 100) < percent;
}

/// The standard shuffle differs from library to library; this one does not.
template <typename Item>
void Shuffle(std::vector<Item>& items, RandomSource& random) {
    for (auto count = std::ssize(items); count > 1; --count) {
        std::swap(items[count - 1], items[random.IntBelow(0, count)]);
    }
}

}  // namespace blockwright::model_table
