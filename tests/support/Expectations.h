/*
 * Compares two vectors by the distance between them and prints both on failure.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/values/Vec3.h"
#include "tests/support/Printing.h"

namespace blockwright {

/// For `EXPECT_TRUE(Near(actual, {1, 2, 3}))`.
inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    // A distance that is not a number fails this comparison.
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not near " << expected;
}

}  // namespace blockwright
