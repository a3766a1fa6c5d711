#include "tools/model_table/Appeal.h"

#include <array>

#include "models/ModelId.h"

namespace blockwright::model_table {
namespace {

/// The points that a group gives.
struct Taste {
    int ForSymmetry;
    int ForAMirrorPlane;
    int ForAPrism;
    int ForABox;
    int PerSlope;
    int PerCellOfExtent;
    int PerBlock;
    int PerHiddenStroke;
};

/// By group. The columns are the fields of `Taste`, in order: symmetry, mirror plane, prism, box, slope, cell
/// of extent, block and hidden stroke.
constexpr std::array<Taste, NoOfModelGroups> Tastes{{
    {0, 0, 15, 0, 0, 0, -50, -8},
    {20, 10, -25, -60, -4, 0, -10, -3},
    {30, 20, -45, -150, 0, 3, -4, -2},
    {30, 20, -80, -150, 8, 10, 0, -1},
}};

}  // namespace

int AppealOf(const Shape& shape, int group) {
    const Taste& taste = Tastes.at(group - 1);
    const bool isBox = shape.Blocks.size() == 1 && shape.NoOfSlopes() == 0;
    return taste.ForSymmetry * (shape.Form.NoOfSymmetries > 1) +
           taste.ForAMirrorPlane * shape.Form.HasMirrorPlane + taste.ForAPrism * shape.IsPrism +
           taste.ForABox * isBox + taste.PerSlope * shape.NoOfSlopes() +
           taste.PerCellOfExtent * shape.Extent + taste.PerBlock * static_cast<int>(shape.Blocks.size()) +
           taste.PerHiddenStroke * shape.NoOfHiddenStrokes;
}

}  // namespace blockwright::model_table
