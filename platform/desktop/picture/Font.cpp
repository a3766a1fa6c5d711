#include "platform/desktop/picture/Font.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/Failure.h"

namespace blockwright {
namespace {

struct FontChoice {
    std::vector<std::string> FileNames;  ///< The best first.
    std::string Package;
};

FontChoice ChoiceFor(Typeface face) {
    if (face == Typeface::Monospace)
        return {{"DejaVuSansMono-Bold.ttf", "DejaVuSansMono.ttf"}, "fonts-dejavu-core"};
    if (face == Typeface::Bold)
        return {{"Inter-SemiBold.otf", "Inter-SemiBold.ttf", "DejaVuSans-Bold.ttf"}, "fonts-inter"};
    return {{"Inter-Regular.otf", "Inter-Regular.ttf", "DejaVuSans.ttf"}, "fonts-inter"};
}

/// Where a font file of that name is installed; an empty path when it is not.
std::filesystem::path FindFontFile(const std::string& name) {
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::error_code error;
        std::filesystem::recursive_directory_iterator entry(
            folder, std::filesystem::directory_options::skip_permission_denied, error);
        for (; entry != end(entry); entry.increment(error)) {
            if (entry->path().filename() == name) return entry->path();
        }
    }
    return {};
}

}  // namespace

Font::Font(Typeface face) {
    const FontChoice choice = ChoiceFor(face);
    std::string unreadable;  // Of the best file that is there but could not be opened, which and why.
    for (const std::string& name : choice.FileNames) {
        if (font_) break;
        const std::filesystem::path file = FindFontFile(name);
        if (file.empty()) continue;
        font_.reset(TTF_OpenFont(file.c_str(), 16));
        if (!font_ && unreadable.empty()) unreadable = file.string() + ": " + TTF_GetError();
    }
    // Installing the package again would not mend a file that is there.
    if (!font_ && !unreadable.empty()) throw Failure("A font file cannot be read: " + unreadable);
    if (!font_) {
        throw Failure("The font " + choice.FileNames.front() + " is missing: install the package " +
                      choice.Package);
    }
    TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT_SUBPIXEL);
}

void Font::SetSize(int pixels) {
    TTF_SetFontSize(font_.get(), pixels);
}

int Font::LineHeight() const {
    return TTF_FontHeight(font_.get());
}

int Font::WidthOf(const std::string& line) const {
    int width = 0;
    TTF_SizeUTF8(font_.get(), line.c_str(), &width, nullptr);
    return width;
}

void Font::Print(const std::string& line, int left, int top, Mask& mask) const {
    // A shaded surface has a byte to a pixel, which runs from 0 for the paper to 255 for the ink.
    const Owned<SDL_Surface, SDL_FreeSurface> printed{
        TTF_RenderUTF8_Shaded(font_.get(), line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255})};
    if (!printed) return;

    const auto* ink = static_cast<const std::uint8_t*>(printed->pixels);
    for (int y = 0; y < std::min(printed->h, mask.Height - top); ++y) {
        for (int x = 0; x < std::min(printed->w, mask.Width - left); ++x) {
            mask.Coverage[(top + y) * mask.Width + left + x] |= ink[y * printed->pitch + x];
        }
    }
}

}  // namespace blockwright
