// The cloud save's wire protocol on a loopback service: the upload form as the server reads it, the
// query of the list and download addresses, every kind of list answer, the download, and the
// facade's guards around the upload.

#include "persistence/cloud/LocalServerDataSaveProcessor.h"
#include "persistence/cloud/ServerSaveLoadHelper.h"
#include "persistence/cloud/ServerSaveRecords.h"
#include "persistence/saves/ServerSaveUtils.h"
#include "platform/engine/Files.h"
#include "support/persistence/cloud/CloudSaveWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CloudSaveServicesTest {

using Support::Http::ReceivedRequest;
using Support::Persistence::CloudSaveWorld;
using Support::Persistence::LoopbackAnswer;
using Zelk::ServerSave::LocalServerDataSave;
using Zelk::ServerSave::OutputDataFromServer;
using Zelk::ServerSave::ServerSaveLoadHelper;
using namespace std::chrono_literals;

// A save file as it lies on disk: enciphered bytes, zeros and high bytes among them.
const std::string FileBytes = std::string("SQ\0\x01\xff\xfe", 6) + std::string(5000, '\x7f') + std::string("\0end", 4);

// Stores the metadata record that Save needs before it sends anything. Its time, level and coins
// come back as form fields, so the upload test expects these same values.
void StoreRecord(CloudSaveWorld& world) {
    LocalServerDataSave record;
    record.Coins(250);
    record.Level(7);
    record.Time("1767225600123");
    world.data.SetObject(LocalServerDataSave::Key, record);
}

// ASSERT_TRUE needs a void function and leaves just this helper. If the write fails, the test is
// marked as failed but its body runs on.
void WriteSaveFile(CloudSaveWorld& world, const std::string& bytes) {
    ASSERT_TRUE(Platform::Engine::Files::WriteAtomically(Zelk::ServerSave::ServerSaveUtils::SavePath(world.application),
                                                         bytes));
}

// A query may carry the same name twice, so pairs are counted instead of looked up; a lookup would
// hide a duplicate.
std::size_t CountNamed(const Support::Http::Pairs& pairs, const std::string& name) {
    return static_cast<std::size_t>(
        std::count_if(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.first == name; }));
}

// Picks the requests for one path in the order they arrived. Requests pile up over the life of a
// world, so a second call in the same test counts the earlier ones again.
std::vector<ReceivedRequest> At(const CloudSaveWorld& world, const std::string& path) {
    std::vector<ReceivedRequest> found;
    for (ReceivedRequest& request : world.server.Received())
        if (request.path == path) found.push_back(std::move(request));
    return found;
}

// Without given bytes the facade reads the save file from disk. The part names are compared as one
// list, which fixes their order as well as their presence.
TEST(CloudSaveUpload, SendsTheNineFieldsInOrderWithTheFileUnchanged) {
    CloudSaveWorld world;
    world.server.Answer("/save", LoopbackAnswer("ok"));
    StoreRecord(world);
    WriteSaveFile(world, FileBytes);

    auto upload = world.facade.Save("player one", std::nullopt);
    // The flag is up as soon as Save returns, before the loop has run; the guard against a second
    // call depends on that.
    EXPECT_TRUE(world.facade.IsSaving());
    world.Run(upload);
    ASSERT_TRUE(upload.IsDone());
    EXPECT_FALSE(world.facade.IsSaving());

    const auto received = At(world, "/save");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    const auto& parts = received[0].parts;
    std::vector<std::string> names;
    for (const auto& part : parts) names.push_back(part.name);
    EXPECT_EQ(names, (std::vector<std::string>{"amid", "plid", "time", "flags", "version", "level", "coins", "platform",
                                               "data"}));
    // The comparison of names doesn't stop the test when it fails, so the size is asserted before
    // parts are read by index.
    ASSERT_EQ(parts.size(), 9u);
    EXPECT_EQ(parts[0].value, "player one");
    // The same id goes out under both names.
    EXPECT_EQ(parts[1].value, parts[0].value);
    EXPECT_EQ(parts[2].value, "1767225600123");
    EXPECT_EQ(parts[3].value, "1");
    EXPECT_EQ(parts[4].value, "1.2.3");
    EXPECT_EQ(parts[5].value, "7");
    EXPECT_EQ(parts[6].value, "250");
    EXPECT_EQ(parts[7].value, "Android");
    EXPECT_EQ(parts[8].fileName, "data.dat");
    EXPECT_EQ(parts[8].contentType, "application/octet-stream");
    // The content holds zeros and high bytes, 6 + 5000 + 4 = 5010 in all, so it has to match byte
    // for byte, not as text up to the first zero.
    EXPECT_TRUE(Zelk::ServerSave::ServerSaveUtils::Compare(parts[8].value, FileBytes));
    // Just the last part is a file; the eight before it are plain form fields and must carry no
    // file name.
    for (std::size_t i = 0; i < 8; ++i) EXPECT_TRUE(parts[i].fileName.empty()) << parts[i].name;
}

