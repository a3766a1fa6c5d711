#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "game/block/Join.h"
#include "tests/support/Expectations.h"
#include "tests/support/Measures.h"
#include "tests/support/Player.h"

namespace blockwright {

/// A scripted player for tests: when it goes, it expects that no callback of its game was abandoned.
class TestPlayer : public Player {
public:
    std::int64_t ExpectedAbandoned = 0;

    using Player::Player;
    ~TestPlayer() {
        EXPECT_EQ(Guard.NoOfAbandoned(), ExpectedAbandoned) << testing::PrintToString(Log.Lines);
    }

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
