/*
 * Checks what saving and loading the settings does to the files under Saves/, to the shared
 * globals and to stderr. Most tests set `controlSettings` or `volume`, save, and compare the file
 * byte for byte, or plant a file, load it and compare the globals. The paths are relative, so a
 * test works on whatever stands in its own folder, and the fixture resets the globals before each
 * one. Messages are compared whole, so an extra line or a changed word fails a test, and silence
 * is checked the same way.
 */
#include "menu/SettingsFiles.h"
#include "shell/Globals.h"
#include "shell/SaveFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <functional>

namespace {

// Sixteen key codes in file order: eight of `defaultControls`, then eight of `controls`. The
// halves are equal because a fresh ControlSettings has the same keys in both tables, so index 8 is
// the first live key.
const std::vector<int> defaultKeys = {57, 22, 0, 71, 3, 72, 37, 2, 57, 22, 0, 71, 3, 72, 37, 2};

// Four bytes a key, so the sixteen keys of a whole file make 64 bytes.
std::string keyBytes(const std::vector<int>& keys) {
    std::string bytes;
    for (int key : keys) bytes += test::int32Bytes(key);
    return bytes;
}

namespace fs = std::filesystem;

// The complete line expected on stderr, newline included. The reason is either the system's own
// error text or one worded by the game.
std::string couldNotSave(const std::string& file, const std::string& reason) {
    return "quenmoor: could not save " + file + ": " + reason + "\n";
}

// Flattens both tables in the order the file stores them, defaults first, then by action and slot,
// so the result can be compared directly with `defaultKeys`.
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
    // A member is built before SetUp runs, so the restorer is in place before the globals are
    // reset. The folder, declared after it, is destroyed first.
    test::GlobalsRestorer globals;
    test::TempDir dir;
    // The value 10 is also what the tests of missing or unusable files expect to find afterwards.
    void SetUp() override {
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
    // Only the live table is changed, so the saved file has to show the two tables differing.
    controlSettings.controls[Action::Jump][Slot::Primary] = 73;  // Up
    volume = 35;
    saveControls();
    saveVolume();
    const std::string bytes = test::readFile("Saves/Controls.dat");
    ASSERT_EQ(bytes.size(), 64u);
    // Bytes 0 to 31 are the eight default keys, which a rebinding must not touch.
    EXPECT_EQ(bytes.substr(0, 32), keyBytes(std::vector<int>(defaultKeys.begin(), defaultKeys.begin() + 8)));
    // The live table starts at byte 32, after 8 keys of 4 bytes, and Jump's primary key is its
    // first entry.
    EXPECT_EQ(bytes.substr(32, 4), test::int32Bytes(73));
    // 0x23 is 35, low byte first. The length is given because a string built from the literal
    // alone would stop at its first zero byte.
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
    // 36 bytes hold 9 keys, so entries 0 to 8 become 9 and entries 9 to 15 keep their defaults.
    // The cut falls one key into the live table.
    std::copy(defaultKeys.begin() + 9, defaultKeys.end(), shortResult.begin() + 9);  // 36 bytes: 9 keys
    const Case cases[] = {
        {"empty", "", defaultKeys},
        {"short", keyBytes(allNines).substr(0, 36), shortResult},
        {"long", keyBytes(allNines) + "trailing bytes are ignored", allNines},
        {"whole", keyBytes(allNines), allNines},
    };
    for (const Case& c : cases) {
        // A load keeps whatever the file does not cover, so without this reset keys from the case
        // before could show through.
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
    // The first loads found no file. Now its folder is gone too, which must be just as harmless.
    std::filesystem::remove_all("Saves");
    loadVolume();
    EXPECT_EQ(volume, 10);
}

// A read-only medium, or files the player may read but not write, still show what was saved.
TEST_F(SettingsFiles, AReadOnlyFileIsRead) {
    test::writeFile("Saves/Volume.dat", test::int32Bytes(50));
    fs::permissions("Saves/Volume.dat", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // A user who is neither the owner nor in the group needs the execute bit on the folder to
    // reach a file inside it by path.
    fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    EXPECT_EQ(test::asUnprivilegedUser([] {
                  loadVolume();
                  return int(volume);
              }),
              50);
}

// Whatever stands in a save file's place is named and passed over at once; a FIFO would
// otherwise hold the start-up forever.
TEST_F(SettingsFiles, AnythingButAFileInItsPlaceIsNamedAndLeavesTheDefaults) {
    struct Case {
        const char* name;
        std::function<void()> plant;
        const char* said;
    };
    const Case cases[] = {
        {"a folder", [] { fs::create_directories("Saves/Volume.dat/inside"); }, "a directory, not a file"},
        {"a FIFO", [] { ASSERT_EQ(::mkfifo("Saves/Volume.dat", 0644), 0); }, "a FIFO, not a file"},
        {"a link to nothing", [] { fs::create_symlink("gone.dat", "Saves/Volume.dat"); }, "a link to a missing file"},
        {"a device", [] { fs::create_symlink("/dev/zero", "Saves/Volume.dat"); }, "a character device, not a file"},
    };
    for (const Case& c : cases) {
        // The thing planted by the previous case must go first, or mkfifo and create_symlink would
        // fail on an existing name. remove_all deletes a link itself and not its target.
        fs::remove_all("Saves");
        fs::create_directory("Saves");
        c.plant();
        // Set again for each case, so a value changed by one load cannot be blamed on the next.
        volume = 10;
        testing::internal::CaptureStderr();
        loadVolume();
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("quenmoor: could not read Saves/Volume.dat: ") + c.said + "\n")
            << c.name;
        EXPECT_EQ(volume, 10) << c.name;
    }
}

TEST_F(SettingsFiles, ALoadedVolumeIsClampedIntoRange) {
    // Pairs of stored and expected volume: both ends of the range, the first value above it, and
    // values far above and below. 101 becomes 100 and -5 becomes 0.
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

// The temporary file has a name of its own each time: whatever an earlier crash or anyone else
// left under a likely name is neither written through nor in the way.
TEST_F(SettingsFiles, PlantedTemporaryFilesAreNeitherFollowedNorInTheWay) {
    test::writeFile("Saves/Volume.dat", test::int32Bytes(77));
    test::writeFile("victim", "someone else's file");
    // Writing through this link would change `victim`, whose text is checked after both saves.
    fs::create_symlink(dir.file("victim"), "Saves/Volume.dat.tmp");
    // A folder under the plain .tmp name would make a save that relied on that name fail.
    fs::create_directory("Saves/Controls.dat.tmp");
    test::writeFile("Saves/Volume.dat.tmp-a1B2c3", "left by a save cut off by a kill");
    fs::create_symlink(dir.file("victim"), "Saves/Controls.dat.tmp-a1B2c3");
    volume = 20;
    saveVolume();
    saveControls();
    EXPECT_EQ(test::readFile("Saves/Volume.dat"), test::int32Bytes(20));
    EXPECT_EQ(test::readFile("Saves/Controls.dat"), keyBytes(defaultKeys));
    EXPECT_EQ(test::readFile("victim"), "someone else's file");
    EXPECT_TRUE(fs::is_symlink("Saves/Volume.dat.tmp"));
    EXPECT_FALSE(fs::exists("Saves/Volume.dat.tmp-a1B2c3")) << "a stale temporary file is cleared";
    EXPECT_TRUE(fs::is_symlink("Saves/Controls.dat.tmp-a1B2c3")) << "only regular files are cleared";
    // Counts what remains: Volume.dat, Controls.dat, the link Volume.dat.tmp, the folder
    // Controls.dat.tmp and the link Controls.dat.tmp-a1B2c3.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("Saves")) ++files;
    EXPECT_EQ(files, 5u) << "the two saves and the three planted names, no temporary file left";
}

// A settings file kept elsewhere through a link (a dotfile manager's) stays that link, and the
// file it points to gets the new settings, replaced whole in its own folder.
TEST_F(SettingsFiles, ALinkedSettingsFileStaysALink) {
    fs::create_directories("dotfiles/quenmoor");
    test::writeFile("dotfiles/quenmoor/Controls.dat", keyBytes(defaultKeys));
    // A relative target is resolved from the folder holding the link, here Saves/, hence the
    // leading "..".
    fs::create_symlink("../dotfiles/quenmoor/Controls.dat", "Saves/Controls.dat");
    // This target does not exist but its folder does, so the save has to create the file at the
    // far end and leave the link alone.
    fs::create_symlink(dir.file("dotfiles/quenmoor/NewVolume.dat"), "Saves/Volume.dat");  // not made yet
    controlSettings.controls[Action::Jump][Slot::Primary] = 73;
    volume = 35;
    testing::internal::CaptureStderr();
    saveControls();
    saveVolume();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(fs::is_symlink("Saves/Controls.dat"));
    EXPECT_TRUE(fs::is_symlink("Saves/Volume.dat"));
    EXPECT_EQ(test::readFile("dotfiles/quenmoor/Controls.dat").substr(32, 4), test::int32Bytes(73));
    EXPECT_EQ(test::readFile("dotfiles/quenmoor/NewVolume.dat"), test::int32Bytes(35));
    // Resetting the tables first makes sure the 73 found below came from the file, read back
    // through the link.
    controlSettings = ControlSettings();
    loadControls();
    EXPECT_EQ(controlSettings.controls[Action::Jump][Slot::Primary], 73);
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
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("Saves")) ++files;
    EXPECT_EQ(files, 2u) << "no temporary file left";
}

// Root may write any file; a file without its owner's write bit is kept for root and everyone else.
TEST_F(SettingsFiles, AReadOnlyFileIsKeptAndTheFailureReported) {
    struct Case {
        const char* file;
        std::function<void()> save;
        fs::perms mode;
    };
    // The modes differ in who else may write. Controls.dat is open to group and others, yet is
    // still kept, because the owner's write bit decides. The level file goes through
    // `writeSaveFile` directly, so the rule is checked there as well.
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
        // The content is no valid record, so any write at all would show.
        test::writeFile(c.file, "kept by the player");
        fs::permissions(c.file, c.mode);
        testing::internal::CaptureStderr();
        c.save();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), couldNotSave(c.file, "Permission denied")) << c.file;
        EXPECT_EQ(test::readFile(c.file), "kept by the player") << c.file;
        EXPECT_EQ(fs::status(c.file).permissions(), c.mode) << c.file;
        EXPECT_FALSE(fs::exists(std::string(c.file) + ".tmp")) << c.file;
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator("Saves")) ++files;
        EXPECT_EQ(files, 1u) << c.file << ": no temporary file left";
        // Deleting a file needs write permission on its folder, not on the file. It has to go so
        // that the next case again counts exactly one entry.
        fs::remove(c.file);
    }
}

