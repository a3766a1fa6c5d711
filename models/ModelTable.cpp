/*
 * Turns the text entries of the model table into solids. The entries are gathered once into a map
 * ordered by group and number, which serves both the lists of ids and the lookup. A face is parsed
 * only when its model is built, so listing ids reads no geometry.
 */
#include "models/ModelTable.h"

#include <array>
#include <map>
#include <sstream>

#include "models/table/ModelEntry.h"
#include "platform/Failure.h"

namespace blockwright {
namespace {

const std::map<ModelId, std::string_view>& FacesById() {
    static const auto table = [] {
        std::map<ModelId, std::string_view> faces;
        for (const auto entries : {HandMadeModels(), GeneratedModels()}) {
            // An id that is already present keeps its first entry, so a hand-made model wins over
            // a generated one. The map holds views, so the entries' text must outlive it.
            for (const ModelEntry& entry : entries) faces.emplace(entry.Id, entry.Faces);
        }
        return faces;
    }();
    return table;
}

/// The numbers of a text like "0,1,2 3,4,5", three at a time.
template <typename Number>
std::vector<std::array<Number, 3>> ReadTriples(const std::string& text) {
    std::istringstream in{text};
    std::vector<std::array<Number, 3>> triples;
    std::array<Number, 3> next{};
    // Reading ends at the first triple that cannot be read in full, and that triple is dropped
    // without an error.
    for (char comma = 0; in >> next[0] >> comma >> next[1] >> comma >> next[2];) triples.push_back(next);
    return triples;
}

MeshPtr ReadFace(const std::string& vertexText, const std::string& triangleText) {
    std::vector<Vec3> vertices;
    for (const auto [x, y, z] : ReadTriples<float>(vertexText)) vertices.push_back({x, y, z});
    std::vector<std::int32_t> indices;
    for (const auto [a, b, c] : ReadTriples<std::int32_t>(triangleText))
        indices.insert(indices.end(), {a, b, c});
    return MakeMesh(std::move(vertices), std::move(indices));
}

}  // namespace

std::vector<ModelId> ModelIds() {
    std::vector<ModelId> ids;
    for (const auto& [id, faces] : FacesById()) ids.push_back(id);
    return ids;
}

std::vector<ModelId> ModelIds(int group) {
    std::vector<ModelId> ids = ModelIds();
    // Erasing keeps the order, so the last id left has the group's highest number.
    std::erase_if(ids, [group](ModelId id) { return id.Group != group; });
    return ids;
}

std::shared_ptr<Obj3dCls> BuildModel(ModelId id) {
    const auto entry = FacesById().find(id);
    if (entry == FacesById().end()) throw Failure("There is no model " + ToString(id));

    auto solid = std::make_shared<Obj3dCls>();
    std::istringstream faces{std::string{entry->second}};
    std::string vertices;
    std::string triangles;
    // For "0,0,0 1,0,0 0,1,0T0,1,2;" the first read takes the three vertices up to the T and the
    // second the triangle up to the semicolon.
    while (std::getline(faces, vertices, 'T') && std::getline(faces, triangles, ';')) {
        solid->InsertMesh(ReadFace(vertices, triangles));
    }
    // Runs after the last face is in, so that the outlines are defined from the whole solid.
    solid->DefineEdges();
    return solid;
}

}  // namespace blockwright
