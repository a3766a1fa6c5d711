#pragma once

namespace blockwright::shaders {

/// Hands on the fields of a `Vertex`, with the colours multiplied by their opacity.
inline constexpr const char* Placing = R"(
uniform vec2 screenSize;
attribute vec4 vertexPosition, vertexFill, vertexShape, vertexBorder;
attribute vec2 vertexLocal;
varying vec4 fill, shape, border;
varying vec2 local;

void main() {
    gl_Position = vec4(vertexPosition.xy * 2.0 / screenSize - vertexPosition.w, vertexPosition.zw);
    fill = vec4(vertexFill.rgb, 1.0) * vertexFill.a;
    border = vec4(vertexBorder.rgb, 1.0) * vertexBorder.a;
    shape = vertexShape;
    local = vertexLocal;
})";

/// Goes before each of the shaders below. Distances in pixels need more than the least precision.
inline constexpr const char* Precision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

inline constexpr const char* Flat = R"(
varying vec4 fill;

void main() {
    gl_FragColor = fill;
})";

inline constexpr const char* Masked = R"(
uniform sampler2D mask;
varying vec4 fill;
varying vec2 local;

void main() {
    gl_FragColor = fill * texture2D(mask, local).a;
})";

/// Smooths the edge of a `RoundedShape` by each pixel's distance from it, far more cheaply than
/// multisampling.
inline constexpr const char* Rounded = R"(
varying vec4 fill, shape, border;
varying vec2 local;

void main() {
    float radius = shape.z;
    float borderWidth = shape.w;
    vec2 beyondCorner = abs(local) - shape.xy + radius;
    float outside = length(max(beyondCorner, 0.0)) + min(max(beyondCorner.x, beyondCorner.y), 0.0) - radius;

    float inShape = clamp(0.5 - outside, 0.0, 1.0);
    float inFill = clamp(0.5 - outside - borderWidth, 0.0, 1.0);
    gl_FragColor = fill * inFill + border * (inShape - inFill);
})";

}  // namespace blockwright::shaders
