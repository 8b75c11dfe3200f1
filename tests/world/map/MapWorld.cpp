// The headless world map, wired once for the map tests.

#include "MapWorld.h"

#include "CountingMarker.h"

#include "core/text/TimeFormatExtensions.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/Label.h"
#include "startup/scenes/LocationsDatabase.h"
#include "ui/icons/IIconDatabase.h"
#include "world/map/BuildingMapElement.h"
#include "world/map/MapLocationSaveProcessor.h"
#include "world/map/SharedMapLoadProcessor.h"
#include "world/structures/presets/LocationContainersDatabase.h"

#include "support/core/StillClock.h"
#include "support/persistence/MemoryDataService.h"
#include "support/services/analytics/NullStatistics.h"

#include <cstdint>
#include <memory>
#include <string>

namespace MapTests {

namespace {

// Find and Has agree that no icon exists, so markers can be built without any picture being
// loaded.
class NoIcons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const std::string&) const override { return nullptr; }
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const ::Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string&) const override { return false; }
};

// A style row for every marker state.
inline Ecs::Maps::MapLocationButtonStyles AllStyles() {
    Ecs::Maps::MapLocationButtonStyles styles;
    // The bound is inclusive, which gives nine rows, 0 to 8. Each sets just its state and leaves
    // the other fields at their defaults; a state numbered 9 would need the bound raised.
    for (std::int32_t state = 0; state <= 8; ++state) {
        styles.Styles.push_back({static_cast<Ecs::Maps::ELocationState>(state)});
    }
    return styles;
}

} // namespace

// Members are built from top to bottom and destroyed in reverse, so whatever takes a reference has
// to stand below what it refers to: load comes after database, provider, saves and sharedProvider.
// The host stands first and so outlives the contexts whose entities refer to its scene objects.
struct ProjectMap::Impl {
    explicit Impl(const char* locations) : database(Plan::LocationsDatabase::Parse(locations, "locations.json")) {}

    Platform::Engine::SceneHost host;
    Plan::LocationsDatabase database;
    MapContext project;
    // The same type as project, so mixing them up compiles: project holds the state of the
    // locations, scene the markers and paths.
    MapContext scene;
    SharedContext shared;
    ::Shared::MapContextProvider provider{Platform::Di::byHand, project};
    ::Shared::SharedContextProvider sharedProvider{shared};
    Support::Persistence::MemoryDataService data;
    CoreTests::StillClock clock;
    Ecs::Maps::MapLocationSaveProcessor saves{{data}};
    Ecs::Maps::SharedMapLoadProcessor load{database, provider, saves, sharedProvider};
    // What the markers read besides the map.
    Ecs::Maps::MapLocationButtonStyles styles = AllStyles();
    DuderoContext dudero;
    Support::Analytics::NullStatistics statistics;
    NoIcons icons;
    ::Contexts contexts;
    ::Shared::IncidentContextProvider incidents{contexts};
};

// The public references are bound to members of Impl, which works because the header declares
// _impl before them. Impl sits on the heap and stays at one address for the life of the world.
ProjectMap::ProjectMap(const char* locations)
    : _impl(std::make_unique<Impl>(locations)), database(_impl->database), project(_impl->project), scene(_impl->scene),
      shared(_impl->shared), provider(_impl->provider), sharedProvider(_impl->sharedProvider), data(_impl->data),
      clock(_impl->clock), saves(_impl->saves), contexts(_impl->contexts), incidents(_impl->incidents) {
    project.InitializeEntityIndices();
    scene.InitializeEntityIndices();
}

// Defaulted here and not in the header, because unique_ptr needs the complete Impl to delete it.
ProjectMap::~ProjectMap() = default;

// The first call creates the player and later calls move the same one, so a test can use it again
// to change the location.
SharedEntity& ProjectMap::Player(const std::string& location) {
    SharedEntity* player = shared.playerEntity();
    if (player == nullptr) {
        player = shared.CreateEntity();
        player->isPlayer(true);
        // A multiplier of 1 leaves the table's travel costs as they are: the Forest's 3 stays 3.
        player->AddTravelCostMultiplier(1.0f);
    }
    player->ReplaceLocation(Plan::LocationId(location));
    return *player;
}

void ProjectMap::AddContainers(const char* text) {
    // Each call adds a further table beside the earlier ones.
    database._databases.push_back(Plan::LocationContainersDatabase::Parse(text, "containers.json"));
}

void ProjectMap::Fill() { _impl->load.Initialize(); }

// The name must belong to a filled location, as the lookup's result is dereferenced unchecked. A
// test that expects none calls GetEntityWithName itself.
MapEntity& ProjectMap::Location(const std::string& name) { return *::GetEntityWithName(project, name); }

MapEntity& ProjectMap::Marker(const std::string& name, Platform::Vector3 position) {
    const Plan::LocationData& row = *database.GetLocation(name);
    Platform::Engine::SceneObject& object = _impl->host.CreateObject(name);
    // The icon and its timer label come before the panel, which takes the icon by reference when
    // it is built.
    auto& icon = object.AddBehaviour<Ecs::Maps::BuildingMapElementBehaviour>();
    Platform::Engine::SceneObject& timer = object.CreateChild("Timer");
    icon.Timer = timer.GetBehaviourRefTo(timer.AddBehaviour<Platform::Ui::Label>());
    auto& panel = object.AddBehaviour<CountingMarker>(
        Ecs::Maps::BuildingMapElementNeeds{_impl->styles, _impl->dudero, _impl->statistics, _impl->icons},
        sharedProvider, incidents, icon, nullptr);
    MapEntity* marker = scene.CreateEntity();
    marker->AddName(name);
    marker->AddLocation(row.Id);
    marker->AddScene(row.Scene);
    marker->AddPosition(position);
    marker->AddMapPointType(row.Type);
    // The one panel is registered twice, as the location's panel and as the entity's general
    // behaviour.
    marker->AddLocationPanel(object.GetBehaviourRefTo(panel));
    marker->AddBehaviour(object.GetBehaviourRefTo(panel));
    marker->AddIconBehaviour(object.GetBehaviourRefTo(icon), {});
    return *marker;
}

CountingMarker& ProjectMap::Panel(MapEntity& marker) {
    // The component holds a more general type, hence the cast. It fits just the markers that
    // Marker() made.
    return *dynamic_cast<CountingMarker*>(marker.locationPanel().Reference.Get());
}

Ecs::Maps::BuildingMapElementBehaviour& ProjectMap::Icon(MapEntity& marker) {
    return *dynamic_cast<Ecs::Maps::BuildingMapElementBehaviour*>(marker.iconBehaviour().Component.Get());
}

std::string ProjectMap::TimerText(MapEntity& marker) { return Icon(marker).Timer->Text(); }

std::string ProjectMap::SecondsText(std::int32_t seconds) {
    return Zelk::Extensions::TimeFormatExtensions::AsTimeString(seconds, Zelk::Extensions::ETimeFormat::FullDigital);
}

} // namespace MapTests
