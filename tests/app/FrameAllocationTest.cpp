// The main job's frames allocate nothing once the game is warm: two runs that differ only in the
// number of frames played make the same allocations, so the extra frames made none.

#include "app/GameApplication.h"
#include "support/core/CountingAllocator.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Ecs::Bootstrap::GameApplication;

struct CountedRun {
    int exitCode = -1;
    std::size_t allocations = 0;
    std::string out;
};

// A first start on a fresh data folder of the same path, so that both runs see the same texts.
CountedRun PlayCounted(const std::filesystem::path& dataFolder, std::string_view frames) {
    std::filesystem::remove_all(dataFolder);
    const std::string folder = dataFolder.string();
    const std::vector<std::string_view> arguments = {"--data-dir", folder,     "--clock", "headless",
                                                     "--strict",   "--frames", frames};
    std::ostringstream out;
    std::ostringstream err;
    CountedRun run;
    {
        const Support::Counting::Scope counted;
        run.exitCode =
            GameApplication::Main(arguments, {"0.1.0", VARNHOLT_CONTENT_DIR, false, VARNHOLT_RESOURCES_DIR}, out, err);
        run.allocations = counted.Count();
    }
    run.out = out.str();
    // Warnings may name what the shipped game does not have yet (a location without its map point);
    // anything else said on the error stream fails the run.
    std::istringstream said(err.str());
    for (std::string line; std::getline(said, line);) {
        EXPECT_TRUE(line.starts_with("[Warning] ")) << line;
    }
    return run;
}

TEST(MainJobFrames, ThreeHundredMoreFramesAllocateNothing) {
    const Support::Engine::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    // A first run pays for what is made once per process (function statics, the manifests).
    ASSERT_EQ(PlayCounted(data, "150").exitCode, GameApplication::ExitPlayed);
    // Both frame counts have three digits, and so have the frames the later steps print.
    const CountedRun shorter = PlayCounted(data, "150");
    const CountedRun longer = PlayCounted(data, "450");
    ASSERT_EQ(shorter.exitCode, GameApplication::ExitPlayed) << shorter.out;
    ASSERT_EQ(longer.exitCode, GameApplication::ExitPlayed) << longer.out;
    ASSERT_NE(longer.out.find("played 450 frames"), std::string::npos) << longer.out;
    EXPECT_EQ(longer.allocations, shorter.allocations)
        << "300 more frames made " << static_cast<long long>(longer.allocations - shorter.allocations)
        << " more allocations";
}

} // namespace
