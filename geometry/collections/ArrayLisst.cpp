/*
 * Issues and takes back item numbers without searching. Free numbers lie on a stack, used ones in
 * a dense list, and `ItemNoLoc` gives each used number's position there.
 */
#include "geometry/collections/ArrayLisst.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "platform/Failure.h"

namespace blockwright {

ArrayLisst::ArrayLisst(std::int64_t MaxNoOfItems)
    : ItemVal("A pool's dense list", MaxNoOfItems),
      IsExisting("A pool", MaxNoOfItems),
      FreeItemVal("A pool's free stack", MaxNoOfItems),
      NoOfFreeItems(MaxNoOfItems),
      ItemNoLoc("A pool", MaxNoOfItems) {
    // The highest number ends up on top of the stack and is issued first.
    std::iota(FreeItemVal.begin(), FreeItemVal.end(), std::int64_t{0});
}

std::int64_t ArrayLisst::AddNewItem() {
    if (NoOfFreeItems == 0)
        throw Failure("A pool has run out of its " + std::to_string(Capacity()) + " item numbers");
    const std::int64_t itemNo = FreeItemVal[--NoOfFreeItems];
    ItemVal[NoOfItems] = itemNo;
    ItemNoLoc[itemNo] = NoOfItems++;
    IsExisting[itemNo] = true;
    mostItemsSoFar_ = std::max(mostItemsSoFar_, NoOfItems);
    return itemNo;
}

void ArrayLisst::DeleteItem(std::int64_t ItemNo) {
    if (!IsExisting[ItemNo]) return;
    FreeItemVal[NoOfFreeItems++] = ItemNo;
    // The last number fills the gap. Deleting 8 from 9, 8, 7 puts 7 at position 1; deleting the
    // last one just writes it onto itself.
    const std::int64_t last = ItemVal[--NoOfItems];
    const std::int64_t hole = ItemNoLoc[ItemNo];
    ItemVal[hole] = last;
    ItemNoLoc[last] = hole;
    IsExisting[ItemNo] = false;
}

void ArrayLisst::Clear() {
    // Numbers below this start were never issued. With capacity 10 and at most 3 in use, only 7 to
    // 9 need resetting.
    for (std::int64_t itemNo = Capacity() - mostItemsSoFar_; itemNo < Capacity(); ++itemNo) {
        FreeItemVal[itemNo] = itemNo;
        IsExisting[itemNo] = false;
    }
    NoOfItems = mostItemsSoFar_ = 0;
    NoOfFreeItems = Capacity();
}

void ArrayLisst::RequireInUse(std::int64_t itemNo, const char* kind) const {
    if (!IsExisting[itemNo])
        throw Failure(std::string("There is no ") + kind + " numbered " + std::to_string(itemNo));
}

}  // namespace blockwright
