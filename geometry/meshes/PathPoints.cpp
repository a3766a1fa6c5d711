#include <cmath>
#include <limits>
#include <numbers>

#include "geometry/meshes/MeshCreationScripts.h"

namespace blockwright {
namespace {

/// Directions whose sum on an axis is below this part of their sizes there have cancelled out.
constexpr float CancelledOut = 1e-4f;

/// `count` directions that change in equal steps from `first` to `last`.
std::vector<Vec3> BlendedDirections(Vec3 first, Vec3 last, int count) {
    std::vector<Vec3> directions(CheckedLength("A bend", count), last);
    const auto steps = static_cast<float>(count - 1);
    for (int i = 0; i < count - 1; ++i) {
        const auto taken = static_cast<float>(i);
        directions[i] = (steps - taken) / steps * first + taken / steps * last;
    }
    return directions;
}

/// For each direction, the share of the way along one axis that it and those before it cover.
/// Where they lead nowhere on that axis, the way is shared out evenly.
std::vector<float> SharesAlong(int axis, const std::vector<Vec3>& directions) {
    std::vector<float> shares;
    float total = 0;
    float totalSize = 0;
    for (const Vec3 direction : directions) {
        shares.push_back(total += direction[axis]);
        totalSize += std::abs(direction[axis]);
    }
    const bool leadSomewhere = std::abs(total) > CancelledOut * totalSize;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        shares[i] =
            leadSomewhere ? shares[i] / total : static_cast<float>(i + 1) / static_cast<float>(shares.size());
    }
    return shares;
}

/// In degrees; 0 when the arc spans no whole radian, or more than can be counted.
float ArcStepLimit(double arcLength, double radius) {
    const double wholeRadians = std::trunc(arcLength / radius);
    const bool countable =
        wholeRadians >= 1 && wholeRadians * 180 <= std::numeric_limits<std::int32_t>::max();
    return countable ? static_cast<float>(wholeRadians * 180) / std::numbers::pi_v<float> : 0;
}

}  // namespace

void MeshCreationScripts::AddPointsToBasePathWeightedInterpolation(PosDir PD1, PosDir PD2, int NoOfDivisions,
                                                                   CheckedArray<PosDir>& PathPts,
                                                                   int& NoOfPathPts) {
    const std::vector<Vec3> directions = BlendedDirections(PD1.Direction, PD2.Direction, NoOfDivisions);
    const std::vector<float> shares[] = {SharesAlong(0, directions), SharesAlong(1, directions),
                                         SharesAlong(2, directions)};
    const Vec3 way = PD2.Position - PD1.Position;
    for (int i = 0; i < NoOfDivisions; ++i) {
        const Vec3 covered{way.x * shares[0][i], way.y * shares[1][i], way.z * shares[2][i]};
        PathPts[NoOfPathPts++] = {PD1.Position + covered, directions[i]};
    }
}

void MeshCreationScripts::AddPointsToBasePathCurveRot(Vec3 RotationAxis, double RotationAngle,
                                                      Vec3 RotationPt, Vec3 BasePoint, Vec3 BaseDir,
                                                      double MaxRotRadius, double TargetArcLength,
                                                      CheckedArray<PosDir>& PathPts, int& NoOfPathPts) {
    const double stepLimit = ArcStepLimit(TargetArcLength, MaxRotRadius);
    if (stepLimit == 0) return;

    const double noOfSteps = std::trunc(std::abs(static_cast<float>(RotationAngle)) / stepLimit) + 1;
    double angle = 0;
    for (int step = 0; step < noOfSteps; ++step) {
        angle += RotationAngle / noOfSteps;
        PathPts[NoOfPathPts++] = MiscFunctions::RotateV3AroundPointV2(BasePoint, RotationPt, RotationAxis,
                                                                      static_cast<float>(angle), BaseDir);
    }
}

}  // namespace blockwright
