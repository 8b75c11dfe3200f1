// The main job end to end on the shipped content: start, the first location through the scene
// loader, its player and camera shown, frames, forced save, quit; and a second start over the same
// data folder.

#include "MainJob.h"

#include "app/GameApplication.h"
#include "persistence/dataservice/FileDataService.h"
#include "persistence/json/BuiltinJsonProvider.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Files.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Ecs::Bootstrap::GameApplication;
using Tests::App::GameRun;
using Tests::App::MainJob;
using Tests::App::Step;

TEST_F(MainJob, FirstStartReachesTheCitySavesAndQuitsInFrameOrder) {
    const GameRun run = Play({"--frames", "30"});
    ASSERT_EQ(run.exitCode, GameApplication::ExitPlayed);

    const std::vector<std::string_view> order = {"varnholt 0.1.0 starts",
                                                 "no save file",
                                                 "content check",
                                                 "start scene loaded",
                                                 "project started",
                                                 "texts in English",
                                                 "location \"Location.City\" requested",
                                                 "location \"Location.City\" loaded: scenes \"City\" and \"Main\"",
                                                 "walkable mesh of \"City\": 1 graph, 10 triangles from ",
                                                 "main camera ready",
                                                 "interface root and scene element built",
                                                 "consent panel shown: accept tapped",
                                                 "player and camera shown",
                                                 "splash hidden",
                                                 "played 30 frames",
                                                 "save written",
                                                 "quit",
                                                 "0 unhandled errors"};
    ASSERT_EQ(run.steps.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_TRUE(run.steps[i].text.starts_with(order[i])) << run.steps[i].text;
        if (i > 0) {
            EXPECT_GE(run.steps[i].frame, run.steps[i - 1].frame) << run.steps[i].text;
        }
    }
    // The scene loader's change takes frames of its own; then exactly the asked frames between the
    // hidden splash and the save; the quit takes one more.
    EXPECT_GT(run.Find("location \"Location.City\" loaded").frame,
              run.Find("location \"Location.City\" requested").frame + 10);
    EXPECT_EQ(run.Find("played").frame, run.Find("splash hidden").frame + 30);
    EXPECT_EQ(run.Find("quit").frame, run.Find("save written").frame + 1);
    // The player made at start is a creature body like any other.
    EXPECT_EQ(run.Find("player and camera shown").text,
              "player and camera shown: the player's body has 14 of 14 components");
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error) + logs.Count(Platform::ELogLevel::Exception), 0u);

    // The file is a save the game can read.
    ASSERT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_NE(run.Find("save written").text.find(SavePath().string()), std::string::npos);
    Zelk::DataService::BuiltinJsonProvider json;
    Zelk::DataService::FileDataService save(Platform::Di::byHand, {json}, folder.Path());
    EXPECT_NO_THROW(save.Load());
}

// The first location's scene (the City's, where a new game starts) carries its shipped plan: once
// the gameplay container is up, the plan is handed to it and the location's structures are built,
// with nothing failing on the way.
TEST_F(MainJob, TheFirstLocationsPlanIsBuiltWhenItLoads) {
    const GameRun run = Play({"--frames", "5"});
    ASSERT_EQ(run.exitCode, GameApplication::ExitPlayed);
    std::size_t built = 0;
    for (const auto& line : logs.Lines()) {
        if (line.text.find("[PlanInitializer.Loaded]") != std::string::npos) ++built;
    }
    EXPECT_EQ(built, 1u);
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error) + logs.Count(Platform::ELogLevel::Exception), 0u);
}

TEST_F(MainJob, SecondStartLoadsTheSaveTheFirstWrote) {
    ASSERT_EQ(Play({"--frames", "3"}).exitCode, GameApplication::ExitPlayed);
    const GameRun second = Play({"--frames", "3"});
    ASSERT_EQ(second.exitCode, GameApplication::ExitPlayed);
    EXPECT_FALSE(second.Has("no save file"));
    EXPECT_TRUE(second.Has("save file found: " + SavePath().string()));
    const Step loaded = second.Find("save file loaded: " + SavePath().string());
    ASSERT_GE(loaded.frame, 0);
    EXPECT_EQ(loaded.frame, second.Find("project started").frame);
    EXPECT_TRUE(second.Has("save written"));
}

