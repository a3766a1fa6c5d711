#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace blockwright {

/// The disk work that the settings file needs, one operation to a function, so that a test can make any of
/// them fail as a full or broken disk would. Each failure is a `Failure` that names the file and says why.
class SettingsDisk {
public:
    virtual ~SettingsDisk() = default;

    /// Whether there is anything at `path`. A `Failure` when that cannot be told, or when a link is there
    /// that leads nowhere.
    virtual bool Exists(const std::filesystem::path& path);

    /// The file's first `limit` bytes, or all of it when it is shorter. A `Failure` when it cannot be opened
    /// or read so far.
    virtual std::string Read(const std::filesystem::path& path, std::size_t limit);

    /// Creates or replaces the file whole, as `ReplaceFile` does: never in place, so that a second name of
    /// the old file keeps what it held.
    virtual void Replace(const std::filesystem::path& path, std::string_view contents);

    /// Makes `copy` a second name of the file at `path`, or where the disk allows none a copy of it, in
    /// place of whatever was there. A `Failure` when neither can be made. The second name keeps the old
    /// contents only because `Replace` writes a new file.
    virtual void KeepCopy(const std::filesystem::path& path, const std::filesystem::path& copy);
};

}  // namespace blockwright
