// Put before the C library in a program by LD_PRELOAD, this kills the program at one step of the first time
// that it saves its settings, as a crash would. KILL_WHILE_SAVING names the step, or is "at a moment" for a
// kill KILL_WHILE_SAVING_AFTER seconds after the program's start. Just before the kill, the step's name is
// written to the file KILL_WHILE_SAVING_MARK, so that a test knows how far the program got. With
// KILL_WHILE_SAVING_WITHOUT_LINKS set, files cannot have a second name, as on some disks.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

namespace {

constexpr std::string_view SettingsEnding = "settings.txt";
/// The file that the settings are written to before it takes the place of the old one.
constexpr std::string_view DraftEnding = "settings.txt.new";

int draftDescriptor = -1;  ///< While the draft is open.
bool hasRenamed = false;

std::string_view KillStep() {
    const char* step = std::getenv("KILL_WHILE_SAVING");
    return step != nullptr ? step : "";
}

bool EndsWith(const char* text, std::string_view ending) {
    return text != nullptr && std::string_view(text).ends_with(ending);
}

/// Kills the program when it has come to the step that is to be its last.
void Reached(std::string_view step) {
    if (step != KillStep()) return;
    if (const char* mark = std::getenv("KILL_WHILE_SAVING_MARK")) {
        const int file = open(mark, O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
        if (write(file, step.data(), step.size()) < 0) std::abort();
        close(file);
    }
    raise(SIGKILL);
}

/// Starts the clock for a kill at a moment, when one is asked for.
[[gnu::constructor]] void StartTheClock() {
    constexpr std::string_view AtAMoment = "at a moment";
    const char* seconds = std::getenv("KILL_WHILE_SAVING_AFTER");
    if (KillStep() != AtAMoment || seconds == nullptr) return;
    std::thread([delay = std::chrono::duration<double>(std::stod(seconds)), AtAMoment] {
        std::this_thread::sleep_for(delay);
        Reached(AtAMoment);
    }).detach();
}

/// The function of that name that the program would call were this library not loaded.
template <typename Function>
Function* Next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

FILE* Open(const char* name, const char* path, const char* mode) {
    FILE* file = Next<FILE*(const char*, const char*)>(name)(path, mode);
    // The settings themselves count too, should they ever be written in place.
    const bool isSettings = EndsWith(path, DraftEnding) || EndsWith(path, SettingsEnding);
    if (file != nullptr && isSettings && mode[0] != 'r' && !hasRenamed) {
        draftDescriptor = fileno(file);
        Reached("opened");
    }
    return file;
}

}  // namespace

extern "C" {

FILE* fopen(const char* path, const char* mode) {
    return Open("fopen", path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
    return Open("fopen64", path, mode);
}

std::size_t fwrite(const void* data, std::size_t size, std::size_t count, FILE* file) {
    static auto* const next = Next<std::size_t(const void*, std::size_t, std::size_t, FILE*)>("fwrite");
    if (draftDescriptor >= 0 && fileno(file) == draftDescriptor && KillStep() == "half written") {
        next(data, 1, size * count / 2, file);
        std::fflush(file);
        Reached("half written");
    }
    return next(data, size, count, file);
}

int fsync(int descriptor) {
    static auto* const next = Next<int(int)>("fsync");
    if (hasRenamed) Reached("flushing folder");
    if (descriptor == draftDescriptor && !hasRenamed) Reached("written");
    return next(descriptor);
}

int link(const char* from, const char* to) {
    static auto* const next = Next<int(const char*, const char*)>("link");
    if (std::getenv("KILL_WHILE_SAVING_WITHOUT_LINKS") == nullptr) return next(from, to);
    errno = EPERM;
    return -1;
}

int rename(const char* from, const char* to) {
    static auto* const next = Next<int(const char*, const char*)>("rename");
    if (draftDescriptor < 0 || !EndsWith(from, DraftEnding)) return next(from, to);
    Reached("renaming");
    const int result = next(from, to);
    hasRenamed = true;
    draftDescriptor = -1;
    Reached("renamed");
    return result;
}

}  // extern "C"