// The file on disk differs from the given bytes, so sending the wrong one would show. The explicit
// length 11 keeps the zero in the middle; without it the string would end after "given".
TEST(CloudSaveUpload, GivenBytesAreSentInsteadOfTheFile) {
    CloudSaveWorld world;
    world.server.Answer("/save", LoopbackAnswer("ok"));
    StoreRecord(world);
    WriteSaveFile(world, FileBytes);
    world.Run(world.facade.Save("id", std::string("given\0bytes", 11)));
    const auto received = At(world, "/save");
    ASSERT_EQ(received.size(), 1u);
    ASSERT_EQ(received[0].parts.size(), 9u);
    EXPECT_EQ(received[0].parts[8].value, std::string("given\0bytes", 11));
}

// Both guards act inside Save itself: the returned task is already done. One frame is run before
// looking at the server, so that a send put off to the loop would have its chance to appear.
TEST(CloudSaveUpload, SendsNothingWithoutARecordOrWithoutInternet) {
    {
        CloudSaveWorld world;
        WriteSaveFile(world, FileBytes);
        auto upload = world.facade.Save("id", std::nullopt);
        EXPECT_TRUE(upload.IsDone());
        EXPECT_FALSE(world.facade.IsSaving());
        world.engine.loop.RunFrame();
        EXPECT_TRUE(world.server.Received().empty());
    }
    {
        CloudSaveWorld world;
        StoreRecord(world);
        WriteSaveFile(world, FileBytes);
        world.Offline();
        auto upload = world.facade.Save("id", std::nullopt);
        EXPECT_TRUE(upload.IsDone());
        world.engine.loop.RunFrame();
        EXPECT_TRUE(world.server.Received().empty());
    }
}

TEST(CloudSaveUpload, ACallWhileOneRunsSendsNothingAndTheNextAfterAFailureSends) {
    CloudSaveWorld world;
    auto slow = LoopbackAnswer("refused", 500);
    // The delay keeps the first upload under way while the second call is made.
    slow.delay = 200ms;
    world.server.Answer("/save", slow);
    StoreRecord(world);
    WriteSaveFile(world, FileBytes);

    auto first = world.facade.Save("id", std::nullopt);
    // The second call gets a finished task of its own. It neither waits for the first upload nor
    // reports its result, so done doesn't mean that anything was sent.
    auto second = world.facade.Save("id", std::nullopt);
    EXPECT_TRUE(second.IsDone());
    world.Run(first);
    ASSERT_TRUE(first.IsDone());
    EXPECT_FALSE(world.facade.IsSaving());
    EXPECT_EQ(At(world, "/save").size(), 1u);

    // The first one failed on the server: it is lost, and the next call sends the whole file again.
    world.Run(world.facade.Save("id", std::nullopt));
    // The count covers the whole test: the failed upload and this one make 2. It would stay at 1
    // if a server error left the saving flag set.
    EXPECT_EQ(At(world, "/save").size(), 2u);
}

