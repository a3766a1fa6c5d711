#include "platform/desktop/storage/DiskFiles.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/Failure.h"
#include "platform/desktop/Owned.h"

namespace blockwright {
namespace {

void WriteThroughToDisk(const std::filesystem::path& path, std::string_view contents) {
    Owned<std::FILE, std::fclose> file{std::fopen(path.c_str(), "wb")};
    const bool written = file &&
                         std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (!written) throw std::system_error(errno, std::generic_category());
    // Some file systems report a lost write only when the file is closed.
    if (std::fclose(file.release()) != 0) throw std::system_error(errno, std::generic_category());
}

/// A renaming is a change to the folder, and outlasts a power cut only once the folder is on the disk.
void FlushFolder(const std::filesystem::path& path) {
    const Owned<DIR, closedir> folder{opendir(path.c_str())};
    if (folder) fsync(dirfd(folder.get()));
}

}  // namespace

void ReplaceFile(const std::filesystem::path& path, std::string_view contents) {
    const std::filesystem::path draft = path.string() + ".new";
    try {
        const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
        std::filesystem::create_directories(folder);
        WriteThroughToDisk(draft, contents);
        std::filesystem::rename(draft, path);
        FlushFolder(folder);
    } catch (const std::system_error& error) {
        std::remove(draft.c_str());
        throw Failure("Cannot write " + path.string() + ": " + error.code().message());
    }
}

void DiskFiles::WriteLines(const std::string& name, const std::vector<std::string>& lines) {
    std::string contents;
    for (const std::string& line : lines) contents += line + '\n';
    ReplaceFile(name, contents);
}

}  // namespace blockwright
