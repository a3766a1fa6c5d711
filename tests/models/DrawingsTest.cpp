/*
 * Checks what a model's drawings and form reveal about it. Blocks become planes, and these are
 * united into a Surface for drawing or turned into a Shape for comparing forms. The tests over the
 * whole table build each model from its stored solution; the others use a few hand-placed boxes or
 * a written-out solution whose geometry can be followed by eye.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "models/ModelTable.h"
#include "tests/support/Solutions.h"
#include "tools/model_table/Ambiguity.h"
#include "tools/model_table/BlockCatalogue.h"
#include "tools/model_table/Drawings.h"
#include "tools/model_table/Shape.h"

namespace blockwright::model_table {
namespace {

// Calling value() on the result makes a test fail with an exception if the blocks yield no
// surface.
Surface SurfaceOf(const std::vector<BlockCorners>& blocks) {
    return Unite(PlanesOfEach(blocks)).value();
}

Shape ShapeBuiltBy(const Solution& solution) {
    return ShapeOf(PlanesOfEach(BlocksOf(solution))).value();
}

TEST(ModelDrawings, LeaveOnlyOneAnswer) {
    for (const ModelId id : ModelIds())
        EXPECT_TRUE(DrawingsPinDown(SurfaceOf(BlocksOf(SolutionOf(id))))) << ToString(id);
}

// A set keeps equal drawings once, so each pair that looks the same lowers the count by one. The
// size alone does not tell which models coincide.
TEST(ModelDrawings, DifferButForTheSixIdenticalPairs) {
    std::set<Drawings> distinct;
    for (const ModelId id : ModelIds()) distinct.insert(Draw(SurfaceOf(BlocksOf(SolutionOf(id)))));
    EXPECT_EQ(distinct.size(), ModelIds().size() - 6);
}

TEST(ModelForms, DifferFromTheSecondGroupOnButForTheSixIdenticalPairs) {
    // Turned, mirrored or moved, a form is still the same puzzle.
    std::set<std::uint64_t> forms;
    std::size_t models = 0;
    for (const ModelId id : ModelIds()) {
        // The first group is left out of both the set and the count, so equal forms within it go
        // unnoticed here.
        if (id.Group == 1) continue;
        forms.insert(ShapeBuiltBy(SolutionOf(id)).Form.Fingerprint);
        ++models;
    }
    EXPECT_EQ(forms.size(), models - 6);
}

TEST(ModelShapes, AreNotPlainWhereTwoEdgesCrossBetweenTheirEnds) {
    // The last block's edges cross those of the first three at points that are corners of none: the solid
    // touches itself there.
    const Solution touching = ReadSolution(
        "[mx-1 1x+2 5x+2 my-1 mz-1] [mx+1 my-1 mz-1 4z+2 6z+2] [5x+1 mx-1 mz-1] "
        "[3z-1 mx+1 mz+1]");
    // Dropping the last block shows that it alone turns a plain shape into one that is not.
    const Solution beforeTheLast{touching.begin(), touching.end() - 1};
    EXPECT_TRUE(ShapeBuiltBy(beforeTheLast).IsPlain);
    EXPECT_FALSE(ShapeBuiltBy(touching).IsPlain);
}

// Both solids are a floor two cells long with one cell on top. With the upper cell at low x the
// step is open towards high x and nothing is hidden; moved to high x, it covers the step in the
// first drawing, which holds both hidden strokes.
TEST(ModelDrawings, ShowANotchAsHiddenWhereItFacesAwayFromTheViewer) {
    const BlockCorners floor = BoxCorners({0, 0, 0}, {2, 1, 1});
    const Drawings stepFacingRight = Draw(SurfaceOf({floor, BoxCorners({0, 1, 0}, {1, 2, 1})}));
    const Drawings stepFacingLeft = Draw(SurfaceOf({floor, BoxCorners({1, 1, 0}, {2, 2, 1})}));
    EXPECT_EQ(NoOfHiddenStrokes(stepFacingRight), 0);
    EXPECT_EQ(NoOfHiddenStrokes(stepFacingLeft), 2);
    EXPECT_EQ(std::ranges::count(stepFacingLeft[0], true, &Stroke::Hidden), 2);
}

TEST(ModelDrawings, ThatTwoSolidsShareAreFoundOut) {
    // Three arms on a corner cell that every view has behind an arm: nothing shows whether it is there.
    std::vector<BlockCorners> cells;
    for (const Vec3 low : {Vec3{1, 0, 1}, {0, 1, 1}, {0, 0, 0}}) {
        cells.push_back(Shifted(UnitCorners, low));
    }
    const Surface withoutCorner = SurfaceOf(cells);
    cells.push_back(Shifted(UnitCorners, {0, 0, 1}));
    const Surface withCorner = SurfaceOf(cells);

    // The checks below mean something only if the drawings really agree, so a difference ends the
    // test here. The doubt must then be found from either solid, with the cell or without it.
    ASSERT_EQ(Draw(withCorner), Draw(withoutCorner));
    EXPECT_FALSE(DrawingsPinDown(withCorner));
    EXPECT_FALSE(DrawingsPinDown(withoutCorner));
}

}  // namespace
}  // namespace blockwright::model_table
