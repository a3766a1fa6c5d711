#pragma once

#include <filesystem>
#include <limits>

#include "platform/desktop/storage/SettingsDisk.h"
#include "platform/services/Clock.h"
#include "platform/services/DebugLog.h"
#include "platform/services/MemorySettings.h"

namespace blockwright {

/// The settings store, kept in a text file. Trouble with the file costs one line in the log and never stops
/// the game. Keys hold no blanks.
class SettingsFile : public MemorySettings {
public:
    /// Seconds for which a changed float may go unsaved: a slider changes its float in every frame.
    static constexpr double FloatDelay = 0.5;
    /// Seconds from a failed save to the next try. A full disk takes long to be freed, and a try in every
    /// frame would only cost the frames; the program tries once more as it ends.
    static constexpr double RetryDelay = 5;

    /// Reads the file, if there is one. A damaged one is set aside, as `<path>.damaged` where the disk allows
    /// a second name or a copy, and replaced by what could be read of it. One that is there but cannot be
    /// read is never written over: the values start from their defaults and stay unsaved.
    SettingsFile(std::filesystem::path path, SettingsDisk& disk, Clock& clock, DebugLog& log);
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;
    /// Saves what is still unsaved, a failed save included.
    ~SettingsFile() override;

    void SetInt(const std::string& key, std::int32_t value) override;
    void SetFloat(const std::string& key, float value) override;

    /// For the end of each frame. A changed integer is on the disk when this returns, unless the disk fails;
    /// then the save is tried again after `RetryDelay`.
    void SaveIfDue();

private:
    static constexpr double Never = std::numeric_limits<double>::infinity();
    static constexpr double AnyTime = -std::numeric_limits<double>::infinity();

    void Set(const std::string& key, Value value, double delay);
    void SetDamagedFileAside();
    void Save();

    std::filesystem::path path_;
    SettingsDisk& disk_;
    Clock& clock_;
    DebugLog& log_;
    double saveAt_ = Never;
    /// When the next save may be tried: after a failed one, a while later; never over a file that is there
    /// but could not be read.
    double earliestTry_ = AnyTime;
    bool hasReportedFailure_ = false;
};

}  // namespace blockwright
