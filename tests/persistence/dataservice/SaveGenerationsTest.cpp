// Which generation a start loads and which one a save may replace: the digest beside the save, a
// record that fails to read, and things planted at the save's names.

#include "persistence/dataservice/FileDataService.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Files.h"
#include "support/engine/PlantedFiles.h"
#include "support/engine/TempFolder.h"
#include "support/persistence/SaveFileFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Zelk::DataService::FileDataService;
using ESource = FileDataService::ESource;

struct Point : Zelk::DataService::IBinarySerializableObject {
    std::int32_t x = 0;
    std::int32_t y = 0;
    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override {
        writer.Put(x);
        writer.Put(y);
    }
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override {
        x = reader.GetInt();
        y = reader.GetInt();
    }
};

// Two bytes where a point needs eight: a record that fails to read.
struct Short : Zelk::DataService::IBinarySerializableObject {
    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override { writer.Put(std::uint16_t{3}); }
    void Deserialize(QuorvelLib::Utils::NetDataReader&) override {}
};

std::string Read(const std::filesystem::path& path) { return Platform::Engine::Files::ReadWhole(path).ValueOr(""); }

class SaveGenerations : public ::testing::Test {
protected:
    // The previous generation at level 6, the save at level 7 (its point unreadable when asked).
    void SaveTwo(bool badPoint = false) {
        auto store = fixture->Make();
        store->SetInt("level", 6);
        store->SetBinaryObject("point", Point{});
        ASSERT_TRUE(store->Save());
        store->SetInt("level", 7);
        if (badPoint) store->SetBinaryObject("point", Short{});
        ASSERT_TRUE(store->Save());
        good = Read(Path(FileDataService::BackupFileName));
        latest = Read(Path(FileDataService::FileName));
    }
    std::filesystem::path Path(std::string_view name) const { return fixture->folder.Path() / name; }

    std::unique_ptr<Support::Persistence::SaveFileFixture> fixture =
        std::make_unique<Support::Persistence::SaveFileFixture>();
    std::string good;
    std::string latest;
};

// Another store's whole, well-formed file put in the save's place reads fine but is not the file
// that was saved: the previous generation loads and the stranger is kept.
TEST_F(SaveGenerations, ADigestFindsAFileThatIsNotTheOneSaved) {
    SaveTwo();
    Support::Persistence::SaveFileFixture other;
    auto stranger = other.Make();
    stranger->SetInt("level", 99);
    ASSERT_TRUE(stranger->Save());
    const std::string strange = Read(stranger->Path());
    ASSERT_TRUE(Platform::Engine::Files::WriteAtomically(Path(FileDataService::FileName), strange));
    auto store = fixture->Make();
    Platform::LogCapture capture;
    store->Load();
    EXPECT_EQ(store->GetInt("level"), 6);
    EXPECT_EQ(store->LoadedFrom(), ESource::PreviousSave);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("save.sqlite.sum"), std::string::npos) << capture.Lines()[0].text;
    EXPECT_EQ(Read(Path(FileDataService::DamagedFileName)), strange);
}

