#include "menu/SettingsFiles.h"
#include "shell/Globals.h"
#include "shell/SaveFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

const std::vector<int> defaultKeys = {57, 22, 0, 71, 3, 72, 37, 2, 57, 22, 0, 71, 3, 72, 37, 2};

std::string keyBytes(const std::vector<int>& keys) {
    std::string bytes;
    for (int key : keys) bytes += test::int32Bytes(key);
    return bytes;
}

namespace fs = std::filesystem;

std::string couldNotSave(const std::string& file, const std::string& reason) {
    return "quenmoor: could not save " + file + ": " + reason + "\n";
}

std::vector<int> loadedKeys() {
    std::vector<int> keys;
    for (const auto& table : {controlSettings.defaultControls, controlSettings.controls})
        for (int action = 0; action < Action::Count; ++action)
            for (int slot = 0; slot < Slot::Count; ++slot) keys.push_back(table[action][slot]);
    return keys;
}

// Each test starts from the built-in settings in a fresh folder and leaves the globals as it found them.
class SettingsFiles : public ::testing::Test {
protected:
    test::TempDir dir;
    void SetUp() override {
        controlSettings = ControlSettings();
        volume = 10;
    }
    void TearDown() override {
        controlSettings = ControlSettings();
        volume = 10;
    }
};

TEST_F(SettingsFiles, DefaultsAreWrittenAsSixteenIntegersAndTheVolume) {
    saveControls();
    saveVolume();
    EXPECT_EQ(test::readFile("Saves/Controls.dat"), keyBytes(defaultKeys));
    EXPECT_EQ(test::readFile("Saves/Volume.dat"), test::int32Bytes(10));
}

TEST_F(SettingsFiles, ARebindingLandsInTheLiveTableAndTheVolumeAsFourBytes) {
    controlSettings.controls[Action::Jump][Slot::Primary] = 73;  // Up
    volume = 35;
    saveControls();
    saveVolume();
    const std::string bytes = test::readFile("Saves/Controls.dat");
    ASSERT_EQ(bytes.size(), 64u);
    EXPECT_EQ(bytes.substr(0, 32), keyBytes(std::vector<int>(defaultKeys.begin(), defaultKeys.begin() + 8)));
    EXPECT_EQ(bytes.substr(32, 4), test::int32Bytes(73));
    EXPECT_EQ(test::readFile("Saves/Volume.dat"), std::string("\x23\0\0\0", 4));
}

TEST_F(SettingsFiles, LoadingFillsOnlyTheBytesPresent) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<int> expected;
    };
    std::vector<int> allNines(16, 9);
    std::vector<int> shortResult = allNines;
    std::copy(defaultKeys.begin() + 9, defaultKeys.end(), shortResult.begin() + 9);  // 36 bytes: 9 keys
    const Case cases[] = {
        {"empty", "", defaultKeys},
        {"short", keyBytes(allNines).substr(0, 36), shortResult},
        {"long", keyBytes(allNines) + "trailing bytes are ignored", allNines},
        {"whole", keyBytes(allNines), allNines},
    };
    for (const Case& c : cases) {
        controlSettings = ControlSettings();
        test::writeFile("Saves/Controls.dat", c.bytes);
        loadControls();
        EXPECT_EQ(loadedKeys(), c.expected) << c.name;
    }
}

TEST_F(SettingsFiles, MissingFilesAndFolderLeaveTheDefaults) {
    loadControls();
    loadVolume();
    EXPECT_EQ(loadedKeys(), defaultKeys);
    EXPECT_EQ(volume, 10);
    std::filesystem::remove_all("Saves");
    loadVolume();
    EXPECT_EQ(volume, 10);
}

TEST_F(SettingsFiles, AReadOnlyFileIsNotRead) {
    if (!test::runsUnprivileged()) return;
    test::writeFile("Saves/Volume.dat", test::int32Bytes(50));
    std::filesystem::permissions("Saves/Volume.dat", std::filesystem::perms::owner_read);
    loadVolume();
    EXPECT_EQ(volume, 10);
}

TEST_F(SettingsFiles, ALoadedVolumeIsClampedIntoRange) {
    const std::pair<int, int> cases[] = {{35, 35}, {0, 0}, {100, 100}, {101, 100}, {2000000000, 100}, {-5, 0}};
    for (const auto& [stored, expected] : cases) {
        test::writeFile("Saves/Volume.dat", test::int32Bytes(stored));
        loadVolume();
        EXPECT_EQ(volume, expected) << stored;
    }
}

