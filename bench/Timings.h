#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace blockwright {

/// The durations of single operations. It is the slow ones that a player notices, and a mean would hide them.
class Timings {
public:
    template <typename Operation>
    void Measure(Operation&& operation) {
        const auto start = std::chrono::steady_clock::now();
        operation();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        milliseconds_.push_back(taken.count());
    }

    /// Adds the median and the 99th percentile to the benchmark's row.
    void Report(benchmark::State& state) {
        std::ranges::sort(milliseconds_);
        state.counters["median_ms"] = milliseconds_[milliseconds_.size() / 2];
        state.counters["p99_ms"] = milliseconds_[milliseconds_.size() * 99 / 100];
    }

private:
    std::vector<double> milliseconds_;
};

}  // namespace blockwright
