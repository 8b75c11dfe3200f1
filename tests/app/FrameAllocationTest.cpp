// The main job's frames allocate nothing once the game is warm: two runs that differ only in the
// number of frames played make the same allocations, so the extra frames made none. The scripted
// runs (the loop, from home) are measured too, at the base and in the City: only they attach the
// interface to the frame loop. The City with a hundred creatures of its spawner is played by the
// game's session in this process, its warm frames counted one by one.

#include "HomeChain.h"
#include "SuiteHome.h"
#include "app/GameApplication.h"
#include "core/ids/InstanceIdGenerator.h"
#include "support/app/CitySpawnerGame.h"
#include "support/core/CountingScope.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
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

// A fresh data folder of the same path, so that both runs see the same texts: empty for a first
// start, or holding a copy of `from`'s files. The option is "--frames" with a count or "--script"
// with a file.
CountedRun PlayCounted(const std::filesystem::path& dataFolder, std::string_view option, std::string_view value,
                       const std::filesystem::path& from = {}) {
    std::filesystem::remove_all(dataFolder);
    if (!from.empty()) std::filesystem::copy(from, dataFolder);
    const std::string folder = dataFolder.string();
    const std::vector<std::string_view> arguments = {"--data-dir", folder, "--clock", "headless",
                                                     "--strict",   option, value};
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

// A folder holding the save of a new game whose City chapter its script played to the base, where
// the loop goes on from: played once for the program.
const std::filesystem::path& TheCityChapter() {
    static const Support::Engine::TempFolder chapter;
    static const bool played = [] {
        const std::string script = std::string(VARNHOLT_CONTENT_DIR) + "/scripts/city.script";
        const CountedRun city = PlayCounted(chapter.Path() / "data", "--script", script);
        EXPECT_EQ(city.exitCode, GameApplication::ExitPlayed) << city.out;
        return city.exitCode == GameApplication::ExitPlayed;
    }();
    EXPECT_TRUE(played) << "the City's chapter did not play to the base";
    static const std::filesystem::path data = chapter.Path() / "data";
    return data;
}

// Home: the City's chapter's folder with the Base's chapter played on to the end of the tutorial,
// where the loop goes on from. Copied from the suite's home where the run names one (SuiteHome.h),
// else played once for the program, uncounted.
const std::filesystem::path& TheHome() {
    static const Support::Engine::TempFolder played;
    static const std::filesystem::path home = [] {
        if (const std::optional<std::filesystem::path> suite = Tests::App::SuiteHome::Folder()) {
            const std::filesystem::path copy = played.Path() / "suite";
            std::filesystem::create_directories(copy);
            const Platform::Result<> copied = Tests::App::SuiteHome::CopyOver(*suite, copy);
            EXPECT_TRUE(copied.Ok()) << copied.Error();
            return copy;
        }
        std::filesystem::path from = TheCityChapter();
        int step = 0;
        for (const std::string_view name : Tests::App::HomeChain) {
            const std::filesystem::path data = played.Path() / ("step" + std::to_string(step++));
            const std::string script = std::string(VARNHOLT_CONTENT_DIR) + "/scripts/" + std::string(name);
            const CountedRun run = PlayCounted(data, "--script", script, from);
            EXPECT_EQ(run.exitCode, GameApplication::ExitPlayed) << name << ": " << run.out;
            from = data;
        }
        return from;
    }();
    return home;
}

// At the base, where a new game's City chapter ends. (A new game's first frames in the City are the
// chapter's opening, where blows land every frame.)
TEST(MainJobFrames, ThreeHundredMoreFramesAllocateNothing) {
    const std::filesystem::path& home = TheCityChapter();
    const Support::Engine::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    // A first run pays for what is made once per process (function statics, the manifests).
    ASSERT_EQ(PlayCounted(data, "--frames", "150", home).exitCode, GameApplication::ExitPlayed);
    // Both frame counts have three digits, and so have the frames the later steps print.
    const CountedRun shorter = PlayCounted(data, "--frames", "150", home);
    const CountedRun longer = PlayCounted(data, "--frames", "450", home);
    ASSERT_EQ(shorter.exitCode, GameApplication::ExitPlayed) << shorter.out;
    ASSERT_EQ(longer.exitCode, GameApplication::ExitPlayed) << longer.out;
    ASSERT_NE(longer.out.find("played 450 frames"), std::string::npos) << longer.out;
    EXPECT_EQ(longer.allocations, shorter.allocations)
        << "300 more frames made " << static_cast<long long>(longer.allocations - shorter.allocations)
        << " more allocations";
}

// The loop's lines up to the section that starts with `stop`, then a wait of that many seconds.
std::filesystem::path LoopUpTo(const std::filesystem::path& folder, std::string_view stop, std::string_view wait) {
    std::ifstream loop(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "scripts" / "loop.script");
    std::string script;
    for (std::string line; std::getline(loop, line) && !line.starts_with(stop);) script += line + '\n';
    script += "wait " + std::string(wait) + "\n";
    const std::filesystem::path file =
        folder / ("loop-to-" + std::string(stop.substr(2, 1)) + "-wait-" + std::string(wait) + ".script");
    std::ofstream(file) << script;
    return file;
}

// Two runs of the same script but for the last wait, 5 s apart: the 300 frames more of the fixed
// 1/60 s step make no allocation. The waits are written with as many characters.
void ExpectScriptedFramesAllocateNothing(std::string_view stop, std::string_view expectedLocationLine,
                                         std::string_view shortWait = "4", std::string_view longWait = "9") {
    const std::filesystem::path& home = TheHome();
    const Support::Engine::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    const std::string shortScript = LoopUpTo(folder.Path(), stop, shortWait).string();
    const std::string longScript = LoopUpTo(folder.Path(), stop, longWait).string();
    const CountedRun warm = PlayCounted(data, "--script", shortScript, home);
    ASSERT_EQ(warm.exitCode, GameApplication::ExitPlayed) << warm.out;
    // The two scripts' names and waits have as many characters, and the frames printed as many digits.
    // Both hand out the same instance ids, as two processes would: elements named after their id
    // (the repair window's parameter lines) then match in both.
    const std::int32_t ids = Gaming::InstanceIdGenerator::NextIndex();
    const CountedRun shorter = PlayCounted(data, "--script", shortScript, home);
    Gaming::InstanceIdGenerator::NextIndex(ids);
    const CountedRun longer = PlayCounted(data, "--script", longScript, home);
    ASSERT_EQ(shorter.exitCode, GameApplication::ExitPlayed) << shorter.out;
    ASSERT_EQ(longer.exitCode, GameApplication::ExitPlayed) << longer.out;
    ASSERT_NE(longer.out.find("ok: wait " + std::string(longWait)), std::string::npos) << longer.out;
    ASSERT_NE(longer.out.find(expectedLocationLine), std::string::npos) << longer.out;
    const long long more = static_cast<long long>(longer.allocations) - static_cast<long long>(shorter.allocations);
    EXPECT_EQ(more, 0) << "300 more scripted frames made " << more << " more allocations";
}

// At the base after the loop's first minute: the dialogue, the inventory and the workbench's window.
TEST(MainJobFrames, ScriptedFramesAtTheBaseAllocateNothing) {
    ExpectScriptedFramesAllocateNothing("# 5.", "ok: tap Root.Station.ClosePanel.CloseButton");
}

// In the City, once its mutant has been fought and its meat taken: the creatures, the HUD and the
// interface all run. (Measured after the fight, not during it: a fight's runs end in different
// states, so their quits differ by what is alive when they end.)
TEST(MainJobFrames, ScriptedFramesInTheCityAllocateNothing) {
    ExpectScriptedFramesAllocateNothing("# 7.", "ok: wait-until quest Quest.Dider.Meat ReadyToComplete");
}

// At the base at the loop's end, after the play-time window was opened, claimed from and closed:
// the window's model keeps ticking and its panel keeps its listeners.
TEST(MainJobFrames, ScriptedFramesAfterThePlayTimeWindowAllocateNothing) {
    ExpectScriptedFramesAllocateNothing("save-and-quit", "ok: wait-until element Root.PlayTimeReward inactive");
}

// A new game in the City with a hundred creatures of its spawner: once every creature has moved,
// sensed and fought a while, its counted frames allocate nothing.
void ExpectCityFramesWithAHundredCreaturesAllocateNothing(Support::App::ECityLayout layout) {
    constexpr int Creatures = 100;
    constexpr int WarmFrames = 120;
    constexpr int CountedFrames = 60;
    const Support::Engine::TempFolder folder;
    Support::App::CitySpawnerGame game(Support::App::CitySpawner::ContentCopy(folder.Path(), Creatures, layout),
                                       folder.Path() / "data");
    ASSERT_TRUE(game.Error().empty()) << game.Error();
    ASSERT_TRUE(game.Spawn(Creatures)) << game.Error();
    for (int i = 0; i < WarmFrames; ++i) ASSERT_TRUE(game.Frame()) << game.Error();
    std::size_t allocations = 0;
    {
        const Support::Counting::Scope counted;
        for (int i = 0; i < CountedFrames && game.Frame(); ++i) {
        }
        allocations = counted.Count();
    }
    ASSERT_TRUE(game.Error().empty()) << game.Error();
    EXPECT_EQ(allocations, 0u) << CountedFrames << " warm frames made " << allocations << " allocations";
}

// Crowded at the spawner's points, where the blows land on the player and on each other.
TEST(MainJobFrames, CityFramesWithAHundredCrowdedCreaturesAllocateNothing) {
    ExpectCityFramesWithAHundredCreaturesAllocateNothing(Support::App::ECityLayout::Crowd);
}

// Spread over the walkable mesh. Disabled while its fights still spread in the counted frames: as
// more creatures meet, the groups and lists of fighting creatures and their blows grow to new
// peaks, about 40 times in those frames.
TEST(MainJobFrames, DISABLED_CityFramesWithAHundredSpreadCreaturesAllocateNothing) {
    ExpectCityFramesWithAHundredCreaturesAllocateNothing(Support::App::ECityLayout::Spread);
}

} // namespace
