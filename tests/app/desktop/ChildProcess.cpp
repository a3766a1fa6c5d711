/*
 * Starts a program by fork and exec with its output in a file, and ends it when its owner goes. A
 * child's status can be collected only once, so it is stored at that moment and later questions
 * are answered from the stored value.
 */
#include "tests/app/desktop/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/Failure.h"
#include "tests/app/desktop/Patience.h"

namespace blockwright {
namespace {

// The pointers lead into the given words, which must outlive the result and stay unchanged. The
// closing null marks the end of the list for execvpe.
std::vector<char*> NullTerminated(Words& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

[[noreturn]] void Become(Words command, Words environment, const std::filesystem::path& output) {
    constexpr int NotFoundStatus = 127;
    // Set before the exec, which keeps it: the program is sent SIGTERM when its parent dies.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    // Comes after the file is opened, as a relative output path would otherwise be looked up from
    // the new folder.
    std::filesystem::current_path(output.parent_path());
    execvpe(command.front().c_str(), NullTerminated(command).data(), NullTerminated(environment).data());
    // Reached only when the exec fails. Unlike exit, it does not run the exit handlers or flush
    // the stream buffers copied from the parent.
    _exit(NotFoundStatus);
}

}  // namespace

ChildProcess::ChildProcess(const Words& command, const Words& environment,
                           const std::filesystem::path& output)
    : id_(fork()) {
    if (id_ < 0) throw Failure("Cannot start " + command.front());
    if (id_ == 0) Become(command, environment, output);
}

ChildProcess::~ChildProcess() {
    // SIGTERM gives the program a chance to end by itself; SIGKILL follows only if it is still
    // running after the wait.
    for (const int signal : {SIGTERM, SIGKILL}) {
        if (HasEnded()) return;
        kill(id_, signal);
        ExitStatus();
    }
}

std::optional<int> ChildProcess::ExitStatus() {
    if (!Eventually([this] { return HasEnded(); }) || !WIFEXITED(*waitStatus_)) return std::nullopt;
    return WEXITSTATUS(*waitStatus_);
}

bool ChildProcess::HasEnded() {
    // Without a stored status this asks without blocking; waitpid returns 0 while the child still
    // runs.
    if (int status = 0; !waitStatus_ && waitpid(id_, &status, WNOHANG) == id_) waitStatus_ = status;
    return waitStatus_.has_value();
}

}  // namespace blockwright
