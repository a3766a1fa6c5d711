#pragma once

#include <cstdint>

#include "platform/desktop/picture/Mask.h"
#include "platform/values/Vec2.h"

namespace blockwright {

/// A mask in the graphics driver's memory, to be drawn pixel for pixel.
class Texture {
public:
    explicit Texture(const Mask& mask);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    std::uint32_t Id() const { return id_; }
    Vec2 Size() const { return size_; }

private:
    std::uint32_t id_ = 0;
    Vec2 size_;
};

}  // namespace blockwright
