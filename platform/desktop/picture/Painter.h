#pragma once

#include "platform/desktop/picture/Picture.h"
#include "platform/desktop/picture/ShaderProgram.h"
#include "platform/desktop/picture/Shaders.h"

namespace blockwright {

/// Paints pictures with OpenGL ES 2.0, whose context must be current.
class Painter {
public:
    /// Paints the sheets in their order, each cut off at its area.
    void Paint(const Picture& picture) const;

private:
    const ShaderProgram& ProgramFor(Shading shading) const;

    ShaderProgram flat_{shaders::Flat};
    ShaderProgram masked_{shaders::Masked};
    ShaderProgram rounded_{shaders::Rounded};
};

}  // namespace blockwright
