#pragma once

namespace blockwright {

/// Real time.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since some fixed moment; never less than at the previous call.
    virtual double Seconds() = 0;
};

}  // namespace blockwright
