#pragma once

#include <span>
#include <string_view>

#include "models/ModelId.h"

namespace blockwright {

/// A model as the table stores it.
struct ModelEntry {
    ModelId Id;
    /// One face mesh after another: its vertices, each as `x,y,z`, then `T`, then its triangles, each as
    /// three vertex numbers `a,b,c`, then a semicolon.
    std::string_view Faces;
};

/// The entries that were drawn by hand.
std::span<const ModelEntry> HandMadeModels();
/// The entries that `tools/model_table` composed around them.
std::span<const ModelEntry> GeneratedModels();

}  // namespace blockwright
