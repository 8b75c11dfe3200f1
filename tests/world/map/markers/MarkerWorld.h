/*
 * Sets up in memory what a location marker reads and draws on, so that it can be refreshed, linked
 * and pooled without the running game. A test builds a view and then a marker over it, makes a
 * project-wide entity and a scene entity under one id, changes conditions on them or on the world,
 * and reads the outcome from the view's parts. The style table, statistics and contexts are shared
 * by the markers of one world, and changes made after a marker is built still reach it. The test
 * doubles and generated tables give answers that can be traced back to what was asked.
 */
#pragma once

// Hand-wired: each test builds the marker systems it checks over these contexts.

// A headless map scene for the location markers: the project-wide and scene Map contexts, the
// Shared context with its player, the Dudero context with the map's element, the incidents, and a
// marker whose view has every part.

#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/hud/widgets/StatusWidgets.h"
#include "ui/icons/IIconDatabase.h"
#include "world/map/BuildingMapElement.h"

#include "support/services/analytics/NullStatistics.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace MarkerTests {

// Counters by key; every other one is empty.
class Statistics final : public Support::Analytics::NullStatistics {
public:
    // With counts["Quest.Complete.Quest.House"] at 1 the entry is {1.0, 1, 1.0}. A key that was
    // never set gives a value-initialised entry, which the marker reads as a quest not completed.
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override {
        // Uses find because the method is const and because asking for a key must not add it.
        const auto found = counts.find(key);
        if (found == counts.end()) return {};
        return {static_cast<double>(found->second), found->second, 1.0};
    }
    // Public so that a test can write a counter directly, also after the marker was built.
    std::map<std::string, std::int32_t> counts;
};

// Every icon is a sprite named by its name.
class Icons final : public Ui::IIconDatabase {
public:
    // Item look-ups find nothing, and the matching Has overloads agree. Only the look-up by name
    // gives a sprite.
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override { return nullptr; }
    // The sprite carries the requested name, so a test can tell which icon was asked for. Each
    // call makes a new sprite: compare names, not pointers.
    Ui::IconSprite Find(const std::string& name) const override {
        return std::make_shared<const Platform::Ui::Sprite>(name, 8.0f, 8.0f);
    }
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const ::Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string&) const override { return true; }
};

// Each state's caption has a text role of its own, so the role tells the state: None White, Open
// GrayDBDBDB, ... IncidentAtBase GrayB7B7B7 (the role of the same number).
inline Ecs::Maps::MapLocationButtonStyles DistinctStyles() {
    Ecs::Maps::MapLocationButtonStyles styles;
    for (std::int32_t state = 0; state <= 8; ++state) {
        Ecs::Maps::MapLocationButtonStyle row;
        row.State = static_cast<Ecs::Maps::ELocationState>(state);
        // Tests cast this role back to a state, so two rows must not share one.
        row.TextType = static_cast<Ui::Styles::ETextType>(state);
        // The enter button belongs to Open (1) and Current (2), and their captions go to the
        // bottom; the other states have neither.
        row.EnterButton = state == 1 || state == 2;
        row.CaptionSide =
            row.EnterButton ? Ecs::Maps::ELocationCaptionSide::Bottom : Ecs::Maps::ELocationCaptionSide::Top;
        // Only Open may show the base sign or the danger meter, and only CloseByUpdate (3) shows
        // the timer, so a wrongly chosen style also shows up in these parts.
        row.BaseOrDangerousContainer = state == 1;
        row.TimerContainer = state == 3;
        styles.Styles.push_back(row);
    }
    return styles;
}

inline Ui::Styles::StyleConfig EveryTextRole() {
    Ui::Styles::StyleConfig config;
    // Covers the roles 0 to 8 used by the distinct styles, and more. The red channel tells the
    // roles apart: role 3 gives 0.2 and role 15 gives 1. The divisor has to be a float, as
    // whole-number division would turn every role below 15 into 0.
    for (std::int32_t type = 0; type <= 15; ++type) {
        config.WindowStyle.LabelStyles.push_back(
            {static_cast<Ui::Styles::ETextType>(type), Platform::Color{type / 15.0f, 0.0f, 0.0f, 1.0f}});
    }
    return config;
}

class MarkerWorld {
public:
    using View = Ecs::Maps::BuildingMapElementBehaviour;

    MarkerWorld() {
        host.AddScene("MapWorld");
        project.InitializeEntityIndices();
        scene.InitializeEntityIndices();
        dudero.InitializeEntityIndices();
        // Linking a marker hangs its element under this one and throws without it.
        Ecs::Duderos::DuderoContextExtensions::Create(dudero, "Root.Map", Ecs::Duderos::EUiType::Panel);
        SharedEntity& player = *shared.CreateEntity();
        player.isPlayer(true);
        // The first value is the player's level, 10. The level cases in the tests are built around
        // it: a required 10 is open, 11 is closed.
        player.AddSaveCharacter(10, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, {});
    }

    // A view with every part, each on a child object of its own.
    View& MakeView(const std::string& name = "Marker") { return FillView(host.CreateObject(name)); }

