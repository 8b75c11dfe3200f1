/*
 * Checks the file functions against real temporary folders: atomic writes, writes that keep one
 * previous generation, moving a file aside, opening a file of one's own, the folder lock and the
 * digest. Most tests put something at a chosen name, call the function, then read the folders back
 * to see what changed and what did not. Files outside the working folder serve as witnesses: when
 * a link to one of them was met, its bytes must be the same afterwards. Expected failures come
 * back as results carrying an error text, and FaultInjection produces the ones a real disk rarely
 * gives.
 */
#include "platform/engine/Files.h"

#include "support/engine/PlantedFiles.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

namespace Files = Platform::Engine::Files;

// An unreadable file turns into "<missing>", so a comparison fails with a telling value. It also
// keeps "no file" apart from "empty file": a test that expects "" proves that the file exists.
std::string Read(const std::filesystem::path& path) { return Files::ReadWhole(path).ValueOr("<missing>"); }

// The stream is a temporary, so the bytes are flushed and the file closed when the statement ends,
// before the code under test looks at it. Opening truncates, so planting twice leaves only the
// second text. The parent folder must exist already: the stream's state is not checked.
void Plant(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class FilesTest : public ::testing::Test {
protected:
    Support::Engine::TempFolder data;
    Support::Engine::TempFolder outside;
    // Built from data, so it has to stay declared after it: members are initialised in the order
    // of their declaration.
    std::filesystem::path target = data.Path() / "save.sqlite";
};

} // namespace

TEST_F(FilesTest, AnAtomicWriteReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    Support::Engine::TempFolder folder;
    const auto path = folder.Path() / "save.sqlite";
    ASSERT_TRUE(Platform::Engine::Files::WriteAtomically(path, "old contents"));
    ASSERT_TRUE(Platform::Engine::Files::WriteAtomically(path, "new"));
    EXPECT_EQ(Platform::Engine::Files::ReadWhole(path).Value(), "new");
    EXPECT_FALSE(std::filesystem::exists(Platform::Engine::Files::TemporaryPathFor(path)));
    // Masking with others_read leaves just that one bit, so the test demands that other users
    // can't read the file and says nothing about the remaining permissions.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none);
}

TEST_F(FilesTest, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    Support::Engine::TempFolder folder;
    // The parent folder is missing and the write does not create it, so both the write and the
    // read after it must fail with a reason.
    const auto path = folder.Path() / "missing-folder" / "file";
    const auto result = Platform::Engine::Files::WriteAtomically(path, "x");
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.Error().empty());
    const auto read = Platform::Engine::Files::ReadWhole(path);
    EXPECT_FALSE(read);
    EXPECT_FALSE(read.Error().empty());
}

