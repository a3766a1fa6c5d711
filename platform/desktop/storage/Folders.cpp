/*
 * Locates the program's folder through SDL and the user's data folder through the environment,
 * creating neither.
 */
#include "platform/desktop/storage/Folders.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/desktop/Owned.h"

namespace blockwright {
namespace {

std::filesystem::path PathInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

}  // namespace

std::filesystem::path ProgramFolder() {
    const Owned<char, SDL_free> folder{SDL_GetBasePath()};
    // Without an answer from SDL, the working directory serves instead.
    return folder ? folder.get() : ".";
}

std::filesystem::path UserDataFolder() {
    const std::filesystem::path chosen = PathInEnvironment("XDG_DATA_HOME");
    // An unset variable yields an empty path, which is not absolute, so it falls back to the home
    // folder just as a relative one does.
    return (chosen.is_absolute() ? chosen : PathInEnvironment("HOME") / ".local/share") / "blockwright";
}

}  // namespace blockwright
