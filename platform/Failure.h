#pragma once

#include <stdexcept>

namespace blockwright {

/// Abandons the running operation: a capacity ran out, an index is outside its array or an object is missing.
/// The engine catches it where it called the script, logs the message and goes on.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace blockwright
