#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace blockwright {

using Words = std::vector<std::string>;

/// A program that a test has started. It does not outlive the test, even one that crashes.
class ChildProcess {
public:
    /// Runs `command` with only the `NAME=value` pairs of `environment`. Both its output streams go to the
    /// file `output`, in whose folder it runs.
    ChildProcess(const Words& command, const Words& environment, const std::filesystem::path& output);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Waits for the program to end. None when it does not, or when a signal has ended it.
    std::optional<int> ExitStatus();

private:
    bool HasEnded();

    pid_t id_;
    std::optional<int> waitStatus_;
};

}  // namespace blockwright
