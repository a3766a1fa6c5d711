#pragma once

#include <cstdint>

namespace blockwright {

/// The bytes that the program has taken from the heap and not given back, as the allocator counts them.
std::int64_t HeapInUse();

}  // namespace blockwright