// The record exists, so Save gets past its guards and fails at reading the file. That must end as
// a normal, unfaulted task with the flag cleared, or later saves would be blocked.
TEST(CloudSaveUpload, AnUnreadableSaveFileClearsTheFlagAndSendsNothing) {
    CloudSaveWorld world;
    world.server.Answer("/save", LoopbackAnswer("ok"));
    StoreRecord(world);
    // No save file on disk.
    auto upload = world.facade.Save("id", std::nullopt);
    world.Run(upload);
    ASSERT_TRUE(upload.IsDone());
    EXPECT_FALSE(upload.IsFaulted());
    EXPECT_FALSE(world.facade.IsSaving());
    EXPECT_TRUE(world.server.Received().empty());
}

TEST(CloudSaveUpload, AnUploadOutlivingItsFacadeEndsWithoutTouchingIt) {
    CloudSaveWorld world;
    auto slow = LoopbackAnswer("ok");
    slow.delay = 100ms;
    world.server.Answer("/save", slow);
    StoreRecord(world);
    // A facade apart from the world's own, built on the same services, so it can be destroyed
    // while they live on. The bytes are passed in, so no save file is needed.
    auto facade = std::make_unique<Zelk::ServerSave::ServerSaveLoadFacade>(
        world.data, world.loadService, world.saveService, world.engine.network, world.application);
    auto upload = facade->Save("id", FileBytes);
    EXPECT_TRUE(facade->IsSaving());
    // The upload is still waiting for its delayed answer here. Whatever runs at its end must not
    // reach for the saving flag of the destroyed facade, and the request must still arrive once.
    facade.reset();
    world.Run(upload);
    EXPECT_TRUE(upload.IsDone());
    EXPECT_EQ(At(world, "/save").size(), 1u);
}

TEST(CloudSaveQuery, PairsReplaceTheirNameAndKeepTheOthers) {
    struct Case {
        std::string url, name, value, expected;
    };
    // An existing pair of the same name is dropped and the new one goes to the end, so plid=old
    // before k=v becomes k=v&plid=new. Just the new value is encoded: a space becomes "+", "&"
    // becomes %26 and "=" becomes %3D, while "a+b" already in the address stays as it was.
    const std::vector<Case> cases = {
        {"https://h.test/data", "plid", "x", "https://h.test/data?plid=x"},
        {"https://h.test/data?plid=old&k=v", "plid", "new", "https://h.test/data?k=v&plid=new"},
        {"https://h.test/data?k=v", "plid", "a b&c", "https://h.test/data?k=v&plid=a+b%26c"},
        {"https://h.test/data?q=a+b", "plid", "=", "https://h.test/data?q=a+b&plid=%3D"},
    };
    for (const Case& c : cases) {
        const auto url = ServerSaveLoadHelper::AddQueryPair(c.url, c.name, c.value);
        ASSERT_TRUE(url.Ok()) << c.url << ": " << url.Error();
        EXPECT_EQ(*url, c.expected) << c.url;
    }
    // A malformed address comes back as a failed result, not as an exception.
    EXPECT_FALSE(ServerSaveLoadHelper::AddQueryPair("not an address", "plid", "x").Ok());
}

TEST(CloudSaveQuery, TheListQueryKeepsTheConfiguredPairsAndSendsOnePlidAndOneAmid) {
    CloudSaveWorld world;
    // The address already has a plid, which the query must replace instead of adding a second. It
    // is set after the world is built, so it has to be read at query time and not copied on
    // construction.
    world.settings._prodAndroid.GetDataUrl = world.server.Url("/data?plid=x&k=v");
    world.server.Answer("/data", LoopbackAnswer("[]"));
    const auto answer = world.Await(world.facade.LoadDataByPlatform("a b&c"));
    EXPECT_TRUE(answer.Ok());
    const auto received = At(world, "/data");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "GET");
    const auto& query = received[0].query;
    EXPECT_EQ(CountNamed(query, "plid"), 1u);
    EXPECT_EQ(CountNamed(query, "amid"), 1u);
    EXPECT_EQ(CountNamed(query, "k"), 1u);
    // The loopback reads a query's "+" as written: the space went out form-style, and the "&" stayed
    // inside the value.
    for (const auto& [name, value] : query) {
        if (name == "k") {
            EXPECT_EQ(value, "v");
        } else {
            EXPECT_EQ(value, "a+b&c") << name;
        }
    }
}