// Each case starts from Saves/ holding an old Volume.dat of 20, then blocks one step of the save.
TEST_F(SettingsFiles, AFailedSaveNamesTheFileAndTheReasonAndKeepsWhatWasThere) {
    struct Case {
        const char* name;
        std::function<void()> block;
        const char* reason;
        // Asks whether the obstacle is still as `block` left it, since each case puts something
        // different in the way.
        std::function<bool()> untouched;
    };
    const Case cases[] = {
        {"a folder where the file goes",
         [] {
             fs::remove("Saves/Volume.dat");
             // The inner folder gives the check something to find: it is gone if the save cleared
             // the obstacle to make room.
             fs::create_directories("Saves/Volume.dat/inside");
         },
         "Is a directory", [] { return fs::is_directory("Saves/Volume.dat/inside"); }},
        {"a plain file where the Saves folder goes",
         [] {
             fs::remove_all("Saves");
             test::writeFile("Saves", "not a folder");
         },
         "Not a directory", [] { return test::readFile("Saves") == "not a folder"; }},
        {"a link to a missing folder in the Saves folder's place",
         [] {
             fs::remove_all("Saves");
             // The link's target is never made, and the save must not create it: `untouched`
             // checks that "elsewhere" still does not exist.
             fs::create_directory_symlink("elsewhere", "Saves");
         },
         "Saves is a link to a missing folder", [] { return !fs::exists("elsewhere"); }},
    };
    volume = 90;
    for (const Case& c : cases) {
        // After an earlier case Saves may be a folder, a plain file or a dangling link, and
        // remove_all clears each of them.
        fs::remove_all("Saves");
        fs::create_directory("Saves");
        test::writeFile("Saves/Volume.dat", test::int32Bytes(20));
        c.block();
        testing::internal::CaptureStderr();
        saveVolume();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), couldNotSave("Saves/Volume.dat", c.reason)) << c.name;
        EXPECT_TRUE(c.untouched()) << c.name;
        // When Saves is a plain file or a dangling link this path cannot exist. The query then
        // answers false and does not throw.
        EXPECT_FALSE(fs::is_regular_file("Saves/Volume.dat.tmp")) << c.name;
    }
}

}  // namespace
