#pragma once

#include <filesystem>

namespace blockwright {

/// The folder of the running executable, from wherever it was started.
std::filesystem::path ProgramFolder();

/// The game's own folder in the user's data directory. It may not exist yet.
std::filesystem::path UserDataFolder();

}  // namespace blockwright