// Saves of older builds have no digest, and a digest file that is itself damaged proves nothing:
// the save loads on its structure alone, and the next save writes the digest anew.
TEST_F(SaveGenerations, WithoutAGoodDigestTheSaveStillLoads) {
    struct Case {
        const char* name;
        const char* sum; // nullptr: no digest file
        std::size_t warnings;
    };
    const Case cases[] = {{"no digest file", nullptr, 0}, {"empty", "", 1}, {"not hex", "zz not a digest\n", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveTwo();
        std::filesystem::remove(Path(FileDataService::DigestFileName));
        if (c.sum) {
            ASSERT_TRUE(Platform::Engine::Files::WriteAtomically(Path(FileDataService::DigestFileName), c.sum));
        }
        auto store = fixture->Make();
        Platform::LogCapture capture;
        store->Load();
        EXPECT_EQ(store->GetInt("level"), 7);
        EXPECT_EQ(capture.Lines().size(), c.warnings);
        // Until the game has read the load through, a save keeps both generations and vouches for none.
        ASSERT_TRUE(store->Save());
        EXPECT_EQ(Read(Path(FileDataService::BackupFileName)), good);
        EXPECT_EQ(Read(Path(FileDataService::DigestFileName)), c.sum ? c.sum : "");
        ASSERT_TRUE(store->ConfirmCleanLoad());
        const std::string before = Read(Path(FileDataService::FileName));
        ASSERT_TRUE(store->Save());
        EXPECT_EQ(Read(Path(FileDataService::BackupFileName)), before);
        const std::string sum = Read(Path(FileDataService::DigestFileName));
        EXPECT_NE(
            sum.find(Platform::Engine::Files::Sha256Hex(Read(Path(FileDataService::FileName))) + "  save.sqlite\n"),
            std::string::npos)
            << sum;
        EXPECT_NE(sum.find(Platform::Engine::Files::Sha256Hex(before)), std::string::npos) << "the new previous one";
    }
}

// A sum is evidence, not a verdict: whatever it says that no generation on disk matches (nothing, a
// sum that does not parse, another save's, random digests, every line changed), each generation is
// checked on its own and the newest whole one loads; nothing whole is set aside, no new game starts,
// and once the load proves clean the sum is written anew, so the next start checks again. A sum with
// one line changed still vouches for the generation it lists, which loads.
TEST_F(SaveGenerations, ASumThatListsNoGenerationNeverThrowsAGameAway) {
    // Another store's whole, well-formed save, at level 42.
    const auto stranger = [](const std::string& name) {
        Support::Persistence::SaveFileFixture other;
        auto store = other.Make();
        store->SetInt("level", 42);
        if (!store->Save() || !store->Save()) return std::string();
        return Read(other.folder.Path() / name);
    };
    const struct {
        const char* name;
        std::function<std::optional<std::string>(const std::string& sum)> lie; // nothing: no sum
        // The sum still vouches for the previous generation alone: the save is set aside for it.
        bool previousListed = false;
    } cases[] = {
        {"missing", [](const std::string&) { return std::nullopt; }},
        {"unreadable", [](const std::string&) { return "zz not a digest\n"; }},
        {"another save's", [&](const std::string&) { return stranger(std::string(FileDataService::DigestFileName)); }},
        {"random hex",
         [](const std::string&) {
             return std::string(64, 'a') + "  save.sqlite\n" + std::string(64, 'b') + "  save.sqlite.bak\n";
         }},
        {"every line changed",
         [](std::string sum) {
             for (std::size_t at = 0; at < sum.size(); at = sum.find('\n', at) + 1)
                 sum[at] = sum[at] == '0' ? '1' : '0';
             return sum;
         }},
        {"the save's line changed",
         [](std::string sum) {
             sum[0] = sum[0] == '0' ? '1' : '0';
             return sum;
         },
         true},
    };
    for (const auto& c : cases) {
        for (const bool saveCut : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (saveCut ? ", the save cut short" : ""));
            fixture = std::make_unique<Support::Persistence::SaveFileFixture>();
            SaveTwo();
            const std::filesystem::path sumPath = Path(FileDataService::DigestFileName);
            const std::optional<std::string> lie = c.lie(Read(sumPath));
            if (lie) {
                ASSERT_NE(*lie, Read(sumPath));
                ASSERT_TRUE(Platform::Engine::Files::WriteAtomically(sumPath, *lie));
            } else {
                std::filesystem::remove(sumPath);
            }
            if (saveCut) {
                ASSERT_TRUE(Platform::Engine::Files::WriteAtomically(Path(FileDataService::FileName),
                                                                     latest.substr(0, latest.size() - 7)));
            }
            auto store = fixture->Make();
            {
                Platform::LogCapture capture;
                store->Load();
                if (lie) {
                    ASSERT_FALSE(capture.Lines().empty());
                    EXPECT_NE(capture.Lines()[0].text.find("save.sqlite.sum"), std::string::npos)
                        << capture.Lines()[0].text;
                }
            }
            const bool previous = saveCut || c.previousListed;
            EXPECT_EQ(store->GetInt("level"), previous ? 6 : 7);
            EXPECT_EQ(store->LoadedFrom(), previous ? ESource::PreviousSave : ESource::Save);
            EXPECT_EQ(Read(Path(FileDataService::BackupFileName)), good) << "the previous generation is never touched";
            EXPECT_EQ(std::filesystem::exists(Path(FileDataService::DamagedFileName)), previous)
                << "only a generation that fails on its own, or against a sum that vouches for the other, is set aside";
            ASSERT_TRUE(store->ConfirmCleanLoad());
            // The sum written anew lists the previous generation: a stranger's save at the save's
            // name is found, and the previous generation loads.
            ASSERT_TRUE(Platform::Engine::Files::WriteAtomically(Path(FileDataService::FileName),
                                                                 stranger(std::string(FileDataService::FileName))));
            auto checked = fixture->Make();
            {
                Platform::LogCapture quiet;
                checked->Load();
            }
            EXPECT_EQ(checked->GetInt("level"), 6);
            EXPECT_EQ(checked->LoadedFrom(), ESource::PreviousSave);
        }
    }
}

