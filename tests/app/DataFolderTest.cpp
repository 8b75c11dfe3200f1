// The data folder as a hostile user or a second game may leave it: one game per folder, things
// planted at every name the game writes, and a save damaged one byte at a time.

#include "HomeChain.h"
#include "SuiteHome.h"
#include "app/GameApplication.h"
#include "persistence/dataservice/FileDataService.h"
#include "persistence/json/BuiltinJsonProvider.h"
#include "persistence/saves/PlayerSave.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Files.h"
#include "support/engine/PlantedFiles.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Ecs::Bootstrap::GameApplication;
using Zelk::DataService::FileDataService;
namespace Files = Platform::Engine::Files;

std::string Read(const std::filesystem::path& path) { return Files::ReadWhole(path).ValueOr("<none>"); }

// A key of the tests' own in a save, to tell which generation a run went on from: the game keeps
// the keys it does not know.
constexpr std::string_view GenerationMarker = "Test.Generation";

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Every entry of the folder and what it holds, to tell that a run touched nothing.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto status = entry.symlink_status();
        entries[entry.path().filename().string()] =
            std::filesystem::is_regular_file(status) ? Read(entry.path()) : "<not a file>";
    }
    return entries;
}

class DataFolder : public ::testing::Test {
protected:
    static Outcome Play(std::vector<std::string> extra, const std::filesystem::path& data) {
        std::vector<std::string> arguments = {"--data-dir", data.string(), "--clock", "headless"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const std::vector<std::string_view> views(arguments.begin(), arguments.end());
        std::ostringstream out;
        std::ostringstream err;
        Outcome run;
        run.exitCode =
            GameApplication::Main(views, {"0.1.0", VARNHOLT_CONTENT_DIR, false, VARNHOLT_RESOURCES_DIR}, out, err);
        run.out = out.str();
        run.err = err.str();
        return run;
    }

    std::filesystem::path Path(std::string_view name) const { return folder.Path() / name; }

    Support::Engine::TempFolder folder;
    Platform::LogCapture logs;
};

TEST_F(DataFolder, ASecondGameOnTheFolderStopsAtOnceAndTouchesNothing) {
    ASSERT_EQ(Play({"--frames", "2"}, folder.Path()).exitCode, GameApplication::ExitPlayed);
    const auto before = Snapshot(folder.Path());
    auto held = Files::FolderLock::Take(Path(GameApplication::LockFileName), Path("varnholt.lock.unsafe"));
    ASSERT_TRUE(held && held->has_value());
    const Outcome second = Play({"--frames", "2"}, folder.Path());
    EXPECT_EQ(second.exitCode, GameApplication::ExitFailed);
    EXPECT_EQ(second.out, "[frame 0] another game is running on " + folder.Path().string() + "\n");
    EXPECT_EQ(Snapshot(folder.Path()), before);
    held->reset();
    EXPECT_EQ(Play({"--frames", "2"}, folder.Path()).exitCode, GameApplication::ExitPlayed) << "released";
}

// Each kind planted at every name the game writes at once: the game starts (a new game), plays,
// saves and starts again from that save, and nothing outside the folder is written.
TEST_F(DataFolder, WhatIsPlantedAtTheGamesNamesIsMovedAsideAndNeverWritten) {
    const std::vector<std::string> names = {
        "varnholt.log",    "varnholt.lock",       "save.sqlite",         "save.sqlite.bak", "save.sqlite.sum",
        "save.sqlite.tmp", "save.sqlite.bak.tmp", "save.sqlite.sum.tmp", "preferences.dat", "notifications.bin"};
    for (const auto& planted : Support::Engine::PlantedKinds()) {
        SCOPED_TRACE(planted.name);
        Support::Engine::TempFolder data;
        Support::Engine::TempFolder elsewhere;
        for (const std::string& name : names) {
            Support::Engine::Plant(planted.kind, data.Path() / name, elsewhere.Path() / (name + ".victim"));
        }
        const Outcome run = Play({"--frames", "2"}, data.Path());
        EXPECT_EQ(run.exitCode, GameApplication::ExitPlayed) << run.out << run.err;
        EXPECT_NE(run.out.find("] save written: "), std::string::npos) << run.out;
        for (const std::string& name : names) {
            EXPECT_EQ(Read(elsewhere.Path() / (name + ".victim")), Support::Engine::VictimText) << name;
        }
        const auto log = std::filesystem::symlink_status(data.Path() / "varnholt.log");
        EXPECT_TRUE(std::filesystem::is_regular_file(log));
        EXPECT_EQ(std::filesystem::hard_link_count(data.Path() / "varnholt.log"), 1u);
        const Outcome again = Play({"--frames", "2"}, data.Path());
        EXPECT_EQ(again.exitCode, GameApplication::ExitPlayed) << again.out << again.err;
        EXPECT_NE(again.out.find("] save file loaded: "), std::string::npos) << again.out;
    }
}

// A save that stops the start sets it aside once and the start goes on from the previous generation;
// the damaged one never becomes a previous generation. One case a way the save can stop it: a record
// that fails to read (the player's), and a save that reads whole but leaves no location to show (the
// player stands in one no table lists).
TEST_F(DataFolder, AStartThatFailsOnTheSaveGoesOnFromThePreviousSave) {
    struct Garbage : Zelk::DataService::IBinarySerializableObject {
        void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override { writer.Put(std::uint8_t{200}); }
        void Deserialize(QuorvelLib::Utils::NetDataReader&) override {}
    };
    const struct {
        const char* name;
        std::function<void(FileDataService&)> damage;
        std::string why;
    } cases[] = {
        {"an unreadable record", [](FileDataService& store) { store.SetBinaryObject("Player.SaveData", Garbage{}); },
         "Player.SaveData can't be read"},
        {"a location no table lists",
         [](FileDataService& store) {
             auto player = store.GetBinaryObject<Saves::PlayerSave>("Player.SaveData", Saves::PlayerSave{});
             player.Location = Plan::LocationId(std::string("Location.Nowhere"));
             player.LastLocation = player.Location;
             store.SetBinaryObject("Player.SaveData", player);
         },
         "the start failed on it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Support::Engine::TempFolder data;
        const auto path = [&](std::string_view name) { return data.Path() / name; };
        ASSERT_EQ(Play({"--frames", "2"}, data.Path()).exitCode, GameApplication::ExitPlayed);
        const std::string good = Read(path(FileDataService::FileName));
        {
            Zelk::DataService::BuiltinJsonProvider json;
            FileDataService store(Platform::Di::byHand, {json}, data.Path());
            store.Load();
            ASSERT_TRUE(store.Has("Player.SaveData"));
            c.damage(store);
            ASSERT_TRUE(store.Save());
        }
        const std::string damaged = Read(path(FileDataService::FileName));
        ASSERT_EQ(Read(path(FileDataService::BackupFileName)), good);
        const Outcome run = Play({"--frames", "2"}, data.Path());
        EXPECT_EQ(run.exitCode, GameApplication::ExitPlayed) << run.out;
        EXPECT_NE(run.out.find("save file damaged (" + c.why + "): kept as " +
                               path(FileDataService::DamagedFileName).string() +
                               "; the game starts again from the previous save"),
                  std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find("] save written: "), std::string::npos) << run.out;
        EXPECT_EQ(Read(path(FileDataService::DamagedFileName)), damaged);
        // The previous generation now is a save of the run that loaded the good one clean.
        EXPECT_NE(Read(path(FileDataService::BackupFileName)), damaged) << run.out;
        const Outcome next = Play({"--frames", "2"}, data.Path());
        EXPECT_EQ(next.exitCode, GameApplication::ExitPlayed) << next.out;
        EXPECT_EQ(next.out.find("save file damaged"), std::string::npos) << next.out;
    }
}

// Without a sum, damage may parse and show only where the game passes over what it can't load: one
// case a class of record, in the save alone or in both generations. The previous generation is
// tried first and used when it loads clean; when it passes something over too, the save is used
// with a warning and the previous one is kept as it is. The save's damaged bytes are kept, and the
// two generations are never both replaced.
TEST_F(DataFolder, WithoutASumALoadThatPassesSomethingOverTriesThePreviousSave) {
    const std::string scripts = std::string(VARNHOLT_CONTENT_DIR) + "/scripts/";
    const Outcome city = Play({"--script", scripts + "city.script"}, folder.Path());
    ASSERT_EQ(city.exitCode, GameApplication::ExitPlayed) << city.out;
    // One start more, so that both generations hold the player at home.
    ASSERT_EQ(Play({"--frames", "2"}, folder.Path()).exitCode, GameApplication::ExitPlayed);
    const std::string save = Read(Path(FileDataService::FileName));
    const std::string previous = Read(Path(FileDataService::BackupFileName));

    using Damage = std::function<bool(FileDataService&)>;
    Zelk::DataService::BuiltinJsonProvider json;
    // The file's state with its marker set and the damage done, as a store of it alone writes it.
    const auto rewrite = [&json](const std::string& bytes, std::int32_t marker, const Damage* damage) {
        Support::Engine::TempFolder only;
        EXPECT_TRUE(Files::WriteAtomically(only.Path() / FileDataService::FileName, bytes));
        FileDataService store(Platform::Di::byHand, {json}, only.Path());
        store.Load();
        store.SetInt(std::string(GenerationMarker), marker);
        if (damage != nullptr) {
            EXPECT_TRUE((*damage)(store)) << "nothing of that class to damage";
        }
        const auto built = store.BuildFile();
        return std::string(built.begin(), built.end());
    };
    const auto markerOf = [&json](const std::filesystem::path& data) {
        FileDataService store(Platform::Di::byHand, {json}, data);
        store.Load();
        return store.GetInt(std::string(GenerationMarker), -1);
    };
    // The marker of a file on its own; -1 when it holds none.
    const auto markerIn = [&markerOf](const std::string& bytes) {
        Support::Engine::TempFolder only;
        if (!Files::WriteAtomically(only.Path() / FileDataService::FileName, bytes)) return -2;
        return markerOf(only.Path());
    };
    const auto player = [](FileDataService& store) {
        return store.GetBinaryObject<Saves::PlayerSave>("Player.SaveData", Saves::PlayerSave{});
    };
    // The record of the location the player stands in, changed by the edit; false when it changed nothing.
    const auto location = [player](FileDataService& store, const std::function<bool(Saves::LocationSave&)>& edit) {
        const std::string key = player(store).Location.Value();
        Saves::LocationSave record = store.GetBinaryObject<Saves::LocationSave>(key, Saves::LocationSave{});
        if (!edit(record)) return false;
        store.SetBinaryObject(key, record);
        return true;
    };
    const struct {
        const char* name;
        Damage damage;
        // What the start names as the save's damage.
        const char* why = "save file damaged (the load passed over ";
    } cases[] = {
        {"an item that names nothing",
         [location](FileDataService& store) {
             return location(store, [](Saves::LocationSave& record) {
                 for (const auto& [name, unused] : record.Containers.Entries()) {
                     Saves::ContainerSave* container = record.Containers.Find(name);
                     if (container == nullptr || container->Items.empty()) continue;
                     container->Items.front().Id = Zelk::Storekeeper::ItemId(std::string("Item.Nowhere"));
                     return true;
                 }
                 return false;
             });
         }},
        {"an inventory cell dropped",
         [player](FileDataService& store) {
             Saves::PlayerSave saved = player(store);
             if (saved.Inventory.empty()) return false;
             saved.Inventory.front().Cell = 999;
             store.SetBinaryObject("Player.SaveData", saved);
             return true;
         }},
        {"a building dropped",
         [location](FileDataService& store) {
             return location(store, [](Saves::LocationSave& record) {
                 for (const auto& [key, unused] : record.Buildings.Entries()) {
                     Saves::BuildingSave* building = record.Buildings.Find(key);
                     if (building == nullptr) continue;
                     building->Id = "Building.Nowhere";
                     return true;
                 }
                 return false;
             });
         }},
        // Read, but outside its domain: the location's record is refused and the location reset.
        {"a value out of its domain",
         [location](FileDataService& store) {
             return location(store, [](Saves::LocationSave& record) {
                 for (const auto& [name, unused] : record.Containers.Entries()) {
                     Saves::ContainerSave* container = record.Containers.Find(name);
                     if (container == nullptr || container->Items.empty()) continue;
                     container->Items.front().Container = static_cast<Ecs::Storekeeper::EContainerType>(99);
                     return true;
                 }
                 return false;
             });
         },
         " can't be read): kept as "},
    };
    for (const auto& c : cases) {
        for (const bool previousDamaged : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (previousDamaged ? ", both generations" : ", the save alone"));
            Support::Engine::TempFolder data;
            const auto path = [&](std::string_view name) { return data.Path() / name; };
            const std::string newer = rewrite(save, 1, &c.damage);
            const std::string older = rewrite(previous, 2, previousDamaged ? &c.damage : nullptr);
            ASSERT_TRUE(Files::WriteAtomically(path(FileDataService::FileName), newer));
            ASSERT_TRUE(Files::WriteAtomically(path(FileDataService::BackupFileName), older));
            const Outcome run = Play({"--frames", "2"}, data.Path());
            EXPECT_EQ(run.exitCode, GameApplication::ExitPlayed) << run.out;
            EXPECT_NE(run.out.find(c.why), std::string::npos) << run.out;
            EXPECT_NE(run.out.find("; the game starts again from the previous save"), std::string::npos) << run.out;
            EXPECT_EQ(run.out.find("previous save damaged too") != std::string::npos, previousDamaged) << run.out;
            EXPECT_EQ(run.out.find("and so is the previous save: the game goes on from the save") != std::string::npos,
                      previousDamaged)
                << run.out;
            EXPECT_NE(run.out.find("] save written: "), std::string::npos) << run.out;
            // When both drop, the previous generation is untouched; when it loads clean, the run's
            // save keeps it (or its copy saved in the run) as the previous one. The damaged save is
            // kept either way (saved again before the game had read it through, it holds the same).
            if (previousDamaged) {
                EXPECT_EQ(Read(path(FileDataService::BackupFileName)), older);
            } else {
                EXPECT_EQ(markerIn(Read(path(FileDataService::BackupFileName))), 2);
            }
            bool kept = false;
            for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
                kept = kept || (entry.path().filename().string().starts_with(FileDataService::DamagedFileName) &&
                                markerIn(Read(entry.path())) == 1);
            }
            EXPECT_TRUE(kept) << run.out;
            EXPECT_EQ(markerOf(data.Path()), previousDamaged ? 1 : 2) << "the generation the run went on from";
            const Outcome next = Play({"--frames", "2"}, data.Path());
            EXPECT_EQ(next.exitCode, GameApplication::ExitPlayed) << next.out;
            EXPECT_EQ(next.out.find("save file damaged"), std::string::npos) << next.out;
        }
    }
}

