/*
 * Checks a save store by writing real files in a temporary folder and reading them back, either
 * through a second store made on the same folder, which stands for a game restart, or as raw chunk
 * payloads cut out by the fixture. Values are set in memory and reach the disk only on Save; Load
 * brings them back and falls back to the previous generation when the main file is damaged. The
 * early tests pin the byte layout and the size limits. The later ones damage files, inject failing
 * file calls or lower the free space, then compare the bytes on disk and the captured log lines.
 */
#include "persistence/dataservice/FileDataService.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Files.h"
#include "support/engine/TempFolder.h"
#include "support/persistence/SaveFileFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

using Zelk::DataService::FileDataService;

// A record of two 32 bit integers that can be told to fail halfway. Deserialize has to read x and
// y in the order Serialize puts them, as nothing in the bytes names the fields.
struct Point : Zelk::DataService::IBinarySerializableObject {
    Point() = default;
    Point(std::int32_t px, std::int32_t py, bool pfail = false) : x(px), y(py), fail(pfail) {}
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool fail = false;
    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override {
        writer.Put(x);
        // Throwing between the two writes leaves x in the writer without y, which is the state the
        // failed serialize test needs.
        if (fail) throw Platform::Exception("serialize failed");
        writer.Put(y);
    }
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override {
        x = reader.GetInt();
        y = reader.GetInt();
    }
};

// A record of any chosen size, used to reach the chunk limits. It writes no length of its own, so
// Deserialize depends on the reader ending exactly where this record ends; bytes beyond it would
// be taken as content.
struct Blob : Zelk::DataService::IBinarySerializableObject {
    std::vector<std::uint8_t> bytes;
    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override {
        for (auto b : bytes) writer.Put(b);
    }
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override {
        bytes.clear();
        while (!reader.EndOfData()) bytes.push_back(reader.GetByte());
    }
};

// A file that can't be read gives the same result as an empty one, so the tests that compare
// contents before and after first assert that the save succeeded.
std::string ReadFile(const std::filesystem::path& path) { return Platform::Engine::Files::ReadWhole(path).ValueOr(""); }

// Borrows the characters of the string without copying them, so the string has to outlive the
// span. The callers keep the file contents in a named variable or use the span within the same
// expression.
std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class FileDataServiceTest : public ::testing::Test {
protected:
    Support::Persistence::SaveFileFixture fixture;
};

// Pins the smallest file: a two byte prefix holding 1 and 0, then a 16 byte payload, 18 bytes in
// all. The payload opens with type 255, which marks the end.
TEST_F(FileDataServiceTest, EmptyStoreIsTheEndChunkOnly) {
    auto service = fixture.Make();
    ASSERT_TRUE(service->Save());
    const std::string file = ReadFile(service->Path());
    ASSERT_EQ(file.size(), 18u);
    EXPECT_EQ(file[0], 1);
    EXPECT_EQ(file[1], 0);
    auto payloads = Support::Persistence::SaveFileFixture::Payloads(AsBytes(file));
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_EQ(payloads[0][0], 255);
    // The rest of the payload is filler. It has to stay below 255 so that a filler byte can't be
    // mistaken for the end type.
    for (std::size_t i = 1; i < 16; ++i) EXPECT_LT(payloads[0][i], 255) << i;
}

// Pins the layout of an integer entry. The payload is type 1, the count 1 in two bytes with the
// low byte first, key length 1, the key, then the value in eight bytes with the low byte first.
// That makes 1 + 2 + 1 + 1 + 8 = 13 bytes, and 3 filler bytes bring it to 16. With the end chunk
// the file is 2 * 18 = 36 bytes.
TEST_F(FileDataServiceTest, OneIntegerIsOneChunkOf18Bytes) {
    auto service = fixture.Make();
    service->SetLong("a", 0x0102030405060708);
    ASSERT_TRUE(service->Save());
    const std::string file = ReadFile(service->Path());
    ASSERT_EQ(file.size(), 36u);
    auto payloads = Support::Persistence::SaveFileFixture::Payloads(AsBytes(file));
    ASSERT_EQ(payloads.size(), 2u);
    const std::vector<std::uint8_t> expected{1, 1, 0, 1, 'a', 8, 7, 6, 5, 4, 3, 2, 1};
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), payloads[0].begin()));
    for (std::size_t i = expected.size(); i < 16; ++i) EXPECT_LT(payloads[0][i], 255) << "filler " << i;
    EXPECT_EQ(payloads[1][0], 255);
}

