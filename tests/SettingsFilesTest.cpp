#include "menu/SettingsFiles.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

const std::vector<int> defaultKeys = {57, 22, 0, 71, 3, 72, 37, 2, 57, 22, 0, 71, 3, 72, 37, 2};

std::string keyBytes(const std::vector<int>& keys) {
    std::string bytes;
    for (int key : keys) bytes += test::int32Bytes(key);
    return bytes;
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
    if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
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

}  // namespace