TEST(CloudSaveQuery, ListAnswers) {
    // NoAnswer is a failed result: the server couldn't be asked or its text couldn't be read.
    // NoEntry is a good result holding an empty optional. Keeping them apart lets a caller tell
    // "no save stored" from "unknown".
    enum class EOutcome { NoAnswer, NoEntry, Entry };
    struct Case {
        const char* name;
        std::optional<Support::Http::ScriptedAnswer> answer; // none: the port refuses
        EOutcome outcome;
        OutputDataFromServer entry{};
    };
    auto late = LoopbackAnswer("[]");
    // Longer than the query waits, so the well-formed empty list comes too late and counts as no
    // answer.
    late.delay = 1500ms;
    OutputDataFromServer first;
    first.plid = "acc";
    first.amid = "acc";
    first.time = "100";
    first.level = 3;
    first.coins = 40;
    first.version = "1.0";
    // Sets just the members the matching JSON entry has; the others must keep their defaults for
    // the comparison to hold.
    OutputDataFromServer partial;
    partial.plid = "acc";
    partial.level = 9;
    // An empty body counts as an empty list, but one member of the wrong kind spoils the whole
    // answer. The id is matched with case, so "ACC" is not "acc". Of two matching entries the
    // first wins, giving level 3 and not 5. Unknown members are skipped.
    const std::vector<Case> cases = {
        {"empty list", LoopbackAnswer("[]"), EOutcome::NoEntry},
        {"empty body", LoopbackAnswer(""), EOutcome::NoEntry},
        {"not found", LoopbackAnswer("no such page", 404), EOutcome::NoAnswer},
        {"refused port", std::nullopt, EOutcome::NoAnswer},
        {"time-out", late, EOutcome::NoAnswer},
        {"invalid JSON", LoopbackAnswer("[{\"plid\":"), EOutcome::NoAnswer},
        {"an object, not a list", LoopbackAnswer("{\"plid\":\"acc\"}"), EOutcome::NoAnswer},
        {"a level of the wrong kind", LoopbackAnswer("[{\"plid\":\"acc\",\"level\":\"high\"}]"), EOutcome::NoAnswer},
        {"two entries of the id",
         LoopbackAnswer(
             "[{\"plid\":\"other\",\"level\":1},"
             "{\"plid\":\"acc\",\"amid\":\"acc\",\"time\":\"100\",\"level\":3,\"coins\":40,\"version\":\"1.0\"},"
             "{\"plid\":\"acc\",\"level\":5}]"),
         EOutcome::Entry, first},
        {"none for the id", LoopbackAnswer("[{\"plid\":\"other\",\"level\":1},{\"plid\":\"ACC\",\"level\":2}]"),
         EOutcome::NoEntry},
        {"unknown members", LoopbackAnswer("[{\"extra\":{\"a\":[1]},\"plid\":\"acc\",\"level\":9,\"more\":null}]"),
         EOutcome::Entry, partial},
    };
    for (const Case& c : cases) {
        // A fresh world for each case keeps scripted answers and changed addresses from reaching
        // the next one.
        CloudSaveWorld world;
        if (c.answer) {
            world.server.Answer("/data", *c.answer);
        } else {
            world.settings._prodAndroid.GetDataUrl =
                "http://127.0.0.1:" + std::to_string(Support::Http::LoopbackServer::ClosedPort()) + "/data";
        }
        const auto answer = world.Await(world.facade.LoadDataByPlatform("acc"));
        switch (c.outcome) {
        case EOutcome::NoAnswer:
            EXPECT_FALSE(answer.Ok()) << c.name;
            break;
        case EOutcome::NoEntry:
            // These asserts guard the dereferences below them. A failure leaves the whole test, so
            // the cases after it don't run.
            ASSERT_TRUE(answer.Ok()) << c.name << ": " << answer.Error();
            EXPECT_FALSE(answer->has_value()) << c.name;
            break;
        case EOutcome::Entry:
            ASSERT_TRUE(answer.Ok()) << c.name << ": " << answer.Error();
            ASSERT_TRUE(answer->has_value()) << c.name;
            // The first star opens the result, the second the optional inside it.
            EXPECT_EQ(**answer, c.entry) << c.name;
            break;
        }
    }
}

