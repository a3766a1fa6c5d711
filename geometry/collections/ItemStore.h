#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/values/CheckedArray.h"

namespace blockwright {

/// The objects that go with a pool's item numbers. A number that never had an object is a `Failure`.
///
/// Pools count down from their highest number, so the store fills from that end and pays only for the
/// places it reaches: a large, nearly empty one is cheap to make and to copy. Its objects never move.
template <typename T>
class ItemStore {
public:
    /// `name` is a string literal.
    ItemStore(const char* name, std::int64_t length) : name_(name), length_(length) {
        items_.reserve(CheckedLength(name, length));
    }
    ItemStore(const ItemStore& other) : ItemStore(other.name_, other.length_) {
        items_.assign(other.items_.begin(), other.items_.end());
    }
    ItemStore(ItemStore&&) noexcept = default;
    ItemStore& operator=(const ItemStore& other) { return *this = ItemStore(other); }
    ItemStore& operator=(ItemStore&&) noexcept = default;

    std::int64_t Length() const { return length_; }

    T& operator[](std::int64_t itemNo) { return items_[Checked(itemNo)]; }
    const T& operator[](std::int64_t itemNo) const { return items_[Checked(itemNo)]; }

    /// Stores the object of a number that the pool has just issued. No number issued may be skipped.
    void Put(std::int64_t itemNo, T item) {
        if (itemNo >= 0 && Place(itemNo) == items_.size()) {
            items_.push_back(std::move(item));
        } else {
            (*this)[itemNo] = std::move(item);
        }
    }

private:
    /// Where a number's object is. In unsigned arithmetic, which wraps where signed would overflow, a number
    /// outside the pool, negative or too large, comes out at or past the end of `items_`.
    std::size_t Place(std::int64_t itemNo) const {
        return static_cast<std::size_t>(length_ - 1) - static_cast<std::size_t>(itemNo);
    }

    std::size_t Checked(std::int64_t itemNo) const {
        if (Place(itemNo) >= items_.size()) FailOnIndex(name_, itemNo, length_);
        return Place(itemNo);
    }

    const char* name_;
    std::int64_t length_;
    std::vector<T> items_;
};

}  // namespace blockwright
