/*
 * Keeps points sorted by chaining their item numbers, so a stored point stays in its slot when a
 * nearer one arrives.
 */
#include "solids/aids/EdgeLineForO3d.h"

namespace blockwright {

void EdgeLineForO3d::Reset() {
    SubPts = {"An edge's points", MaxNoOfSubPts};
    SubPtsArrangement = SimpleLinkedArrayLisst(MaxNoOfSubPts);
}

std::int64_t EdgeLineForO3d::InsertPoint(Vec3 PtV) {
    SimpleLinkedArrayLisst& chain = SubPtsArrangement;
    std::int64_t farther = chain.NoOfItems > 0 ? chain.FirstEntry : NoItem;
    // Ties walk on, so points at equal distances keep their order of arrival.
    while (farther != NoItem && Distance(MSPt, SubPts[farther]) <= Distance(MSPt, PtV)) {
        farther = chain.Child[farther];
    }
    const std::int64_t itemNo = farther != NoItem ? chain.InsertBefore(farther) : chain.AddNewItem();
    SubPts[itemNo] = PtV;
    return itemNo;
}

}  // namespace blockwright
