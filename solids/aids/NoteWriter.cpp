/*
 * Turns a solid into source text: each face becomes statements that fill a vertex array and a
 * triangle array and insert a mesh made from them. All lines are gathered before the file is
 * written, so a face without a mesh fails before there is any output.
 */
#include "solids/aids/NoteWriter.h"

#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace blockwright {
namespace {

/// The parts in a row, floats to seven digits and with a decimal point whatever the user's language.
template <typename... Parts>
std::string Text(const Parts&... parts) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(7);
    (text << ... << parts);
    return text.str();
}

// The statements assign `VertVar`, `TrivVar` and `MeshV` and call `RetO3d` without declaring them,
// so the code that receives the text must do so.
void AddStatements(const RenderMesh& mesh, std::vector<std::string>& lines) {
    lines.push_back(Text("VertVar = new Vec3[", mesh.Vertices.size(), "];"));
    for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) {
        const auto [x, y, z] = mesh.Vertices[i];
        // The point (0.5, 0, 2) comes out as `new Vec3(0.5f, 0f, 2f)`.
        lines.push_back(Text("VertVar[", i, "] = new Vec3(", x, "f, ", y, "f, ", z, "f);"));
    }
    lines.push_back(Text("TrivVar = new int[", mesh.Triangles.size(), "]; "));
    for (std::size_t i = 0; i < mesh.Triangles.size(); ++i) {
        lines.push_back(Text("TrivVar[", i, "] = ", mesh.Triangles[i], ";"));
    }
    lines.insert(lines.end(), {
                                  "MeshV = new RenderMesh();",
                                  "MeshV.vertices = VertVar;",
                                  "MeshV.triangles = TrivVar;",
                                  "MeshV.RecalculateNormals();",
                                  "MeshV.RecalculateTangents();",
                                  "MeshV.RecalculateBounds();",
                                  "RetO3d.InsertMesh(MeshV);",
                              });
}

}  // namespace

void NoteWriter::Main(const Obj3dCls& O3d) {
    std::vector<std::string> lines{"{"};
    for (std::int64_t face = 0; face < O3d.NoOfMeshAdded; ++face) AddStatements(O3d.Mesh(face), lines);
    lines.emplace_back("}");

    const Engine& engine = Engine::Current();
    // The time is formatted by `Text` too, so 12.5 gives "TestFile12.5.txt"; two calls at the same
    // time get the same name.
    engine.Host.Files.WriteLines(Text("TestFile", engine.Time(), ".txt"), lines);
}

}  // namespace blockwright
