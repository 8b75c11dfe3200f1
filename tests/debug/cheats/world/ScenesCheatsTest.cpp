// Travel from the cheat panel: the location lists, the way back to the map, the reset of the saved
// locations and the time scale.

#include "debug/cheats/world/ScenesCheats.h"
#include "debug/cheats/CheatsPopup.h"
#include "ecs/Map/MapContext.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneContext.h"
#include "platform/core/LogSink.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Time.h"
#include "services/localization/ILocalization.h"
#include "startup/scenes/LocationsDatabase.h"
#include "startup/scenes/ScenePreloadSystem.h"
#include "support/debug/cheats/CheatFixture.h"
#include "support/persistence/MemoryDataService.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace ScenesCheatsTest {

using CheatFixture::Panel;
using Platform::Engine::SceneObject;
using Ui::Styles::EUiButtonType;

// One object stands in for both localization interfaces, which is why the fixture hands it to the
// cheat twice. A key without a row comes back as Missing with the id as its text, and a key with a
// row comes back as Stored with whatever the row holds.
class Texts final : public Zelk::Localization::ILocalizationProvider, public Zelk::Localization::ILocalization {
public:
    // A row whose optional is empty still counts as present, here and in Get, because only the key
    // is looked up.
    bool Has(std::string_view key) const override { return rows.contains(std::string(key)); }
    std::string GetId(std::string_view key) const override { return std::string(key); }
    // The domain is dropped here, while the two-argument Find joins it to the key.
    std::string GetId(std::string_view, std::string_view key) const override { return std::string(key); }
    Zelk::Localization::LocalizedText Get(std::string_view id) const override {
        const auto found = rows.find(std::string(id));
        return found != rows.end() ? Zelk::Localization::LocalizedText::Stored(found->second)
                                   : Zelk::Localization::LocalizedText::Missing(std::string(id));
    }
    Zelk::Localization::LocalizedText Find(std::string_view key) const override { return Get(key); }
    Zelk::Localization::LocalizedText Find(std::string_view domain, std::string_view key) const override {
        // Domain and key are joined with a dot before the look-up, so "Map" with "Location.Cafe"
        // reads the row "Map.Location.Cafe".
        return Get(std::string(domain) + "." + std::string(key));
    }

    std::map<std::string, std::optional<std::string>> rows;
};

// The type defaults to a plain location, so only an entry that must be filtered out by its type
// has to name one.
Plan::LocationData Location(const std::string& id, const std::string& scene,
                            Ecs::Maps::EMapPointType type = Ecs::Maps::EMapPointType::Location) {
    Plan::LocationData location;
    location.Id = Plan::LocationId(id);
    location.Scene = Zelk::Scenes::SceneId(scene);
    location.Type = type;
    return location;
}

// Locations authored out of id order; the base's scene is "Base"; one is not a plain location and
// one has no entity on the map.
struct World : ::testing::Test {
    World() {
        map.InitializeEntityIndices();
        scenes.InitializeEntityIndices();
        // Each odd entry tests one filter. BaseRaid shares the base's scene, Trader has the Raid
        // type and Ghost gets no map entity below. The travel grid leaves out all three, while the
        // preload list keeps BaseRaid.
        locations.Locations = {
            Location("Location.Motel", "Motel"), Location("Location.Base", "Base"),
            Location("Location.City", "City"),   Location("Location.BaseRaid", "Base"),
            Location("Location.Cafe", "Cafe"),   Location("Location.Trader", "Trader", Ecs::Maps::EMapPointType::Raid),
            Location("Location.Ghost", "Ghost")};
        // Trader does get a map entity, so its type alone has to keep it off the lists. Ghost is
        // the only location without a name here.
        for (const char* name : {"Location.Motel", "Location.Base", "Location.City", "Location.BaseRaid",
                                 "Location.Cafe", "Location.Trader"})
            map.CreateEntity()->AddName(name);
        // City is the loaded location, so its row is the one expected in orange until a test
        // replaces the location on this entity.
        SceneEntity* scene = scenes.CreateEntity();
        scene->AddLocation(Plan::LocationId("Location.City"));
        scene->isCurrent(true);
        // Only Cafe has a text. Its travel label therefore shows the id in superscript before the
        // text, while City and Motel fall back to the bare id.
        texts.rows["Map.Location.Cafe"] = std::string("Cafe");
        signals.DeclareSignal<Ui::Hud::OnGotoLocation>();
        signals.DeclareSignal<Zelk::Scenes::OnPreloadSceneSignal>();
        // The handlers copy the id out as a string, so the tests compare plain lists in the order
        // the signals were fired.
        signals.Subscribe<Ui::Hud::OnGotoLocation>(
            [this](const Ui::Hud::OnGotoLocation& signal) { travels.push_back(signal.Location.Value()); });
        signals.Subscribe<Zelk::Scenes::OnPreloadSceneSignal>([this](const Zelk::Scenes::OnPreloadSceneSignal& signal) {
            preloads.push_back(signal.LocationId.Value());
        });
    }

