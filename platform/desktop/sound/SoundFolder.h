#pragma once

#include <filesystem>
#include <utility>

#include "platform/services/AudioOutput.h"

namespace blockwright {

/// The clips on the disk: a plain WAV file for each resource path.
class SoundFolder {
public:
    explicit SoundFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path FileOf(const AudioClip& clip) const { return folder_ / (clip.Path + ".wav"); }

    /// How long a clip plays; 0 when its file is missing or unreadable.
    double SecondsOf(const AudioClip& clip) const;

private:
    std::filesystem::path folder_;
};

}  // namespace blockwright
