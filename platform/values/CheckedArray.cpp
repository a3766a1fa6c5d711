/*
 * Holds the failure messages and the length check that the array templates call.
 */
#include "platform/values/CheckedArray.h"

#include <string>

#include "platform/Failure.h"

namespace blockwright {

void FailOnIndex(const char* name, std::int64_t index, std::int64_t length) {
    throw Failure(std::string(name) + " has " + std::to_string(length) + " places and none numbered " +
                  std::to_string(index));
}

std::size_t CheckedLength(const char* name, std::int64_t length) {
    // Tested while still signed, for the cast would turn -1 into a huge size.
    if (length < 0 || length > MaxArrayLength)
        throw Failure(std::string(name) + " cannot have " + std::to_string(length) + " places");
    return static_cast<std::size_t>(length);
}

}  // namespace blockwright