    struct Row {
        std::string label;
        EUiButtonType style;
    };
    // Reads label and style of each button in child order, so a test can check the sorting and the
    // colours together.
    static std::vector<Row> Rows(const std::vector<SceneObject*>& objects) {
        std::vector<Row> rows;
        for (SceneObject* object : objects)
            rows.push_back({Panel::ViewOf(*object).LabelText(), Panel::ViewOf(*object).Type()});
        return rows;
    }

    // Declared first, so it is built before the cheat and outlives it and the other members.
    Platform::LogCapture logs;
    Panel panel;
    Support::Windows::RecordingWindowOpener opener;
    Plan::LocationsDatabase locations;
    MapContext map;
    Shared::MapContextProvider mapProvider{Platform::Di::byHand, map};
    SceneContext scenes;
    Shared::SceneContextProvider sceneProvider{Platform::Di::byHand, scenes};
    Platform::Di::SignalBus signals{"Scene"};
    Support::Persistence::MemoryDataService data;
    Texts texts;
    // Members are built in declaration order, so the cheat comes after everything it is given. It
    // is also built before the constructor body fills the locations and texts, so the tests rely
    // on it reading them when a list is opened.
    Ui::Cheats::ScenesCheats cheat{opener, panel.popupDrawer, locations, mapProvider, signals, data,
                                   texts,  sceneProvider,     texts};
    std::vector<std::string> travels;
    std::vector<std::string> preloads;
};

TEST_F(World, TheTravelListPutsTheBaseFirstThenTheMapsLocationsByIdWithTheLoadedOneOrange) {
    cheat.TravelList();
    // The popup root holds two children: the base's own button and then the grid with the other
    // locations. The size is asserted because the lines below index into both.
    const std::vector<SceneObject*> top = Panel::Children(panel.popupRoot);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(Panel::ViewOf(*top[0]).LabelText(), "Location.Base");
    EXPECT_EQ(Panel::ViewOf(*top[0]).Type(), EUiButtonType::BlackOrange);
    const std::vector<Row> grid = Rows(Panel::Children(*top[1]));
    // Sorted by id, Cafe, City and Motel come out in a different order from the authored Motel,
    // City, Cafe. The base is absent because it has its own button above the grid.
    const std::vector<std::pair<std::string, EUiButtonType>> expected = {
        {"<sup><#FFFFFF>[Location.Cafe]</color></sup> Cafe", EUiButtonType::BlackOrange},
        {"Location.City", EUiButtonType::Orange},
        {"Location.Motel", EUiButtonType::BlackOrange},
    };
    ASSERT_EQ(grid.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(grid[i].label, expected[i].first) << i;
        EXPECT_EQ(grid[i].style, expected[i].second) << i;
    }
    ASSERT_EQ(opener.requests.size(), 1u);
    EXPECT_EQ(opener.requests[0].type, Ui::WindowTypeKey::Of<Ui::CheatsPopupWindow>());
    EXPECT_EQ(opener.arguments.size(), 1u);
    // The style does not stay on the builder for the next list.
    EXPECT_EQ(panel.popupButton.Style(), EUiButtonType::BlackOrange);

    // Row 2 is Motel. It is pressed before the base, so the recorded order also shows that each
    // button carries its own location.
    Panel::Click(*Panel::Children(*top[1])[2]);
    Panel::Click(*top[0]);
    EXPECT_EQ(travels, (std::vector<std::string>{"Location.Motel", "Location.Base"}));
}

