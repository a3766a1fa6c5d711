/*
 * Owns the desktop's window, sound, files and graphics, lends them to the engine as services, and
 * drives it frame by frame. Each round handles events, runs one engine frame, gives the settings a
 * chance to save, and shows the picture if it has changed. The services refer to parts owned here,
 * so they must not outlive this object.
 */
#include "platform/desktop/Desktop.h"

#include "platform/desktop/ConsoleLog.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/SteadyClock.h"
#include "platform/desktop/picture/Renderer.h"
#include "platform/desktop/sound/MixerAudio.h"
#include "platform/desktop/storage/DiskFiles.h"
#include "platform/desktop/storage/Folders.h"
#include "platform/desktop/storage/SettingsDisk.h"
#include "platform/desktop/storage/SettingsFile.h"
#include "platform/desktop/window/Window.h"

namespace blockwright {
namespace {

/// The time between frames while nothing can be seen. They go on so that the music does.
constexpr std::chrono::milliseconds MinimisedFrameLength{250};

}  // namespace

// Members are built from top to bottom and destroyed in reverse. Settings and Audio are handed the
// clock and log, so those stand above them, and Graphics links its shaders on construction, so it
// follows the window.
struct Desktop::Parts {
    SteadyClock Time;
    ConsoleLog Log;
    DiskFiles Files;
    Window MainWindow;
    Renderer Graphics;
    SettingsDisk Disk;
    SettingsFile Settings{UserDataFolder() / "settings.txt", Disk, Time, Log};
    std::unique_ptr<AudioOutput> Audio = OpenAudioOutput(ProgramFolder() / "sounds", Time, Log);

    Parts(const std::string& title, WindowSize size) : MainWindow(title, size) {}
};

Desktop::Desktop(const std::string& title, WindowSize size) : parts_(std::make_unique<Parts>(title, size)) {}

Desktop::~Desktop() = default;

Services Desktop::ServicesWith(RandomSource& random, Advertising& ads) {
    return {.Time = parts_->Time,
            .Input = parts_->MainWindow.Pointer,
            .Audio = *parts_->Audio,
            .Settings = parts_->Settings,
            .Random = random,
            .Log = parts_->Log,
            .Program = parts_->MainWindow,
            .Files = parts_->Files,
            .Ads = ads};
}

ScreenMetrics Desktop::Screen() const {
    return parts_->MainWindow.Metrics();
}

void Desktop::Run(Engine& engine) {
    Window& window = parts_->MainWindow;
    FramePacer pacer;
    while (window.IsOpen()) {
        window.HandleEvents();
        engine.Screen = window.Metrics();
        engine.RunFrame();
        parts_->Settings.SaveIfDue();

        if (window.IsMinimised()) {
            // Nothing is composed here, and a full wait outlasts a frame, so the pacer then adds
            // no sleep.
            window.WaitForEvent(MinimisedFrameLength);
        } else if (parts_->Graphics.Compose(engine.Objects, engine.Screen) || window.NeedsRepainting()) {
            // Compose runs first in the condition, so the picture is current even when only the
            // window asks for repainting.
            parts_->Graphics.Paint();
            window.Present();
        }
        pacer.SleepUntilNextFrame();
    }
}

}  // namespace blockwright