// The tests read files through the fixture: a cut file is refused, not read past its end.
TEST_F(FileDataServiceTest, TheFixtureRefusesAChunkRunningPastTheEndOfTheFile) {
    auto service = fixture.Make();
    service->SetLong("a", 1);
    ASSERT_TRUE(service->Save());
    const std::string file = ReadFile(service->Path());
    ASSERT_EQ(file.size(), 36u);
    EXPECT_EQ(Support::Persistence::SaveFileFixture::Payloads(AsBytes(file)).size(), 2u);
    // The second chunk starts at byte 18 and its payload at byte 20, so a cut at 30 leaves 10 of
    // the 16 payload bytes. The prefix is intact and still announces the full chunk.
    const std::string cut = file.substr(0, 30);
    EXPECT_THROW(Support::Persistence::SaveFileFixture::Payloads(AsBytes(cut)), Platform::Exception);
}

TEST_F(FileDataServiceTest, AllKindsRoundTripAcrossARestart) {
    {
        auto service = fixture.Make();
        service->SetInt("int", -5);
        service->SetLong("long", 4294967297);
        service->SetBool("bool", true);
        service->SetFloat("float", 1.5f);
        service->SetString("text", "h\xC3\xA9llo");
        service->SetString("empty", "");
        service->SetBinaryObject("point", Point(3, 4));
        ASSERT_TRUE(service->Save());
    }
    // A new store on the same folder starts with empty memory, so what it returns after Load must
    // have come from the file.
    auto service = fixture.Make();
    service->Load();
    EXPECT_EQ(service->GetInt("int"), -5);
    EXPECT_EQ(service->GetLong("long"), 4294967297);
    // GetInt can read a value stored with SetLong and keeps its low 32 bits: 4294967297 is 2^32 +
    // 1, so 1 is left.
    EXPECT_EQ(service->GetInt("long"), 1);
    EXPECT_TRUE(service->GetBool("bool"));
    EXPECT_EQ(service->GetFloat("float"), 1.5f);
    EXPECT_EQ(service->GetString("text"), "h\xC3\xA9llo");
    EXPECT_EQ(service->GetString("empty"), "");
    EXPECT_EQ(service->GetString("empty", "d"), "d");
    Point point = service->GetBinaryObject<Point>("point", Point{});
    EXPECT_EQ(point.x, 3);
    EXPECT_EQ(point.y, 4);
}

