/*
 * Builds the small world the incident map tests run in: project-wide entries for a city and a
 * base, a separate map context that stands for the open scene with one event point, and incidents
 * added by Make. MapScene creates the player, the entries and the point in its constructor, and
 * its members hand the contexts to the point controller and the path creator. Everything sits in
 * an unnamed namespace, so each source that includes it gets its own copy.
 */
#pragma once

// The world map of the incident tests: the project's shared entries, the scene's event and location points,
// the markers, and the fakes they stand on.

#include "ai/npc/CreatureSpawn.h"
#include "ai/npc/NpcDatabase.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/IncidentContextExtensions.h"
#include "progression/incidents/IncidentHumanStates.h"
#include "progression/incidents/IncidentMapSystems.h"
#include "progression/incidents/IncidentMarkers.h"
#include "progression/incidents/IncidentPoints.h"
#include "progression/incidents/IncidentWindows.h"
#include "progression/incidents/MutantAttackMarch.h"
#include "progression/incidents/NestIncident.h"
#include "progression/incidents/keys/IncidentSettingsEntries.h"
#include "progression/quests/IQuestFactory.h"
#include "startup/scenes/LocationsDatabase.h"
#include "support/core/ScriptedRandom.h"
#include "support/core/StillClock.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/guidance/help/HelpMessageHelper.h"
#include "world/map/SimpleMapPathCalculator.h"
#include <filesystem>

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Ecs::Incidents;
using X = IncidentContextExtensions;

constexpr const char* City = "Location.City";
constexpr const char* Base = "Location.Base";

struct Saves final : ::Saves::ISaveBridge {
    void Save(bool force) override { force ? ++forced : ++plain; }
    int plain = 0;
    int forced = 0;
};

// Makes a bare quest entity for the ids it knows, as the real factory does for its rows.
struct Factory final : Ecs::Quests::IQuestFactory {
    explicit Factory(QuestContext& quests) : _quests(quests) {}
    void Create(const Ecs::Quests::CreateQuestEntry&) override { ADD_FAILURE() << "queued creation"; }
    void ForceCreate(const Ecs::Quests::CreateQuestEntry& entry) override {
        // The id is noted before the check below, so a test can also see a request for a quest
        // that is not known.
        forced.push_back(entry.QuestId.Value());
        // An id left out of known makes no entity, and known starts empty, so a test has to fill
        // it before it can get a quest.
        if (!known.contains(entry.QuestId.Value())) return;
        QuestEntity& quest = *_quests.CreateEntity();
        quest.AddQuestId(entry.QuestId);
        quest.isTracked(entry.IsTracked);
    }
    QuestContext& _quests;
    std::set<std::string> known;
    std::vector<std::string> forced;
};

// The world map of one test: the project's shared entries (City, Base), the scene's event points
// "Point.A" and the location points, the markers.
struct MapScene {
    MapScene() {
        // These two contexts are made on their own, outside Contexts, and get their entity indices
        // here before the first entity goes into them.
        scene.InitializeEntityIndices();
        worldCanvas.InitializeEntityIndices();
        SharedEntity& player = *contexts.shared().CreateEntity();
        player.isPlayer(true);
        player.AddCurrentLocation(Plan::LocationId("Location.MapWorld"));
        for (const char* name : {City, Base}) {
            MapEntity& entry = *contexts.map().CreateEntity();
            entry.AddName(name);
            entry.AddLocation(Plan::LocationId(name));
            // Both presets start equal and differ from the one Make gives an incident, so a test
            // can tell which of them an entry ends up with.
            entry.AddPreset("Preset.Own");
            entry.AddNextPreset("Preset.Own");
        }
        MapEntity& point = *scene.CreateEntity();
        point.AddId(InstanceId(700));
        point.AddName("Point.A");
        point.AddPosition(Platform::Vector3{3, 0, 4});
        Plan::LocationData city;
        city.Id = Plan::LocationId(City);
        locations.Locations.push_back(city);
    }

    IncidentEntity& Make(const std::string& id, EIncidentType type, std::vector<IncidentLocation> places) {
        IncidentEntity& entity = *contexts.incident().CreateEntity();
        entity.AddIncidentId(IncidentId(id));
        entity.AddIncidentType(type);
        entity.AddDuration(600.0f);
        entity.AddTimestamp(12345.0);
        entity.AddPreset("Preset.Incident");
        entity.AddLocation(Plan::LocationId::None());
        entity.AddLocations(std::move(places));
        entity.AddIncidentState(EIncidentState::None, EIncidentState::None);
        return entity;
    }
    // Dereferences the lookup without a check, so the name has to be one of the entries made in
    // the constructor or added by the test.
    MapEntity& Entry(const char* name) { return *GetEntityWithName(contexts.map(), name); }

    ::Contexts contexts;
    // The scene's own map entities, apart from the project's in contexts.map(). A name has to be
    // looked up in the right one: the constructor puts Point.A here, and City and Base there.
    MapContext scene;
    WorldCanvasContext worldCanvas;
    Plan::LocationsDatabase locations;
    Shared::MapContextProvider map{Platform::Di::byHand, contexts.map()};
    Shared::SharedContextProvider shared{contexts.shared()};
    Shared::IncidentContextProvider incidents{contexts};
    Support::Core::ScriptedRandom random;
    Saves saves;
    // Declared below what it is given, since members are built from top to bottom and destroyed in
    // reverse. It is made before the constructor body runs, when the contexts hold no entities and
    // the locations no rows.
    CreateDefaultPointController controller{scene, map, worldCanvas, locations, shared};
    Ecs::Maps::SimpleMapPathCalculator calculator;
    CoreTests::StillClock clock;
    MutantAttackPathCreator paths{{calculator, map, scene, clock, incidents}};
};

// Both lists name the same city; the flag and the point name decide whether the place is the
// location itself or an event point of the scene.
const std::vector<IncidentLocation> OffPoint{{false, "", Plan::LocationId(City)}};
const std::vector<IncidentLocation> AtPoint{{true, "Point.A", Plan::LocationId(City)}};

} // namespace
