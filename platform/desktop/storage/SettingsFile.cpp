#include "platform/desktop/storage/SettingsFile.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "platform/Failure.h"
#include "platform/desktop/storage/DiskFiles.h"
#include "platform/desktop/storage/SettingsText.h"

namespace blockwright {
namespace {

/// In bytes; hundreds of times what the game writes.
constexpr std::size_t LongestFile = 64 * 1024;
/// Of a longer file only so much is kept that its replacement has room to grow.
constexpr std::size_t KeptOfOversizedFile = LongestFile / 4;

ParsedSettings ReadSettings(const std::filesystem::path& path) {
    std::string text(LongestFile + 1, '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(text.data(), std::ssize(text));
    const auto length = static_cast<std::size_t>(file.gcount());
    const bool oversized = length > LongestFile;
    text.resize(oversized ? KeptOfOversizedFile : length);

    ParsedSettings parsed = ParseSettings(text);
    parsed.Damaged |= oversized;
    return parsed;
}

}  // namespace

SettingsFile::SettingsFile(std::filesystem::path path, Clock& clock, DebugLog& log)
    : path_(std::move(path)), clock_(clock), log_(log) {
    std::error_code ignored;
    if (!std::filesystem::exists(path_, ignored)) return;

    ParsedSettings parsed = ReadSettings(path_);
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
    saveAt_ = std::min(saveAt_, clock_.Seconds() + delay);
}

void SettingsFile::SetDamagedFileAside() {
    const std::filesystem::path aside = path_.string() + ".damaged";
    std::error_code error;
    std::filesystem::remove(aside, error);
    // A second name, or where the disk allows none a copy, leaves the readable keys in place until they are
    // saved anew: a kill in between must not lose them.
    std::filesystem::create_hard_link(path_, aside, error);
    if (error) std::filesystem::copy_file(path_, aside, error);
    if (error) std::filesystem::rename(path_, aside, error);
    log_.Write("The settings file is damaged; what could be read is kept. See " +
               (error ? path_ : aside).string());
}

void SettingsFile::Save() {
    saveAt_ = Never;
    try {
        ReplaceFile(path_, FormatSettings(Values));
    } catch (const Failure& failure) {
        if (std::exchange(hasReportedFailure_, true)) return;
        log_.Write(std::string("The settings are not being saved. ") + failure.what());
    }
}

}  // namespace blockwright
