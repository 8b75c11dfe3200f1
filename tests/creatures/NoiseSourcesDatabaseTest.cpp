// The noise-source table: its rows by id, and refused rows.

#include "creatures/NoiseSourcesDatabase.h"
#include "creatures/keys/NoiseSourceIdConverter.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace {

using Ecs::Games::NoiseSourceId;
using Ecs::Games::NoiseSourceIdConverter;
using Ecs::Games::NoiseSourcesDatabase;

TEST(NoiseSourcesDatabase, FindsARowByItsId) {
    const auto table = NoiseSourcesDatabase::Read(nlohmann::json::parse(R"([
        {"Id": "Noise.Shot", "Radius": 20, "Loudness": 1, "Lifetime": 1.5},
        {"Id": "Noise.Punch", "Radius": 4, "Loudness": 0.3, "Lifetime": 0.5}])"),
                                                  "noise_sources.json");
    // A reference into the table, so `table` has to stay alive while `shot` is read.
    const Ecs::Games::NoiseSourceEntry& shot = table->Get(NoiseSourceId("Noise.Shot"));
    EXPECT_EQ(shot.Id, NoiseSourceId("Noise.Shot"));
    // The document writes 20 and 1 as integers and they are read as floats. Exact comparison holds
    // because 20, 1 and 1.5 have exact float values.
    EXPECT_EQ(shot.Radius, 20.0f);
    EXPECT_EQ(shot.Loudness, 1.0f);
    EXPECT_EQ(shot.Lifetime, 1.5f);
    EXPECT_EQ(table->Get(NoiseSourceId("Noise.Punch")).Radius, 4.0f);
}

TEST(NoiseSourcesDatabase, AnIdTheTableLacksFailsNamingIt) {
    const auto table = NoiseSourcesDatabase::Read(
        nlohmann::json::parse(R"([{"Id": "Noise.Shot", "Radius": 20, "Loudness": 1, "Lifetime": 1.5}])"),
        "noise_sources.json");
    // Ids compare ordinally.
    for (const char* id : {"Noise.Chop", "noise.shot", ""}) {
        SCOPED_TRACE(id);
        try {
            (void)table->Get(NoiseSourceId(id));
            // Reached when `Get` returns instead of throwing. It records the failure and lets the
            // loop go on to the next id.
            ADD_FAILURE() << "found";
        } catch (const Platform::Exception& error) {
            EXPECT_EQ(error.Message(), "Noise source for Id '" + std::string(id) + "' not found!");
        }
    }
}

TEST(NoiseSourceIdConverter, ReadsAStringOrAnObjectWithOnePropertyHoldingOne) {
    static_assert(NoiseSourceIdConverter::CanConvert<NoiseSourceId>());
    static_assert(!NoiseSourceIdConverter::CanConvert<std::string>());
    // The property's name does not matter, `_value` and `Id` both do; what counts is that it is
    // the sole one and holds a string.
    for (const char* text : {R"("Noise.Shot")", R"({"_value": "Noise.Shot"})", R"({"Id": "Noise.Shot"})"}) {
        SCOPED_TRACE(text);
        auto id = NoiseSourceIdConverter::ReadJson(nlohmann::json::parse(text));
        // Has to stop the test here, as `*id` is read next and a refused value has none.
        ASSERT_TRUE(id) << id.Error();
        EXPECT_EQ(*id, NoiseSourceId("Noise.Shot"));
    }
    // Anything else is refused, saying what was found.
    for (const char* text : {"3", "null", R"(["Noise.Shot"])", "{}", R"({"Id": 3})", R"({"Id": {"Id": "Noise.Shot"}})",
                             R"({"Id": "Noise.Shot", "Loudness": "1"})"}) {
        // The nested object is refused because its single property holds an object, not a string;
        // the last text because it has two properties, though both are strings.
        SCOPED_TRACE(text);
        auto id = NoiseSourceIdConverter::ReadJson(nlohmann::json::parse(text));
        ASSERT_FALSE(id);
        // Parsing and dumping again gives the compact form the message quotes: `{"Id": 3}` is
        // looked for as `{"Id":3}`.
        EXPECT_NE(id.Error().find(nlohmann::json::parse(text).dump()), std::string::npos) << id.Error();
    }
    // The converter works one way: it reads ids, and writing one throws.
    EXPECT_THROW(NoiseSourceIdConverter::WriteJson(NoiseSourceId("Noise.Shot")), Platform::Exception);
}

TEST(NoiseSourcesDatabase, ABadRowIsRefusedNamingTheFileTheRowAndTheField) {
    struct Case {
        const char* document;
        const char* expected;
    };
    // Each `expected` is a fragment of the message, not the whole. Rows count from 0, so the
    // repeated id in the second row is reported at row [1] with its first use in row [0].
    const Case cases[] = {
        {R"([{"Id": "Noise.Shot", "Radius": 20, "Loudness": 1}])", "\"Lifetime\": missing"},
        {R"([{"Id": "Noise.Shot", "Radius": "far", "Loudness": 1, "Lifetime": 1}])", "\"Radius\""},
        {R"([{"Radius": 20, "Loudness": 1, "Lifetime": 1}])", "missing id"},
        {R"([{"Id": "Noise.Shot", "Radius": 20, "Loudness": 1, "Lifetime": 1, "Volume": 3}])", "\"Volume\""},
        {R"({"Id": "Noise.Shot"})", "expected an array"},
        {R"([{"Id": "Noise.Shot", "Radius": 20, "Loudness": 1, "Lifetime": 1},
             {"Id": "Noise.Shot", "Radius": 2, "Loudness": 0.1, "Lifetime": 0.1}])",
         R"(row [1] (id "Noise.Shot"), field "Id": duplicate id, first in row [0])"},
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
        // If the file cannot be opened, the parse finds no input and throws, so a missing item
        // file fails the test and is not taken for an empty list.
        std::ifstream in(content + file);
        for (const nlohmann::json& item : nlohmann::json::parse(in)) {
            // An item need not make a noise; those without the field are passed over.
            if (!item.contains("NoiseSourceId")) continue;
            const std::string id = item["NoiseSourceId"].get<std::string>();
            // An expectation, not an assertion, so one run lists all the ids the table lacks, with
            // the file that names them.
            EXPECT_NO_THROW((void)table->Get(NoiseSourceId(id))) << file << " names " << id;
        }
    }
}

} // namespace
