#pragma once

#include "platform/services/Advertising.h"
#include "platform/services/Application.h"
#include "platform/services/AudioOutput.h"
#include "platform/services/Clock.h"
#include "platform/services/DebugLog.h"
#include "platform/services/PointerInput.h"
#include "platform/services/RandomSource.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/TextFileWriter.h"

namespace blockwright {

/// All that scripts may ask of the world outside. The desktop provides it for the program, fakes for a test.
struct Services {
    Clock& Time;
    PointerInput& Input;
    AudioOutput& Audio;
    SettingsStore& Settings;
    RandomSource& Random;
    DebugLog& Log;
    Application& Program;
    TextFileWriter& Files;
    Advertising& Ads;
};

}  // namespace blockwright
