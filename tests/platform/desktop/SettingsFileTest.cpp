/*
 * Checks what becomes of settings on a real disk, in a scratch folder: when they are written, what
 * is read back, and how damaged, unreadable or unwritable files are treated. A test opens a
 * `SettingsFile`, changes values and calls `SaveIfDue`, which goes by a clock that the test moves
 * by hand. What is still unsaved is written when the object goes out of scope, so inner blocks and
 * temporaries stand for a player who quits. The file, the log and a second opening then show the
 * result, and `FaultyDisk` makes chosen operations fail.
 */
#include "platform/desktop/storage/SettingsFile.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/desktop/storage/DiskFiles.h"
#include "platform/desktop/storage/SettingsText.h"
#include "platform/services/SeededRandom.h"
#include "tests/platform/desktop/FaultyDisk.h"
#include "tests/support/FakeServices.h"
#include "tests/support/ScratchFolder.h"

namespace blockwright {
namespace {

using enum FaultyDisk::Operation;

class SettingsOnDisk : public testing::Test {
protected:
    SettingsFile Open(const std::string& name = "settings") { return {Folder / name, Disk, Time, Log}; }
    SettingsFile OpenOnFaultyDisk() { return {Folder / "settings", Faulty, Time, Log}; }

    /// Starts on the settings file, changes values for a minute and quits. Gives the values it started with.
    SettingValues PlayAMinuteOn(SettingsDisk& disk) {
        SettingsFile settings(Folder / "settings", disk, Time, Log);
        const SettingValues started = settings.Values;
        settings.SetInt("Credits", 6);
        settings.SaveIfDue();
        // With a change and a call each second, a file that has to be left alone gets many chances
        // to be overwritten, and one more at the return.
        for (int second = 1; second <= 60; ++second) {
            Time.Now += 1;
            settings.SetFloat("Volume", static_cast<float>(second) / 60);
            settings.SaveIfDue();
        }
        return started;
    }

    /// Whether the only line in the log names the settings file and says why.
    bool LogNamesTheFileAnd(const std::string& why) const {
        const std::string path = (Folder / "settings").string();
        return Log.Lines.size() == 1 && Log.Lines[0].find(path) != std::string::npos &&
               Log.Lines[0].find(why) != std::string::npos;
    }

    // Goes past `SettingsFile`, since opening one could itself rewrite the file or add to the log.
    SettingValues Saved() const { return ParseSettings(Folder.Read("settings")).Values; }

    /// Opens a file of these contents, expects it to be treated as damaged, and returns what was kept.
    SettingValues Salvage(const std::string& contents) {
        Log.Lines.clear();
        Folder.Write("settings", contents);
        // This temporary notices the damage, keeps the copy and saves the sound values, all before
        // the next line looks at the folder.
        const SettingValues kept = Open().Values;
        // `EXPECT_EQ` would print the contents on a failure, which can be hundreds of thousands of
        // bytes.
        EXPECT_TRUE(Folder.Read("settings.damaged") == contents);
        EXPECT_EQ(Open().Values, kept);
        EXPECT_EQ(Log.Lines.size(), 1u) << "The first start says so, and leaves a sound file for the second";
        return kept;
    }