// One key can hold a value of more than one kind at once, and Delete takes away one kind per call.
// Here the string goes first and the integer 2 is still there, so Has stays true until the second
// Delete. A getter without a default throws when its own kind has no such key, even if another
// kind does.
TEST_F(FileDataServiceTest, DictionaryRules) {
    auto service = fixture.Make();
    service->SetInt("k", 2);
    service->SetString("k", "s");
    // A bool is read from the integer stored under the key, and 2 doesn't count as true.
    EXPECT_FALSE(service->GetBool("k"));
    service->Delete("k");
    EXPECT_TRUE(service->Has("k"));
    EXPECT_THROW(service->GetString("k"), Platform::Exception);
    EXPECT_EQ(service->GetInt("k"), 2);
    EXPECT_THROW(service->GetFloat("missing"), Platform::Exception);
    EXPECT_EQ(service->GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(service->GetInt("missing", 9), 9);
    service->Delete("k");
    EXPECT_FALSE(service->Has("k"));
}

TEST_F(FileDataServiceTest, FailedSerializeStoresNothingAndResetsTheWriter) {
    auto service = fixture.Make();
    Point bad(1, 2, true);
    EXPECT_THROW(service->SetBinaryObject("p", bad), Platform::Exception);
    EXPECT_FALSE(service->Has("p"));
    // The failed call had already put x = 1 into the writer. If those four bytes were still there,
    // the next record would start with them and q.x would read back as 1 instead of 5.
    service->SetBinaryObject("q", Point(5, 6));
    Point q = service->GetBinaryObject<Point>("q", Point{});
    EXPECT_EQ(q.x, 5);
    EXPECT_EQ(q.y, 6);
}

// The key length is stored in one byte, so 255 is the longest key that fits. SetInt accepts a
// longer key without complaint; the check comes in Save, which throws before it touches the file,
// so the earlier save survives byte for byte.
TEST_F(FileDataServiceTest, KeyLengthLimit) {
    auto service = fixture.Make();
    service->SetInt(std::string(255, 'k'), 1);
    EXPECT_TRUE(service->Save());
    const std::string before = ReadFile(service->Path());
    const std::string longKey(256, 'k');
    service->SetInt(longKey, 1);
    try {
        (void)service->Save(); // throws before it can report
        FAIL();
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(error.Message(), "Can't save keys larger than 255 elements! " + longKey);
    }
    EXPECT_EQ(ReadFile(service->Path()), before);
}

// An entry that doesn't fit in the space left closes the current chunk and goes into the next one.
// When that entry is the first of its section, the closed chunk is empty: type 4 with count 0. The
// 40000 byte record then follows in a chunk with count 1, and the end chunk makes three. Readers
// have to accept a section chunk without entries.
TEST_F(FileDataServiceTest, OversizeFirstEntryFollowsAnEmptyChunk) {
    Blob blob;
    blob.bytes.assign(40000, 7);
    {
        auto writer = fixture.Make();
        writer->SetBinaryObject("b", blob);
        ASSERT_TRUE(writer->Save());
    }
    // A fresh service still has its 32768-byte writer when it saves the loaded record.
    auto service = fixture.Make();
    service->Load();
    auto file = service->BuildFile();
    // Copies the bytes out of the store, so the payload checks don't depend on how long the store
    // keeps its built file.
    std::vector<std::uint8_t> copy(file.begin(), file.end());
    auto payloads = Support::Persistence::SaveFileFixture::Payloads(copy);
    ASSERT_EQ(payloads.size(), 3u);
    EXPECT_EQ(payloads[0].size(), 16u);
    EXPECT_EQ(payloads[0][0], 4);
    EXPECT_EQ(payloads[0][1], 0);
    // The entry count sits in payload bytes 1 and 2, low byte first.
    EXPECT_EQ(payloads[1][1] | (payloads[1][2] << 8), 1);
    ASSERT_TRUE(service->Save());
    auto reread = fixture.Make();
    reread->Load();
    EXPECT_EQ(reread->GetBinaryObject<Blob>("b", Blob{}).bytes, blob.bytes);
}

// The entry count has two bytes, and 40000 is above 32767, the largest value a signed 16 bit count
// can hold. The entries must therefore be spread over several chunks of the same type, and Load
// must join them again.
TEST_F(FileDataServiceTest, ManyEntriesSplitBeforeTheCountOverflows) {
    auto service = fixture.Make();
    for (int i = 0; i < 40000; ++i) service->SetInt(std::to_string(i), i);
    ASSERT_TRUE(service->Save());
    auto reread = fixture.Make();
    reread->Load();
    for (int i = 0; i < 40000; i += 997) EXPECT_EQ(reread->GetInt(std::to_string(i)), i);
    // The stride of 997 stops at 39880, so the last entry, at the tail of the last chunk, is
    // checked separately.
    EXPECT_EQ(reread->GetInt("39999"), 39999);
}

// The record alone is as large as the largest payload, so the type, count and key push the entry
// over the limit and no split can help. Save has to find this out before it replaces the file,
// which is why the bytes are compared afterwards.
TEST_F(FileDataServiceTest, EntryLargerThanAChunkIsRefusedBeforeWriting) {
    auto service = fixture.Make();
    service->SetInt("keep", 1);
    ASSERT_TRUE(service->Save());
    const std::string before = ReadFile(service->Path());
    Blob huge;
    huge.bytes.assign(FileDataService::MaxPayload, 1);
    service->SetBinaryObject("huge", huge);
    EXPECT_THROW(service->Save(), Platform::Exception);
    EXPECT_EQ(ReadFile(service->Path()), before);
}

// Load merges into what memory already holds: a key that isn't in the file keeps its value, and
// loading the same file again neither throws nor changes the result.
TEST_F(FileDataServiceTest, LoadAddsToMemoryAndIsRepeatable) {
    {
        auto service = fixture.Make();
        service->SetInt("a", 1);
        ASSERT_TRUE(service->Save());
    }
    auto service = fixture.Make();
    service->SetInt("mine", 2);
    service->Load();
    service->Load();
    EXPECT_EQ(service->GetInt("a"), 1);
    EXPECT_EQ(service->GetInt("mine"), 2);
}

// A save written in place by an older build (so without a digest) may end in leftover bytes.
TEST_F(FileDataServiceTest, BytesAfterTheEndChunkAreIgnored) {
    auto service = fixture.Make();
    service->SetInt("a", 1);
    ASSERT_TRUE(service->Save());
    // Trailing bytes are tolerated only without the digest file. The damage cases further down
    // leave it in place, and there a chunk appended after the end chunk makes the whole save count
    // as damaged.
    std::filesystem::remove(fixture.folder.Path() / FileDataService::DigestFileName);
    {
        std::ofstream out(service->Path(), std::ios::binary | std::ios::app);
        out << "leftover bytes of a longer save";
    }
    auto reread = fixture.Make();
    reread->Load();
    EXPECT_EQ(reread->GetInt("a"), 1);
}

// A store holding all four kinds, saved twice: the file holds level 7, its previous generation 6.
std::string SaveTwoGenerations(Support::Persistence::SaveFileFixture& fixture) {
    // Both saves come from the same store, so the second one finds the first on disk and keeps it
    // as the previous generation. The checks are EXPECT because a fatal ASSERT can't be used in a
    // function that returns a value.
    auto good = fixture.Make();
    good->SetInt("level", 6);
    good->SetFloat("health", 0.5f);
    good->SetString("name", "survivor");
    good->SetBinaryObject("point", Point(1, 2));
    EXPECT_TRUE(good->Save());
    good->SetInt("level", 7);
    EXPECT_TRUE(good->Save());
    return ReadFile(good->Path());
}

// Each damage kind is moved aside whole, one line says so, the previous generation is loaded in its
// place, and the game's next save leaves the damaged bytes where they were put.
TEST_F(FileDataServiceTest, DamagedSavesAreMovedAsideAndThePreviousGenerationLoads) {
    using Fixture = Support::Persistence::SaveFileFixture;
    Fixture source;
    const std::string whole = SaveTwoGenerations(source);
    const auto chunks = Fixture::Payloads(AsBytes(whole));
    ASSERT_EQ(chunks.size(), 5u) << "integers, floats, strings, bytes, end";
    // Builds a file from whole, well formed chunks in any order, so those cases are wrong only in
    // their sequence. Indexes 0 to 4 are integers, floats, strings, bytes and end.
    const auto join = [&](std::initializer_list<std::size_t> order) {
        std::string file;
        for (std::size_t i : order) file += Fixture::Chunk(chunks[i]);
        return file;
    };
    std::vector<std::uint8_t> countPastTheEnd = chunks[2];
    // Byte 1 is the low byte of the count, so the strings chunk now claims 64 entries while it
    // holds one.
    countPastTheEnd[1] = 0x40; // far more entries than the chunk holds
    std::string garbled = whole;
    // Byte 2 is the first one after the two byte prefix, which is the chunk type: 1 ^ 0x55 gives
    // 84. The prefix stays intact, so the chunk can still be cut out.
    garbled[2] = static_cast<char>(garbled[2] ^ 0x55); // garbles the first chunk's payload
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Two of the cuts are measured from the end chunk's 18 bytes: dropping 18 removes exactly that
    // chunk, while dropping 25 also tears 7 bytes off the chunk before it.
    const Case cases[] = {
        {"empty", ""},
        {"one byte", whole.substr(0, 1)},
        {"truncated before the end chunk", whole.substr(0, whole.size() - 18)},
        {"torn chunk", whole.substr(0, whole.size() - 25)},
        {"garbled chunk type", garbled},
        {"garbage", std::string(100, '\xEE')},
        {"end type early, whole chunks after it", join({0, 4, 1, 2, 3, 4})},
        {"whole chunks after the end chunk", whole + Fixture::Chunk(chunks[0])},
        {"a section out of order", join({0, 2, 1, 3, 4})},
        {"a second section of one type", join({0, 1, 2, 0, 3, 4})},
        {"an entry count past the chunk's end", join({0, 1}) + Fixture::Chunk(countPastTheEnd) + join({3, 4})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture files;
        SaveTwoGenerations(files);
        const auto folder = files.folder.Path();
        // Only the main file is replaced. The previous generation, with level 6, stays as the
        // second save left it.
        ASSERT_TRUE(Platform::Engine::Files::WriteAtomically(folder / FileDataService::FileName, c.bytes));
        auto service = files.Make();
        Platform::LogCapture capture;
        ASSERT_NO_THROW(service->Load());
        EXPECT_EQ(service->GetInt("level"), 6) << "the previous generation";
        EXPECT_EQ(service->GetString("name"), "survivor");
        EXPECT_EQ(service->GetFloat("health"), 0.5f);
        ASSERT_EQ(capture.Lines().size(), 1u);
        const std::string& line = capture.Lines()[0].text;
        EXPECT_EQ(capture.Lines()[0].level, Platform::ELogLevel::Warning);
        EXPECT_NE(line.find((folder / FileDataService::FileName).string() + "\" is damaged"), std::string::npos)
            << line;
        EXPECT_NE(line.find("save.sqlite.damaged"), std::string::npos) << line;
        EXPECT_EQ(ReadFile(folder / FileDataService::DamagedFileName), c.bytes);
        // Saves twice because the second save is the one that finds a main file to turn into the
        // previous generation; neither step may reuse the name of the damaged copy.
        ASSERT_TRUE(service->Save());
        ASSERT_TRUE(service->Save());
        EXPECT_EQ(ReadFile(folder / FileDataService::DamagedFileName), c.bytes);
        auto reread = files.Make();
        reread->Load();
        EXPECT_EQ(reread->GetInt("level"), 6);
    }
}

// Both generations damaged: both kept under free names, nothing of either in memory, a new game.
TEST_F(FileDataServiceTest, BothGenerationsDamagedStartsANewGameAndKeepsBoth) {
    SaveTwoGenerations(fixture);
    const auto folder = fixture.folder.Path();
    // Takes the usual name for a damaged save in advance. The two files damaged now must get
    // numbered names, the main file .1 and the previous generation .2, and the older copy must not
    // be overwritten.
    ASSERT_TRUE(Platform::Engine::Files::WriteAtomically(folder / FileDataService::DamagedFileName, "older damage"));
    ASSERT_TRUE(Platform::Engine::Files::WriteAtomically(folder / FileDataService::FileName, "damage"));
    ASSERT_TRUE(Platform::Engine::Files::WriteAtomically(folder / FileDataService::BackupFileName, "earlier damage"));
    auto service = fixture.Make();
    // Set before Load to show that giving up on both files doesn't clear the values already in
    // memory.
    service->SetInt("mine", 1);
    Platform::LogCapture capture;
    ASSERT_NO_THROW(service->Load());
    EXPECT_FALSE(service->Has("level"));
    EXPECT_EQ(service->GetInt("mine"), 1);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("a new game starts"), std::string::npos) << capture.Lines()[0].text;
    EXPECT_EQ(ReadFile(folder / FileDataService::DamagedFileName), "older damage");
    EXPECT_EQ(ReadFile(folder / "save.sqlite.damaged.1"), "damage");
    EXPECT_EQ(ReadFile(folder / "save.sqlite.damaged.2"), "earlier damage");
    // The damaged copies don't count as a save: a fresh store reports no file until the next Save.
    EXPECT_FALSE(fixture.Make()->HasFile());
    ASSERT_TRUE(service->Save());
    EXPECT_TRUE(fixture.Make()->HasFile());
}

// A run that moved a damaged save aside and ended before saving leaves only the previous generation.
TEST_F(FileDataServiceTest, OnlyThePreviousGenerationLeftIsLoaded) {
    SaveTwoGenerations(fixture);
    std::filesystem::remove(fixture.folder.Path() / FileDataService::FileName);
    auto service = fixture.Make();
    // HasFile also counts the previous generation, so a game that asks it before loading still
    // finds this save.
    EXPECT_TRUE(service->HasFile());
    Platform::LogCapture capture;
    service->Load();
    EXPECT_EQ(service->GetInt("level"), 6);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("save.sqlite.bak\" is loaded"), std::string::npos);
}

