#pragma once

#include <cstdint>

#include "platform/desktop/picture/Picture.h"

namespace blockwright {

/// Paints triangles of `Vertex` with one fragment shader.
class ShaderProgram {
public:
    /// A source that the driver refuses is a `Failure`.
    explicit ShaderProgram(const char* fragmentSource);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    /// Draws the triangles, three vertices to each, in whatever blending and depth the caller has set.
    void Draw(const std::vector<Vertex>& vertices, Vec2 screenSize) const;

private:
    std::uint32_t id_;
    std::int32_t screenSizeLocation_ = 0;
};

}  // namespace blockwright
