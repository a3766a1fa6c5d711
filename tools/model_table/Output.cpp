#include "tools/model_table/Output.h"

#include <fstream>
#include <sstream>

#include "platform/Failure.h"

namespace blockwright::model_table {
namespace {

/// A source file whose one function returns an array of entries.
struct Source {
    std::string Path;
    std::string Header;
    std::string EntryType;
    std::string Function;
};

double InCells(std::int64_t coordinate) {
    return static_cast<double>(coordinate) / Cell;
}

std::string FaceText(const FaceMesh& face) {
    std::ostringstream text;
    for (const Point p : face.Vertices)
        text << InCells(p[0]) << ',' << InCells(p[1]) << ',' << InCells(p[2]) << ' ';
    text << 'T';
    for (const auto [a, b, c] : face.Triangles) text << ' ' << a << ',' << b << ',' << c;
    return text.str() + ';';
}

std::string EntryText(ModelId id, const std::string& literal) {
    return "    {{" + std::to_string(id.Group) + ", " + std::to_string(id.Number) + "}, " + literal + "},\n";
}

void Write(const Source& source, const std::string& entries, const std::filesystem::path& root) {
    std::ofstream file{root / source.Path, std::ios::binary};
    file << "// Generated: do not edit. To make it again, run `build/tools/model_table .` in the root "
            "folder.\n\n"
         << "#include \"" << source.Header << "\"\n\n"
         << "namespace blockwright {\nnamespace {\n\n"
         << "// clang-format off\n"
         << "constexpr " << source.EntryType << " Entries[] = {\n"
         << entries << "};\n"
         << "// clang-format on\n\n"
         << "}  // namespace\n\n"
         << "std::span<const " << source.EntryType << "> " << source.Function
         << "() {\n    return Entries;\n}\n\n"
         << "}  // namespace blockwright\n";
    if (!file.flush()) throw Failure("Cannot write " + (root / source.Path).string());
}

}  // namespace

void WriteSources(const std::map<ModelId, Model>& models, const std::filesystem::path& root) {
    std::string table;
    std::string solutions;
    for (const auto& [id, model] : models) {
        std::string faces;
        for (const FaceMesh& face : model.Faces) faces += "\n        " + FaceText(face);
        table += EntryText(id, "R\"(" + faces + ")\"");
        solutions += EntryText(id, '"' + ToString(model.Blocks) + '"');
    }
    Write({"models/table/GeneratedModels.cpp", "models/table/ModelEntry.h", "ModelEntry", "GeneratedModels"},
          table, root);
    Write({"tests/support/GeneratedSolutions.cpp", "tests/support/Solutions.h", "SolutionEntry",
           "GeneratedSolutions"},
          solutions, root);
}

}  // namespace blockwright::model_table
