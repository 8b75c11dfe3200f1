/*
 * Checks that a preference store keeps its values across restarts and copes with damaged,
 * unreadable or planted files and with failing writes. A restart is played by constructing a new
 * PreferenceStore over the same temporary folder: the constructor loads the file, changes stay in
 * memory, and Save writes them out. Tests that need particular bytes build them with Encode and
 * put them in place with WriteRaw, or hand them straight to Decode. LogCapture and FaultInjection
 * act while they are in scope, so where they are created relative to the store decides which load
 * or save they see.
 */
#include "platform/engine/Preferences.h"

#include "platform/core/LogSink.h"
#include "platform/engine/Files.h"
#include "support/engine/PlantedFiles.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace {

using Platform::Engine::PreferenceStore;

// GoogleTest makes a new fixture for each test, so every test starts with a temporary folder of
// its own and no file from another test.
class PreferencesTest : public ::testing::Test {
protected:
    Support::Engine::TempFolder folder;

    // Writes behind the store's back. Binary mode keeps zero bytes and line ends as given,
    // truncation drops what was there before, and the unnamed stream closes at the end of the
    // statement, so a store opened next sees the whole content.
    void WriteRaw(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
};

TEST_F(PreferencesTest, ValuesSurviveARestartAfterSave) {
    {
        // The inner scope ends this store before the second one opens, so what is read below can
        // have come only through the file.
        PreferenceStore store(folder.Path());
        store.SetString("Version", "1.2.3");
        store.SetString("Empty", "");
        // The explicit length is needed: built from the literal alone, the string would end at the
        // zero byte and hold just "a". The five bytes are a, 0, b, a line feed and 0xFF.
        store.SetString("Bytes", std::string("a\0b\n\xff", 5));
        store.SetInt("FirstStart", 1);
        store.SetInt("Min", std::numeric_limits<std::int32_t>::min());
        store.SetFloat("Volume", 0.75f);
        // The smallest positive float would turn into 0 in a format that rounds or flushes tiny
        // values, so equality below shows that the exact value came back.
        store.SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
        store.SetInt("Deleted", 5);
        store.DeleteKey("Deleted");
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(folder.Path());
    EXPECT_TRUE(store.Loaded().Ok());
    EXPECT_EQ(store.GetString("Version"), "1.2.3");
    EXPECT_TRUE(store.HasKey("Empty"));
    // A stored empty string is a value of its own and wins over the default, which is meant for
    // keys that are absent.
    EXPECT_EQ(store.GetString("Empty", "default"), "");
    EXPECT_EQ(store.GetString("Bytes"), std::string("a\0b\n\xff", 5));
    EXPECT_EQ(store.GetInt("FirstStart"), 1);
    EXPECT_EQ(store.GetInt("Min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.GetFloat("Volume"), 0.75f);
    EXPECT_EQ(store.GetFloat("Tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_FALSE(store.HasKey("Deleted"));
}

TEST_F(PreferencesTest, UnsavedChangesAreNotOnDisk) {
    // The unnamed store is gone at the end of this statement without a Save. Its destructor must
    // not write, or the next store would find the key.
    PreferenceStore(folder.Path()).SetInt("Lost", 1);
    EXPECT_FALSE(PreferenceStore(folder.Path()).HasKey("Lost"));
}

TEST_F(PreferencesTest, MissingKeysAndOtherTypesGiveTheDefault) {
    PreferenceStore store(folder.Path());
    store.SetString("Text", "12");
    store.SetInt("Number", 3);
    // Values are not converted between types: the text "12" is not parsed as an integer, nor is
    // the integer 3 below widened to a float or printed as text.
    EXPECT_EQ(store.GetInt("Text", 7), 7);
    EXPECT_EQ(store.GetFloat("Number", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("Number", "none"), "none");
    EXPECT_EQ(store.GetString("Missing"), "");
    EXPECT_EQ(store.GetInt("Missing"), 0);
    store.SetFloat("Number", 2.0f); // a write of another type replaces the value
    EXPECT_EQ(store.GetFloat("Number"), 2.0f);
    // A key holds one value with one type, so after the float is written the former integer 3
    // can't be read any more.
    EXPECT_EQ(store.GetInt("Number", -1), -1);
}

TEST_F(PreferencesTest, DeleteAllEmptiesTheStoreAndTheFileOnSave) {
    PreferenceStore store(folder.Path());
    store.SetInt("A", 1);
    store.SetString("B", "b");
    ASSERT_TRUE(store.Save());
    store.DeleteAll();
    // The deletion shows in memory at once; the file still holds both keys until the Save below.
    EXPECT_FALSE(store.HasKey("A"));
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(PreferenceStore(folder.Path()).HasKey("B"));
}

TEST_F(PreferencesTest, ATornTemporaryFileLeftByACrashDoesNotDamageTheStore) {
    {
        PreferenceStore store(folder.Path());
        store.SetString("Version", "1.0");
        ASSERT_TRUE(store.Save());
    }
    const auto path = folder.Path() / PreferenceStore::FileName;
    // A crash in the middle of the next save: half a file in the temporary place.
    std::string full;
    {
        PreferenceStore::Entries entries{{"Version", std::string("2.0")}, {"Other", 5}};
        full = PreferenceStore::Encode(entries);
    }
    // Puts the first half of a valid encoding where a save writes before it renames. The file
    // under the real name is left as the first save made it.
    WriteRaw(Platform::Engine::Files::TemporaryPathFor(path), full.substr(0, full.size() / 2));

    PreferenceStore store(folder.Path());
    EXPECT_TRUE(store.Loaded().Ok());
    // Loading has to ignore the temporary file: neither "2.0" nor an error may come from it.
    EXPECT_EQ(store.GetString("Version"), "1.0");
    store.SetString("Version", "3.0");
    ASSERT_TRUE(store.Save()); // the stale temporary file is simply replaced
    EXPECT_EQ(PreferenceStore(folder.Path()).GetString("Version"), "3.0");
}

TEST_F(PreferencesTest, ADamagedFileIsReportedAndReadAsEmpty) {
    PreferenceStore::Entries entries{{"Key", std::string("value")}, {"Number", 42}};
    const std::string good = PreferenceStore::Encode(entries);
    std::string flipped = good;
    // Byte 10 is the third byte of the little-endian entry count, so this one bit turns a count of
    // 2 into 0x00400002.
    flipped[10] = static_cast<char>(flipped[10] ^ 0x40);
    std::string newer = good;
    newer[4] = 2; // a format version this build does not know
    struct Case {
        const char* name;
        std::string bytes;
    };
    // A file of no bytes counts as damaged too. The truncated case loses 3 of the 4 checksum
    // bytes, while the trailing case is a complete encoding with two bytes too many.
    const Case cases[] = {
        {"empty", ""},
        {"garbage", "not a preference file at all"},
        {"truncated", good.substr(0, good.size() - 3)},
        {"flipped bit", flipped},
        {"newer version", newer},
        {"trailing bytes", good + "xx"},
    };
    for (const Case& c : cases) {
        WriteRaw(folder.Path() / PreferenceStore::FileName, c.bytes);
        // The capture has to exist before the store, because the load and its error message happen
        // in the constructor.
        Platform::LogCapture capture;
        PreferenceStore store(folder.Path());
        EXPECT_FALSE(store.HasKey("Key")) << c.name;
        EXPECT_FALSE(store.Loaded().Ok()) << c.name;
        EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u) << c.name;
        // A failed load leaves an empty store that still accepts values, so a caller can go on
        // without special handling.
        store.SetInt("Fresh", 1); // still usable
        EXPECT_EQ(store.GetInt("Fresh"), 1) << c.name;
    }
}

// Whatever was in a damaged file is kept once, so nothing the player had is gone for good.
TEST_F(PreferencesTest, TheFirstSaveOverADamagedFileKeepsItsBytes) {
    const std::string damaged = "VPRF not quite a preference file";
    WriteRaw(folder.Path() / PreferenceStore::FileName, damaged);
    const std::filesystem::path backup = folder.Path() / PreferenceStore::BackupFileName;
    {
        PreferenceStore store(folder.Path());
        store.SetString("Version", "1.0");
        ASSERT_TRUE(store.Save());
        // The save has to put the damaged bytes in the backup before it replaces the file, since
        // afterwards they exist nowhere else.
        EXPECT_EQ(*Platform::Engine::Files::ReadWhole(backup), damaged);
        // Replacing the backup by a marker shows whether the second save touches it; had it been
        // written again, "older" would be gone.
        WriteRaw(backup, "older"); // a later save leaves the kept bytes alone
        store.SetString("Version", "2.0");
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(*Platform::Engine::Files::ReadWhole(backup), "older");
    }
    EXPECT_EQ(PreferenceStore(folder.Path()).GetString("Version"), "2.0");
    // Clears the way for the last check: a backup found after the next save could then come only
    // from that save.
    std::filesystem::remove(backup);
    {
        PreferenceStore store(folder.Path());
        // This store loaded a good file, so there are no damaged bytes to keep. Saving without any
        // change must also succeed.
        ASSERT_TRUE(store.Save());
    }
    EXPECT_FALSE(std::filesystem::exists(backup)) << "a good file is not kept";
}

// A file out of reach may be perfectly good: saying "damaged" would send the player looking for
// the wrong fault.
TEST_F(PreferencesTest, AFileThatCantBeReadIsReportedAsUnreadableNotDamaged) {
    const std::filesystem::path path = folder.Path() / PreferenceStore::FileName;
    // These six bytes are no valid encoding either. Had they been read, the message would speak of
    // damage, so the texts checked below show that the open was what failed.
    WriteRaw(path, "stored");
    Platform::LogCapture capture;
    // Its open refused, as for a file of another user.
    Platform::Engine::Files::FaultInjection refused(1, EACCES);
    // The fault was set for file call 1 with EACCES, so the first call made by this constructor is
    // refused.
    PreferenceStore store(folder.Path());
    // This has to stop the test on failure, because the next line takes the first captured line
    // and there might be none.
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    const std::string& line = capture.Lines()[0].text;
    EXPECT_NE(line.find("Can't open"), std::string::npos) << line;
    // Leaving out the first letter lets the search find the word with a capital or a small d.
    EXPECT_EQ(line.find("amaged"), std::string::npos) << line;
    EXPECT_FALSE(store.Loaded().Ok());
}

// A link, FIFO or folder at the file's name is moved aside: the store starts empty, saves, and
// nothing the planted thing points at is read or written.
TEST_F(PreferencesTest, WhatIsNoFileAtItsNameIsMovedAside) {
    for (const auto& planted : Support::Engine::PlantedKinds()) {
        if (planted.kind == Support::Engine::EPlanted::HardLink) continue; // a file: read as damaged
        SCOPED_TRACE(planted.name);
        // Fresh folders for each kind keep an entry moved aside in one round from being found in
        // the next.
        Support::Engine::TempFolder data;
        Support::Engine::TempFolder elsewhere;
        // The planted thing takes the store's file name, and its target lies in the other folder,
        // so a write that followed a link would show up in the victim.
        Support::Engine::Plant(planted.kind, data.Path() / PreferenceStore::FileName, elsewhere.Path() / "victim");
        Platform::LogCapture capture;
        PreferenceStore store(data.Path());
        EXPECT_TRUE(store.Loaded().Ok());
        EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 0u);
        EXPECT_EQ(capture.Count(Platform::ELogLevel::Warning), 1u);
        // The status is taken without following links, so a moved link is found even if its target
        // does not exist.
        EXPECT_TRUE(std::filesystem::exists(
            std::filesystem::symlink_status(data.Path() / (std::string(PreferenceStore::FileName) + ".unsafe"))));
        store.SetInt("kept", 3);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(PreferenceStore(data.Path()).GetInt("kept", 0), 3);
        // The store has loaded and saved by now. The unchanged text shows that the save made a new
        // file at the name instead of writing through to the target.
        EXPECT_EQ(Platform::Engine::Files::ReadWhole(elsewhere.Path() / "victim").ValueOr(""),
                  Support::Engine::VictimText);
    }
}

// CRC-32 (IEEE), to forge files whose checksum is right but whose contents lie.
std::uint32_t Crc32(std::string_view bytes) {
    // Works bit by bit from the lowest bit up, with the register inverted at the start and at the
    // end. Empty input gives 0, and the usual check text "123456789" gives 0xCBF43926.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : bytes) {
        // The cast to an unsigned byte matters where char is signed: 0xFF would otherwise widen to
        // 0xFFFFFFFF and flip the upper 24 bits as well.
        crc ^= static_cast<std::uint8_t>(ch);
        for (int k = 0; k < 8; ++k) crc = (crc & 1u) != 0 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

// Appends the checksum lowest byte first, so 0x12345678 is stored as 78 56 34 12. The body is
// taken by value and returned with four more bytes.
std::string WithChecksum(std::string body) {
    const std::uint32_t crc = Crc32(body);
    for (int i = 0; i < 4; ++i) body.push_back(static_cast<char>((crc >> (8 * i)) & 0xFFu));
    return body;
}

TEST(PreferenceFormatTest, LengthsAndCountsAreCheckedAgainstWhatRemains) {
    PreferenceStore::Entries entries{{"K", std::string("value")}};
    const std::string good = PreferenceStore::Encode(entries);
    // The last 4 bytes are the checksum. It is cut off here so that a changed body can get one
    // that fits.
    const std::string body = good.substr(0, good.size() - 4);
    // Layout: magic 0..3, version 4..7, count 8..11, type 12, key length 13..16, key 17, value length 18..21.
    auto patched = [&](std::size_t offset, std::uint32_t value) {
        // Overwrites four bytes of a copy, lowest first, and adds a matching checksum. A wrong
        // length then can't be caught by the checksum and has to be caught by the decoder's own
        // limits.
        std::string copy = body;
        for (int i = 0; i < 4; ++i) copy[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFFu);
        return WithChecksum(copy);
    };
    std::string duplicate = body;
    // Sets the count to 2 and repeats everything after the 12-byte header, which is the single
    // entry. Lengths and count agree with the data, so only the repeated key is wrong.
    duplicate[8] = 2;
    duplicate += body.substr(12);
    // The numbers sit at the limits. The value has 5 bytes and is said to have 6. The key length
    // 0xFFFFFFF0 added to offset 17 in 32 bits would wrap to 1 and look as if it fitted. The huge
    // count would ask for over a billion entries if space were reserved before checking.
    const std::pair<const char*, std::string> cases[] = {
        {"huge count", patched(8, 0x40000000u)},
        {"count one too many", patched(8, 2)},
        {"key longer than the file", patched(13, 0xFFFFFFF0u)},
        {"value longer than the file", patched(18, 6)},
        {"duplicate key", WithChecksum(duplicate)},
    };
    for (const auto& [name, bytes] : cases) {
        const auto decoded = PreferenceStore::Decode(bytes);
        EXPECT_FALSE(decoded) << name;
        EXPECT_FALSE(decoded.Error().empty()) << name;
    }
    // The untouched encoding must decode, or the refusals above would prove nothing about the
    // patched fields.
    const auto decoded = PreferenceStore::Decode(good);
    ASSERT_TRUE(decoded) << decoded.Error();
    EXPECT_EQ(std::get<std::string>(decoded->at("K")), "value");
}

// Whichever file call of a save fails, and however, the next start reads the old values or the new
// ones, whole, and the folder holds nothing but the store's files.
TEST_F(PreferencesTest, AFailureAtAnyCallOfASaveLeavesTheOldValuesOrTheNew) {
    // Leaves the old values on disk and the new ones only in memory, so the caller's next Save is
    // the one under test. It uses EXPECT because a fatal assertion can't stand in a function that
    // returns a value.
    const auto prepare = [this] {
        PreferenceStore store(folder.Path());
        store.SetString("Version", "old");
        store.SetInt("Count", 1);
        EXPECT_TRUE(store.Save());
        store.SetString("Version", "new");
        store.SetInt("Count", 2);
        return store;
    };
    std::uint64_t calls = 0;
    {
        PreferenceStore store = prepare();
        // Without arguments the injection fails nothing and only counts. It is created after
        // prepare, so the count covers this one save and not the setup.
        Platform::Engine::Files::FaultInjection counting;
        ASSERT_TRUE(store.Save());
        calls = counting.Calls();
    }
    // The count bounds the loop below; at 0 the loop would run no round and the test would pass
    // without trying anything.
    ASSERT_GE(calls, 5u) << "open, write, flush, close, rename";
    for (const int error : {ENOSPC, EIO, EACCES}) {
        for (std::uint64_t n = 1; n <= calls; ++n) {
            SCOPED_TRACE("call " + std::to_string(n) + ", " + std::strerror(error));
            // Prepared anew in each round, since an earlier round may have got the new values onto
            // the disk.
            PreferenceStore store = prepare();
            bool saved = false;
            {
                Platform::LogCapture quiet;
                Platform::Engine::Files::FaultInjection fault(n, error);
                saved = store.Save();
                // Shows that the save really reached call n; otherwise the round would have tested
                // an undisturbed save. The scope ends here, so the restart below reads without
                // faults.
                EXPECT_TRUE(fault.Fired());
            }
            PreferenceStore restarted(folder.Path());
            EXPECT_TRUE(restarted.Loaded().Ok()) << restarted.Loaded().Error();
            // This asks for more than one of two whole states: the result of Save must match the
            // disk, with "new" and 2 after true, "old" and 1 after false.
            EXPECT_EQ(restarted.GetString("Version"), saved ? "new" : "old");
            EXPECT_EQ(restarted.GetInt("Count"), saved ? 2 : 1);
            for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
                const std::string name = entry.path().filename().string();
                // Searching backwards from position 0 can match only at the start, so this is a
                // prefix test. It accepts the store's file and names that extend it, such as one
                // with a suffix.
                EXPECT_EQ(name.rfind(PreferenceStore::FileName, 0), 0u) << name;
            }
        }
    }
}

} // namespace
