/*
 * Supplies no entries, so the model table consists of the hand-made ones.
 */
#include "models/table/ModelEntry.h"

namespace blockwright {

std::span<const ModelEntry> GeneratedModels() {
    return {};
}

}  // namespace blockwright
