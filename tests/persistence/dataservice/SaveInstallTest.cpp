// A save made elsewhere (a cloud copy) put in the file's place: only bytes that load as a save are
// taken, they go in atomically with their digest in the sum and the replaced file as the previous
// generation, the next start loads them, and the run that put them there saves no more.

#include "persistence/dataservice/FileDataService.h"

#include "platform/engine/Files.h"
#include "support/persistence/SaveFileFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace SaveInstallTest {

using Zelk::DataService::FileDataService;

std::string Read(const std::filesystem::path& path) { return Platform::Engine::Files::ReadWhole(path).ValueOr(""); }

struct Install : ::testing::Test {
    // The local save at level 5, loaded by the running game, and a cloud copy at level 9 made by
    // another store of the same format.
    Install() {
        auto first = local.Make();
        first->SetInt("level", 5);
        EXPECT_TRUE(first->Save());
        localBytes = Read(Path(FileDataService::FileName));
        running = local.Make();
        running->Load();
        auto uploader = cloud.Make();
        uploader->SetInt("level", 9);
        EXPECT_TRUE(uploader->Save());
        cloudBytes = Read(uploader->Path());
    }
    std::filesystem::path Path(std::string_view name) const { return local.folder.Path() / name; }

    Support::Persistence::SaveFileFixture local;
    Support::Persistence::SaveFileFixture cloud;
    std::unique_ptr<FileDataService> running;
    std::string localBytes;
    std::string cloudBytes;
};

TEST_F(Install, TheBytesTakeTheSavesPlaceAndTheNextStartLoadsThem) {
    ASSERT_TRUE(running->InstallSave(cloudBytes));
    EXPECT_EQ(Read(Path(FileDataService::FileName)), cloudBytes);
    EXPECT_EQ(Read(Path(FileDataService::BackupFileName)), localBytes) << "the replaced file is the previous one";
    const std::string sum = Read(Path(FileDataService::DigestFileName));
    EXPECT_NE(sum.find(Platform::Engine::Files::Sha256Hex(cloudBytes) + "  save.sqlite\n"), std::string::npos) << sum;
    EXPECT_EQ(running->GetInt("level"), 5) << "memory keeps the running game";

    auto next = local.Make();
    next->Load();
    EXPECT_EQ(next->LoadedFrom(), FileDataService::ESource::Save) << "listed in the sum, so not set aside";
    EXPECT_EQ(next->GetInt("level"), 9);
}

TEST_F(Install, NoSaveOfTheRunWritesOverTheInstalledFile) {
    ASSERT_TRUE(running->InstallSave(cloudBytes));
    running->SetInt("level", 6);
    EXPECT_FALSE(running->Save());
    const std::string sum = Read(Path(FileDataService::DigestFileName));
    EXPECT_TRUE(running->ConfirmCleanLoad());
    EXPECT_EQ(Read(Path(FileDataService::DigestFileName)), sum);
    EXPECT_EQ(Read(Path(FileDataService::FileName)), cloudBytes);
    EXPECT_EQ(Read(Path(FileDataService::BackupFileName)), localBytes);
    EXPECT_FALSE(running->InstallSave(cloudBytes)) << "once per run";
}

TEST_F(Install, BytesThatDoNotLoadAsASaveChangeNothing) {
    const std::string sum = Read(Path(FileDataService::DigestFileName));
    const std::string cut = cloudBytes.substr(0, cloudBytes.size() - 7);
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"not the save format", "{\"level\": 9}"},
        {"cut short", cut},
        {"a chunk's length past the end", std::string("\xff\xff", 2) + cloudBytes},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(running->Check(bytes));
        EXPECT_FALSE(running->InstallSave(bytes));
        EXPECT_EQ(Read(Path(FileDataService::FileName)), localBytes);
        EXPECT_EQ(Read(Path(FileDataService::DigestFileName)), sum);
        EXPECT_FALSE(running->InstalledSave());
    }
    EXPECT_TRUE(running->Check(cloudBytes));
    EXPECT_TRUE(running->Save()) << "a refused install leaves saving on";
}

// A look at the save before the game's store loads it: a good file reads as Load would take it,
// and then installs by the same rules; a missing or damaged one is a failure that moves nothing.
TEST_F(Install, ReadingTheSaveMovesNothingAndAReadStoreInstallsAsALoadedOne) {
    enum class EFile { Saved, None, CutShort, NotASave };
    const std::vector<std::pair<const char*, EFile>> cases = {{"the save", EFile::Saved},
                                                              {"no save", EFile::None},
                                                              {"cut short", EFile::CutShort},
                                                              {"not a save", EFile::NotASave}};
    for (const auto& [name, kind] : cases) {
        SCOPED_TRACE(name);
        Support::Persistence::SaveFileFixture folder;
        const std::filesystem::path path = folder.folder.Path() / FileDataService::FileName;
        {
            // The save with its sum beside it, as a save leaves them.
            auto saver = folder.Make();
            saver->SetInt("level", 5);
            ASSERT_TRUE(saver->Save());
        }
        std::string saved = Read(path);
        if (kind == EFile::None) std::filesystem::remove(path);
        if (kind == EFile::CutShort) saved.resize(saved.size() / 2);
        if (kind == EFile::NotASave) saved = "not a save file";
        if (kind == EFile::CutShort || kind == EFile::NotASave) {
            ASSERT_TRUE(Platform::Engine::Files::WriteAtomically(path, saved));
        }
        const bool reads = kind == EFile::Saved;
        auto look = folder.Make();
        const auto read = look->Read();
        EXPECT_EQ(static_cast<bool>(read), reads);
        EXPECT_EQ(look->GetInt("level", -1), reads ? 5 : -1);
        EXPECT_EQ(Read(path), kind == EFile::None ? std::string() : saved);
        EXPECT_FALSE(Platform::Engine::Files::Exists(folder.folder.Path() / FileDataService::DamagedFileName));
        if (!reads) continue;
        ASSERT_TRUE(look->InstallSave(cloudBytes));
        EXPECT_EQ(Read(path), cloudBytes);
        EXPECT_EQ(Read(folder.folder.Path() / FileDataService::BackupFileName), saved);
    }
}

} // namespace SaveInstallTest
