#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/world/SettingKeys.h"
#include "platform/desktop/storage/SettingsText.h"
#include "platform/services/SeededRandom.h"
#include "tests/app/desktop/Patience.h"
#include "tests/app/desktop/ProgramHome.h"

namespace blockwright {
namespace {

/// The steps of a saving at which a kill can stop it, in their order. From `FirstStepAfterCommit` on, the new
/// file has taken the place of the old one.
const std::string KillSteps[] = {"opened",   "half written", "written",
                                 "renaming", "renamed",      "flushing folder"};
constexpr std::size_t FirstStepAfterCommit = 4;
constexpr std::size_t NoOfWaysToDie = std::size(KillSteps) + 1;  ///< And a kill at any moment.

/// Every key, none at its default.
const SettingValues Given = {{GameCreditsKey, 7},
                             {HighestLevelKey, 41},
                             {LastMusicKey, 2},
                             {MusicVolumeKey, 0.25f},
                             {SoundSwitchKey, 0}};

/// The values after the program has started the next track of music, as it does a second after it starts.
SettingValues AfterNextTrack(SettingValues values) {
    constexpr std::int32_t NoOfTracks = 3;
    std::int32_t& track = std::get<std::int32_t>(values[LastMusicKey]);
    track = track % NoOfTracks + 1;
    return values;
}

/// The built program, with no window and no sound, in a home folder of its own.
class SettingsUnderFaults : public ProgramHome {
protected:
    /// Where the program puts a damaged settings file before it saves a sound one.
    inline static const std::string SetAsidePath = SettingsPath + std::string(".damaged");

    ChildProcess StartUnseen(Words environment = {}) const {
        environment.insert(
            environment.end(),
            {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=none",
             // The graphics driver leaks at exit, and the killer is loaded before the sanitizer.
             "ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0"});
        return Start({}, environment);
    }

    /// Starts the program, kills it at a step of its first saving or at a moment of its first second and a
    /// half, and expects that it had got so far.
    void StartAndKill(const std::string& step, double seconds = 0, bool withoutLinks = false) {
        std::filesystem::remove(Home / "mark");
        Words environment = {"LD_PRELOAD=" KILL_WHILE_SAVING, "KILL_WHILE_SAVING=" + step,
                             "KILL_WHILE_SAVING_AFTER=" + std::to_string(seconds),
                             "KILL_WHILE_SAVING_MARK=" + (Home / "mark").string()};
        if (withoutLinks) environment.push_back("KILL_WHILE_SAVING_WITHOUT_LINKS=1");
        ChildProcess program = StartUnseen(environment);
        ASSERT_EQ(program.ExitStatus(), std::nullopt);
        ASSERT_EQ(Home.Read("mark"), step) << Home.Read("output");
    }

