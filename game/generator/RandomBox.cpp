#include "game/generator/RandomBox.h"

#include "game/generator/DrawList.h"

namespace blockwright {
namespace {

/// Chances are rolls of a die with the faces 0 to 9.
constexpr int DieFaces = 10;
constexpr int LeastRollToStretch = 7;
constexpr int StretchScore = 2;
constexpr int ThresholdRange = 7;
constexpr int ThresholdRise = 3;
constexpr int NoOfSideFaces = 4;

int Roll(int faces) {
    return static_cast<int>(Engine::Current().Host.Random.IntBelow(0, faces));
}

/// A box that grows one axis at a time. The more it has grown, the less likely it is to grow further.
class GrowingBox {
public:
    explicit GrowingBox(Vec3 cell) : cell_(cell), low_(cell), high_(cell + Vec3{1, 1, 1}) {}

    /// A box in an outer cell may reach into the middle layer.
    void StretchAlong(int axis) {
        if (Roll(DieFaces) >= LeastRollToStretch && cell_[axis] == SpaceSize - 1) {
            MoveFace(axis, false);
            BaseStrechVar = StretchScore;
        }
        if (Roll(DieFaces) >= LeastRollToStretch && cell_[axis] == 0) {
            high_[axis] += 1;
            BaseStrechVar += StretchScore;
        }
    }

    /// Tries, four times, to move one of the four faces around the axis outward.
    void WidenAround(int axis) {
        const int otherAxes[] = {axis == 0 ? 1 : 0, axis == 2 ? 1 : 2};
        int threshold = Roll(ThresholdRange);
        threshold += Roll(BaseStrechVar);
        for (int attempt = 0; attempt < NoOfSideFaces; ++attempt) {
            const int face = Roll(NoOfSideFaces);
            if (Roll(DieFaces) <= threshold) continue;
            threshold += ThresholdRise;
            MoveFace(otherAxes[face / 2], face % 2 == 1);
        }
    }

    BlockCorners Corners() const { return BoxCorners(low_, high_); }

private:
    /// A low face may reach the border of the building space; a high one stops a cell short of it.
    void MoveFace(int axis, bool isHigh) {
        if (isHigh && high_[axis] + 1 < SpaceSize) high_[axis] += 1;
        if (!isHigh && low_[axis] > 0) low_[axis] -= 1;
    }

    Vec3 cell_;
    Vec3 low_;
    Vec3 high_;
    int BaseStrechVar = 0;
};

}  // namespace

BlockCorners GrowRandomBox(Vec3 cell) {
    GrowingBox box(cell);
    for (DrawList axes(3); !axes.IsEmpty();) {
        const int axis = axes.Draw();
        box.StretchAlong(axis);
        box.WidenAround(axis);
    }
    return box.Corners();
}

}  // namespace blockwright
