#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/values/Colour.h"
#include "platform/values/ScreenRect.h"

namespace blockwright {

/// Where a vertex lies on the screen.
struct Spot {
    float x = 0;      ///< In pixels, times `w`.
    float y = 0;      ///< In pixels, times `w`.
    float Depth = 0;  ///< From -1 (near) to 1 (far), times `w`.
    float w = 1;      ///< What perspective divides by.

    friend bool operator==(const Spot&, const Spot&) = default;
};

/// A rectangle with rounded corners about the origin, in pixels. Buttons and lines are both made of it.
struct RoundedShape {
    Vec2 HalfSize;
    float CornerRadius = 0;
    float BorderWidth = 0;

    friend bool operator==(const RoundedShape&, const RoundedShape&) = default;
};

struct Vertex {
    Spot Position;
    Colour Fill;
    Vec2 Local;  ///< Where the vertex lies in its shape, or in its mask.
    RoundedShape Shape;
    Colour Border;

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

/// How the pixels of a triangle get their colour, from the cheapest way to the dearest.
enum class Shading { Opaque, Translucent, Masked, Rounded };

enum class DepthUse {
    None,
    Tested,  ///< Hidden by what has been written before.
    Written  ///< Tested, and hides what comes after.
};

/// How a run of triangles is painted.
struct Brush {
    Shading Kind = Shading::Opaque;
    DepthUse Depth = DepthUse::None;
    std::uint32_t Mask = 0;  ///< The texture, for `Shading::Masked`.

    friend bool operator==(const Brush&, const Brush&) = default;
};

struct Batch {
    Brush Style;
    std::vector<Vertex> Vertices;  ///< Three to a triangle.

    friend bool operator==(const Batch&, const Batch&) = default;
};

/// Triangles that are cut off at the edge of an area, and that share their depths.
struct Sheet {
    ScreenRect Area;
    std::vector<Batch> Batches;

    void AddTriangle(Brush brush, const std::array<Vertex, 3>& corners);
    /// The corners go round the edge.
    void AddQuad(Brush brush, const std::array<Vertex, 4>& corners);

    /// True when something here can hide what is added later.
    bool HasDepths() const;

    friend bool operator==(const Sheet&, const Sheet&) = default;
};

/// One frame as plain data: sheets, each lying over those before it.
struct Picture {
    Vec2 Size;
    std::vector<Sheet> Sheets;

    friend bool operator==(const Picture&, const Picture&) = default;
};

}  // namespace blockwright
