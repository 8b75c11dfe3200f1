// The suite's home (SuiteHome.h): CTest's fixture of the main job's tests runs this case before the
// programs that start from home, with VARNHOLT_TEST_HOME naming the folder to write it to. Run by
// hand, without the variable, it writes home to a folder of its own.

#include "SuiteHome.h"
#include "MainJob.h"

#include "persistence/dataservice/FileDataService.h"
#include "platform/engine/Files.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace SuiteHomeTest {

using Tests::App::MainJob;
namespace SuiteHome = Tests::App::SuiteHome;

class SuiteHomeRun : public MainJob {};

TEST_F(SuiteHomeRun, TheChaptersArePlayedOnceIntoTheFolderTheSuiteNames) {
    const std::filesystem::path to = SuiteHome::Folder().value_or(folder.Path() / "home");
    ASSERT_NO_FATAL_FAILURE(WriteTheSuitesHome(to));
    EXPECT_TRUE(std::filesystem::is_regular_file(to / Zelk::DataService::FileDataService::FileName));
    std::filesystem::path partial = to;
    partial += ".partial";
    EXPECT_FALSE(std::filesystem::exists(partial));
}

// A folder left by an earlier run is replaced whole, and a test's folder takes the written files.
TEST(SuiteHome, AWrittenHomeReplacesTheOldFolderWholeAndIsCopiedOverATestsFolder) {
    const Support::Engine::TempFolder played;
    const Support::Engine::TempFolder suite;
    const Support::Engine::TempFolder test;
    const std::filesystem::path to = suite.Path() / "home";
    ASSERT_TRUE(Platform::Engine::Files::WriteAtomically(played.Path() / "save.sqlite", "new").Ok());
    std::filesystem::create_directories(to);
    ASSERT_TRUE(Platform::Engine::Files::WriteAtomically(to / "stale.txt", "old").Ok());
    ASSERT_TRUE(Platform::Engine::Files::WriteAtomically(test.Path() / "save.sqlite", "mine").Ok());

    const Platform::Result<> written = SuiteHome::Write(played.Path(), to);
    ASSERT_TRUE(written.Ok()) << written.Error();
    EXPECT_FALSE(std::filesystem::exists(to / "stale.txt"));
    std::filesystem::path partial = to;
    partial += ".partial";
    EXPECT_FALSE(std::filesystem::exists(partial));

    const Platform::Result<> copied = SuiteHome::CopyOver(to, test.Path());
    ASSERT_TRUE(copied.Ok()) << copied.Error();
    const Platform::Result<std::string> save = Platform::Engine::Files::ReadWhole(test.Path() / "save.sqlite");
    ASSERT_TRUE(save.Ok());
    EXPECT_EQ(save.Value(), "new");
}

// A shard whose setup did not play (run with the variable set but without the fixture) fails at once
// and says why, instead of starting from an empty folder.
TEST(SuiteHome, CopyingAHomeTheSuiteDidNotPlayFailsNamingTheFolder) {
    const Support::Engine::TempFolder test;
    const std::filesystem::path missing = test.Path() / "no-home";
    const Platform::Result<> copied = SuiteHome::CopyOver(missing, test.Path());
    ASSERT_FALSE(copied.Ok());
    EXPECT_NE(copied.Error().find(missing.string()), std::string::npos) << copied.Error();
}

// A folder named as played home must hold a save, or the setup stops instead of handing the suite
// an empty home.
TEST(SuiteHome, AHomeNamedAsPlayedMustHoldASave) {
    const Support::Engine::TempFolder played;
    const Platform::Result<> empty = SuiteHome::CheckPlayed(played.Path());
    ASSERT_FALSE(empty.Ok());
    EXPECT_NE(empty.Error().find(played.Path().string()), std::string::npos) << empty.Error();

    ASSERT_TRUE(
        Platform::Engine::Files::WriteAtomically(played.Path() / Zelk::DataService::FileDataService::FileName, "saved")
            .Ok());
    EXPECT_TRUE(SuiteHome::CheckPlayed(played.Path()).Ok());
}

} // namespace SuiteHomeTest
