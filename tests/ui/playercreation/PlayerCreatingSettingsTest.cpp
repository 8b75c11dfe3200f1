// The character creation screen's settings files: what they read and what they refuse.

#include "ui/playercreation/PlayerCreatingSettings.h"

#include "platform/core/Exception.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace PlayerCreatingSettingsTest {

using Ui::PlayerCreation::PlayerCreatingModel;
using Ui::PlayerCreation::PlayerCreatingSettings;

// Both texts are valid as they stand. The refusal cases below edit them by exact substring, so
// spacing, number format and the order of fields matter: change a value here and the matching from
// text must change too.
const char* Settings = R"({"AllowGender": true, "HairColors": [[0.1, 0.2, 0.3, 1.0]],
                           "SkinColors": [[1, 1, 1, 1], [0.5, 0.5, 0.5, 1]], "Hairstyles": 3, "BeardStyles": 0})";
const char* Look = R"({"Gender": "Female", "HairColor": [0.1, 0.2, 0.3, 1.0], "SkinColor": [1, 1, 1, 1],
                       "Hairstyle": 1, "BeardStyle": 0})";

// Checks a list's size before indexing into it: ASSERT_EQ ends the test there, where EXPECT_EQ
// would go on to read past the end of a short list.
TEST(PlayerCreatingSettingsFile, ReadsTheChoicesAndTheLook) {
    const auto settings = PlayerCreatingSettings::Read(nlohmann::json::parse(Settings), "settings.json");
    EXPECT_TRUE(settings->AllowGender);
    ASSERT_EQ(settings->SkinColors.size(), 2u);
    EXPECT_EQ(settings->SkinColors[1], (Platform::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(settings->Hairstyles, 3);
    EXPECT_EQ(settings->BeardStyles, 0);
    const auto look = PlayerCreatingModel::Read(nlohmann::json::parse(Look), "look.json");
    EXPECT_EQ(look->Gender, Ecs::Shared::EGender::Female);
    EXPECT_EQ(look->HairColor, (Platform::Color{0.1f, 0.2f, 0.3f, 1.0f}));
    EXPECT_EQ(look->Hairstyle, 1);
}

// Each case breaks one place in a valid text, so the refusal can only come from that edit, and the
// message has to contain the name of the field concerned.
TEST(PlayerCreatingSettingsFile, RefusesBrokenValuesNamingTheField) {
    const struct {
        const char* name;
        // Picks both the text to edit and the reader for it: true for Settings, false for Look.
        bool settings;
        const char* from;
        const char* to;
        const char* field;
    } cases[] = {
        {"three channels", true, "[0.1, 0.2, 0.3, 1.0]", "[0.1, 0.2, 0.3]", "HairColors"},
        {"a channel past 1", true, "[1, 1, 1, 1]", "[1, 2, 1, 1]", "SkinColors"},
        {"a negative count", true, "\"Hairstyles\": 3", "\"Hairstyles\": -1", "Hairstyles"},
        {"an unknown field", true, "\"BeardStyles\": 0", "\"BeardStyles\": 0, \"Beards\": 2", "Beards"},
        {"an unknown gender", false, "\"Female\"", "\"Other\"", "Gender"},
        {"a missing colour", false, "\"SkinColor\": [1, 1, 1, 1],", "", "SkinColor"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // A fresh copy for each case keeps the edits from adding up.
        std::string text = each.settings ? Settings : Look;
        // Replaces the first match only, so "[1, 1, 1, 1]" in Settings changes the first skin
        // colour and leaves the second. If from is not found, find gives npos and replace throws
        // std::out_of_range, which the catch below does not take.
        text.replace(text.find(each.from), std::string(each.from).size(), each.to);
        try {
            if (each.settings)
                (void)PlayerCreatingSettings::Read(nlohmann::json::parse(text), "settings.json");
            else
                (void)PlayerCreatingModel::Read(nlohmann::json::parse(text), "look.json");
            // Reached only if Read returned without throwing.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::DataException& error) {
            EXPECT_NE(std::string(error.what()).find(each.field), std::string::npos) << error.what();
        }
    }
}

} // namespace PlayerCreatingSettingsTest