// Every call the save step makes to the file layer, failed in turn with each error: the next start
// always loads one whole generation (the new one when the save said it was written), the save after
// it succeeds, and nothing outside the data folder is touched, not even through links planted at the
// staging names.
TEST_F(FileDataServiceTest, NoFailingCallOfASaveLosesTheSave) {
    // Saves level 1 twice, so the main file and the previous generation both hold 1, and leaves
    // level 2 only in memory. After the failing save, the loaded level then tells the two outcomes
    // apart: 2 means the new save arrived, 1 means an old one was kept.
    const auto saveOver = [](Support::Persistence::SaveFileFixture& files) {
        auto service = files.Make();
        service->SetInt("level", 1);
        EXPECT_TRUE(service->Save());
        EXPECT_TRUE(service->Save());
        service->SetInt("level", 2);
        return service;
    };
    std::uint64_t calls = 0;
    {
        Support::Persistence::SaveFileFixture files;
        auto service = saveOver(files);
        // Counts the file calls of an undisturbed save made from the same starting state, so the
        // loop below can fail each of them in turn.
        Platform::Engine::Files::FaultInjection counting;
        ASSERT_TRUE(service->Save());
        calls = counting.Calls();
    }
    ASSERT_GE(calls, 7u);
    for (const int error : {ENOSPC, EIO, EACCES}) {
        for (std::uint64_t n = 1; n <= calls; ++n) {
            SCOPED_TRACE("call " + std::to_string(n) + ", error " + std::to_string(error));
            Support::Engine::TempFolder outside;
            Support::Persistence::SaveFileFixture files;
            auto service = saveOver(files);
            const auto folder = files.folder.Path();
            std::ofstream(outside.Path() / "victim") << "not yours";
            // Links planted at both staging names. A save that opened them and followed the link
            // would overwrite the victim file outside the folder.
            std::filesystem::create_symlink(outside.Path() / "victim", folder / "save.sqlite.tmp");
            std::filesystem::create_symlink(outside.Path() / "victim", folder / "save.sqlite.bak.tmp");
            Platform::Result<> saved = Platform::Fail("not run");
            {
                Platform::LogCapture quiet;
                Platform::Engine::Files::FaultInjection fault(n, error);
                saved = service->Save();
                // Without this check a call number that the save never reached would pass as if
                // the failure had been survived.
                EXPECT_TRUE(fault.Fired());
            }
            // The fault ended with the block above, so the restart runs on a working file layer
            // and shows only what the failed save left behind.
            auto restarted = files.Make();
            Platform::LogCapture capture;
            restarted->Load();
            // The streamed text is evaluated only when the check fails, so indexing the first line
            // is fine while the list is empty.
            EXPECT_TRUE(capture.Lines().empty()) << capture.Lines()[0].text;
            const std::int32_t level = restarted->GetInt("level");
            EXPECT_EQ(level, saved ? 2 : 1);
            for (const auto& entry : std::filesystem::directory_iterator(files.folder.Path())) {
                const std::string name = entry.path().filename().string();
                // rfind with position 0 can match only at the start, so this tests the name's
                // prefix. Leftover files are allowed, but only under the save's own name.
                EXPECT_EQ(name.rfind("save.sqlite", 0), 0u) << name;
            }
            EXPECT_EQ(ReadFile(outside.Path() / "victim"), "not yours");
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.Path()), {}), 1);
            EXPECT_TRUE(restarted->Save());
            auto again = files.Make();
            again->Load();
            EXPECT_EQ(again->GetInt("level"), level);
        }
    }
}