// A clean load against a good sum has nothing to write; a damaged load never writes one that would
// vouch for what it read.
TEST_F(SaveGenerations, OnlyACleanLoadWithoutAGoodSumWritesOne) {
    SaveTwo(true);
    const std::string sum = Read(Path(FileDataService::DigestFileName));
    std::filesystem::remove(Path(FileDataService::DigestFileName));
    auto damaged = fixture->Make();
    damaged->Load();
    {
        Platform::LogCapture quiet;
        EXPECT_THROW((void)damaged->GetBinaryObject<Point>("point", Point{}), Platform::Exception);
    }
    ASSERT_TRUE(damaged->ConfirmCleanLoad());
    EXPECT_FALSE(std::filesystem::exists(Path(FileDataService::DigestFileName)));
    ASSERT_TRUE(Platform::Engine::Files::WriteAtomically(Path(FileDataService::DigestFileName), sum));
    auto clean = fixture->Make();
    clean->Load();
    ASSERT_TRUE(clean->ConfirmCleanLoad());
    EXPECT_EQ(Read(Path(FileDataService::DigestFileName)), sum);
}

// A record that fails to read makes the load a damaged one: the run's saves never replace the
// previous generation, and the damaged file is kept under its own name before the first of them.
TEST_F(SaveGenerations, AnUnreadableRecordNeverReplacesThePreviousGeneration) {
    SaveTwo(true);
    auto store = fixture->Make();
    store->Load();
    EXPECT_EQ(store->LoadedFrom(), ESource::Save);
    EXPECT_THROW((void)store->GetBinaryObject<Point>("point", Point{}), Platform::Exception);
    EXPECT_TRUE(store->DamagedLoad());
    EXPECT_EQ(store->UnreadableRecords(), std::vector<std::string>{"point"});
    store->SetBinaryObject("point", Point{}); // the game goes on with a reset record
    ASSERT_TRUE(store->Save());
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(Read(Path(FileDataService::BackupFileName)), good);
    EXPECT_EQ(Read(Path(FileDataService::DamagedFileName)), latest);
    EXPECT_FALSE(std::filesystem::exists(Path("save.sqlite.damaged.1"))) << "kept once";
    auto next = fixture->Make();
    Platform::LogCapture capture;
    next->Load();
    EXPECT_TRUE(capture.Lines().empty()) << "every file checks against the digest";
    EXPECT_EQ(next->GetInt("level"), 7);
}

