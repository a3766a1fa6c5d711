#pragma once

#include "solids/Obj3dCls.h"

namespace blockwright {

/// A developer's aid that writes a solid out as the statements that would build it again.
class NoteWriter {
public:
    /// Writes "TestFile<seconds since the start>.txt". A file that cannot be written is a `Failure`.
    static void Main(const Obj3dCls& O3d);
    /// Has no effect.
    static void OpenStream() {}
};

}  // namespace blockwright
