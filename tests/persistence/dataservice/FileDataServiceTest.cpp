#include "persistence/dataservice/FileDataService.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Files.h"
#include "support/persistence/SaveFileFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

using Zelk::DataService::FileDataService;

struct Point : Zelk::DataService::IBinarySerializableObject {
    Point() = default;
    Point(std::int32_t px, std::int32_t py, bool pfail = false) : x(px), y(py), fail(pfail) {}
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool fail = false;
    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override {
        writer.Put(x);
        if (fail) throw Platform::Exception("serialize failed");
        writer.Put(y);
    }
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override {
        x = reader.GetInt();
        y = reader.GetInt();
    }
};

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

std::string ReadFile(const std::filesystem::path& path) { return Platform::Engine::Files::ReadWhole(path).ValueOr(""); }

std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class FileDataServiceTest : public ::testing::Test {
protected:
    Support::Persistence::SaveFileFixture fixture;
};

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
    for (std::size_t i = 1; i < 16; ++i) EXPECT_LT(payloads[0][i], 255) << i;
}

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
    auto service = fixture.Make();
    service->Load();
    EXPECT_EQ(service->GetInt("int"), -5);
    EXPECT_EQ(service->GetLong("long"), 4294967297);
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

TEST_F(FileDataServiceTest, DictionaryRules) {
    auto service = fixture.Make();
    service->SetInt("k", 2);
    service->SetString("k", "s");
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
    service->SetBinaryObject("q", Point(5, 6));
    Point q = service->GetBinaryObject<Point>("q", Point{});
    EXPECT_EQ(q.x, 5);
    EXPECT_EQ(q.y, 6);
}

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
    std::vector<std::uint8_t> copy(file.begin(), file.end());
    auto payloads = Support::Persistence::SaveFileFixture::Payloads(copy);
    ASSERT_EQ(payloads.size(), 3u);
    EXPECT_EQ(payloads[0].size(), 16u);
    EXPECT_EQ(payloads[0][0], 4);
    EXPECT_EQ(payloads[0][1], 0);
    EXPECT_EQ(payloads[1][1] | (payloads[1][2] << 8), 1);
    ASSERT_TRUE(service->Save());
    auto reread = fixture.Make();
    reread->Load();
    EXPECT_EQ(reread->GetBinaryObject<Blob>("b", Blob{}).bytes, blob.bytes);
}

TEST_F(FileDataServiceTest, ManyEntriesSplitBeforeTheCountOverflows) {
    auto service = fixture.Make();
    for (int i = 0; i < 40000; ++i) service->SetInt(std::to_string(i), i);
    ASSERT_TRUE(service->Save());
    auto reread = fixture.Make();
    reread->Load();
    for (int i = 0; i < 40000; i += 997) EXPECT_EQ(reread->GetInt(std::to_string(i)), i);
    EXPECT_EQ(reread->GetInt("39999"), 39999);
}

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

TEST_F(FileDataServiceTest, BytesAfterTheEndChunkAreIgnored) {
    auto service = fixture.Make();
    service->SetInt("a", 1);
    ASSERT_TRUE(service->Save());
    {
        std::ofstream out(service->Path(), std::ios::binary | std::ios::app);
        out << "leftover bytes of a longer save";
    }
    auto reread = fixture.Make();
    reread->Load();
    EXPECT_EQ(reread->GetInt("a"), 1);
}

