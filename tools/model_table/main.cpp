// Composes the model table: `model_table ROOT` replaces the generated sources under the project's root
// folder. The result depends on the seeds and the block's rules alone. It takes a few minutes, on one core.

#include <iostream>

#include "models/table/ModelEntry.h"
#include "platform/Failure.h"
#include "platform/services/SeededRandom.h"
#include "tools/model_table/Growth.h"
#include "tools/model_table/Output.h"
#include "tools/model_table/Placement.h"
#include "tools/model_table/QuadOrders.h"
#include "tools/model_table/Selection.h"
#include "tools/model_table/Shortlist.h"

namespace blockwright::model_table {
namespace {

// Growth draws from a seed of its own, so a change of the selection seed leaves the grown shapes
// and the shortlist as they are.
constexpr Seed GrowthSeed{1};
constexpr Seed SelectionSeed{2};  // Not every seed meets every figure.

std::map<ModelId, Shape> HandMadeShapes() {
    std::map<ModelId, Shape> shapes;
    for (const ModelEntry& entry : HandMadeModels()) {
        shapes.emplace(entry.Id, ShapeOf(PlanesOfEach(BlocksOf(SolutionOf(entry.Id)))).value());
    }
    return shapes;
}

// The same pose applies to the skin and to the blocks, so the blocks still build the surface that
// is shown. The catalogue is looked up by the posed block and must hold it in that pose.
Model Finish(const Slot& slot, const Choice& choice, const Pose& pose, const BlockCatalogue& catalogue,
             QuadOrders& quadOrders) {
    Model model;
    for (const Face& face : pose(choice.Skin()).Faces) {
        FaceMesh& mesh = model.Faces.emplace_back(Triangulate(face));
        // Only meshes of four vertices draw from quadOrders, which carries over from model to
        // model, so the order of slots and faces can affect what each receives.
        if (mesh.Vertices.size() == 4) mesh = Relisted(mesh, quadOrders.Next(slot.NoOfEntries()));
    }
    for (const Convex& block : NeededBlocks(*choice.Of)) model.Blocks.push_back(catalogue.at(pose(block)));
    return model;
}

std::map<ModelId, Model> ComposeModels() {
    const BlockCatalogue catalogue = CatalogueBlocks();
    std::clog << catalogue.size() << " blocks\n";
    std::vector<Shape> shapes = GrowShapes(catalogue, GrowthSeed);
    std::clog << shapes.size() << " shapes\n";
    const std::vector<Shape> shortlist = Shortlist(std::move(shapes));
    std::clog << shortlist.size() << " on the shortlist\n";

    SeededRandom random{SelectionSeed};
    const std::vector<Slot> slots = OpenSlots();
    const std::map<ModelId, Shape> handMade = HandMadeShapes();
    const std::vector<Choice> choices = Select(slots, shortlist, handMade, random);

    Placer placer{random};
    for (const auto& [id, shape] : handMade) placer.Reserve(shape.Skin);
    // A new block as it comes would be no puzzle.
    placer.Reserve(Unite({PlanesOf(StartCorners)}).value());
    QuadOrders quadOrders;
    std::map<ModelId, Model> models;
    // choices[i] belongs to slots[i], so the two lists must keep the same order and length.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Model model = Finish(slots[i], choices[i], placer.Place(*choices[i].Of), catalogue, quadOrders);
        models.emplace(slots[i].Id, model);
        // A twin gets a copy of the finished model, with the same pose and the same vertex orders,
        // rather than a second draw.
        if (slots[i].Twin) models.emplace(*slots[i].Twin, model);
    }
    return models;
}

}  // namespace
}  // namespace blockwright::model_table

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: model_table ROOT\n";
        return 2;
    }
    try {
        // The models are composed in full before WriteSources is entered, so a Failure while
        // composing leaves the sources as they were.
        blockwright::model_table::WriteSources(blockwright::model_table::ComposeModels(), argv[1]);
    } catch (const blockwright::Failure& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
