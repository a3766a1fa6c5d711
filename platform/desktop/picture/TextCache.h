#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "platform/desktop/picture/Texture.h"
#include "platform/desktop/picture/Typesetter.h"

namespace blockwright {

/// Keeps the textures of the texts that are on the screen, and of no others.
class TextCache {
public:
    /// The text, set for its area. It lasts until a frame goes by without its being asked for.
    const Texture& MaskOf(const Text& text) {
        const Key key{text.Value, text.Face, text.Alignment, text.Size, text.Area.Width, text.Area.Height};
        if (auto kept = lastFrame_.extract(key)) thisFrame_.insert(std::move(kept));
        if (!thisFrame_.contains(key)) thisFrame_.try_emplace(key, typesetter_.Set(text));
        return thisFrame_.at(key);
    }

    void EndFrame() { lastFrame_ = std::exchange(thisFrame_, {}); }

private:
    using Key = std::tuple<std::string, Typeface, TextAlignment, float, float, float>;

    Typesetter typesetter_;
    std::map<Key, Texture> lastFrame_;
    std::map<Key, Texture> thisFrame_;
};

}  // namespace blockwright
