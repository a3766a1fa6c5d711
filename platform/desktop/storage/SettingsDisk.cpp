#include "platform/desktop/storage/SettingsDisk.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/Failure.h"
#include "platform/desktop/Owned.h"
#include "platform/desktop/storage/DiskFiles.h"

namespace blockwright {
namespace {

Failure FailureOf(const std::string& doing, const std::filesystem::path& path, std::error_code error) {
    return Failure("Cannot " + doing + ' ' + path.string() + ": " + error.message());
}

}  // namespace

bool SettingsDisk::Exists(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        // A link that leads nowhere may lead to a drive that is not there now. Saving would put a file in the
        // link's place, and the settings at its end would be lost once the drive is back.
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)))
            throw FailureOf("follow the link at", path,
                            std::make_error_code(std::errc::no_such_file_or_directory));
        // A missing folder on the way is as much "no file" as a missing file.
        return false;
    }
    if (error) throw FailureOf("tell whether there is a file at", path, error);
    return true;
}

std::string SettingsDisk::Read(const std::filesystem::path& path, std::size_t limit) {
    const Owned<std::FILE, std::fclose> file{std::fopen(path.c_str(), "rb")};
    if (!file) throw FailureOf("open", path, {errno, std::generic_category()});
    std::string text(limit, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file.get()));
    if (std::ferror(file.get())) throw FailureOf("read", path, {errno, std::generic_category()});
    return text;
}

void SettingsDisk::Replace(const std::filesystem::path& path, std::string_view contents) {
    ReplaceFile(path, contents);
}

void SettingsDisk::KeepCopy(const std::filesystem::path& path, const std::filesystem::path& copy) {
    std::error_code error;
    std::filesystem::remove(copy, error);
    std::filesystem::create_hard_link(path, copy, error);
    if (!error) return;
    std::filesystem::copy_file(path, copy, error);
    if (!error) return;
    // A copy cut short by a full disk would be taken for the whole file.
    std::error_code ignored;
    std::filesystem::remove(copy, ignored);
    throw FailureOf("keep a copy of", path, error);
}

}  // namespace blockwright
