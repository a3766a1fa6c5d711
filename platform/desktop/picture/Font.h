#pragma once

#include <SDL_ttf.h>

#include <string>

#include "platform/desktop/Owned.h"
#include "platform/desktop/picture/Mask.h"
#include "platform/ui/Text.h"

namespace blockwright {

/// One of the game's typefaces, from the fonts installed on the machine, at one size at a time.
class Font {
public:
    /// The best of the face's files that can be read; one that cannot is passed over. A `Failure`, naming the
    /// package to install, when no file for the face is found; one naming the file and saying why, when none
    /// of those found can be read.
    explicit Font(Typeface face);

    /// The height of the em, in pixels.
    void SetSize(int pixels);

    /// In pixels, at the size that the font has now.
    int LineHeight() const;
    int WidthOf(const std::string& line) const;

    /// Inks a line into `mask`, with its upper left corner at that pixel. What falls outside is lost.
    void Print(const std::string& line, int left, int top, Mask& mask) const;

private:
    /// The font library counts its users, and each font is one.
    struct LibraryUse {
        LibraryUse() { TTF_Init(); }
        LibraryUse(const LibraryUse&) = delete;
        ~LibraryUse() { TTF_Quit(); }
    };

    LibraryUse library_;
    Owned<TTF_Font, TTF_CloseFont> font_;
};

}  // namespace blockwright