TEST_F(MainJob, NoFramesStillSavesAndQuits) {
    const GameRun run = Play({"--frames", "0"});
    ASSERT_EQ(run.exitCode, GameApplication::ExitPlayed);
    EXPECT_EQ(run.Find("played 0 frames").frame, run.Find("splash hidden").frame);
    EXPECT_TRUE(run.Has("save written"));
    EXPECT_TRUE(run.Has("quit"));
}

// A damaged save is set aside whole with one line naming it, and the game plays on and saves.
TEST_F(MainJob, DamagedSaveIsMovedAsideAndTheGamePlaysOn) {
    ASSERT_EQ(Play({"--frames", "1"}).exitCode, GameApplication::ExitPlayed);
    const std::string damaged = "not a save file";
    {
        std::ofstream file(SavePath(), std::ios::binary | std::ios::trunc);
        file << damaged;
    }
    logs.Clear();
    const GameRun run = Play({"--frames", "1"});
    EXPECT_EQ(run.exitCode, GameApplication::ExitPlayed);
    EXPECT_TRUE(run.Has("save written"));
    std::size_t named = 0;
    for (const auto& line : logs.Lines())
        if (line.text.find(SavePath().string() + "\" is damaged") != std::string::npos) ++named;
    EXPECT_EQ(named, 1u);
    const auto aside = SavePath().parent_path() / Zelk::DataService::FileDataService::DamagedFileName;
    EXPECT_EQ(Platform::Engine::Files::ReadWhole(aside).ValueOr(""), damaged);
    Zelk::DataService::BuiltinJsonProvider json;
    Zelk::DataService::FileDataService save(Platform::Di::byHand, {json}, folder.Path());
    Platform::LogCapture quiet;
    save.Load();
    EXPECT_TRUE(quiet.Lines().empty()) << "the new save loads";
}

TEST_F(MainJob, StartThatCannotBeginEndsAtFrameZero) {
    const std::filesystem::path notAFolder = folder.Path() / "file";
    std::ofstream(notAFolder) << "x";
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::filesystem::path content;
    };
    const std::vector<Case> cases = {
        {"content missing", {}, folder.Path() / "no-content"},
        {"data folder is a file", {"--data-dir", notAFolder.string()}, VARNHOLT_CONTENT_DIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameRun run = Play(c.arguments, c.content);
        EXPECT_EQ(run.exitCode, GameApplication::ExitFailed);
        ASSERT_EQ(run.steps.size(), 1u);
        EXPECT_EQ(run.steps[0].frame, 0);
        EXPECT_TRUE(run.steps[0].text.starts_with("start-up failed: ")) << run.steps[0].text;
        EXPECT_FALSE(std::filesystem::exists(SavePath()));
    }
}