// Set aside after a damaged load, the next store starts from the previous generation, and this one
// saves nothing more.
TEST_F(SaveGenerations, ADamagedSaveSetAsideLeavesThePreviousGenerationToLoad) {
    SaveTwo(true);
    auto store = fixture->Make();
    store->Load();
    EXPECT_THROW((void)store->GetBinaryObject<Point>("point", Point{}), Platform::Exception);
    ASSERT_TRUE(store->HasPreviousSave());
    const auto moved = store->SetAsideDamagedSave();
    ASSERT_TRUE(moved) << moved.Error();
    EXPECT_EQ(*moved, Path(FileDataService::DamagedFileName));
    {
        Platform::LogCapture quiet;
        EXPECT_FALSE(store->Save());
    }
    auto next = fixture->Make();
    next->Load();
    EXPECT_EQ(next->LoadedFrom(), ESource::PreviousSave);
    EXPECT_EQ(next->GetInt("level"), 6);
    EXPECT_NO_THROW((void)next->GetBinaryObject<Point>("point", Point{}));
    EXPECT_FALSE(next->DamagedLoad());
    ASSERT_TRUE(next->Save());
    EXPECT_EQ(Read(Path(FileDataService::BackupFileName)), good) << "nothing was at the save's name to keep";
    auto again = fixture->Make();
    EXPECT_FALSE(again->SetAsideDamagedSave()) << "only after a load of the save";
}

// Set aside after a save of the damaged load already kept it: the name given is the damaged file the
// player lost records from, not this run's copy with the records reset.
TEST_F(SaveGenerations, ASetAsideAfterASaveNamesTheOriginalDamagedFile) {
    SaveTwo(true);
    auto store = fixture->Make();
    store->Load();
    Platform::LogCapture quiet;
    EXPECT_THROW((void)store->GetBinaryObject<Point>("point", Point{}), Platform::Exception);
    store->SetBinaryObject("point", Point{});
    ASSERT_TRUE(store->Save());
    const auto moved = store->SetAsideDamagedSave();
    ASSERT_TRUE(moved) << moved.Error();
    EXPECT_EQ(Read(*moved), latest);
    EXPECT_FALSE(std::filesystem::exists(Path(FileDataService::FileName)));
    auto next = fixture->Make();
    next->Load();
    EXPECT_EQ(next->LoadedFrom(), ESource::PreviousSave);
    EXPECT_EQ(next->GetInt("level"), 6);
}