    ParsedSettings Stored() const { return ParseSettings(Home.Read(SettingsPath)); }
};

/// Each run starts on what the kill before it left. The rounds of kills take turns: on a sound file, on a
/// damaged one, which the program first sets aside and saves anew, and on a damaged one on a disk where a
/// file cannot have a second name. A long run: SETTINGS_KILLS=200.
TEST_F(SettingsUnderFaults, AKillWhileSavingLeavesTheOldValuesOrTheNew) {
    const char* const killsAsked = std::getenv("SETTINGS_KILLS");
    constexpr std::size_t NoOfKindsOfRound = 3;
    const std::size_t kills =
        killsAsked != nullptr ? std::stoul(killsAsked) : NoOfKindsOfRound * NoOfWaysToDie;
    SeededRandom random(Seed{3});
    Store(FormatSettings(Given));

    SettingValues committed = Given;
    for (std::size_t kill = 0; kill < kills; ++kill) {
        const std::size_t way = kill % NoOfWaysToDie;
        const bool atAStep = way < std::size(KillSteps);
        const std::size_t kind = kill / NoOfWaysToDie % NoOfKindsOfRound;
        const bool damaged = kind > 0;
        const bool withoutLinks = kind == 2;
        SCOPED_TRACE(testing::Message() << "kill " << kill << (atAStep ? ", " + KillSteps[way] : "")
                                        << (damaged ? ", on a damaged file" : "")
                                        << (withoutLinks ? " that can have no second name" : ""));
        const std::string before = Home.Read(SettingsPath) + (damaged ? "A line that means nothing\n" : "");
        Store(before);
        if (atAStep) {
            ASSERT_NO_FATAL_FAILURE(StartAndKill(KillSteps[way], 0, withoutLinks));
        } else {
            ASSERT_NO_FATAL_FAILURE(StartAndKill("at a moment", random.FloatBetween(0, 1.5f), withoutLinks));
        }

        const ParsedSettings stored = Stored();
        // The first saving mends the damaged file, or else stores the next track's number.
        const SettingValues saved = damaged ? committed : AfterNextTrack(committed);
        if (atAStep) {
            const bool isCommitted = way >= FirstStepAfterCommit;
            EXPECT_EQ(stored.Values, isCommitted ? saved : committed);
            EXPECT_EQ(stored.Damaged, damaged && !isCommitted) << Home.Read(SettingsPath);
            if (damaged) {
                EXPECT_TRUE(Home.Read(SetAsidePath) == before) << "Not set aside";
            }
        } else {
            const SettingValues later = AfterNextTrack(committed);
            EXPECT_TRUE(stored.Values == committed || stored.Values == later);
            EXPECT_TRUE(damaged || !stored.Damaged);
        }
        committed = stored.Values;
    }

    const ChildProcess program = StartUnseen();
    EXPECT_TRUE(Eventually([&] { return Stored().Values == AfterNextTrack(committed); }));
}

TEST_F(SettingsUnderFaults, ItStartsOnADamagedFileAndKeepsEveryWholeLine) {
    const std::string given = FormatSettings(Given);
    std::string randomBytes(4096, '\0');
    SeededRandom random(Seed{8});
    for (char& byte : randomBytes) byte = static_cast<char>(random.IntBelow(0, 256));
    std::string oversized = given.substr(0, given.rfind("end"));
    while (oversized.size() < 4'000'000) oversized += "Junk int " + std::to_string(oversized.size()) + '\n';

    const SettingValues defaults = {{GameCreditsKey, 2},
                                    {HighestLevelKey, 0},
                                    {LastMusicKey, 3},
                                    {MusicVolumeKey, 0.4f},
                                    {SoundSwitchKey, 1}};
    // The highest level is 41: cut after its 4, the line is no longer whole.
    const std::string cutAfter = "HighestLevel int 4";
    SettingValues firstLineOnly = defaults;
    firstLineOnly[GameCreditsKey] = Given.at(GameCreditsKey);
    const struct {
        const char* Name;
        std::string Contents;
        SettingValues Kept;
    } files[] = {
        {"empty", "", defaults},
        {"cut in a number", given.substr(0, given.find(cutAfter) + cutAfter.size()), firstLineOnly},
        {"cut before its last line", given.substr(0, given.rfind("end")), Given},
        {"random bytes", randomBytes, defaults},
        {"oversized", oversized, Given},
    };
    for (const auto& [name, contents, kept] : files) {
        SCOPED_TRACE(name);
        std::filesystem::remove(Home / SetAsidePath);
        Store(contents);
        const ChildProcess program = StartUnseen();

        SettingValues values;
        ASSERT_TRUE(Eventually([&] {
            values = Stored().Values;
            return values.contains(LastMusicKey) && values.at(LastMusicKey) != kept.at(LastMusicKey);
        })) << "It did not start";
        std::erase_if(values, [&](const auto& entry) { return !kept.contains(entry.first); });
        EXPECT_EQ(values, AfterNextTrack(kept));
        EXPECT_TRUE(Home.Read(SetAsidePath) == contents) << "It was not set aside";
        EXPECT_TRUE(Home.Read("output").find("The settings file is damaged") != std::string::npos);
    }
}

}  // namespace
}  // namespace blockwright
