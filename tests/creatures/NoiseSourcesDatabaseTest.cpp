// The noise-source table: its rows by id, the first of a repeated id counting, and refused rows.

#include "creatures/NoiseSourcesDatabase.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace {

using Ecs::Games::NoiseSourcesDatabase;

TEST(NoiseSourcesDatabase, FindsARowByItsIdAndTheFirstOfARepeatedOne) {
    const auto table = NoiseSourcesDatabase::Read(nlohmann::json::parse(R"([
        {"Id": "Noise.Shot", "Radius": 20, "Loudness": 1, "Lifetime": 1.5},
        {"Id": "Noise.Punch", "Radius": 4, "Loudness": 0.3, "Lifetime": 0.5},
        {"Id": "Noise.Shot", "Radius": 2, "Loudness": 0.1, "Lifetime": 0.1}])"),
                                                  "noise_sources.json");
    const Ecs::Games::NoiseSourceEntry* shot = table->Get("Noise.Shot");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Radius, 20.0f);
    EXPECT_EQ(shot->Loudness, 1.0f);
    EXPECT_EQ(shot->Lifetime, 1.5f);
    ASSERT_NE(table->Get("Noise.Punch"), nullptr);
    EXPECT_EQ(table->Get("Noise.Punch")->Radius, 4.0f);
    EXPECT_EQ(table->Get("Noise.Chop"), nullptr);
    EXPECT_EQ(table->Get(""), nullptr);
}

TEST(NoiseSourcesDatabase, ABadRowIsRefusedNamingTheFileTheRowAndTheField) {
    struct Case {
        const char* document;
        const char* expected;
    };
    const Case cases[] = {
        {R"([{"Id": "Noise.Shot", "Radius": 20, "Loudness": 1}])", "\"Lifetime\": missing"},
        {R"([{"Id": "Noise.Shot", "Radius": "far", "Loudness": 1, "Lifetime": 1}])", "\"Radius\""},
        {R"([{"Radius": 20, "Loudness": 1, "Lifetime": 1}])", "missing id"},
        {R"([{"Id": "Noise.Shot", "Radius": 20, "Loudness": 1, "Lifetime": 1, "Volume": 3}])", "\"Volume\""},
        {R"({"Id": "Noise.Shot"})", "expected an array"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.document);
        try {
            (void)NoiseSourcesDatabase::Read(nlohmann::json::parse(test.document), "noise_sources.json");
            ADD_FAILURE() << "accepted";
        } catch (const Platform::DataException& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("noise_sources.json"), std::string::npos) << message;
            EXPECT_NE(message.find(test.expected), std::string::npos) << message;
        }
    }
}

TEST(NoiseSourcesDatabase, TheShippedTableHasEveryNoiseTheShippedWeaponsAndToolsMake) {
    const std::string content = VARNHOLT_CONTENT_DIR;
    const auto table = NoiseSourcesDatabase::Load(content + "/sound/noise_sources.json");
    for (const char* file : {"/items/weapons.json", "/items/tools.json"}) {
        std::ifstream in(content + file);
        for (const nlohmann::json& item : nlohmann::json::parse(in)) {
            if (!item.contains("NoiseSourceId")) continue;
            const std::string id = item["NoiseSourceId"].get<std::string>();
            EXPECT_NE(table->Get(id), nullptr) << file << " names " << id;
        }
    }
}

} // namespace