TEST_F(SettingsFiles, SavingCreatesAMissingSavesFolder) {
    std::filesystem::remove_all("Saves");
    volume = 42;
    saveVolume();
    EXPECT_EQ(test::readFile("Saves/Volume.dat"), test::int32Bytes(42));
}

TEST_F(SettingsFiles, AnInterruptedSaveKeepsTheOldFileWhole) {
    test::writeFile("Saves/Volume.dat", test::int32Bytes(77));
    // A temporary file left by an earlier crash is simply replaced.
    test::writeFile("Saves/Volume.dat.tmp", "torn");
    volume = 20;
    saveVolume();
    EXPECT_EQ(test::readFile("Saves/Volume.dat"), test::int32Bytes(20));
    EXPECT_FALSE(std::filesystem::exists("Saves/Volume.dat.tmp"));

    // A save that cannot write its temporary file leaves the previous file as it was.
    std::filesystem::create_directory("Saves/Volume.dat.tmp");
    volume = 90;
    saveVolume();
    EXPECT_EQ(test::readFile("Saves/Volume.dat"), test::int32Bytes(20));
}

TEST_F(SettingsFiles, ASuccessfulSaveSaysNothingAndLeavesNoTemporaryFile) {
    testing::internal::CaptureStderr();
    saveControls();
    saveVolume();  // a new file
    volume = 60;
    saveVolume();  // over an old one
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(test::readFile("Saves/Volume.dat"), test::int32Bytes(60));
    EXPECT_EQ(test::readFile("Saves/Controls.dat"), keyBytes(defaultKeys));
    EXPECT_FALSE(fs::exists("Saves/Volume.dat.tmp"));
    EXPECT_FALSE(fs::exists("Saves/Controls.dat.tmp"));
}

// Root may write any file; a file without its owner's write bit is kept for root and everyone else.
TEST_F(SettingsFiles, AReadOnlyFileIsKeptAndTheFailureReported) {
    struct Case {
        const char* file;
        std::function<void()> save;
        fs::perms mode;
    };
    const Case cases[] = {
        {"Saves/Volume.dat", saveVolume, fs::perms::owner_read},
        {"Saves/Controls.dat", saveControls, fs::perms::owner_read | fs::perms::group_all | fs::perms::others_all},
        {"Saves/Level1.dat",
         [] {
             const int stars = 3;
             writeSaveFile("Saves/Level1.dat", &stars, sizeof stars);
         },
         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read},
    };
    volume = 55;
    controlSettings.controls[Action::Jump][Slot::Primary] = 73;
    for (const Case& c : cases) {
        test::writeFile(c.file, "kept by the player");
        fs::permissions(c.file, c.mode);
        testing::internal::CaptureStderr();
        c.save();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), couldNotSave(c.file, "Permission denied")) << c.file;
        EXPECT_EQ(test::readFile(c.file), "kept by the player") << c.file;
        EXPECT_EQ(fs::status(c.file).permissions(), c.mode) << c.file;
        EXPECT_FALSE(fs::exists(std::string(c.file) + ".tmp")) << c.file;
    }
}

// Each case starts from Saves/ holding an old Volume.dat of 20, then blocks one step of the save.
TEST_F(SettingsFiles, AFailedSaveNamesTheFileAndTheReasonAndKeepsWhatWasThere) {
    struct Case {
        const char* name;
        std::function<void()> block;
        const char* reason;
        std::function<bool()> untouched;
    };
    const Case cases[] = {
        {"a folder where the temporary file goes", [] { fs::create_directories("Saves/Volume.dat.tmp/inside"); },
         "Is a directory", [] { return test::readFile("Saves/Volume.dat") == test::int32Bytes(20); }},
        {"a folder where the file goes",
         [] {
             fs::remove("Saves/Volume.dat");
             fs::create_directories("Saves/Volume.dat/inside");
         },
         "Is a directory", [] { return fs::is_directory("Saves/Volume.dat/inside"); }},
        {"a plain file where the Saves folder goes",
         [] {
             fs::remove_all("Saves");
             test::writeFile("Saves", "not a folder");
         },
         "Not a directory", [] { return test::readFile("Saves") == "not a folder"; }},
    };
    volume = 90;
    for (const Case& c : cases) {
        fs::remove_all("Saves");
        fs::create_directory("Saves");
        test::writeFile("Saves/Volume.dat", test::int32Bytes(20));
        c.block();
        testing::internal::CaptureStderr();
        saveVolume();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), couldNotSave("Saves/Volume.dat", c.reason)) << c.name;
        EXPECT_TRUE(c.untouched()) << c.name;
        EXPECT_FALSE(fs::is_regular_file("Saves/Volume.dat.tmp")) << c.name;
    }
}

}  // namespace
