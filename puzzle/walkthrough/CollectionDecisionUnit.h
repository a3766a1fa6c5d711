#pragma once

#include "geometry/collections/ItemStore.h"
#include "geometry/collections/SimpleLinkedArrayLisst.h"
#include "platform/Failure.h"
#include "puzzle/walkthrough/DecisionUnit.h"

namespace blockwright {

/// The walkthrough: decisions, numbered and chained in the order in which a player takes them.
class CollectionDecisionUnit : public SimpleLinkedArrayLisst {
public:
    explicit CollectionDecisionUnit(std::int64_t MaxNoOfItems)
        : SimpleLinkedArrayLisst(MaxNoOfItems), DU("The store of decisions", MaxNoOfItems) {}

    /// Takes a decision out of its place and puts it right after another. A `Failure` changes nothing.
    void MoveAfter(std::int64_t decisionNo, std::int64_t previous) {
        RequireInUse(decisionNo, "decision");
        RequireInUse(previous, "decision");
        if (decisionNo == previous) throw Failure("A decision cannot follow itself");
        Unlink(decisionNo);
        LinkAfter(decisionNo, previous);
    }

    ItemStore<DecisionUnit> DU;  ///< By decision number.
};

}  // namespace blockwright