// Pick works on the text alone, so no server is needed. The first entry means first in the list,
// not in order of id: "b" comes before "a".
TEST(CloudSaveQuery, AnEmptyFilterTakesTheFirstEntry) {
    const auto picked = Zelk::ServerSave::ServerLoadService::Pick("[{\"plid\":\"b\"},{\"plid\":\"a\"}]", "");
    ASSERT_TRUE(picked.Ok());
    ASSERT_TRUE(picked->has_value());
    EXPECT_EQ((*picked)->plid, "b");
}

TEST(CloudSaveQuery, NoIdAndNoInternetSendNothing) {
    for (const std::string id : {"", "0"}) {
        CloudSaveWorld world;
        // The scripted list has an entry for "0", so a query that was wrongly sent for that id
        // would succeed and be noticed.
        world.server.Answer("/data", LoopbackAnswer("[{\"plid\":\"0\"}]"));
        auto query = world.facade.LoadDataByPlatform(id);
        EXPECT_TRUE(query.IsDone()) << '"' << id << '"';
        EXPECT_FALSE(query.Result().Ok());
        world.engine.loop.RunFrame();
        EXPECT_TRUE(world.server.Received().empty());
    }
    CloudSaveWorld world;
    world.server.Answer("/data", LoopbackAnswer("[]"));
    // Offline, both calls finish at once but report it differently: the list query as a failed
    // result, the download as an empty optional.
    world.Offline();
    auto query = world.facade.LoadDataByPlatform("acc");
    EXPECT_TRUE(query.IsDone());
    EXPECT_FALSE(query.Result().Ok());
    auto download = world.facade.LoadSaveByPlatformId("acc");
    EXPECT_TRUE(download.IsDone());
    EXPECT_FALSE(download.Result().has_value());
    world.engine.loop.RunFrame();
    EXPECT_TRUE(world.server.Received().empty());
}

// The optional separates an empty file from a failure: an empty body with a success status gives
// an empty string, while the same body with 404 gives nothing.
TEST(CloudSaveDownload, GivesTheBodyMaybeEmptyAndNothingOnAnError) {
    struct Case {
        const char* name;
        Support::Http::ScriptedAnswer answer;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"the file", LoopbackAnswer(FileBytes), FileBytes},
        {"an empty body", LoopbackAnswer(""), std::string()},
        {"a server error", LoopbackAnswer("broken", 500), std::nullopt},
        {"not found", LoopbackAnswer("", 404), std::nullopt},
    };
    for (const Case& c : cases) {
        CloudSaveWorld world;
        world.server.Answer("/download", c.answer);
        EXPECT_EQ(world.Await(world.facade.LoadSaveByPlatformId("acc-1")), c.expected) << c.name;
        const auto received = At(world, "/download");
        ASSERT_EQ(received.size(), 1u) << c.name;
        EXPECT_EQ(received[0].query, (Support::Http::Pairs{{"amid", "acc-1"}, {"plid", "acc-1"}})) << c.name;
    }
}

TEST(CloudSaveRecord, CompareTellsEqualBytes) {
    struct Case {
        std::string a, b;
        bool equal;
    };
    // The second case differs in one byte at index 100 with equal lengths. The third is longer by
    // a single zero, which a comparison that stops at zeros would miss. Each pair is also compared
    // the other way round.
    const std::vector<Case> cases = {
        {FileBytes, FileBytes, true},
        {FileBytes, FileBytes.substr(0, 100) + '\x01' + FileBytes.substr(101), false},
        {FileBytes, FileBytes + std::string(1, '\0'), false},
        {"", "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Zelk::ServerSave::ServerSaveUtils::Compare(c.a, c.b), c.equal) << c.a.size() << " " << c.b.size();
        EXPECT_EQ(Zelk::ServerSave::ServerSaveUtils::Compare(c.b, c.a), c.equal);
    }
}

} // namespace CloudSaveServicesTest
