#pragma once

// The main job played through its command line on the shipped content over a fresh data folder,
// its output read back as numbered steps.

#include "app/GameApplication.h"
#include "persistence/dataservice/FileDataService.h"
#include "platform/core/LogSink.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Tests::App {

using Ecs::Bootstrap::GameApplication;

struct Step {
    std::int64_t frame = -1;
    std::string text;
};

struct GameRun {
    int exitCode = -1;
    std::vector<Step> steps;

    // The first step whose text begins with the prefix; frame -1 when there is none.
    Step Find(std::string_view prefix) const {
        for (const Step& step : steps) {
            if (step.text.starts_with(prefix)) return step;
        }
        return {};
    }
    bool Has(std::string_view prefix) const { return Find(prefix).frame >= 0; }
};

class MainJob : public ::testing::Test {
protected:
    GameRun Play(std::vector<std::string> extra = {}, std::filesystem::path content = VARNHOLT_CONTENT_DIR) {
        // Strict, so that an unhandled error of a frame fails the test instead of being counted.
        std::vector<std::string> arguments = {"--data-dir", folder.Path().string(), "--clock", "headless", "--strict"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const std::vector<std::string_view> views(arguments.begin(), arguments.end());
        std::ostringstream out;
        std::ostringstream err;
        GameRun run;
        run.exitCode =
            GameApplication::Main(views, {"0.1.0", std::move(content), false, VARNHOLT_RESOURCES_DIR}, out, err);
        EXPECT_EQ(err.str(), "");
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) {
            Step step;
            const std::string open = "[frame ";
            const auto close = line.find("] ");
            EXPECT_TRUE(line.starts_with(open) && close != std::string::npos) << "not a step: " << line;
            if (!line.starts_with(open) || close == std::string::npos) continue;
            step.frame = std::stoll(line.substr(open.size(), close - open.size()));
            step.text = line.substr(close + 2);
            run.steps.push_back(std::move(step));
        }
        return run;
    }

    std::filesystem::path SavePath() const { return folder.Path() / Zelk::DataService::FileDataService::FileName; }

    Support::Engine::TempFolder folder;
    Platform::LogCapture logs;
};

} // namespace Tests::App
