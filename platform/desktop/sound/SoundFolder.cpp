/*
 * Works out a clip's length from two numbers in its WAV header, without decoding any sound.
 */
#include "platform/desktop/sound/SoundFolder.h"

#include <SDL.h>

#include "platform/desktop/Owned.h"

namespace blockwright {
namespace {

// Places in the header of a plain WAV file.
constexpr int BytesPerSecondOffset = 28;
// Holds only where the samples' chunk directly follows a format chunk of 16 bytes.
constexpr int NoOfSampleBytesOffset = 40;

}  // namespace

double SoundFolder::SecondsOf(const AudioClip& clip) const {
    const Owned<SDL_RWops, SDL_RWclose> file{SDL_RWFromFile(FileOf(clip).c_str(), "rb")};
    if (!file) return 0;

    const auto numberAt = [&](int offset) -> double {
        SDL_RWseek(file.get(), offset, RW_SEEK_SET);
        return SDL_ReadLE32(file.get());
    };
    const double bytesPerSecond = numberAt(BytesPerSecondOffset);
    // For example, 882000 bytes at 176400 a second last 5 seconds.
    return bytesPerSecond > 0 ? numberAt(NoOfSampleBytesOffset) / bytesPerSecond : 0;
}

}  // namespace blockwright