    ScratchFolder Folder;
    SettingsDisk Disk;
    FaultyDisk Faulty;
    FakeClock Time;
    FakeLog Log;
};

TEST_F(SettingsOnDisk, ValuesComeBackExactlyAndWithTheirTypes) {
    {
        SettingsFile settings = Open("new/folder/settings");
        settings.SetInt("Lowest", INT32_MIN);
        settings.SetFloat("Third", 1.0f / 3);
        // Must not come back as the integer 1: the values are compared with their types.
        settings.SetFloat("Whole", 1);
    }
    EXPECT_EQ(Open("new/folder/settings").Values,
              (SettingValues{{"Lowest", INT32_MIN}, {"Third", 1.0f / 3}, {"Whole", 1.0f}}));
    EXPECT_TRUE(Log.Lines.empty());
}

TEST_F(SettingsOnDisk, AnIntegerIsSavedInItsFrameByReplacingTheFile) {
    Folder.Write("settings", "Credits int 2\nend\n");
    // A second name for the same file. Replacing gives `settings` a new file and leaves this name
    // with the old one; writing in place would change both.
    std::filesystem::create_hard_link(Folder / "settings", Folder / "old");

    SettingsFile settings = Open();
    settings.SetInt("Credits", 1);
    settings.SetFloat("Volume", 0.5f);
    // The clock has not moved: the integer makes the save due at once, and the float goes along.
    settings.SaveIfDue();
    EXPECT_EQ(Saved(), (SettingValues{{"Credits", 1}, {"Volume", 0.5f}}));
    EXPECT_EQ(Folder.Read("old"), "Credits int 2\nend\n") << "Writing in place could be cut short";
}

TEST_F(SettingsOnDisk, ADraggedSliderIsSavedNowAndThenAndOnceItRests) {
    SettingsFile settings = Open();
    int noOfWrites = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Time.Now += 1.0 / 60;
        // Rises to 1 in the first 120 frames, two seconds, and rests for the other three.
        settings.SetFloat("Volume", static_cast<float>(std::min(frame, 120)) / 120);
        settings.SaveIfDue();
        if (std::filesystem::exists(Folder / "settings")) {
            // Out of the way, so that the next write shows by the file being there again.
            std::filesystem::rename(Folder / "settings", Folder / "latest");
            ++noOfWrites;
        }
    }
    EXPECT_EQ(noOfWrites, 4);
    EXPECT_EQ(Open("latest").GetFloat("Volume"), 1);
}

TEST_F(SettingsOnDisk, AnUnreadableLineCostsOnlyItself) {
    // The ways a line can fail: no value, something after the number, a fraction for an integer,
    // one more than the largest 32-bit integer, not a finite number, beyond a float's range, an
    // unknown type, and bytes that are no text.
    for (const std::string line : {"B int", "B int 1x", "B int 1 2", "B int 0.5", "B int 2147483648",
                                   "B float nan", "B float 1e99", "B text 1", "\xff\xfe"}) {
        EXPECT_EQ(Salvage("A int 1\n" + line + "\nC float 2\nend\n"), (SettingValues{{"A", 1}, {"C", 2.0f}}))
            << line;
    }
}

TEST_F(SettingsOnDisk, AFileCutShortAnywhereGivesNoShortenedNumber) {
    const std::string whole = "A int 123\nB int 456\nend\n";
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SettingValues expected;
        // A's line takes 10 characters with its line break, so B begins at 10. At length 9 the
        // text ends in `123`, which could be the start of a longer number, so only the break makes
        // it count. Even at 23, with just the last break gone, the file is treated as damaged.
        if (length >= whole.find('B')) expected["A"] = 123;
        if (length >= whole.find("end")) expected["B"] = 456;
        EXPECT_EQ(Salvage(whole.substr(0, length)), expected) << length;
    }
}

TEST_F(SettingsOnDisk, RandomBytesGiveNoValues) {
    SeededRandom random(Seed{5});
    for (const int length : {1, 100, 10'000, 200'000}) {
        std::string bytes(length, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random.IntBelow(0, 256));
        EXPECT_TRUE(Salvage(bytes).empty());
    }
}