TEST_F(World, WhenTheBaseIsLoadedOnlyItsButtonIsOrange) {
    // The fixture already put City on the current scene, so the component is replaced, not added.
    // City's row must then lose its orange along with the others.
    scenes.currentEntity()->ReplaceLocation(Plan::LocationId("Location.Base"));
    cheat.TravelList();
    const std::vector<SceneObject*> top = Panel::Children(panel.popupRoot);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(Panel::ViewOf(*top[0]).Type(), EUiButtonType::Orange);
    for (const Row& row : Rows(Panel::Children(*top[1]))) EXPECT_EQ(row.style, EUiButtonType::BlackOrange) << row.label;
}

TEST_F(World, ThePreloadListHoldsTheBaseAndEachPressPreloadsReturnsToTheRootAndReports) {
    cheat.PreloadList();
    const std::vector<SceneObject*> top = Panel::Children(panel.popupRoot);
    // There is no separate base button in this list, only the grid, and the base is sorted into it
    // like the rest.
    ASSERT_EQ(top.size(), 1u);
    const std::vector<Row> grid = Rows(Panel::Children(*top[0]));
    std::vector<std::string> labels;
    for (const Row& row : grid) labels.push_back(row.label);
    // "Location.Base" sorts before "Location.BaseRaid" because it is a prefix of it. Cafe shows
    // its bare id here even though it has a text.
    EXPECT_EQ(labels, (std::vector<std::string>{"Location.Base", "Location.BaseRaid", "Location.Cafe", "Location.City",
                                                "Location.Motel"}));
    // Row 2 is Cafe, after Base and BaseRaid.
    Panel::Click(*Panel::Children(*top[0])[2]);
    EXPECT_EQ(preloads, (std::vector<std::string>{"Location.Cafe"}));
    EXPECT_EQ(opener.roots, 1);
    // The report of the preload is itself written at Error level, so one such line is the expected
    // result and not a failure.
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error), 1u);
}

TEST_F(World, ToMapTravelsToTheWorldMap) {
    cheat.Create(panel.drawer);
    SceneObject* button = Panel::Find(panel.root, "ToMap");
    ASSERT_NE(button, nullptr);
    Panel::Click(*button);
    // This id is not among the fixture's locations, so the button cannot depend on the table
    // containing it.
    EXPECT_EQ(travels, (std::vector<std::string>{"Location.MapWorld"}));
}

// The base's record is never deleted, a saved location's is, and nothing else in the store changes.
TEST_F(World, ResetDeletesEverySavedLocationButTheBase) {
    // Motel is left unsaved on purpose, and "Player.Movement" is a record that belongs to no
    // location.
    for (const char* key : {"Location.Base", "Location.City", "Location.Cafe", "Player.Movement"})
        data.SetString(key, "{}");
    Ui::Cheats::ResetLocationsCheats reset{data, locations};
    reset.Create(panel.drawer);
    SceneObject* button = Panel::Find(panel.root, "Reset locations");
    ASSERT_NE(button, nullptr);
    Panel::Click(*button);
    // Motel's row shows that resetting a location without a record neither fails nor creates one.
    const std::vector<std::pair<std::string, bool>> kept = {
        {"Location.Base", true},   {"Location.City", false},  {"Location.Cafe", false},
        {"Player.Movement", true}, {"Location.Motel", false},
    };
    for (const auto& [key, present] : kept) EXPECT_EQ(data.Has(key), present) << key;
    // The reset reports once for the whole run, at Error level, and not once for each of the seven
    // locations.
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error), 1u);
}

TEST(Timescale, SlowThenNormalGivesExactlyOne) {
    Panel panel;
    Platform::Engine::EngineTime time;
    Ui::Cheats::TimeCheats cheat{time};
    cheat.Create(panel.drawer);
    SceneObject* slow = Panel::Find(panel.root, "Slow");
    SceneObject* normal = Panel::Find(panel.root, "Normal");
    ASSERT_NE(slow, nullptr);
    ASSERT_NE(normal, nullptr);
    Panel::Click(*slow);
    // 0.1 has no exact binary form, so this comparison allows for rounding. The one below is
    // exact, because Normal has to restore 1 with no remainder from the slow scale.
    EXPECT_FLOAT_EQ(time.TimeScale(), 0.1f);
    Panel::Click(*normal);
    EXPECT_EQ(time.TimeScale(), 1.0f);
}

} // namespace ScenesCheatsTest
