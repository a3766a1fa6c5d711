#include "tools/model_table/Growth.h"

#include <algorithm>
#include <map>

#include "tools/model_table/Lists.h"
#include "tools/model_table/Plan.h"

namespace blockwright::model_table {
namespace {

constexpr int NoOfSeedlings = 120'000;
constexpr int TriesPerSeedling = 10;
constexpr std::size_t MostBlocks = 5;

/// Seedlings take these in turn: twice none, a middle mirror, a diagonal mirror and a half turn.
constexpr std::array<Pose, 5> Symmetries{{{},
                                          {},
                                          {.Sign{-1, 1, 1}, .Shift{SpaceEnd, 0, 0}},
                                          {.SourceAxis{2, 1, 0}},
                                          {.Sign{-1, 1, -1}, .Shift{SpaceEnd, 0, SpaceEnd}}}};

/// Blocks are drawn kind by kind, since the catalogue has far more odd blocks than boxes.
enum class BlockKind { Box, OneBevel, MoreBevels, Steep };

BlockKind RandomKind(RandomSource& random) {
    if (Chance(58, random)) return BlockKind::Box;
    if (Chance(60, random)) return BlockKind::OneBevel;
    return Chance(65, random) ? BlockKind::MoreBevels : BlockKind::Steep;
}

/// Nothing for a block too odd to be part of a good model.
std::optional<BlockKind> KindOf(const Convex& block) {
    const auto slopes =
        std::ranges::count_if(block, [](const Plane& p) { return SlopeOf(p) != Slope::None; });
    const auto bevels = std::ranges::count(block, Slope::OneToOne, SlopeOf);
    if (slopes == 0) return BlockKind::Box;
    if (slopes == bevels) return bevels == 1 ? BlockKind::OneBevel : BlockKind::MoreBevels;
    return bevels == 0 && slopes <= 2 ? std::optional{BlockKind::Steep} : std::nullopt;
}

/// Slopes look like accidents when there are several kinds, or many that no symmetry explains.
bool SlopesLookMeant(const Shape& shape) {
    const auto kinds =
        std::count_if(shape.FacesOfSlope.begin() + 1, shape.FacesOfSlope.end(), [](int n) { return n > 0; });
    const bool areBevels = shape.FacesOfSlope[static_cast<int>(Slope::OneToOne)] > 0;
    // Below two cells, only slopes can make a shape interesting.
    const bool mayHaveMore = shape.Form.NoOfSymmetries > 1 || shape.Volume < 2 * Sixths;
    return kinds <= 1 && shape.NoOfSlopes() <= (areBevels ? 2 : 1) * (mayHaveMore ? 2 : 1);
}

bool IsWithinLimits(const Shape& shape) {
    return shape.IsPlain && shape.NoOfFaces() <= MostFaces && SlopesLookMeant(shape) &&
           shape.NoOfEdges <= MostEdges && std::ranges::max(shape.CornersOfFace) <= MostCornersOfAFace;
}

class Nursery {
public:
    Nursery(const BlockCatalogue& catalogue, Seed seed) : random_(seed) {
        for (const auto& [block, recipe] : catalogue) {
            if (const auto kind = KindOf(block)) blocks_[*kind].push_back(block);
        }
    }

    /// Starts from one block and tries to add more, keeping every shape on the way. Unless the symmetry is
    /// the identity, each block comes with its image.
    void GrowOne(const Pose& symmetry) {
        std::optional<Shape> shape;
        for (int tries = 0; tries < TriesPerSeedling; ++tries) {
            std::vector<Convex> blocks = shape ? shape->Blocks : std::vector<Convex>{};
            const Convex& block = Pick(blocks_.at(RandomKind(random_)), random_);
            blocks.push_back(block);
            if (symmetry(block) != block) blocks.push_back(symmetry(block));
            if (blocks.size() > MostBlocks) return;

            std::optional<Shape> grown = ShapeOf(std::move(blocks));
            if (!grown || !IsWithinLimits(*grown) || (shape && grown->Volume == shape->Volume)) continue;
            shape = std::move(grown);
            Keep(*shape);
        }
    }

    std::vector<Shape> Harvest() {
        std::vector<Shape> shapes;
        for (auto& [fingerprint, shape] : kept_) shapes.push_back(std::move(shape));
        return shapes;
    }

private:
    void Keep(const Shape& shape) {
        const auto [place, isNew] = kept_.try_emplace(shape.Form.Fingerprint, shape);
        if (shape.Blocks.size() < place->second.Blocks.size()) place->second = shape;
    }

    SeededRandom random_;
    std::map<BlockKind, std::vector<Convex>> blocks_;
    std::map<std::uint64_t, Shape> kept_;
};

}  // namespace

std::vector<Shape> GrowShapes(const BlockCatalogue& catalogue, Seed seed) {
    Nursery nursery{catalogue, seed};
    for (int i = 0; i < NoOfSeedlings; ++i) nursery.GrowOne(Symmetries[i % Symmetries.size()]);
    return nursery.Harvest();
}

}  // namespace blockwright::model_table
