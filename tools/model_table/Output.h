#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "tests/support/Solutions.h"
#include "tools/model_table/Meshing.h"

namespace blockwright::model_table {

/// A finished entry.
struct Model {
    std::vector<FaceMesh> Faces;
    Solution Blocks;
};

/// Replaces the generated sources of the table and of its solutions, under the project's root folder.
/// A file that cannot be written is a `Failure`.
void WriteSources(const std::map<ModelId, Model>& models, const std::filesystem::path& root);

}  // namespace blockwright::model_table