// The City's walkable mesh loads with the location and the layer table with the content: a bad one
// stops the start with its file named, before any save is written.
TEST_F(MainJob, ABadWalkableMeshOrLayerTableStopsTheStart) {
    struct Case {
        const char* name;
        std::string file;
        std::string text;
        std::string failure;
        bool atFrameZero;
    };
    // The walkable mesh of the City, where a new game starts.
    const std::string mesh = "locations/City/City.navcache.json";
    const Case cases[] = {
        {"a key twice", mesh, R"({"format": "varnholt.navcache", "format": "varnholt.navcache"})",
         "start-up failed: the walkable mesh \"", false},
        {"cut short", mesh, R"({"format": "varnholt.navcache", "version": 1, "graphs": [)",
         "start-up failed: the walkable mesh \"", false},
        {"layers not a table", "physics/layers.json", R"({"layers": 3})", "start-up failed: [LayerTable] ", true},
        {"layers missing", "physics/layers.json", "", "start-up failed: [LayerTable] ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path content = folder.Path() / "content";
        std::filesystem::remove_all(content);
        std::filesystem::copy(VARNHOLT_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
        if (c.text.empty()) {
            std::filesystem::remove(content / c.file);
        } else {
            std::ofstream(content / c.file, std::ios::trunc) << c.text;
        }
        const GameRun run = Play({"--frames", "1"}, content);
        EXPECT_EQ(run.exitCode, GameApplication::ExitFailed);
        ASSERT_FALSE(run.steps.empty());
        const Step failed = run.Find("start-up failed");
        EXPECT_TRUE(failed.text.starts_with(c.failure)) << failed.text;
        EXPECT_EQ(failed.frame == 0, c.atFrameZero) << failed.frame;
        EXPECT_NE(failed.text.find((content / c.file).generic_string()), std::string::npos) << failed.text;
        EXPECT_FALSE(run.Has("save written"));
    }
}

// The folder --content-dir names wins over the one beside the executable, both ways.
TEST_F(MainJob, ContentDirOverridesTheFolderBesideTheExecutable) {
    const GameRun named = Play({"--content-dir", VARNHOLT_CONTENT_DIR, "--frames", "1"}, folder.Path() / "no-content");
    EXPECT_EQ(named.exitCode, GameApplication::ExitPlayed);
    EXPECT_TRUE(std::filesystem::exists(SavePath()));

    std::filesystem::remove(SavePath());
    const GameRun missing = Play({"--content-dir", (folder.Path() / "no-content").string()}, VARNHOLT_CONTENT_DIR);
    EXPECT_EQ(missing.exitCode, GameApplication::ExitFailed);
    ASSERT_EQ(missing.steps.size(), 1u);
    EXPECT_EQ(missing.steps[0].frame, 0);
    EXPECT_TRUE(missing.steps[0].text.starts_with("start-up failed: ")) << missing.steps[0].text;
    // The folder itself is named, not the first table that could not be found in it.
    EXPECT_NE(missing.steps[0].text.find("the content folder " + (folder.Path() / "no-content").generic_string()),
              std::string::npos)
        << missing.steps[0].text;
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

// A scene the scene list loads without the files it is played from, or a creature without its state
// machine, is refused with the content, the file named, instead of a map without places, a location
// without loot or paths, or a creature without a mind.
TEST_F(MainJob, ALoadableSceneWithoutItsFilesIsRefusedAtLoad) {
    for (const std::string file : {"locations/MapWorld/MapWorld.map.json", "locations/City/City.containers.json",
                                   "locations/City/City.navcache.json", "fsm/Fsm.Animal.json"}) {
        SCOPED_TRACE(file);
        const std::filesystem::path content = folder.Path() / "content";
        std::filesystem::remove_all(content);
        std::filesystem::copy(VARNHOLT_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
        std::filesystem::remove(content / file);
        const GameRun run = Play({"--frames", "1"}, content);
        EXPECT_EQ(run.exitCode, GameApplication::ExitFailed);
        ASSERT_EQ(run.steps.size(), 1u);
        EXPECT_EQ(run.steps[0].frame, 0);
        EXPECT_TRUE(run.steps[0].text.starts_with("start-up failed: ")) << run.steps[0].text;
        EXPECT_NE(run.steps[0].text.find((content / file).generic_string() + " is missing"), std::string::npos)
            << run.steps[0].text;
        EXPECT_FALSE(std::filesystem::exists(SavePath()));
    }
}

// Outside a test's capture: the game's log lines all go to the log file in the data folder, and to
// the error stream only from warnings up unless verbose; the output keeps only the main job's steps.
TEST(MainJobLog, EveryLineGoesToTheLogFileAndOnlyWarningsUpToTheErrorStreamUnlessVerbose) {
    Support::Engine::TempFolder folder;
    const auto play = [&](std::vector<std::string_view> extra, std::string& out, std::string& err) {
        const std::string data = folder.Path().string();
        std::vector<std::string_view> arguments = {"--data-dir", data, "--frames", "2", "--strict"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        std::ostringstream outStream;
        std::ostringstream errStream;
        const int code = GameApplication::Main(
            arguments, {"0.1.0", VARNHOLT_CONTENT_DIR, false, VARNHOLT_RESOURCES_DIR}, outStream, errStream);
        out = outStream.str();
        err = errStream.str();
        return code;
    };
    const auto logFile = folder.Path() / GameApplication::LogFileName;
    const auto lines = [](const std::string& text) {
        std::vector<std::string> result;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);) result.push_back(line);
        return result;
    };

    std::string out;
    std::string err;
    ASSERT_EQ(play({}, out, err), GameApplication::ExitPlayed);
    const std::string quiet = Platform::Engine::Files::ReadWhole(logFile).ValueOr("");
    ASSERT_NE(quiet.find("[Log] "), std::string::npos) << quiet;
    for (const std::string& line : lines(out)) EXPECT_TRUE(line.starts_with("[frame ")) << line;
    for (const std::string& line : lines(err)) {
        EXPECT_FALSE(line.starts_with("[Log] ")) << line;
        EXPECT_NE(quiet.find(line), std::string::npos) << line;
    }

    ASSERT_EQ(play({"--verbose"}, out, err), GameApplication::ExitPlayed);
    EXPECT_EQ(err, Platform::Engine::Files::ReadWhole(logFile).ValueOr(""));
    EXPECT_NE(err.find("[Log] "), std::string::npos);

    // A link planted at the log's name is moved aside, never followed, and a new log is written.
    std::filesystem::remove(logFile);
    std::filesystem::create_symlink(folder.Path() / "elsewhere", logFile);
    ASSERT_EQ(play({}, out, err), GameApplication::ExitPlayed);
    EXPECT_EQ(out.find("] no log file: "), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "elsewhere"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path() / GameApplication::UnsafeLogFileName));
    EXPECT_NE(Platform::Engine::Files::ReadWhole(logFile).ValueOr("").find("[Log] "), std::string::npos);
}

// Hands the text printed so far to a callback at each flush: the game flushes every step it prints.
class WatchedOutput final : public std::stringbuf {
public:
    explicit WatchedOutput(std::function<void(const std::string&)> onFlush) : _onFlush(std::move(onFlush)) {}

protected:
    int sync() override {
        _onFlush(str());
        return 0;
    }

private:
    std::function<void(const std::string&)> _onFlush;
};

// A start that the container host stops (here the text tables, which the content load read, are gone
// once the project starts) says on the output why, with the first error logged, and sends the reader
// to the log only when the log file opened.
TEST(MainJobStartFailure, NamesTheFirstLoggedErrorAndTheLogOnlyWhenThereIsOne) {
    for (const bool withLog : {true, false}) {
        SCOPED_TRACE(withLog ? "with a log" : "without a log");
        Support::Engine::TempFolder folder;
        const std::filesystem::path data = folder.Path() / "data";
        const std::filesystem::path resources = folder.Path() / "resources";
        std::filesystem::create_directories(data);
        std::filesystem::copy(VARNHOLT_RESOURCES_DIR, resources, std::filesystem::copy_options::recursive);
        if (!withLog) {
            // A folder at the log's name, and every name it could be moved aside to taken.
            std::filesystem::create_directory(data / GameApplication::LogFileName);
            const std::string unsafe = (data / GameApplication::UnsafeLogFileName).string();
            std::ofstream(unsafe) << "";
            for (int i = 1; i < 1000; ++i) std::ofstream(unsafe + "." + std::to_string(i)) << "";
        }
        const std::filesystem::path keys = resources / "Localization" / "keys";
        WatchedOutput watched([&](const std::string& text) {
            if (text.find("] content check passed") != std::string::npos) std::filesystem::remove(keys);
        });
        std::ostream out(&watched);
        std::ostringstream err;
        const std::string dataText = data.string();
        const std::vector<std::string_view> arguments = {"--data-dir", dataText, "--frames", "2"};
        const int code = GameApplication::Main(arguments, {"0.1.0", VARNHOLT_CONTENT_DIR, false, resources}, out, err);
        EXPECT_EQ(code, GameApplication::ExitFailed);
        EXPECT_FALSE(std::filesystem::exists(keys));
        const std::string printed = watched.str();
        EXPECT_EQ(printed.find("] no log file: ") != std::string::npos, !withLog) << printed;
        std::string failed;
        std::istringstream lines(printed);
        for (std::string line; std::getline(lines, line);) {
            if (line.find("] start-up failed") != std::string::npos) failed = line.substr(line.find("] ") + 2);
        }
        const std::string reason = "start-up failed (exit code 1): [ContainerHost] Starting scene \"Loading\" failed: ";
        EXPECT_EQ(failed.rfind(reason, 0), 0u) << failed;
        EXPECT_NE(failed.find("Localization/keys"), std::string::npos) << failed;
        EXPECT_EQ(failed.ends_with(" (see the log)"), withLog) << failed;
        EXPECT_FALSE(std::filesystem::exists(data / Zelk::DataService::FileDataService::FileName));
    }
}

// A project that fails while it is built (here a behaviour tree cut short after the content check
// read it whole) lets go of what it made, and that teardown logs errors of its own (save steps that
// never joined the save) before the start is reported: the output names the file that failed, never
// the teardown.
TEST(MainJobStartFailure, NamesTheFirstCauseNotTheTeardownAfterIt) {
    Support::Engine::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    const std::filesystem::path content = folder.Path() / "content";
    std::filesystem::create_directories(data);
    std::filesystem::copy(VARNHOLT_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    const std::filesystem::path tree = content / "trees" / "Ability.Ambush.json";
    ASSERT_TRUE(std::filesystem::is_regular_file(tree));
    WatchedOutput watched([&](const std::string& text) {
        if (text.find("] content check passed") != std::string::npos) std::ofstream(tree, std::ios::trunc) << "{";
    });
    std::ostream out(&watched);
    std::ostringstream err;
    const std::string dataText = data.string();
    const std::string contentText = content.string();
    const std::vector<std::string_view> arguments = {"--data-dir", dataText,   "--content-dir",
                                                     contentText,  "--frames", "2"};
    Platform::LogCapture capture;
    const int code =
        GameApplication::Main(arguments, {"0.1.0", VARNHOLT_CONTENT_DIR, false, VARNHOLT_RESOURCES_DIR}, out, err);
    EXPECT_EQ(code, GameApplication::ExitFailed);
    const std::string printed = watched.str();
    std::string failed;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        if (failed.empty() && line.find("] start-up failed") != std::string::npos)
            failed = line.substr(line.find("] ") + 2);
    }
    EXPECT_TRUE(failed.starts_with("start-up failed")) << printed;
    EXPECT_NE(failed.find("Ability.Ambush.json"), std::string::npos) << printed;
    // What the teardown logged is in the log, not in the reason the output gives.
    for (const std::string_view noise : {"Dispose", "letting go", "does not contain"})
        EXPECT_EQ(failed.find(noise), std::string::npos) << noise << ": " << printed;
    EXPECT_EQ(printed.find("] save written"), std::string::npos) << printed;
}

// A signal saves and quits as a phone's pause does. A run of frames so ends well; a script cut short
// did not play what it says, so its run fails, the game still saved.
TEST(MainJobSignal, AScriptCutShortFailsAndARunOfFramesDoesNot) {
    for (const bool scripted : {true, false}) {
        SCOPED_TRACE(scripted ? "a script" : "frames");
        Support::Engine::TempFolder folder;
        const std::filesystem::path data = folder.Path() / "data";
        const std::filesystem::path script = folder.Path() / "long.script";
        std::ofstream(script) << "accept-consent\nwait 1000\n";
        volatile std::sig_atomic_t stop = 0;
        WatchedOutput watched([&](const std::string& text) {
            if (text.find("] splash hidden") != std::string::npos) stop = 1;
        });
        std::ostream out(&watched);
        std::ostringstream err;
        const std::string dataText = data.string();
        const std::string scriptText = script.string();
        std::vector<std::string_view> arguments = {"--data-dir", dataText};
        if (scripted) {
            arguments.insert(arguments.end(), {"--script", scriptText});
        } else {
            arguments.insert(arguments.end(), {"--frames", "1000000"});
        }
        GameApplication::Settings settings{"0.1.0", VARNHOLT_CONTENT_DIR, false, VARNHOLT_RESOURCES_DIR};
        settings.StopRequested = &stop;
        const int code = GameApplication::Main(arguments, settings, out, err);
        EXPECT_EQ(code, scripted ? GameApplication::ExitFailed : GameApplication::ExitPlayed) << watched.str();
        EXPECT_NE(watched.str().find("] save written: "), std::string::npos) << watched.str();
        EXPECT_EQ(watched.str().find("] script cut short by a signal") != std::string::npos, scripted);
    }
}

} // namespace