// What the game passes over at load (an item naming nothing, a building it can't place) is damage
// only where no sum vouched for the bytes: then the run's saves keep the file and never replace the
// previous generation, and no sum is written for it. With a sum, or on a new game, it changes nothing.
TEST_F(SaveGenerations, APassedOverRecordIsDamageOnlyWithoutASum) {
    const struct {
        const char* name;
        bool removeSum;
        bool newGame;
        bool damaged;
    } cases[] = {
        {"no sum", true, false, true},
        {"a sum listing the save", false, false, false},
        {"a new game", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fixture = std::make_unique<Support::Persistence::SaveFileFixture>();
        if (!c.newGame) SaveTwo();
        if (c.removeSum) std::filesystem::remove(Path(FileDataService::DigestFileName));
        auto store = fixture->Make();
        Platform::LogCapture capture;
        store->Load();
        Zelk::DataService::ILoadReport& report = *store;
        report.Dropped("Wood in cell 40 of Backpack");
        report.Dropped("the building Wall.Wood Wall.1 of Location.Base");
        EXPECT_EQ(store->DamagedLoad(), c.damaged);
        EXPECT_EQ(store->DroppedRecords().size(), c.damaged ? 2u : 0u);
        EXPECT_EQ(capture.Count(Platform::ELogLevel::Warning), c.damaged ? 1u : 0u) << "one line for the load";
        ASSERT_TRUE(store->ConfirmCleanLoad());
        EXPECT_EQ(std::filesystem::exists(Path(FileDataService::DigestFileName)), !c.removeSum)
            << "no sum vouches for a load that passed something over";
        if (c.newGame) continue;
        store->SetInt("level", 8);
        ASSERT_TRUE(store->Save());
        EXPECT_EQ(Read(Path(FileDataService::BackupFileName)), c.damaged ? good : latest);
        EXPECT_EQ(Read(Path(FileDataService::DamagedFileName)), c.damaged ? latest : "");
        if (!c.damaged) continue;
        ASSERT_TRUE(store->Save());
        EXPECT_EQ(Read(Path(FileDataService::BackupFileName)), good) << "nor by a later save of the run";
    }
}

// The previous generation, loaded for a save set aside, proved no better: the save goes back to its
// name whole, what the previous one's run saved there is kept aside, the previous generation is
// untouched, and the next load takes the save again.
TEST_F(SaveGenerations, ASaveSetAsideGoesBackWhenThePreviousIsNoBetter) {
    for (const bool previousRunSaved : {false, true}) {
        SCOPED_TRACE(previousRunSaved ? "the previous one's run saved" : "nothing saved");
        fixture = std::make_unique<Support::Persistence::SaveFileFixture>();
        SaveTwo();
        std::filesystem::remove(Path(FileDataService::DigestFileName));
        Platform::LogCapture capture;
        auto first = fixture->Make();
        first->Load();
        first->Dropped("Wood in cell 40 of Backpack");
        const auto kept = first->SetAsideDamagedSave();
        ASSERT_TRUE(kept) << kept.Error();
        auto second = fixture->Make();
        second->Load();
        ASSERT_EQ(second->LoadedFrom(), ESource::PreviousSave);
        second->Dropped("Stone in cell 41 of Backpack");
        if (previousRunSaved) {
            ASSERT_TRUE(second->Save());
        }
        const std::string runSave = Read(Path(FileDataService::FileName));
        ASSERT_TRUE(second->PutBackSetAsideSave(*kept));
        EXPECT_FALSE(second->Save()) << "nothing more of the previous generation's run";
        EXPECT_EQ(Read(Path(FileDataService::FileName)), latest);
        EXPECT_EQ(Read(Path(FileDataService::BackupFileName)), good);
        EXPECT_FALSE(std::filesystem::exists(*kept));
        // The name the save was kept under was taken then, so this run's save went to the next one.
        if (previousRunSaved) {
            EXPECT_EQ(Read(Path("save.sqlite.damaged.1")), runSave);
        }
        auto third = fixture->Make();
        third->Load();
        EXPECT_EQ(third->LoadedFrom(), ESource::Save);
        EXPECT_EQ(third->GetInt("level"), 7);
        EXPECT_FALSE(fixture->Make()->PutBackSetAsideSave(*kept)) << "nothing is left to put back";
    }
}

// Whatever is planted at one of the save's names never stops the start or the saves, and nothing
// it points at is read as ours or written.
TEST_F(SaveGenerations, WhatIsNoFileAtASaveNameIsMovedAside) {
    using Support::Engine::EPlanted;
    for (const std::string_view name :
         {FileDataService::FileName, FileDataService::BackupFileName, FileDataService::DigestFileName}) {
        for (const auto& planted : Support::Engine::PlantedKinds()) {
            SCOPED_TRACE(std::string(name) + ": " + planted.name);
            fixture = std::make_unique<Support::Persistence::SaveFileFixture>();
            SaveTwo();
            Support::Engine::TempFolder elsewhere;
            std::filesystem::remove(Path(name));
            Support::Engine::Plant(planted.kind, Path(name), elsewhere.Path() / "victim");
            auto store = fixture->Make();
            Platform::LogCapture capture;
            ASSERT_NO_THROW(store->Load());
            EXPECT_EQ(store->GetInt("level"), name == FileDataService::FileName ? 6 : 7);
            ASSERT_TRUE(store->ConfirmCleanLoad());
            ASSERT_TRUE(store->Save());
            ASSERT_TRUE(store->Save());
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(Path(name))));
            if (planted.kind != EPlanted::HardLink) {
                EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(
                    Path(std::string(name) + std::string(FileDataService::UnsafeSuffix)))));
            }
            EXPECT_EQ(Read(elsewhere.Path() / "victim"), Support::Engine::VictimText);
            auto next = fixture->Make();
            next->Load();
            EXPECT_EQ(next->GetInt("level"), name == FileDataService::FileName ? 6 : 7);
        }
    }
}

} // namespace
