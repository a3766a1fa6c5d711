/*
 * Supplies an empty list of solutions, so callers receive no entries.
 */
#include "tests/support/Solutions.h"

namespace blockwright {

std::span<const SolutionEntry> GeneratedSolutions() {
    return {};
}

}  // namespace blockwright
