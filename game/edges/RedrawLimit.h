#pragma once

#include "platform/Failure.h"

namespace blockwright {

/// An edge view has run out of lines, crossing points or front faces. What it has drawn so far stays.
class RedrawLimit : public Failure {
public:
    using Failure::Failure;
};

}  // namespace blockwright
