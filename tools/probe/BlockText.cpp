/*
 * Converts between lines of text and the shapes that the game works with. Reading accepts whole
 * numbers alone, and deals them out three to a corner and eight corners to a block. Blocks are
 * written in a form that can be read again, while solids are only written.
 */
#include "tools/probe/BlockText.h"

#include <charconv>
#include <limits>
#include <sstream>
#include <utility>

namespace blockwright {
namespace {

constexpr std::size_t NumbersInABlock = 3 * NoOfBlockCorners;

// from_chars stops at the first character that does not fit, so 12.5 is refused because the stop
// falls before the end of the word.
float ReadCoordinate(const std::string& word) {
    int number = 0;
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    if (error == std::errc::result_out_of_range) throw MalformedLine("\"" + word + "\" is out of range");
    if (error != std::errc{} || stop != end) throw MalformedLine("\"" + word + "\" is not a whole number");
    return static_cast<float>(number);
}

}  // namespace

std::vector<BlockCorners> ReadBlocks(std::string_view text) {
    std::vector<float> numbers;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) numbers.push_back(ReadCoordinate(word));
    if (numbers.empty() || numbers.size() % NumbersInABlock != 0) {
        throw MalformedLine("expected blocks of 24 numbers, found " + std::to_string(numbers.size()) +
                            " numbers");
    }

    std::vector<BlockCorners> blocks(numbers.size() / NumbersInABlock);
    auto next = numbers.begin();
    for (BlockCorners& block : blocks) {
        // The values in braces are evaluated from left to right, so the three steps of next yield
        // x, y and z in that order.
        for (Vec3& corner : block) corner = {*next++, *next++, *next++};
    }
    return blocks;
}

std::string BlocksAsText(const std::vector<BlockCorners>& blocks) {
    std::ostringstream text;
    const char* separator = "";
    for (const BlockCorners& block : blocks) {
        for (const auto& [x, y, z] : block)
            text << std::exchange(separator, " ") << x << ' ' << y << ' ' << z;
    }
    return text.str();
}

std::string SolidAsText(const Obj3dCls& solid) {
    std::ostringstream text;
    // Nine digits are enough for every finite float to read back as the same value.
    text.precision(std::numeric_limits<float>::max_digits10);
    text << solid.NoOfMeshAdded;
    for (std::int64_t face = 0; face < solid.NoOfMeshAdded; ++face) {
        text << ' ' << solid.Mesh(face).NoOfTriangles();
        for (const Triangle& triangle : solid.Mesh(face).AllTriangles()) {
            for (const auto& [x, y, z] : triangle) text << ' ' << x << ' ' << y << ' ' << z;
        }
    }
    return text.str();
}

}  // namespace blockwright
