#pragma once

#include <filesystem>
#include <string_view>

#include "platform/services/TextFileWriter.h"

namespace blockwright {

/// Creates or replaces a file, and any folders above it. Whenever the program or the machine stops, the file
/// has all of its old contents or all of the new. What cannot be written is a `Failure` that says why.
void ReplaceFile(const std::filesystem::path& path, std::string_view contents);

/// Writes text files into the working directory.
class DiskFiles : public TextFileWriter {
public:
    void WriteLines(const std::string& name, const std::vector<std::string>& lines) override;
};

}  // namespace blockwright
