#pragma once

#include <memory>

namespace blockwright {

template <auto Release>
struct ReleaseWith {
    void operator()(auto* resource) const { Release(resource); }
};

/// Owns something that a C library made, and gives it back with `Release`.
template <typename T, auto Release>
using Owned = std::unique_ptr<T, ReleaseWith<Release>>;

}  // namespace blockwright