TEST_F(SettingsOnDisk, OfAnOversizedFileTheBeginningIsKeptAndNewValuesLast) {
    std::string contents = "Credits int 7\n";
    for (int key = 0; key < 50'000; ++key) contents += "Junk" + std::to_string(key) + " int 0\n";
    EXPECT_EQ(Salvage(contents + "end\n").at("Credits"), MemorySettings::Value{7});

    // Had the salvage left a file still over the limit, a value added now could be cut off at the
    // next start.
    Open().SetInt("Volume", 3);
    EXPECT_EQ(Open().GetInt("Volume"), 3);
}

TEST_F(SettingsOnDisk, AnUnwritableFolderIsReportedOnceAndPlayGoesOn) {
    // Permissions would not stop a test that runs as root; a file in the folder's place does.
    Folder.Write("folder", "");
    SettingsFile settings = Open("folder/settings");
    for (int credits = 1; credits <= 3; ++credits) {
        settings.SetInt("Credits", credits);
        settings.SaveIfDue();
        EXPECT_EQ(settings.GetInt("Credits"), credits);
    }
    EXPECT_EQ(Log.Lines.size(), 1u);
}

TEST_F(SettingsOnDisk, AFileThatCannotBeReadIsLeftAsItIsAndPlayGoesOnWithTheDefaults) {
    const std::string progress = "GameCredits int 7\nHighestLevel int 41\nend\n";
    const struct {
        const char* Name;
        FaultyDisk::Operation Failing;
    } cases[] = {
        {"whether it is there cannot be told", TellExistence},
        {"it cannot be opened or read to its end", Read},
    };
    for (const auto& [name, failing] : cases) {
        SCOPED_TRACE(name);
        Log.Lines.clear();
        Folder.Write("settings", progress);
        // Replacing and copying still work, so a save would succeed and wipe the progress. The
        // file survives only because none is made.
        Faulty.Failing = {failing};
        EXPECT_TRUE(PlayAMinuteOn(Faulty).empty());
        EXPECT_TRUE(Folder.Read("settings") == progress);
        EXPECT_FALSE(std::filesystem::exists(Folder / "settings.damaged"));
        EXPECT_TRUE(LogNamesTheFileAnd(FaultyDisk::Reason)) << testing::PrintToString(Log.Lines);
    }
}

TEST_F(SettingsOnDisk, AFolderInTheFilesPlaceIsLeftAsItIs) {
    std::filesystem::create_directory(Folder / "settings");
    Folder.Write("settings/kept", "7");
    EXPECT_TRUE(PlayAMinuteOn(Disk).empty());
    EXPECT_EQ(Folder.Read("settings/kept"), "7");
    EXPECT_FALSE(std::filesystem::exists(Folder / "settings.damaged"));
    // The reason is asked of the standard library, as its wording differs between systems.
    EXPECT_TRUE(LogNamesTheFileAnd(std::make_error_code(std::errc::is_a_directory).message()))
        << testing::PrintToString(Log.Lines);
}

TEST_F(SettingsOnDisk, ALinkThatLeadsNowhereIsLeftAsItIs) {
    // As when the settings are on a drive that is not there now.
    const std::filesystem::path drive = Folder / "drive/settings";
    std::filesystem::create_symlink(drive, Folder / "settings");
    EXPECT_TRUE(PlayAMinuteOn(Disk).empty());
    // `symlink_status` looks at the link itself. A file renamed over the link would have left a
    // regular file here.
    ASSERT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(Folder / "settings")));
    EXPECT_EQ(std::filesystem::read_symlink(Folder / "settings"), drive);
    EXPECT_TRUE(LogNamesTheFileAnd(std::make_error_code(std::errc::no_such_file_or_directory).message()))
        << testing::PrintToString(Log.Lines);
}

TEST_F(SettingsOnDisk, ADamagedFileOfWhichNoCopyCanBeMadeStaysUntilItIsSavedAnew) {
    const std::string damaged = "Credits int 7\nA line that means nothing\n";
    const SettingValues kept = {{"Credits", 7}};
    Folder.Write("settings", damaged);
    Faulty.Failing = {KeepCopy, Replace};
    // The temporary also quits in this statement, yet the failed save makes only one line in the
    // log.
    EXPECT_EQ(OpenOnFaultyDisk().Values, kept);
    EXPECT_TRUE(Folder.Read("settings") == damaged);
    EXPECT_FALSE(std::filesystem::exists(Folder / "settings.damaged"));
    ASSERT_EQ(Log.Lines.size(), 2u) << "One for the damage, one for the failed save";
    EXPECT_NE(Log.Lines[0].find((Folder / "settings").string()), std::string::npos) << Log.Lines[0];

    // The missing copy does not hold up the save: the kept values now replace the damaged file.
    Faulty.Failing = {KeepCopy};
    EXPECT_EQ(OpenOnFaultyDisk().Values, kept);
    const ParsedSettings saved = ParseSettings(Folder.Read("settings"));
    EXPECT_EQ(saved.Values, kept);
    EXPECT_FALSE(saved.Damaged);
}

