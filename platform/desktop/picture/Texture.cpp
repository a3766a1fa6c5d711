/*
 * Uploads a coverage mask as an alpha-only texture and deletes it along with the object, so both
 * ends of its life need the GL context to be current.
 */
#include "platform/desktop/picture/Texture.h"

#include <GLES2/gl2.h>

namespace blockwright {

Texture::Texture(const Mask& mask) : size_{static_cast<float>(mask.Width), static_cast<float>(mask.Height)} {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The mask's rows are packed without padding, while the default alignment of 4 would misread
    // widths not divisible by 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, mask.Width, mask.Height, 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                 mask.Coverage.data());
}

Texture::~Texture() {
    glDeleteTextures(1, &id_);
}

}  // namespace blockwright
