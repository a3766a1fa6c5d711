#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace blockwright {

/// Throws the `Failure` of an index outside the array called `name`.
[[noreturn]] void FailOnIndex(const char* name, std::int64_t index, std::int64_t length);

/// The most places that an array can have: the largest 32-bit count. A longer one is refused outright and not
/// tried, for its allocation could end the program and not just the operation. One near the limit may still
/// run out of memory.
inline constexpr std::int64_t MaxArrayLength = std::numeric_limits<std::int32_t>::max();

/// `length` as a vector's size. A negative one, or one beyond `MaxArrayLength`, is a `Failure` before
/// anything is allocated.
std::size_t CheckedLength(const char* name, std::int64_t length);

/// `items[index]`; an index outside the vector called `name` is a `Failure`.
template <typename T>
const T& CheckedAt(const char* name, const std::vector<T>& items, std::int64_t index) {
    if (index < 0 || index >= std::ssize(items)) FailOnIndex(name, index, std::ssize(items));
    return items[index];
}

/// An array of fixed length with signed indices. An index outside it is a `Failure` that names the array.
template <typename T>
class CheckedArray {
public:
    CheckedArray() = default;
    /// `name` is a string literal.
    CheckedArray(const char* name, std::int64_t length) : name_(name), items_(CheckedLength(name, length)) {}
    CheckedArray(const char* name, std::int64_t length, const T& fill)
        : name_(name), items_(CheckedLength(name, length), fill) {}

    std::int64_t Length() const { return static_cast<std::int64_t>(items_.size()); }

    decltype(auto) operator[](std::int64_t index) { return items_[Checked(index)]; }
    decltype(auto) operator[](std::int64_t index) const { return items_[Checked(index)]; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::size_t Checked(std::int64_t index) const {
        const auto position = static_cast<std::size_t>(index);
        if (position >= items_.size()) FailOnIndex(name_, index, Length());
        return position;
    }

    const char* name_ = "an array not yet made";
    std::vector<T> items_;
};

}  // namespace blockwright
