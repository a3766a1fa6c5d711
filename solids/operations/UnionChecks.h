#pragma once

#include "platform/values/Bounds.h"
#include "solids/Obj3dCls.h"

// What the union checks of its operands and of its result, so that it refuses what it would join wrong
// rather than return it as a success.

namespace blockwright {

/// What bounds the volume of a union that a solid takes part in. Without faces, all is zero.
struct OperandMeasures {
    double Volume = 0;
    double Area = 0;
    Bounds Box;  ///< Around its corners.
};

/// The measures of a solid to be joined. A `Failure` says why the union could not join it right: a
/// coordinate that is not finite, a face whose triangles leave its plane, or a surface wound inward.
OperandMeasures MeasureOperand(const Obj3dCls& solid);

/// A `Failure` unless the sides of all faces cancel, as those of a closed solid do.
void RequireClosed(const Obj3dCls& result);

/// A `Failure` when the result holds more than both operands together, or less than the union of any two
/// solids with their volumes and boxes: less than the larger one, and less than both together where the
/// boxes share no room. The margin is the kernel's own: a face moved by as much as lies in one plane.
void RequireVolumeOfAUnion(const OperandMeasures& first, const OperandMeasures& second,
                           const Obj3dCls& result);

}  // namespace blockwright