TEST_F(SettingsOnDisk, AFailedSaveIsTriedAgainAfterAWhileAndWhenThePlayerQuits) {
    for (const bool quits : {false, true}) {
        SCOPED_TRACE(quits ? "when the player quits" : "after a while");
        Log.Lines.clear();
        Folder.Write("settings", "Credits int 7\nend\n");
        Faulty.Failing = {Replace};
        {
            SettingsFile settings = OpenOnFaultyDisk();
            settings.SetInt("Credits", 6);
            settings.SaveIfDue();
            Faulty.Failing.clear();
            if (!quits) {
                // No value has changed since the failure, so it is the delay that makes a save
                // due. In the other case the clock stands still, and the end of the block has to
                // save.
                Time.Now += SettingsFile::RetryDelay;
                settings.SaveIfDue();
                EXPECT_EQ(Saved(), (SettingValues{{"Credits", 6}}));
            }
        }
        EXPECT_EQ(Saved(), (SettingValues{{"Credits", 6}}));
        EXPECT_EQ(Log.Lines.size(), 1u);
    }
}

TEST_F(SettingsOnDisk, OnAFullDiskASaveIsTriedOnlyNowAndThenAndReportedOnce) {
    constexpr int FramesPerSecond = 60;
    constexpr int NoOfFrames = 12 * FramesPerSecond;
    // The last frame is 719, at 11.98 seconds. With a delay of 4, say, tries would fall at 0, 4
    // and 8, and 1 + int(11.98 / 4) gives these 3; using 12 seconds would count one too many.
    constexpr double LastMoment = static_cast<double>(NoOfFrames - 1) / FramesPerSecond;
    constexpr int NoOfTries = 1 + static_cast<int>(LastMoment / SettingsFile::RetryDelay);
    // An integer is otherwise saved in its frame; after a failure it has to wait for the delay
    // like the rest.
    const struct {
        const char* Name;
        std::function<void(SettingsFile&, int frame)> ChangeInFrame;
    } cases[] = {
        {"while nothing changes", [](SettingsFile&, int) {}},
        {"while a slider moves",
         [](SettingsFile& settings, int frame) { settings.SetFloat("Volume", frame); }},
        {"while an integer changes",
         [](SettingsFile& settings, int frame) { settings.SetInt("Level", frame); }},
    };
    Faulty.Failing = {Replace};
    for (const auto& [name, changeInFrame] : cases) {
        SCOPED_TRACE(name);
        Log.Lines.clear();
        Faulty.NoOfReplaceTries = 0;
        SettingsFile settings = OpenOnFaultyDisk();
        settings.SetInt("Credits", 6);
        for (int frame = 0; frame < NoOfFrames; ++frame) {
            Time.Now = static_cast<double>(frame) / FramesPerSecond;
            changeInFrame(settings, frame);
            settings.SaveIfDue();
        }
        // Counted while `settings` still lives, as its end brings one more try.
        EXPECT_EQ(Faulty.NoOfReplaceTries, NoOfTries);
        EXPECT_EQ(Log.Lines.size(), 1u);
    }
}

TEST(DiskFiles, WritesLinesOrFails) {
    const ScratchFolder folder;
    DiskFiles files;
    files.WriteLines(folder / "dump", {"one", "", "two"});
    EXPECT_EQ(folder.Read("dump"), "one\n\ntwo\n");
    // `dump` is a file by now, so nothing can be put below it.
    EXPECT_THROW(files.WriteLines(folder / "dump/below", {"one"}), Failure);
}

}  // namespace
}  // namespace blockwright
