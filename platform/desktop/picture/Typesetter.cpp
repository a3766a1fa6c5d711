/*
 * Turns a text into a coverage mask. The face picks one of three fonts, the size is lowered pixel
 * by pixel until the broken lines fit the area, and the lines are then printed one below the
 * other. The search leaves its result in the font itself, so the measuring and printing that
 * follow must use that same font with no change of size in between.
 */
#include "platform/desktop/picture/Typesetter.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace blockwright {
namespace {

/// In pixels. A text that does not fit even so reaches beyond its area.
constexpr int SmallestSize = 6;
/// From one line to the next, in heights of a line.
constexpr float LineSpacing = 1.08f;

/// Lines in a font, at the size that it has.
struct Block {
    std::vector<std::string> Lines;
    int LineStep = 0;
    int Width = 0;
    int Height = 0;
};

// Fills each line with as many words as fit, and turns runs of blanks into one. A word wider than
// `width` still gets a line of its own, and its excess width is what drives `ShrinkToFit` to a
// smaller size.
std::vector<std::string> Wrap(const std::string& text, const Font& font, float width) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        // In an empty paragraph this read fails and leaves an empty line, so blank lines survive.
        words >> lines.emplace_back();
        for (std::string word; words >> word;) {
            const std::string longer = lines.back() + ' ' + word;
            if (static_cast<float>(font.WidthOf(longer)) <= width) {
                lines.back() = longer;
            } else {
                lines.push_back(word);
            }
        }
    }
    return lines;
}

Block Arrange(const Text& text, const Font& font) {
    Block block;
    block.Lines =
        text.Face == Typeface::Monospace ? std::vector{text.Value} : Wrap(text.Value, font, text.Area.Width);
    block.LineStep = static_cast<int>(std::lround(static_cast<float>(font.LineHeight()) * LineSpacing));
    // The last line needs no spacing below it: at a line height of 20 the step is 21.6, rounded to
    // 22, and three lines take 20 + 2 * 22 = 64.
    block.Height = font.LineHeight() + block.LineStep * std::max(static_cast<int>(block.Lines.size()) - 1, 0);
    for (const std::string& line : block.Lines) block.Width = std::max(block.Width, font.WidthOf(line));
    return block;
}

/// Leaves the font at the size that it has found.
Block ShrinkToFit(const Text& text, Font& font) {
    // Starting no lower than `SmallestSize` guarantees that the loop reaches it and ends.
    for (int size = std::max(static_cast<int>(std::lround(text.Size)), SmallestSize);; --size) {
        font.SetSize(size);
        Block block = Arrange(text, font);
        const bool fits = static_cast<float>(block.Width) <= text.Area.Width &&
                          static_cast<float>(block.Height) <= text.Area.Height;
        if (fits || size == SmallestSize) return block;
    }
}

}  // namespace

Mask Typesetter::Set(const Text& text) {
    Font& font = text.Face == Typeface::Monospace ? monospace_
                 : text.Face == Typeface::Bold    ? bold_
                                                  : regular_;
    const Block block = ShrinkToFit(text, font);

    Mask mask{block.Width, block.Height};
    mask.Coverage.resize(static_cast<std::size_t>(block.Width) * block.Height);
    int top = 0;
    for (const std::string& line : block.Lines) {
        // Centres within the mask, whose width is that of the widest line, so no offset is
        // negative.
        const int left = text.Alignment == TextAlignment::Left ? 0 : (block.Width - font.WidthOf(line)) / 2;
        font.Print(line, left, top, mask);
        top += block.LineStep;
    }
    return mask;
}

}  // namespace blockwright
