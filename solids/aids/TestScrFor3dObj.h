#pragma once

#include <memory>
#include <optional>

#include "platform/scene/SceneScript.h"
#include "platform/values/Colour.h"
#include "solids/Obj3dCls.h"

namespace blockwright {

/// A scene script in which a developer can try things out on solids. The game does not use it.
class TestScrFor3dObj : public SceneScript {
public:
    void OnStart() override {
        O3dMF.emplace();
        xinc = 0.01f;
    }

    std::unique_ptr<Obj3dCls> Obj1;
    std::unique_ptr<Obj3dCls> Obj2;
    std::unique_ptr<Obj3dCls> Obj3;
    std::optional<Obj3dMiscFunctions> O3dMF;  ///< Made at start.
    float xvar = 0;
    float xinc = 0;
    MeshPtr MeshVar;
    Ref<SceneObject> GoVar;
    Colour c1 = Colour::Hex(0xFFFF00);
    Colour c2 = Colour::Hex(0xFF0000);
    int LineLength = 20;
    MiscFunctions MF;

private:
    /// The cube of side 2 at the origin.
    std::unique_ptr<Obj3dCls> CreateSimple3dObj() const { return MF.CreateSimple3dObj2({}, 2, 2, 2); }
};

}  // namespace blockwright
