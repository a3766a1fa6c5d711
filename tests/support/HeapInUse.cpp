#include "tests/support/HeapInUse.h"

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime offers this, though the compiler ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace blockwright {

std::int64_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator stands in for the C library's, whose counts then stay at nought.
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<std::int64_t>(mallinfo2().uordblks);
#endif
}

}  // namespace blockwright
