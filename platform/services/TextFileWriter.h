#pragma once

#include <string>
#include <vector>

namespace blockwright {

/// Writes text files for developers.
class TextFileWriter {
public:
    virtual ~TextFileWriter() = default;

    /// Creates or replaces the file of that relative name with UTF-8 `lines`. A file that cannot be opened,
    /// written or closed is a `Failure`.
    virtual void WriteLines(const std::string& name, const std::vector<std::string>& lines) = 0;
};

}  // namespace blockwright
