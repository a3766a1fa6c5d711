/*
 * Turns a picture into OpenGL calls. The whole surface is cleared first, then each sheet sets its
 * own cut-off area and depths, and each batch its blending, depth use and texture before it is
 * drawn. That state outlasts a frame, so every step sets what it relies on.
 */
#include "platform/desktop/picture/Painter.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace blockwright {
namespace {

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

void BeginPicture(Vec2 size) {
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    glDisable(GL_DITHER);
    // Clearing obeys the scissor, which still holds the last sheet of the previous frame.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // This expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Faces give way by their slope, so that the lines along a steep one stay whole.
    glPolygonOffset(1, 1);
}

void BeginSheet(const Sheet& sheet, Vec2 screenSize) {
    const auto pixel = [](float place, float limit) {
        return static_cast<GLint>(std::lround(std::clamp(place, 0.0f, limit)));
    };
    // Edges are rounded, not sizes, so sheets that meet at 100.4 both end at pixel 100, without
    // gap or overlap.
    const GLint left = pixel(sheet.Area.Left, screenSize.x);
    const GLint bottom = pixel(sheet.Area.Bottom, screenSize.y);
    glScissor(left, bottom, std::max(pixel(sheet.Area.Right(), screenSize.x) - left, 0),
              std::max(pixel(sheet.Area.Top(), screenSize.y) - bottom, 0));
    if (!sheet.HasDepths()) return;
    // Clearing depths does nothing while the mask is off, as the previous brush may have left it.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void TakeUp(Brush brush, bool sheetHasDepths) {
    Switch(GL_BLEND, brush.Kind != Shading::Opaque);
    // Without depths of its own, a sheet would be tested against those of an earlier one.
    Switch(GL_DEPTH_TEST, sheetHasDepths && brush.Depth != DepthUse::None);
    Switch(GL_POLYGON_OFFSET_FILL, brush.Depth == DepthUse::Written);
    glDepthMask(brush.Depth == DepthUse::Written);
    glBindTexture(GL_TEXTURE_2D, brush.Mask);
}

}  // namespace

void Painter::Paint(const Picture& picture) const {
    BeginPicture(picture.Size);
    for (const Sheet& sheet : picture.Sheets) {
        BeginSheet(sheet, picture.Size);
        const bool hasDepths = sheet.HasDepths();
        for (const Batch& batch : sheet.Batches) {
            TakeUp(batch.Style, hasDepths);
            ProgramFor(batch.Style.Kind).Draw(batch.Vertices, picture.Size);
        }
    }
}

const ShaderProgram& Painter::ProgramFor(Shading shading) const {
    return shading == Shading::Rounded ? rounded_ : shading == Shading::Masked ? masked_ : flat_;
}

}  // namespace blockwright