TEST_F(FileDataServiceTest, CrashBeforeTheRenameLeavesTheOldSave) {
    auto service = fixture.Make();
    service->SetInt("a", 1);
    ASSERT_TRUE(service->Save());
    // A save interrupted after staging its bytes: the temporary file exists, the rename never ran.
    {
        // Stages the partial bytes under the name the file layer itself would use, so the test
        // keeps matching if that name changes.
        std::ofstream staged(Platform::Engine::Files::TemporaryPathFor(service->Path()), std::ios::binary);
        staged << "half a save";
    }
    auto reread = fixture.Make();
    reread->Load();
    EXPECT_EQ(reread->GetInt("a"), 1);
}

TEST_F(FileDataServiceTest, LowFreeSpaceSkipsTheWriteWithAWarning) {
    auto service = fixture.Make();
    service->SetInt("a", 1);
    ASSERT_TRUE(service->Save());
    const std::string before = ReadFile(service->Path());
    service->SetInt("a", 2);
    // The limit is 10 MB and includes its edge: 9 MB is refused and exactly 10 MB is enough. The
    // store picks up the new value although it was made earlier, so free space is checked at each
    // save.
    fixture.freeBytes = 9u * 1024u * 1024u;
    Platform::LogCapture capture;
    EXPECT_FALSE(service->Save());
    EXPECT_EQ(ReadFile(service->Path()), before);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, Platform::ELogLevel::Warning);
    fixture.freeBytes = 10u * 1024u * 1024u;
    EXPECT_TRUE(service->Save());
}

