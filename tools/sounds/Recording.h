#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <vector>

namespace blockwright {

inline constexpr int SampleRate = 44100;

constexpr std::size_t SamplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * SampleRate);
}

/// One channel of sound. Full scale is from -1 to 1.
using Samples = std::vector<float>;

/// A stereo sound.
struct Recording {
    std::array<Samples, 2> Channels;  ///< Left and right, of equal length.

    /// Adds `sound` from that moment on, placed from -1 (left) to 1 (right). The recording grows to hold it.
    void Mix(const Samples& sound, double startSeconds, double pan);

    /// Scales the whole so that its loudest sample is `peak`.
    void Normalise(float peak);

    /// Writes a plain 16-bit WAV file, and any folders above it.
    void Save(const std::filesystem::path& path) const;
};

}  // namespace blockwright
