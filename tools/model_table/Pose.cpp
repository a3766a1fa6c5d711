/*
 * Moves solids and surfaces by signed permutations of the axes, and uses these to tell a solid's
 * form apart from its pose. `CongruenceOf` takes the bounding box, derives the orientations that
 * bring it into the low corner, and hashes the edges in each. The lowest hash stands for the form,
 * and orientations that repeat the first hash count as symmetries.
 */
#include "tools/model_table/Pose.h"

#include <algorithm>

namespace blockwright::model_table {
namespace {

Plane Posed(const Plane& plane, const Pose& pose) {
    const Point normal = pose.Turn(plane.Normal);
    // Turning keeps dot products, so only the shift along the turned normal changes the offset.
    return {normal, plane.Offset + Dot(normal, pose.Shift)};
}

/// The same whatever the order and the directions of the edges.
std::uint64_t Fingerprint(const std::vector<Segment>& edges, const Pose& pose) {
    std::uint64_t sum = 0;
    // The product ignores an edge's direction and the sum ignores the order; both wrap modulo
    // 2^64.
    for (const Segment& edge : edges) sum += Scramble(pose(edge.From)) * Scramble(pose(edge.To));
    return sum;
}

bool IsReflectionInAPlane(const Pose& pose) {
    std::int64_t trace = 0;
    for (const int axis : Axes) trace += pose.Turn(Along(axis))[axis];
    // A reflection in a plane keeps two directions and flips one, so its trace is 1 + 1 - 1 = 1. A
    // quarter turn has trace 1 too, hence the second test.
    return trace == 1 && pose.Mirrors();
}

}  // namespace

Convex Pose::operator()(Convex solid) const {
    for (Plane& plane : solid) plane = Posed(plane, *this);
    std::sort(solid.begin(), solid.end());
    return solid;
}

Surface Pose::operator()(Surface surface) const {
    const bool mirrors = Mirrors();
    for (Face& face : surface.Faces) {
        face.On = Posed(face.On, *this);
        for (Segment& side : face.Sides) {
            side = {(*this)(side.From), (*this)(side.To)};
            // Mirroring makes an outline run the other way round its normal. Reversing the sides
            // restores the direction on which `DoubleArea` and the test for holes rely.
            if (mirrors) side = side.Reversed();
        }
        std::sort(face.Sides.begin(), face.Sides.end());
    }
    std::sort(surface.Faces.begin(), surface.Faces.end());
    return surface;
}

Segment BoxAround(const Surface& surface) {
    // The far corner starts at zero, so the surface must not lie wholly below zero along an axis.
    Segment box{{SpaceEnd, SpaceEnd, SpaceEnd}, {}};
    for (const Point corner : surface.Corners()) {
        for (const int axis : Axes) {
            box.From[axis] = std::min(box.From[axis], corner[axis]);
            box.To[axis] = std::max(box.To[axis], corner[axis]);
        }
    }
    return box;
}

std::vector<Pose> Orientations(const Segment& box) {
    std::vector<Pose> poses;
    Pose pose;
    do {
        for (unsigned flips = 0; flips < 1u << Axes.size(); ++flips) {
            for (const int axis : Axes) {
                const bool flipped = flips >> axis & 1;
                pose.Sign[axis] = flipped ? -1 : 1;
                // With a box from 2 to 5 on the source axis, a shift of -2 takes it to 0..3, and a
                // flip with a shift of 5 takes it to 3..0.
                pose.Shift[axis] = flipped ? box.To[pose.SourceAxis[axis]] : -box.From[pose.SourceAxis[axis]];
            }
            poses.push_back(pose);
        }
    } while (std::ranges::next_permutation(pose.SourceAxis).found);
    return poses;
}

Congruence CongruenceOf(const Surface& surface) {
    const std::vector<Segment> edges = surface.Edges();
    const std::vector<Pose> poses = Orientations(BoxAround(surface));
    // The first pose has the axes in order and no flips, so it only shifts.
    const std::uint64_t unturned = Fingerprint(edges, poses.front());

    Congruence congruence{unturned};
    for (const Pose& pose : poses) {
        const std::uint64_t turned = Fingerprint(edges, pose);
        congruence.Fingerprint = std::min(congruence.Fingerprint, turned);
        // Equal hashes are taken as equal edges. A box of 1 by 2 by 3 cells matches for its 8
        // flips alone, a cube for all 48 poses.
        if (turned != unturned) continue;
        ++congruence.NoOfSymmetries;
        if (IsReflectionInAPlane(pose)) congruence.HasMirrorPlane = true;
    }
    return congruence;
}

}  // namespace blockwright::model_table
