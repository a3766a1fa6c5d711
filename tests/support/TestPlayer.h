#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/views/Sides.h"
#include "game/block/Join.h"
#include "game/edges/ProjectEdgesOnThisPlane.h"
#include "models/ModelTable.h"
#include "tests/support/Expectations.h"
#include "tests/support/Measures.h"
#include "tests/support/Player.h"
#include "tests/support/RayCheck.h"

namespace blockwright {

/// A scripted player for tests: when it goes, it expects that no callback of its game was abandoned.
class TestPlayer : public Player {
public:
    using Player::Player;
    ~TestPlayer() { EXPECT_EQ(Guard.NoOfAbandoned(), 0) << testing::PrintToString(Log.Lines); }

    /// Starts a game whose first model is the union of these blocks.
    void StartWithModel(const std::vector<BlockCorners>& blocks) {
        Press("Start");
        SetModel(JoinBlocks(blocks));
    }

    /// Wins the level the short way: its model is swapped for a new block.
    void WinLevel() {
        SetModel(BuildBlockSolid(StartCorners));
        BuildBlock({});
    }

    void ContinueWhenOffered() {
        Wait(4);
        Press("Continue");
    }

    /// How the drawings differ from those of the solid, side by side: empty when they show it.
    std::string WrongDrawings(const Obj3dCls& solid) const {
        const std::vector<ProjectEdgesOnThisPlane*> views =
            Objects.ActiveComponents<ProjectEdgesOnThisPlane>();
        std::string wrong;
        for (std::size_t side = 0; side < DrawnSides.size(); ++side) {
            const std::string stretch = FirstWrongStretch(*views.at(side), solid, DrawnSides[side].Outward);
            if (!stretch.empty()) wrong += std::string(DrawnSides[side].Name) + ": " + stretch + '\n';
        }
        return wrong;
    }

    /// The entry of the group that the drawings show, told by their lines alone, as a player reads them.
    ModelId ModelInTheDrawings(int group) const {
        std::vector<ModelId> shown = ModelIds(group);
        std::erase_if(shown, [&](ModelId id) { return !WrongDrawings(*BuildModel(id)).empty(); });
        if (shown.size() != 1) throw Failure("The drawings show " + std::to_string(shown.size()) + " models");
        return shown.front();
    }

    /// The number of scene objects, less the model's faces.
    std::int64_t NoOfObjectsBesideModel() const {
        return static_cast<std::int64_t>(Objects.NoOfObjects()) -
               (World.ModelO3d ? World.ModelO3d->NoOfMeshAdded : 0);
    }

    /// The sounds played so far whose path begins so.
    std::vector<FakeAudio::Sound> Heard(const std::string& path) const {
        std::vector<FakeAudio::Sound> sounds = Audio.Sounds;
        std::erase_if(sounds, [&](const auto& sound) { return !sound.Path.starts_with(path); });
        return sounds;
    }
};

}  // namespace blockwright
