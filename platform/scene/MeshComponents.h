#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Material.h"
#include "platform/scene/SceneObject.h"
#include "platform/values/RenderMesh.h"

namespace blockwright {

/// Holds the mesh that its object shows.
struct MeshFilter : Component {
    MeshPtr Mesh;
};

/// Has the mesh of its object's filter drawn, each triangle from the side that it faces.
struct MeshRenderer : Component {
    MaterialPtr Look;
};

/// Records the shape that its object takes up.
struct MeshCollider : Component {
    MeshPtr Mesh;
};

/// Has an object show a mesh and take up its shape.
inline void AddMeshComponents(SceneObject& object, const MeshPtr& mesh, const MaterialPtr& look) {
    object.Add<MeshFilter>().Mesh = mesh;
    object.Add<MeshRenderer>().Look = look;
    object.Add<MeshCollider>().Mesh = mesh;
}

}  // namespace blockwright