// No room, a refused write, a save that could not be read and a damaged save that could not be moved
// aside: each is the same kind of answer, a failure with its reason, and the file on disk stays as it
// was.
TEST_F(FileDataServiceTest, EveryUnwrittenSaveIsAFailureWithItsReason) {
    using Fixture = Support::Persistence::SaveFileFixture;
    namespace Files = Platform::Engine::Files;
    // Each case first brings a fresh store into its bad state with breakIt, then one Save is tried
    // and must fail with the given reason. The setup lambdas return nothing because a fatal ASSERT
    // needs a void function.
    struct Case {
        const char* name;
        std::function<void(Fixture&, FileDataService&)> breakIt;
        // The call of the save that fails with no access, when not 0.
        std::uint64_t failAt;
        const char* reason;
    };
    const Case cases[] = {
        {"no room", [](Fixture& files, FileDataService&) { files.freeBytes = 0; }, 0, "MB free, need 10"},
        {"refused write", [](Fixture&, FileDataService& service) { ASSERT_TRUE(service.Save()); }, 2,
         "[FileDataService] Not saved: Can't write"},
        {"unreadable save",
         [](Fixture&, FileDataService& service) {
             ASSERT_TRUE(Files::WriteAtomically(service.Path(), "unread"));
             // This fault ends with the lambda, and the later Save runs with no failing call. It
             // is still refused, so the store must remember that its load failed.
             Files::FaultInjection noAccess(1, EACCES);
             EXPECT_THROW(service.Load(), Platform::Exception);
         },
         0, "[FileDataService] Not saved: the save file could not be read, so it is not replaced"},
        {"damaged save not moved aside",
         [](Fixture&, FileDataService& service) {
             ASSERT_TRUE(Files::WriteAtomically(service.Path(), "damaged"));
             // Load itself doesn't throw here. The save's first call is made to fail as well, so
             // the damaged file is still in place when Save gives up.
             Files::FaultInjection noAccess(3, EACCES); // open, close, then the move
             service.Load();
             EXPECT_TRUE(noAccess.Fired());
         },
         1, "[FileDataService] Not saved: the damaged save is still in the way"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture files;
        auto service = files.Make();
        {
            Platform::LogCapture quiet;
            c.breakIt(files, *service);
        }
        const std::string before = ReadFile(service->Path());
        service->SetInt("a", 2);
        Platform::LogCapture capture;
        Files::FaultInjection fault(c.failAt, EACCES);
        const Platform::Result<> saved = service->Save();
        EXPECT_FALSE(saved);
        EXPECT_NE(saved.Error().find(c.reason), std::string::npos) << saved.Error();
        EXPECT_FALSE(capture.Lines().empty()) << "the store says why";
        EXPECT_EQ(ReadFile(service->Path()), before);
    }
}

// Objects are stored as JSON text under the string kind, so GetString returns the raw text. The
// extra parentheses around the vectors keep the macro from splitting its arguments at the commas.
TEST_F(FileDataServiceTest, ObjectsAsJson) {
    auto service = fixture.Make();
    service->SetObject("list", std::vector<int>{1, 2});
    EXPECT_EQ(service->GetString("list"), "[1,2]");
    EXPECT_EQ(service->GetObject<std::vector<int>>("list"), (std::vector<int>{1, 2}));
    EXPECT_EQ(service->GetObject<std::vector<int>>("none", {3}), (std::vector<int>{3}));
}

} // namespace