    // The marker template: the view and its parts on the object.
    View& FillView(Platform::Engine::SceneObject& object) {
        // Linking hands this transform to the scene entity, so it must be on the same object as
        // the view and not on a child.
        object.AddBehaviour<Platform::Ui::RectTransform>();
        View& view = object.AddBehaviour<View>();
        view.Caption = Part<Zelk::Localization::LocalizationBehaviour>(object, "Caption");
        view.CaptionColor = Part<Ui::Styles::UiColoredBehaviour>(object, "CaptionColor");
        // The role only becomes a colour through a style configuration, so the behaviour gets one
        // before a marker sets a role.
        view.CaptionColor->Set(styleConfig);
        view._deathPoint = Part<Platform::Ui::CanvasGroup>(object, "DeathPoint");
        view._questPoint = Part<Platform::Ui::CanvasGroup>(object, "QuestPoint");
        // Shown reads the active flag of a part's object. If two parts shared an object, hiding
        // one would hide the other and the tests could not tell them apart.
        view.DangerousContainer = Child(object, "Dangerous");
        view.DangerousMeter = Part<Ui::Hud::Behaviours::LevelMeterBehaviour>(object, "Meter");
        view.BaseSprite = Child(object, "Base");
        view.TimerContainer = Child(object, "TimerContainer");
        view.Timer = Part<Platform::Ui::Label>(object, "Timer");
        view.RequiredVehicleContainer = Child(object, "Vehicle");
        view.RequireLevelContainer = Child(object, "Level");
        view.RequireQuestContainer = Child(object, "Quest");
        view.EmptyContainer = Child(object, "Empty");
        view.RequireLevelValue = Part<Platform::Ui::Label>(object, "LevelValue");
        view.IncidentContainer = Child(object, "Incident");
        view.IncidentIcon = Part<Platform::Ui::Image>(object, "IncidentIcon");
        view.TopEnterButton = Part<Platform::Ui::Button>(object, "TopEnter");
        view.EnterButton = Part<Platform::Ui::Button>(object, "Enter");
        return view;
    }

    // The marker is added to the view's own object, so the two are hidden and destroyed together.
    // Without a parent the view stays where it was created.
    Ecs::Maps::BuildingMapElement& MakeMarker(View& view, Platform::Engine::SceneObject* parent = nullptr) {
        return view.Owner().AddBehaviour<Ecs::Maps::BuildingMapElement>(
            Ecs::Maps::BuildingMapElementNeeds{styles, dudero, statistics, icons}, sharedProvider, incidents, view,
            parent);
    }

    // The location's project-wide entity and its scene entity, joined by name.
    MapEntity& Location(const std::string& id) {
        // Location and SceneEntity do not look for an earlier entity: calling either twice with
        // one id makes two. Give both the same id, since the name is what joins them.
        MapEntity& location = *project.CreateEntity();
        location.AddName(id);
        location.AddLocation(Plan::LocationId(id));
        return location;
    }
    MapEntity& SceneEntity(const std::string& id) {
        MapEntity& entity = *scene.CreateEntity();
        entity.AddName(id);
        entity.AddLocation(Plan::LocationId(id));
        entity.AddMapPointType(Ecs::Maps::EMapPointType::Location);
        return entity;
    }

    IncidentEntity& Incident(const std::string& id, const std::string& icon) {
        IncidentEntity& incident = *contexts.incident().CreateEntity();
        incident.AddIncidentId(Ecs::Incidents::IncidentId(id));
        // This is the name the icon look-up receives and so the name of the sprite the marker
        // shows.
        incident.AddIconId(icon);
        return incident;
    }

    // Replaces the whole station list, so stations set earlier in a test are lost.
    void BuildBoat() { shared.ReplaceStations({{Stations::StationId("Station.Boat.Start"), 1}}); }

    // Reads the object's own flag and ignores its parents, so a part can count as shown while the
    // marker around it is inactive. The handle must still point at a living object, as it is
    // followed without a check.
    static bool Shown(const Platform::Engine::Ref<Platform::Engine::SceneObject>& part) {
        return part.Get()->ActiveSelf();
    }
    template <typename T>
    static bool Shown(const Platform::Engine::Ref<T>& part) {
        // For a component handle the question goes to the object it sits on, which is why each
        // part has an object of its own.
        return part.Get()->Owner().ActiveSelf();
    }

    // The contexts stand before the providers made from them, because members are initialised from
    // top to bottom.
    MapContext project;
    MapContext scene;
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    DuderoContext dudero;
    ::Contexts contexts;
    ::Shared::IncidentContextProvider incidents{contexts};
    Statistics statistics;
    Icons icons;
    // Each world holds a table of its own, so a test can erase a row without touching other
    // worlds.
    Ecs::Maps::MapLocationButtonStyles styles = DistinctStyles();
    Ui::Styles::StyleConfig styleConfig = EveryTextRole();
    // Last, so its objects go first and their views let their entities go while the contexts live.
    Platform::Engine::SceneHost host;

private:
    static Platform::Engine::Ref<Platform::Engine::SceneObject> Child(Platform::Engine::SceneObject& parent,
                                                                      const std::string& name) {
        return parent.CreateChild(name).GetRef();
    }
    template <typename T>
    static Platform::Engine::Ref<T> Part(Platform::Engine::SceneObject& parent, const std::string& name) {
        Platform::Engine::SceneObject& child = parent.CreateChild(name);
        // The handle is taken from the child that owns the behaviour, so it follows that object's
        // life and not the life of the view that stores it.
        return child.GetBehaviourRefTo(child.AddBehaviour<T>());
    }
};

} // namespace MarkerTests