// Each damage is refused with an error; memory stays as it was and the damaged file is kept once.
TEST_F(FileDataServiceTest, DamagedFilesAreRefusedAndKept) {
    auto good = fixture.Make();
    good->SetString("name", "survivor");
    good->SetInt("level", 7);
    ASSERT_TRUE(good->Save());
    const std::string whole = ReadFile(good->Path());
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string unknownType = whole;
    unknownType[2] = static_cast<char>(unknownType[2] ^ 0x55); // garbles the first chunk's payload
    const Case cases[] = {
        {"empty", ""},
        {"one byte", whole.substr(0, 1)},
        {"no end chunk", whole.substr(0, whole.size() - 18)},
        {"torn chunk", whole.substr(0, whole.size() - 25)},
        {"garbled", unknownType},
        {"garbage", std::string(100, '\xEE')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Platform::Engine::Files::WriteAtomically(good->Path(), c.bytes));
        auto service = fixture.Make();
        service->SetInt("level", 1);
        EXPECT_THROW(service->Load(), Platform::DataException);
        EXPECT_EQ(service->GetInt("level"), 1);
        EXPECT_FALSE(service->Has("name"));
        ASSERT_TRUE(service->Save());
        const auto backup = good->Path().parent_path() / FileDataService::BackupFileName;
        EXPECT_EQ(ReadFile(backup), c.bytes);
        std::filesystem::remove(backup);
        ASSERT_TRUE(service->Save());
        EXPECT_FALSE(std::filesystem::exists(backup)) << "kept only before the first save";
    }
}

TEST_F(FileDataServiceTest, CrashBeforeTheRenameLeavesTheOldSave) {
    auto service = fixture.Make();
    service->SetInt("a", 1);
    ASSERT_TRUE(service->Save());
    // A save interrupted after staging its bytes: the temporary file exists, the rename never ran.
    {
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
    fixture.freeBytes = 9u * 1024u * 1024u;
    Platform::LogCapture capture;
    EXPECT_FALSE(service->Save());
    EXPECT_EQ(ReadFile(service->Path()), before);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, Platform::ELogLevel::Warning);
    fixture.freeBytes = 10u * 1024u * 1024u;
    EXPECT_TRUE(service->Save());
}

// No room, a refused write and an unreadable save that can't be kept aside: each is the same kind of
// answer, a failure with its reason, and the file on disk stays as it was.
TEST_F(FileDataServiceTest, EveryUnwrittenSaveIsAFailureWithItsReason) {
    struct Case {
        const char* name;
        std::function<void(Support::Persistence::SaveFileFixture&, FileDataService&)> breakIt;
        const char* reason;
    };
    const Case cases[] = {
        {"no room", [](Support::Persistence::SaveFileFixture& files, FileDataService&) { files.freeBytes = 0; },
         "MB free, need 10"},
        {"refused write",
         [](Support::Persistence::SaveFileFixture&, FileDataService& service) {
             std::filesystem::create_directory(Platform::Engine::Files::TemporaryPathFor(service.Path()));
         },
         "[FileDataService] Not saved: Can't create"},
        {"unreadable save not kept",
         [](Support::Persistence::SaveFileFixture&, FileDataService& service) {
             ASSERT_TRUE(Platform::Engine::Files::WriteAtomically(service.Path(), "damaged"));
             EXPECT_THROW(service.Load(), Platform::DataException);
             const auto backup = service.Path().parent_path() / FileDataService::BackupFileName;
             std::filesystem::create_directory(Platform::Engine::Files::TemporaryPathFor(backup));
         },
         "[FileDataService] Not saved: the unreadable save could not be kept as save.sqlite.bak"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Support::Persistence::SaveFileFixture files;
        auto service = files.Make();
        c.breakIt(files, *service);
        const std::string before = ReadFile(service->Path());
        service->SetInt("a", 2);
        Platform::LogCapture capture;
        const Platform::Result<> saved = service->Save();
        EXPECT_FALSE(saved);
        EXPECT_NE(saved.Error().find(c.reason), std::string::npos) << saved.Error();
        EXPECT_FALSE(capture.Lines().empty()) << "the store says why";
        EXPECT_EQ(ReadFile(service->Path()), before);
    }
}

TEST_F(FileDataServiceTest, ObjectsAsJson) {
    auto service = fixture.Make();
    service->SetObject("list", std::vector<int>{1, 2});
    EXPECT_EQ(service->GetString("list"), "[1,2]");
    EXPECT_EQ(service->GetObject<std::vector<int>>("list"), (std::vector<int>{1, 2}));
    EXPECT_EQ(service->GetObject<std::vector<int>>("none", {3}), (std::vector<int>{3}));
}

} // namespace
