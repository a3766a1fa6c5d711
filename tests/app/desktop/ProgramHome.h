#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/desktop/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace blockwright {

/// Runs the built program in a home folder of its own, where the test can lay out and read its settings.
class ProgramHome : public testing::Test {
protected:
    /// Where in the home folder the program keeps its settings.
    static constexpr const char* SettingsPath = "data/blockwright/settings.txt";

    /// The program with these arguments, and only these `NAME=value` pairs besides its home folders.
    ChildProcess Start(Words arguments, Words environment = {}) const {
        arguments.insert(arguments.begin(), BLOCKWRIGHT_PROGRAM);
        environment.push_back("HOME=" + (Home / "").string());
        environment.push_back("XDG_DATA_HOME=" + (Home / "data").string());
        return {arguments, environment, Home / "output"};
    }

    /// Makes `contents` the settings file, as if the program had stored them.
    void Store(const std::string& contents) const {
        std::filesystem::create_directories((Home / SettingsPath).parent_path());
        Home.Write(SettingsPath, contents);
    }

    ScratchFolder Home;
};

}  // namespace blockwright
