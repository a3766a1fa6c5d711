#pragma once

#include <cstdint>

#include "geometry/collections/UniqueLongArrayLisst.h"
#include "platform/Engine.h"

namespace blockwright {

/// The numbers from 0 to `count` - 1, to be drawn at random, each once.
class DrawList {
public:
    explicit DrawList(std::int64_t count) : left_(count) { left_.FillThisList(); }

    bool IsEmpty() const { return left_.Alist.NoOfItems == 0; }

    int Draw() {
        const std::int64_t number =
            left_.GetItemByLoc(Engine::Current().Host.Random.IntBelow(0, left_.Alist.NoOfItems));
        left_.DeleteItemByVal(number);
        return static_cast<int>(number);
    }

private:
    UniqueLongArrayLisst left_;
};

}  // namespace blockwright
