#pragma once

#include <filesystem>
#include <memory>

#include "platform/services/AudioOutput.h"
#include "platform/services/Clock.h"
#include "platform/services/DebugLog.h"

namespace blockwright {

/// Plays the clips in `folder` on the audio device: several short ones at once, and one long one, which is
/// read as it plays. Without a device it says so in the log and plays silently.
std::unique_ptr<AudioOutput> OpenAudioOutput(const std::filesystem::path& folder, Clock& clock,
                                             DebugLog& log);

}  // namespace blockwright
