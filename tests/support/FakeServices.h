#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/services/Services.h"

namespace blockwright {

/// A clock that moves only when told to.
struct FakeClock : Clock {
    double Now = 0;

    double Seconds() override { return Now; }
};

/// A pointer that stays as the test has set it.
struct FakePointer : PointerInput {
    PointerState State;

    PointerState NextFrame() override {
        const PointerState frame = State;
        State.MouseWentDown = false;
        State.Interrupted = false;
        return frame;
    }
};

/// Records what was played. A sound goes on until it is stopped, by its source or by the test.
struct FakeAudio : AudioOutput {
    struct Sound {
        std::string Path;
        float Volume;
        bool Playing;
    };

    std::vector<Sound> Sounds;  ///< By voice.

    Voice Play(const AudioClip& clip, float volume) override {
        Sounds.push_back({clip.Path, volume, true});
        return std::ssize(Sounds) - 1;
    }
    void Stop(Voice voice) override { Sounds[voice].Playing = false; }
    void SetVolume(Voice voice, float volume) override { Sounds[voice].Volume = volume; }
    bool IsPlaying(Voice voice) const override { return Sounds[voice].Playing; }
};

struct FakeLog : DebugLog {
    std::vector<std::string> Lines;

    void Write(std::string_view line) override { Lines.emplace_back(line); }
};

struct FakeApplication : Application {
    bool HasQuit = false;

    void Quit() override { HasQuit = true; }
};

/// Keeps files in memory, by name.
struct FakeFiles : TextFileWriter {
    std::map<std::string, std::vector<std::string>> Written;
    bool DiskIsFull = false;

    void WriteLines(const std::string& name, const std::vector<std::string>& lines) override {
        if (DiskIsFull) throw Failure("Cannot write " + name);
        Written[name] = lines;
    }
};

}  // namespace blockwright
