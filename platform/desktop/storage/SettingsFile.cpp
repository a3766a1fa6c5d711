#include "platform/desktop/storage/SettingsFile.h"

#include <algorithm>
#include <utility>

#include "platform/Failure.h"
#include "platform/desktop/storage/SettingsText.h"

namespace blockwright {
namespace {

/// In bytes; hundreds of times what the game writes.
constexpr std::size_t LongestFile = 64 * 1024;
/// Of a longer file only so much is kept that its replacement has room to grow.
constexpr std::size_t KeptOfOversizedFile = LongestFile / 4;

/// What the file's text holds. Text beyond `LongestFile` counts as damage.
ParsedSettings ParseFileText(std::string text) {
    const bool oversized = text.size() > LongestFile;
    if (oversized) text.resize(KeptOfOversizedFile);

    ParsedSettings parsed = ParseSettings(text);
    parsed.Damaged |= oversized;
    return parsed;
}

}  // namespace

SettingsFile::SettingsFile(std::filesystem::path path, SettingsDisk& disk, Clock& clock, DebugLog& log)
    : path_(std::move(path)), disk_(disk), clock_(clock), log_(log) {
    std::string text;
    try {
        if (!disk_.Exists(path_)) return;
        text = disk_.Read(path_, LongestFile + 1);
    } catch (const Failure& failure) {
        // It may well hold the player's progress, readable again once the disk or its owner allows: no save
        // is ever tried over it.
        earliestTry_ = Never;
        log_.Write(
            std::string("The settings file cannot be read, so it is left as it is and play goes on with "
                        "the defaults, unsaved. ") +
            failure.what());
        return;
    }

    ParsedSettings parsed = ParseFileText(std::move(text));
    Values = std::move(parsed.Values);
    if (parsed.Damaged) {
        SetDamagedFileAside();
        Save();
    }
}

SettingsFile::~SettingsFile() {
    if (saveAt_ != Never) Save();
}

void SettingsFile::SetInt(const std::string& key, std::int32_t value) {
    Set(key, value, 0);
}

void SettingsFile::SetFloat(const std::string& key, float value) {
    Set(key, value, FloatDelay);
}

void SettingsFile::SaveIfDue() {
    if (clock_.Seconds() >= saveAt_) Save();
}

void SettingsFile::Set(const std::string& key, Value value, double delay) {
    if (HasKey(key) && Values[key] == value) return;
    Values[key] = value;
    // A change while the disk fails waits for the next try, or a slider would try in every frame.
    saveAt_ = std::max(earliestTry_, std::min(saveAt_, clock_.Seconds() + delay));
}

void SettingsFile::SetDamagedFileAside() {
    const std::filesystem::path aside = path_.string() + ".damaged";
    // A second name, or where the disk allows none a copy, leaves the readable keys in place until they are
    // saved anew: a kill in between must not lose them. Without either, the file is their only copy and
    // stays where it is, until a save replaces it whole.
    try {
        disk_.KeepCopy(path_, aside);
        log_.Write("The settings file is damaged; what could be read is kept. See " + aside.string());
    } catch (const Failure& failure) {
        log_.Write(std::string("The settings file is damaged; what could be read is kept, and the file stays "
                               "where it is until they are saved, as no copy of it can be made. ") +
                   failure.what());
    }
}

void SettingsFile::Save() {
    try {
        disk_.Replace(path_, FormatSettings(Values));
        saveAt_ = Never;
        earliestTry_ = AnyTime;
    } catch (const Failure& failure) {
        saveAt_ = earliestTry_ = clock_.Seconds() + RetryDelay;
        if (std::exchange(hasReportedFailure_, true)) return;
        log_.Write(std::string("The settings are not being saved. ") + failure.what());
    }
}

}  // namespace blockwright