// The loop's save as the game leaves it at the base, both generations and the digest, and the
// previous generation's state as a store built from it alone writes it (same filler seed). Played
// once per program: every slice of the damage test starts from it.
struct LoopSave {
    std::string failure; // empty when the games played
    std::string save;
    std::string previous;
    std::string sum;
    std::string expected;
};

std::pair<FileDataService::ESource, std::string> BuildStore(const std::filesystem::path& data) {
    Zelk::DataService::BuiltinJsonProvider json;
    FileDataService store(Platform::Di::byHand, {json}, data);
    store.Load();
    const auto bytes = store.BuildFile();
    return std::make_pair(store.LoadedFrom(), std::string(bytes.begin(), bytes.end()));
}

void Plant(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class LoopSaveDamage : public DataFolder {
protected:
    static const LoopSave& Loop() {
        static const LoopSave made = Make();
        return made;
    }

private:
    static LoopSave Make() {
        LoopSave loop;
        Support::Engine::TempFolder home;
        const auto path = [&home](std::string_view name) { return home.Path() / name; };
        // The loop goes on from home: a player the City's and the Base's chapters have taken to the
        // end of the tutorial (the suite's home, where the run names one).
        const std::string scripts = std::string(VARNHOLT_CONTENT_DIR) + "/scripts/";
        std::vector<std::string> chain;
        if (const std::optional<std::filesystem::path> suite = Tests::App::SuiteHome::Folder()) {
            const Platform::Result<> copied = Tests::App::SuiteHome::CopyOver(*suite, home.Path());
            if (!copied) {
                loop.failure = copied.Error();
                return loop;
            }
        } else {
            chain.push_back("city.script");
            chain.insert(chain.end(), Tests::App::HomeChain.begin(), Tests::App::HomeChain.end());
        }
        chain.push_back("loop.script");
        for (const std::string& script : chain) {
            const Outcome run = Play({"--script", scripts + script}, home.Path());
            if (run.exitCode != GameApplication::ExitPlayed) {
                loop.failure = script + " failed: " + run.out;
                return loop;
            }
        }
        // One start more, so that both generations hold the loop's end (at the base).
        if (Play({"--frames", "2"}, home.Path()).exitCode != GameApplication::ExitPlayed) {
            loop.failure = "the start after the loop failed";
            return loop;
        }
        loop.save = Read(path(FileDataService::FileName));
        loop.previous = Read(path(FileDataService::BackupFileName));
        loop.sum = Read(path(FileDataService::DigestFileName));
        Support::Engine::TempFolder only;
        Plant(only.Path() / FileDataService::FileName, loop.previous);
        loop.expected = BuildStore(only.Path()).second;
        return loop;
    }
};

// The damage test's offsets in slices, so that the program's shards share its work.
constexpr std::size_t DamageSlices = 6;

class EveryOneByteDamage : public LoopSaveDamage, public ::testing::WithParamInterface<std::size_t> {};

// One byte of the loop's save changed at every offset (this slice's), each over a fresh copy of the
// folder: the digest finds every one, the start loads the last good generation whole, and a save
// after it keeps that generation and the damaged file (the save on a stride of offsets: it flushes
// to the disk).
TEST_P(EveryOneByteDamage, OfTheLoopsSaveKeepsTheLastGoodState) {
    const LoopSave& loop = Loop();
    ASSERT_TRUE(loop.failure.empty()) << loop.failure;
    ASSERT_GT(loop.save.size(), 1000u);
    const std::size_t from = loop.save.size() * GetParam() / DamageSlices;
    const std::size_t to = loop.save.size() * (GetParam() + 1) / DamageSlices;
    Zelk::DataService::BuiltinJsonProvider json;
    constexpr std::size_t SaveStride = 61;
    std::size_t wrong = 0;
    for (std::size_t offset = from; offset < to && wrong < 5; ++offset) {
        Support::Engine::TempFolder work;
        std::string damaged = loop.save;
        damaged[offset] = static_cast<char>(damaged[offset] ^ 0x5A);
        Plant(work.Path() / FileDataService::FileName, damaged);
        Plant(work.Path() / FileDataService::BackupFileName, loop.previous);
        Plant(work.Path() / FileDataService::DigestFileName, loop.sum);
        Platform::LogCapture quiet;
        const auto [source, state] = BuildStore(work.Path());
        const bool good = source == FileDataService::ESource::PreviousSave && state == loop.expected &&
                          Read(work.Path() / FileDataService::DamagedFileName) == damaged;
        EXPECT_TRUE(good) << "offset " << offset;
        wrong += good ? 0 : 1;
        if (offset % SaveStride != 0) continue;
        FileDataService store(Platform::Di::byHand, {json}, work.Path());
        store.Load();
        EXPECT_TRUE(store.Save()) << "offset " << offset;
        EXPECT_EQ(Read(work.Path() / FileDataService::BackupFileName), loop.previous) << "offset " << offset;
        EXPECT_EQ(Read(work.Path() / FileDataService::DamagedFileName), damaged) << "offset " << offset;
    }
}

INSTANTIATE_TEST_SUITE_P(Slices, EveryOneByteDamage, ::testing::Range<std::size_t>(0, DamageSlices));

// Without the digest (a save of an older build) some damage parses; a few of those are started
// for real: the game starts, and where a record failed the damaged file is kept.
TEST_F(LoopSaveDamage, WithoutTheDigestDamageThatParsesStartsTheGame) {
    const LoopSave& loop = Loop();
    ASSERT_TRUE(loop.failure.empty()) << loop.failure;
    // Found on a stride: only a few of them are played.
    std::vector<std::size_t> parsed;
    for (std::size_t offset = 0; offset < loop.save.size(); offset += 5) {
        Support::Engine::TempFolder work;
        std::string damaged = loop.save;
        damaged[offset] = static_cast<char>(damaged[offset] ^ 0x5A);
        Plant(work.Path() / FileDataService::FileName, damaged);
        Plant(work.Path() / FileDataService::BackupFileName, loop.previous);
        Platform::LogCapture quiet;
        if (BuildStore(work.Path()).first == FileDataService::ESource::Save) parsed.push_back(offset);
    }
    for (std::size_t pick = 0; pick < 3 && !parsed.empty(); ++pick) {
        const std::size_t offset = parsed[pick * (parsed.size() - 1) / 2];
        SCOPED_TRACE("no digest, offset " + std::to_string(offset));
        Support::Engine::TempFolder work;
        std::string damaged = loop.save;
        damaged[offset] = static_cast<char>(damaged[offset] ^ 0x5A);
        Plant(work.Path() / FileDataService::FileName, damaged);
        Plant(work.Path() / FileDataService::BackupFileName, loop.previous);
        const Outcome run = Play({"--frames", "2"}, work.Path());
        EXPECT_EQ(run.exitCode, GameApplication::ExitPlayed) << run.out;
        if (run.out.find("save file damaged") != std::string::npos) {
            bool kept = false;
            for (const auto& entry : std::filesystem::directory_iterator(work.Path())) {
                kept = kept || (entry.path().filename().string().starts_with(FileDataService::DamagedFileName) &&
                                Read(entry.path()) == damaged);
            }
            EXPECT_TRUE(kept) << run.out;
        }
    }
}

} // namespace
