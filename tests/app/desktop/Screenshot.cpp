/*
 * Picks pixels and sample points out of a raw screen dump. The constructor reads the size, the row
 * length and the offset of the bottom row from the header once, and each lookup then counts rows
 * upwards from there, as the dump runs from the top and points from the bottom.
 */
#include "tests/app/desktop/Screenshot.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace blockwright {
namespace {

// A dump is a header of big-endian 32-bit fields, a table of colours, and the rows from the top.
enum Field : std::size_t { HeaderSize = 0, Width = 4, Height = 5, BytesPerRow = 12, NoOfColours = 19 };
constexpr std::size_t BytesPerField = 4;
constexpr std::size_t BytesPerColour = 12;

std::size_t Read(const std::string& dump, Field field) {
    std::size_t value = 0;
    // The bytes must be unsigned, or one above 127 would spread its sign over the higher bits. The
    // bytes 0, 0, 3, 192 give 3 * 256 + 192 = 960.
    for (const unsigned char byte : dump.substr(field * BytesPerField, BytesPerField))
        value = value << 8 | byte;
    return value;
}

}  // namespace

Screenshot::Screenshot(std::string dump, Vec2 corner)
    : dump_(std::move(dump)),
      corner_(corner),
      screen_{0, 0, static_cast<float>(Read(dump_, Width)), static_cast<float>(Read(dump_, Height))},
      bytesPerRow_(Read(dump_, BytesPerRow)),
      bottomRow_(Read(dump_, HeaderSize) + Read(dump_, NoOfColours) * BytesPerColour +
                 (Read(dump_, Height) - 1) * bytesPerRow_) {}

Colour Screenshot::At(Vec2 point) const {
    point = point + corner_;
    if (!screen_.Contains(point)) return {};
    std::uint32_t pixel = 0;
    // With the corner at {250, 250}, the point {0.5, 0.5} is read 250 rows above the bottom one,
    // 250 * 4 = 1000 bytes into the row.
    const std::size_t row = bottomRow_ - static_cast<std::size_t>(point.y) * bytesPerRow_;
    std::memcpy(&pixel, &dump_.at(row + static_cast<std::size_t>(point.x) * sizeof pixel), sizeof pixel);
    return Colour::Hex(pixel);
}

float Difference(Colour a, Colour b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

std::vector<Vec2> SamplePoints(const ScreenRect& area) {
    constexpr float Step = 3;
    std::vector<Vec2> points;
    // Rounding up skips a pixel that the area covers only in part: from 10.2 to 16 the centres are
    // 11.5 and 14.5. An area too thin to hold a centre gives no points.
    for (float y = std::ceil(area.Bottom) + 0.5f; y < area.Top(); y += Step) {
        for (float x = std::ceil(area.Left) + 0.5f; x < area.Right(); x += Step) points.push_back({x, y});
    }
    return points;
}

}  // namespace blockwright
