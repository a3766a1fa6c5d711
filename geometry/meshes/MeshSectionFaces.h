#pragma once

#include "platform/values/CheckedArray.h"
#include "platform/values/Vec3.h"

namespace blockwright {

/// A cross-section to sweep along a path: for each face of the result, a row of vertices in the plane z = 0.
class MeshSectionFaces {
public:
    MeshSectionFaces(int NoOfFace, int MaxVertPerFace)
        : NoOfFaces(NoOfFace),
          FaceNoOfVert("A cross-section", NoOfFace),
          FaceVertices("A cross-section", NoOfFace,
                       CheckedArray<Vec3>("A face of a cross-section", MaxVertPerFace)) {}

    /// Appends a vertex to a face. A missing or full face is a `Failure` and changes nothing.
    void AddV(int FaceNo, Vec3 Vert) {
        FaceVertices[FaceNo][FaceNoOfVert[FaceNo]] = Vert;
        ++FaceNoOfVert[FaceNo];
    }

    int NoOfFaces;
    CheckedArray<int> FaceNoOfVert;                 ///< By face: how many of its vertices are in use.
    CheckedArray<CheckedArray<Vec3>> FaceVertices;  ///< By face and vertex.
};

}  // namespace blockwright
