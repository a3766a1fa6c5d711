#pragma once

#include <set>
#include <string>

#include "platform/Failure.h"
#include "platform/desktop/storage/SettingsDisk.h"

namespace blockwright {

/// The real disk, where the test makes chosen operations fail as a full or broken disk would, for the root
/// user too.
class FaultyDisk : public SettingsDisk {
public:
    enum class Operation { TellExistence, Read, Replace, KeepCopy };

    /// What a failure gives as its reason.
    static constexpr const char* Reason = "Input/output error (of the test's disk)";

    /// The operations that fail, until the test takes them out.
    std::set<Operation> Failing;
    /// Saves asked for, whether or not they could be done.
    int NoOfReplaceTries = 0;

    bool Exists(const std::filesystem::path& path) override {
        FailIfAsked(Operation::TellExistence, path);
        return SettingsDisk::Exists(path);
    }

    std::string Read(const std::filesystem::path& path, std::size_t limit) override {
        FailIfAsked(Operation::Read, path);
        return SettingsDisk::Read(path, limit);
    }

    void Replace(const std::filesystem::path& path, std::string_view contents) override {
        ++NoOfReplaceTries;
        FailIfAsked(Operation::Replace, path);
        SettingsDisk::Replace(path, contents);
    }

    void KeepCopy(const std::filesystem::path& path, const std::filesystem::path& copy) override {
        FailIfAsked(Operation::KeepCopy, path);
        SettingsDisk::KeepCopy(path, copy);
    }

private:
    void FailIfAsked(Operation operation, const std::filesystem::path& path) const {
        if (Failing.contains(operation)) throw Failure(path.string() + ": " + Reason);
    }
};

}  // namespace blockwright
