// The marker styles and the locations' preview settings: their look-ups, what their tables refuse,
// and the shipped tables.

#include "platform/core/Exception.h"
#include "services/databases/ContentTable.h"
#include "startup/scenes/LocationsDatabase.h"
#include "world/map/MapLocationButtonStyles.h"
#include "world/map/markers/LocationPreviewSettings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace MarkerSettingsTest {

namespace {

using Ecs::Maps::ELocationState;
using Ecs::Maps::MapLocationButtonStyles;

// The macro has to be set by the build and is what leads the shipped-table tests to the real
// content files; the other tests here use JSON written in the code.
std::filesystem::path Content(const std::string& file) { return std::filesystem::path(VARNHOLT_CONTENT_DIR) / file; }

// Every state's row, with the given one changed or left out.
std::string StylesWith(const std::string& state, const std::string& row) {
    // The given row is pasted in as it stands, so a test can hand in a broken one. An empty row
    // leaves its state out.
    std::string rows;
    for (const char* name : {"None", "Open", "Current", "CloseByUpdate", "CloseByLevel", "CloseByVehicle",
                             "CloseByQuest", "Incident", "IncidentAtBase"}) {
        std::string text = std::string(R"({"State": ")") + name + R"(", "TextType": "White"})";
        // The row replaces the text at the place of the named state, whatever state the row itself
        // names. A row saying Open put in for None therefore gives two Open rows and no None.
        if (name == state) text = row;
        if (text.empty()) continue;
        // The separator depends on what has been gathered and not on the position in the list, so
        // leaving out None, the first name, does not start the array with a comma.
        rows += (rows.empty() ? "" : ", ") + text;
    }
    return R"({"Styles": [)" + rows + "]}";
}

// Turns a refusal into text that can be searched. Only a DataException counts as a refusal:
// malformed JSON or another kind of exception leaves this function and fails the test that called
// it.
std::string StylesError(const std::string& text) {
    try {
        MapLocationButtonStyles::Parse(nlohmann::json::parse(text), "styles.json");
    } catch (const Platform::DataException& error) {
        return error.what();
    }
    return "(accepted)";
}

TEST(MarkerStyles, TheTableGivesTheFirstRowOfAStateAndNamesAMissingOne) {
    // The changed row sets each field to something other than its default. The Open row holds just
    // a state and a text role, so its Top caption and missing enter button below show what a
    // left-out field becomes.
    const auto styles = MapLocationButtonStyles::Parse(
        nlohmann::json::parse(StylesWith("Current", R"({"State": "Current", "TextType": "Orange", "CaptionSide":
            "Bottom", "EnterButton": true, "BaseOrDangerousContainer": true, "TimerContainer": true})")),
        "styles.json");
    const Ecs::Maps::MapLocationButtonStyle& current = styles->GetStyle(ELocationState::Current);
    EXPECT_EQ(current.TextType, Ui::Styles::ETextType::Orange);
    EXPECT_EQ(current.CaptionSide, Ecs::Maps::ELocationCaptionSide::Bottom);
    EXPECT_TRUE(current.EnterButton);
    EXPECT_TRUE(current.BaseOrDangerousContainer);
    EXPECT_TRUE(current.TimerContainer);
    const Ecs::Maps::MapLocationButtonStyle& open = styles->GetStyle(ELocationState::Open);
    EXPECT_EQ(open.CaptionSide, Ecs::Maps::ELocationCaptionSide::Top);
    EXPECT_FALSE(open.EnterButton);

    // Built directly and not through Parse, since Parse refuses a table without its needed states
    // and the look-up's own error could not be reached that way.
    MapLocationButtonStyles empty;
    try {
        (void)empty.GetStyle(ELocationState::IncidentAtBase);
        FAIL() << "a style of an empty table";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "No style for [IncidentAtBase]");
    }
}

TEST(MarkerStyles, ATableThatCouldNotDrawAMarkerIsRefusedWhenLoaded) {
    // Each case pairs a table with a fragment its error must contain. In the duplicate case None
    // is missing as well, but that alone is accepted, so the second Open row is what gets refused.
    const struct {
        const char* name;
        std::string text;
        std::string error;
    } cases[] = {
        {"a state a marker takes left out", StylesWith("CloseByVehicle", ""), "\"CloseByVehicle\""},
        {"the player's own state left out", StylesWith("Current", ""), "\"Current\""},
        {"an unknown state", StylesWith("Open", R"({"State": "Opened", "TextType": "White"})"),
         "unknown marker state \"Opened\""},
        {"a state given twice", StylesWith("None", R"({"State": "Open", "TextType": "White"})"), "duplicate id"},
        {"an unknown text role", StylesWith("Open", R"({"State": "Open", "TextType": "Pink"})"), "TextType"},
        {"no text role", StylesWith("Open", R"({"State": "Open"})"), "TextType"},
        {"a misspelt field", StylesWith("Open", R"({"State": "Open", "TextType": "White", "Timer": true})"),
         "unknown field"},
        {"no rows at all", "{}", "Styles"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = StylesError(c.text);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // The message must also name the source handed to Parse, so that whoever edits a table
        // knows which file to open.
        EXPECT_NE(error.find("styles.json"), std::string::npos) << error;
    }
    // None is never drawn: a table may leave it out.
    EXPECT_EQ(StylesError(StylesWith("None", "")), "(accepted)");
}

TEST(MarkerStyles, TheShippedTableHasARowForEveryState) {
    const auto styles = MapLocationButtonStyles::Load(Content("ui/map_location_button_styles.json"));
    // The numbers 0 to 8 run from None to IncidentAtBase. A state added to the enum needs this
    // bound and the count below raised.
    for (std::int32_t state = 0; state <= 8; ++state) {
        EXPECT_NO_THROW((void)styles->GetStyle(static_cast<ELocationState>(state))) << state;
    }
    // Nine look-ups that succeed in a table of exactly nine rows leave no room for a duplicate or
    // a stray row. None is required here, although Parse would do without it.
    EXPECT_EQ(styles->Styles.size(), 9u);
}

// Checks the look-up by id, the text of its error, and the rows that Parse turns down.
TEST(LocationPreviews, TheSettingsGiveALocationsRowOrNameTheMissingOne) {
    const auto settings = Map::Configs::LocationPreviewSettings::Parse(
        nlohmann::json::parse(R"({"PreviewData": [{"LocationId": "Location.Forest", "PreviewYPosition": 12.5},
                                                  {"LocationId": "Location.Base", "PreviewYPosition": -3}]})"),
        "previews.json");
    EXPECT_FLOAT_EQ(settings->Get(Plan::LocationId("Location.Forest")).PreviewYPosition, 12.5f);
    EXPECT_FLOAT_EQ(settings->Get(Plan::LocationId("Location.Base")).PreviewYPosition, -3.0f);
    try {
        (void)settings->Get(Plan::LocationId("Location.Moon"));
        FAIL() << "a preview of an unknown location";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Location Preview Data for Id[Location.Moon] not found!");
    }
    // In turn: a row without its position, one id given twice, and a row without an id. The
    // repeated id is refused even though its two positions differ, so neither row quietly wins.
    for (const char* text : {R"({"PreviewData": [{"LocationId": "Location.Base"}]})",
                             R"({"PreviewData": [{"LocationId": "A", "PreviewYPosition": 1},
                                                 {"LocationId": "A", "PreviewYPosition": 2}]})",
                             R"({"PreviewData": [{"PreviewYPosition": 1}]})"}) {
        EXPECT_THROW(Map::Configs::LocationPreviewSettings::Parse(nlohmann::json::parse(text), "previews.json"),
                     Platform::DataException)
            << text;
    }
}

TEST(LocationPreviews, EveryShippedLocationHasAPreview) {
    const auto settings =
        Map::Configs::LocationPreviewSettings::Load(Content("locations/location_preview_settings.json"));
    // The ids come from the shipped locations table, so a location added there without a preview
    // row fails here. The check runs one way: a preview row for an id that no location has goes
    // unnoticed.
    const Plan::LocationsDatabase locations = Plan::LocationsDatabase::Load(Content("locations/locations.json"));
    std::size_t count = 0;
    for (const Plan::LocationData& location : locations.Locations) {
        EXPECT_NO_THROW((void)settings->Get(location.Id)) << location.Id.Value();
        ++count;
    }
    // Without this, an empty locations table would skip the loop and pass with nothing checked.
    EXPECT_GT(count, 0u);
}

} // namespace

} // namespace MarkerSettingsTest