// Something left at the temporary name (by a crash, or planted) neither redirects nor blocks a write:
// a link is removed, never followed, so what it points to stays as it was.
TEST_F(FilesTest, WhateverStandsAtTheTemporaryNameIsNeverFollowedOrInTheWay) {
    const std::filesystem::path victim = outside.Path() / "victim";
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> plant;
    };
    // Each entry receives the temporary path as its argument and occupies it in another way. The
    // lambdas hold the locals by reference, which is fine as they run only inside this test.
    const Case cases[] = {
        {"link to a file outside", [&](const auto& at) { std::filesystem::create_symlink(victim, at); }},
        {"link to nothing", [&](const auto& at) { std::filesystem::create_symlink(outside.Path() / "none", at); }},
        {"link to a folder outside",
         [&](const auto& at) { std::filesystem::create_directory_symlink(outside.Path(), at); }},
        {"half-written file", [](const auto& at) { Plant(at, "half a save"); }},
        {"empty folder", [](const auto& at) { std::filesystem::create_directory(at); }},
        {"folder with a file in it",
         [](const auto& at) {
             std::filesystem::create_directory(at);
             Plant(at / "inside", "x");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before may have left, since create_symlink fails on a name that is
        // taken. For a link, remove_all deletes the link and not what it points to. The target
        // itself is not reset: it still holds "newer save", so reading "new save" below proves
        // that this case's own write arrived.
        std::filesystem::remove_all(data.Path() / "save.sqlite.tmp");
        Plant(victim, "not yours");
        c.plant(Files::TemporaryPathFor(target));
        ASSERT_TRUE(Files::WriteAtomically(target, "new save"));
        EXPECT_EQ(Read(target), "new save");
        // Guards against the planted link itself being renamed onto the target; reading through
        // such a link could still give the right bytes.
        EXPECT_FALSE(std::filesystem::is_symlink(target));
        EXPECT_EQ(Read(victim), "not yours");
        // Writing through the link to nothing would have created this file.
        EXPECT_FALSE(std::filesystem::exists(outside.Path() / "none"));
        // A second write finds the same leftover (a folder it stepped around) and still succeeds.
        ASSERT_TRUE(Files::WriteAtomically(target, "newer save"));
        EXPECT_EQ(Read(target), "newer save");
    }
}

TEST_F(FilesTest, WriteKeepingPreviousKeepsOneGeneration) {
    const std::filesystem::path previous = data.Path() / "save.sqlite.bak";
    ASSERT_TRUE(Files::WriteKeepingPrevious(target, previous, "first"));
    EXPECT_EQ(Read(target), "first");
    EXPECT_FALSE(std::filesystem::exists(previous)) << "nothing came before the first";
    ASSERT_TRUE(Files::WriteKeepingPrevious(target, previous, "second"));
    // Generations move by one with each write: after "first", "second" and "third" the target
    // holds "third", the previous file "second", and "first" is gone.
    ASSERT_TRUE(Files::WriteKeepingPrevious(target, previous, "third"));
    EXPECT_EQ(Read(target), "third");
    EXPECT_EQ(Read(previous), "second");
    EXPECT_FALSE(std::filesystem::exists(Files::TemporaryPathFor(previous)));
    // A planted link at the previous generation's staging name is replaced, not followed.
    Plant(outside.Path() / "victim", "not yours");
    // The name is free, as checked above; otherwise creating the link would throw.
    std::filesystem::create_symlink(outside.Path() / "victim", Files::TemporaryPathFor(previous));
    ASSERT_TRUE(Files::WriteKeepingPrevious(target, previous, "fourth"));
    EXPECT_EQ(Read(previous), "third");
    EXPECT_EQ(Read(outside.Path() / "victim"), "not yours");
    // A folder that can't be removed at the staging name is stepped around.
    std::filesystem::remove(Files::TemporaryPathFor(previous));
    std::filesystem::create_directory(Files::TemporaryPathFor(previous));
    // The file inside makes a plain remove of the folder fail. Two writes follow, so the second
    // one meets the folder again and must still move "fifth" into the previous file.
    Plant(Files::TemporaryPathFor(previous) / "inside", "x");
    ASSERT_TRUE(Files::WriteKeepingPrevious(target, previous, "fifth"));
    ASSERT_TRUE(Files::WriteKeepingPrevious(target, previous, "sixth"));
    EXPECT_EQ(Read(target), "sixth");
    EXPECT_EQ(Read(previous), "fifth");
}

TEST_F(FilesTest, MoveAsideTakesTheFirstFreeNameAndReplacesNothing) {
    const std::filesystem::path stem = data.Path() / "save.sqlite.damaged";
    Plant(stem, "older damage");
    Plant(data.Path() / "save.sqlite.damaged.1", "old damage");
    Plant(target, "damage");
    // The bare stem is tried first, then numbered names: the stem and ".1" are taken here, so the
    // file lands at ".2".
    const auto moved = Files::MoveAside(target, stem);
    ASSERT_TRUE(moved) << moved.Error();
    EXPECT_EQ(*moved, data.Path() / "save.sqlite.damaged.2");
    EXPECT_EQ(Read(*moved), "damage");
    EXPECT_EQ(Read(stem), "older damage");
    EXPECT_EQ(Read(data.Path() / "save.sqlite.damaged.1"), "old damage");
    EXPECT_FALSE(std::filesystem::exists(target));
    // The first move took the file away, so a repeated call gets an error result instead of
    // another numbered name.
    EXPECT_FALSE(Files::MoveAside(target, stem)) << "nothing to move";
}

// The injected failure hits exactly the Nth call, with the asked error, and only that one.
TEST_F(FilesTest, FaultInjectionFailsTheNthCallWithItsError) {
    std::uint64_t calls = 0;
    {
        // Without arguments the injection fails nothing and just counts the calls. The block ends
        // its life before the loops below create their own.
        Files::FaultInjection counting;
        ASSERT_TRUE(Files::WriteAtomically(target, "old"));
        calls = counting.Calls();
        EXPECT_FALSE(counting.Fired());
    }
    ASSERT_GE(calls, 5u) << "open, write, flush, close, rename";
    for (const int error : {ENOSPC, EIO, EACCES}) {
        for (std::uint64_t n = 1; n <= calls; ++n) {
            SCOPED_TRACE(std::to_string(n) + ": " + std::strerror(error));
            // Runs before the injection exists, so its calls are not counted. It also restores
            // "old", as the round before may have ended with "new".
            ASSERT_TRUE(Files::WriteAtomically(target, "old"));
            Files::FaultInjection fault(n, error);
            const auto written = Files::WriteAtomically(target, "new");
            // Proves that the write reached call n. If overwriting made fewer calls than the
            // counted run, the last rounds would test nothing, and this line would say so.
            EXPECT_TRUE(fault.Fired());
            const std::string now = Read(target);
            // The core of the atomic promise: wherever the failure falls, a reader finds one whole
            // version, never a mixture, a shortened file or "<missing>".
            EXPECT_TRUE(now == "old" || now == "new") << now;
            // Only the last step, flushing the folder after the rename, may fail and still succeed.
            if (!written) {
                EXPECT_EQ(now, "old");
                EXPECT_NE(written.Error().find(std::strerror(error)), std::string::npos) << written.Error();
            } else {
                EXPECT_EQ(now, "new");
            }
        }
    }
}

TEST_F(FilesTest, ReadWholeTellsWhyItCannot) {
    EXPECT_NE(Files::ReadWhole(data.Path() / "none").Error().find("Can't open"), std::string::npos);
    EXPECT_NE(Files::ReadWhole(data.Path()).Error().find("not a file"), std::string::npos);
    Plant(target, "12345");
    // The second argument limits the size in bytes: 5 bytes against a limit of 4 is refused, not
    // cut short.
    EXPECT_NE(Files::ReadWhole(target, 4).Error().find("too large"), std::string::npos);
    // Fails the first call of the next read. The injection is still alive at the final Read, which
    // succeeds because a failure is spent once it has hit.
    Files::FaultInjection fault(1, EACCES);
    EXPECT_NE(Files::ReadWhole(target).Error().find(std::strerror(EACCES)), std::string::npos);
    EXPECT_EQ(Read(target), "12345");
}

namespace {

using Support::Engine::EPlanted;
using Support::Engine::PlantedKinds;

// Whatever was planted at the file's name: written through, emptied or waited on, never; it is moved
// to the first free name of the stem and the file is a new one of our own.
TEST_F(FilesTest, AnOwnFileNeverWritesThroughWhatWasPlanted) {
    for (const auto& planted : PlantedKinds()) {
        SCOPED_TRACE(planted.name);
        Support::Engine::TempFolder folder;
        Support::Engine::TempFolder elsewhere;
        const auto path = folder.Path() / "game.log";
        const auto stem = folder.Path() / "game.log.unsafe";
        // Occupies the bare stem, so the planted thing has to go to ".1" and this older file must
        // survive.
        Plant(stem, "an earlier one");
        Support::Engine::Plant(planted.kind, path, elsewhere.Path() / "victim");
        // The result carries an open descriptor that the caller has to close, and MovedAside,
        // which is set only if something had to make way.
        auto opened = Files::OpenOwnFile(path, stem);
        ASSERT_TRUE(opened) << opened.Error();
        ASSERT_TRUE(opened->MovedAside.has_value());
        EXPECT_EQ(*opened->MovedAside, folder.Path() / "game.log.unsafe.1");
        ASSERT_EQ(::write(opened->Descriptor, "new", 3), 3);
        ::close(opened->Descriptor);
        EXPECT_EQ(Read(path), "new");
        // One link means that the file has no second name, so the bytes written above can't have
        // reached the victim through a shared file.
        EXPECT_EQ(std::filesystem::hard_link_count(path), 1u);
        EXPECT_EQ(Read(elsewhere.Path() / "victim"), Support::Engine::VictimText);
        EXPECT_EQ(Read(stem), "an earlier one");
        // Moved as it was, not followed: a link stays a link, a second name still names the victim.
        const auto moved = folder.Path() / "game.log.unsafe.1";
        // A hard link is itself a regular file, so its type tells nothing; that it is still the
        // same file as the victim does. For the other kinds symlink_status looks at the name
        // without following it.
        if (planted.kind == EPlanted::HardLink) {
            EXPECT_TRUE(std::filesystem::equivalent(moved, elsewhere.Path() / "victim"));
        } else {
            EXPECT_NE(std::filesystem::symlink_status(moved).type(), std::filesystem::file_type::regular);
        }
    }
}

// A file of our own is reused, emptied unless appended to; a missing one is created.
TEST_F(FilesTest, AnOwnFileIsEmptiedOrAppendedTo) {
    const auto stem = data.Path() / "game.log.unsafe";
    const auto path = data.Path() / "game.log";
    for (const bool append : {false, true}) {
        // Planting truncates, so both rounds start from "old ": without append the result is
        // "new", with it "old new".
        Plant(path, "old ");
        auto opened = Files::OpenOwnFile(path, stem, append);
        ASSERT_TRUE(opened) << opened.Error();
        EXPECT_FALSE(opened->MovedAside.has_value());
        ASSERT_EQ(::write(opened->Descriptor, "new", 3), 3);
        ::close(opened->Descriptor);
        EXPECT_EQ(Read(path), append ? "old new" : "new");
    }
    std::filesystem::remove(path);
    auto created = Files::OpenOwnFile(path, stem);
    ASSERT_TRUE(created);
    ::close(created->Descriptor);
    EXPECT_EQ(Read(path), "");
    EXPECT_FALSE(std::filesystem::exists(stem));
}

// One holder at a time, also within one process; a second taker changes nothing.
TEST_F(FilesTest, AFolderLockHasOneHolderAtATime) {
    const auto path = data.Path() / "game.lock";
    const auto stem = data.Path() / "game.lock.unsafe";
    {
        // The answer has two layers: the outer one fails on an error, the inner one is empty when
        // somebody else holds the lock. Callers must test both before they rely on holding it.
        auto first = Files::FolderLock::Take(path, stem);
        ASSERT_TRUE(first) << first.Error();
        ASSERT_TRUE(first->has_value());
        auto second = Files::FolderLock::Take(path, stem);
        ASSERT_TRUE(second) << second.Error();
        EXPECT_FALSE(second->has_value());
        // A lock file in use is not mistaken for something planted, so nothing is moved aside.
        EXPECT_FALSE(std::filesystem::exists(stem));
    }
    // Leaving the block destroyed the first holder, and that alone releases the lock. The holder
    // must therefore live as long as the folder is in use.
    auto after = Files::FolderLock::Take(path, stem);
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->has_value()) << "released with its holder";
}

TEST_F(FilesTest, AFolderLockMovesAsideWhatIsNoFile) {
    for (const auto& planted : PlantedKinds()) {
        if (planted.kind == EPlanted::HardLink) continue; // a file: locked where it is, never written
        SCOPED_TRACE(planted.name);
        Support::Engine::TempFolder folder;
        Support::Engine::TempFolder elsewhere;
        const auto path = folder.Path() / "game.lock";
        Support::Engine::Plant(planted.kind, path, elsewhere.Path() / "victim");
        auto lock = Files::FolderLock::Take(path, folder.Path() / "game.lock.unsafe");
        ASSERT_TRUE(lock) << lock.Error();
        EXPECT_TRUE(lock->has_value());
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
        // Asks about the name itself. Calling exists on the path would follow a link and report
        // false for one that points to nothing.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(folder.Path() / "game.lock.unsafe")));
        EXPECT_EQ(Read(elsewhere.Path() / "victim"), Support::Engine::VictimText);
    }
}

TEST_F(FilesTest, Sha256HexIsTheStandardDigest) {
    // The text is compared as it stands, so 64 lower-case hex digits without separators are part
    // of the contract.
    EXPECT_EQ(Files::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Files::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

} // namespace
