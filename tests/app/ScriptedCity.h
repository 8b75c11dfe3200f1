#pragma once

// A new game walked into the City, played by the scripted player: its frames, containers, save and
// log, as the main job hands them to a script.

#include "app/GameQueries.h"
#include "app/script/Script.h"
#include "app/script/ScriptGame.h"
#include "app/script/ScriptPlayer.h"
#include "platform/core/LogSink.h"
#include "support/startup/CityScene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Tests::Script {

struct ScriptedCity : Support::Startup::CityScene, Ecs::Bootstrap::Script::IScriptedGame {
    explicit ScriptedCity(const std::filesystem::path& folder = {}) : CityScene(folder) {
        gameplay = EnterCity();
        if (gameplay != nullptr) engine.loop.RunFrames(3);
    }

    Platform::Result<> Frame() override {
        engine.loop.RunFrames(1);
        if (afterFrame) afterFrame();
        return {};
    }
    double FrameSeconds() const override { return 0.1; } // the test engine's step
    Platform::Di::Container* Project() override { return containers.Project(); }
    // The project container as the fixture's own code reaches it.
    Platform::Di::Container& ProjectRef() { return BootedProject::Project(); }
    Platform::Di::Container* Gameplay() override { return ManagerContainer(); }
    const Ecs::Bootstrap::Script::IGameQueries& Queries() const override { return queries; }
    // The City of the tests has no walkable mesh unless a test hands one in.
    Platform::Nav::NavigationService* Navigation() override { return navigation; }
    Platform::Result<> SaveAndQuit() override {
        CityScene::SaveAndQuit();
        quitted = true;
        return {};
    }
    // The frame the game would blame the error on; -1 for a game that does not tell.
    std::int64_t LoggedErrorFrame() const override { return loggedErrorFrame; }
    std::int64_t loggedErrorFrame = -1;
    std::string LoggedError() const override {
        for (const Platform::LogCapture::Line& line : log.Lines()) {
            if (line.level >= Platform::ELogLevel::Error) return line.text.empty() ? "(no text)" : line.text;
        }
        return {};
    }

    // Plays the script; each line's report is kept.
    bool Play(const std::string& script) {
        reports.clear();
        const auto lines = Ecs::Bootstrap::Script::Parse(script);
        if (!lines) {
            ADD_FAILURE() << lines.Error();
            return false;
        }
        Ecs::Bootstrap::Script::ScriptPlayer player(*this,
                                                    [this](const std::string& text) { reports.push_back(text); });
        return player.Play(*lines);
    }
    std::string Last() const { return reports.empty() ? std::string() : reports.back(); }

    Ecs::Bootstrap::GameQueries queries{*this};
    Platform::Nav::NavigationService* navigation = nullptr;
    Platform::LogCapture log;
    Platform::Di::Container* gameplay = nullptr;
    std::function<void()> afterFrame;
    std::vector<std::string> reports;
    bool quitted = false;
};

} // namespace Tests::Script
