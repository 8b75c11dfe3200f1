#include "progression/incidents/IncidentPoints.h"
#include "ai/npc/CreatureSpawn.h"
#include "ai/npc/NpcDatabase.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "commands/states/pickup/PickUpStandIns.h"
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
#include "progression/incidents/IncidentWindows.h"
#include "progression/incidents/NestIncident.h"
#include "progression/incidents/keys/IncidentSettingsEntries.h"
#include "progression/quests/IQuestFactory.h"
#include "startup/scenes/LocationsDatabase.h"
#include "support/core/ScriptedRandom.h"
#include "support/core/StillClock.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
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
        forced.push_back(entry.QuestId.Value());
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
        scene.InitializeEntityIndices();
        worldCanvas.InitializeEntityIndices();
        SharedEntity& player = *contexts.shared().CreateEntity();
        player.isPlayer(true);
        player.AddCurrentLocation(Plan::LocationId("Location.MapWorld"));
        for (const char* name : {City, Base}) {
            MapEntity& entry = *contexts.map().CreateEntity();
            entry.AddName(name);
            entry.AddLocation(Plan::LocationId(name));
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
    MapEntity& Entry(const char* name) { return *GetEntityWithName(contexts.map(), name); }

    ::Contexts contexts;
    MapContext scene;
    WorldCanvasContext worldCanvas;
    Plan::LocationsDatabase locations;
    Shared::MapContextProvider map{Platform::Di::byHand, contexts.map()};
    Shared::SharedContextProvider shared{contexts.shared()};
    Shared::IncidentContextProvider incidents{contexts};
    Support::Core::ScriptedRandom random;
    Saves saves;
    CreateDefaultPointController controller{scene, map, worldCanvas, locations, shared};
};

const std::vector<IncidentLocation> OffPoint{{false, "", Plan::LocationId(City)}};
const std::vector<IncidentLocation> AtPoint{{true, "Point.A", Plan::LocationId(City)}};

TEST(IncidentPointsTest, ANestOffAPointGetsOnlyItsEntryAndOneAtAPointAMarkerAtTheAnchor) {
    for (bool point : {false, true}) {
        SCOPED_TRACE(point ? "at a point" : "off a point");
        MapScene map;
        IncidentEntity& nest = map.Make("Nest", EIncidentType::Nest, point ? AtPoint : OffPoint);
        CreateIncidentPointListener listener{map.controller, map.random};
        X::SetIncidentState(nest, EIncidentState::Started);
        ASSERT_TRUE(listener.Accept(nest));
        map.random.PushInt(0);
        listener.Apply(nest);

        MapEntity& entry = map.Entry(City);
        EXPECT_EQ(entry.incident().Id.Value(), "Nest");
        EXPECT_EQ(entry.preset().Name, "Preset.Incident");
        EXPECT_EQ(entry.nextPreset().Name, "Preset.Incident");
        EXPECT_TRUE(entry.isAvailable());
        EXPECT_TRUE(entry.isNeedRefresh());
        EXPECT_DOUBLE_EQ(entry.timestampToUpdate().Timestamp, 600.0);
        EXPECT_DOUBLE_EQ(entry.timerTimestamp().Timestamp, 12345.0);
        EXPECT_EQ(entry.timerTarget().Target, Ecs::Maps::ELocationTimerTarget::Reset);

        MapEntity* made = GetEntityWithName(map.scene, City);
        EXPECT_EQ(made != nullptr, point);
        EXPECT_EQ(map.worldCanvas.count(), point ? 1 : 0);
        if (!point || made == nullptr) continue;
        EXPECT_EQ(made->mapPointType().Type, Ecs::Maps::EMapPointType::Point);
        EXPECT_FALSE(made->isCurrentLocation());
        WorldCanvasEntity& marker = *map.worldCanvas.GetEntities().front();
        EXPECT_EQ(marker.prefab().Name, "EventMarkPosition");
        EXPECT_EQ(marker.owner().Id, made->id().Value);
        EXPECT_EQ(marker.worldPosition().Vector, (Platform::Vector3{3, 0, 4}));
        EXPECT_TRUE(marker.isVisible());
    }
}

TEST(IncidentPointsTest, OnlyRunningNestsAndEscortsArePlacedByTheDefaultListener) {
    struct Case {
        EIncidentType type;
        EIncidentState state;
        bool accepted;
    };
    const Case cases[] = {
        {EIncidentType::Nest, EIncidentState::Started, true},
        {EIncidentType::Escort, EIncidentState::InProgress, true},
        {EIncidentType::Nest, EIncidentState::Failed, false},
        {EIncidentType::MutantAttack, EIncidentState::Started, false},
    };
    for (const Case& c : cases) {
        MapScene map;
        IncidentEntity& incident = map.Make("I", c.type, OffPoint);
        X::SetIncidentState(incident, c.state);
        CreateIncidentPointListener listener{map.controller, map.random};
        EXPECT_EQ(listener.Accept(incident), c.accepted) << ToString(c.type) << " " << ToString(c.state);
    }
}

// Each look-up the point creation makes, missed: one error naming the key, and the rest runs.
TEST(IncidentPointsTest, AMissingAnchorLocationRowOrEntrySkipsOnlyItsStep) {
    struct Case {
        const char* name;
        const char* key;
        bool entryWritten;
    };
    const Case cases[] = {
        {"anchor", "Point.B", true}, {"row", "Location.Far", false}, {"entry", "Location.Far", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapScene map;
        std::vector<IncidentLocation> places = AtPoint;
        if (std::string(c.name) == "anchor")
            places[0].PointId = "Point.B";
        else
            places[0].LocationId = Plan::LocationId("Location.Far");
        IncidentEntity& nest = map.Make("Nest", EIncidentType::Nest, places);
        X::SetIncidentState(nest, EIncidentState::Started);
        CreateIncidentPointListener listener{map.controller, map.random};
        map.random.PushInt(0);
        Platform::LogCapture log;
        listener.Apply(nest);
        EXPECT_EQ(map.worldCanvas.count(), 0);
        EXPECT_EQ(map.Entry(City).hasIncident(), c.entryWritten);
        ASSERT_GE(log.Count(Platform::ELogLevel::Error), 1u);
        EXPECT_NE(log.Lines()[0].text.find(c.key), std::string::npos);
    }
}

TEST(IncidentPointsTest, AMutantAttackAtTheBaseGetsAHiddenMarkerAndKeepsTheBasePresets) {
    for (bool atBase : {true, false}) {
        SCOPED_TRACE(atBase ? "base" : "city");
        MapScene map;
        MutantAttackPathCreator paths;
        CreateMutantAttackPointListener listener{map.scene, map.map, map.worldCanvas, map.random, paths, map.saves};
        const char* where = atBase ? Base : City;
        IncidentEntity& attack =
            map.Make("Attack", EIncidentType::MutantAttack, {{true, "Point.A", Plan::LocationId(where)}});
        attack.AddIconId("Icon.Attack");
        X::SetIncidentState(attack, EIncidentState::Started);
        ASSERT_TRUE(listener.Accept(attack));
        map.random.PushInt(0);
        listener.Apply(attack);

        MapEntity& point = *GetEntityWithName(map.scene, "Point.A");
        EXPECT_EQ(point.location().Name.ToString(), where);
        ASSERT_EQ(map.worldCanvas.count(), 1);
        WorldCanvasEntity& marker = *map.worldCanvas.GetEntities().front();
        EXPECT_EQ(marker.prefab().Name, "MutantAttackPoint");
        EXPECT_EQ(marker.iconId().Value, "Icon.Attack");
        EXPECT_EQ(marker.owner().Id, point.id().Value);
        EXPECT_EQ(marker.isVisible(), !atBase);

        MapEntity& entry = map.Entry(where);
        EXPECT_EQ(entry.incident().Id.Value(), "Attack");
        EXPECT_EQ(entry.preset().Name, atBase ? "Preset.Own" : "Preset.Incident");
        EXPECT_TRUE(entry.isAvailable());
        EXPECT_FALSE(entry.hasTimerTarget());
        EXPECT_EQ(map.saves.plain, 1);
    }
}

TEST(IncidentPointsTest, AnAttackDroppedFromStartedAtAPointMovesToTheBaseAndHidesItsMarkers) {
    for (bool point : {true, false}) {
        SCOPED_TRACE(point ? "at a point" : "off a point");
        MapScene map;
        IncidentEntity& attack = map.Make("Attack", EIncidentType::MutantAttack, point ? AtPoint : OffPoint);
        attack.isPoint(point);
        attack.AddPointId(point ? "Point.A" : "");
        attack.ReplaceLocation(Plan::LocationId(City));
        WorldCanvasEntity& marker = *map.worldCanvas.CreateEntity();
        marker.AddOwner(InstanceId(700));
        marker.isVisible(true);
        DropMutantAttackPointListener listener{map.scene, map.worldCanvas};
        X::SetIncidentState(attack, EIncidentState::Started);
        X::SetIncidentState(attack, EIncidentState::Failed);
        ASSERT_TRUE(listener.Accept(attack));
        listener.Apply(attack);
        EXPECT_EQ(attack.location().Name.ToString(), point ? Base : City);
        EXPECT_EQ(marker.isVisible(), !point);
    }
}

TEST(IncidentPointsTest, AnIncidentReachedGetsARandomQuestButAnEscortNone) {
    Support::Core::ScriptedRandom random;
    CreateQuestIncidentListener listener{random};
    ::Contexts contexts;
    for (EIncidentType type : {EIncidentType::Nest, EIncidentType::Escort, EIncidentType::MutantAttack}) {
        IncidentEntity& incident = *contexts.incident().CreateEntity();
        incident.AddIncidentType(type);
        incident.AddQuests(
            std::vector<QuestData>{{Ecs::Quests::QuestId("Q.One"), {}}, {Ecs::Quests::QuestId("Q.Two"), {}}});
        incident.AddIncidentState(EIncidentState::None, EIncidentState::None);
        X::SetIncidentState(incident, EIncidentState::Started);
        X::SetIncidentState(incident, EIncidentState::InProgress);
        const bool escort = type == EIncidentType::Escort;
        EXPECT_EQ(listener.Accept(incident), !escort) << ToString(type);
        if (escort) continue;
        random.PushInt(1);
        listener.Apply(incident);
        EXPECT_EQ(incident.quest().Id.Value(), "Q.Two");
    }
    // Dropped and resumed: InProgress from Dropped chooses nothing new.
    IncidentEntity& nest = *contexts.incident().CreateEntity();
    nest.AddIncidentType(EIncidentType::Nest);
    nest.AddIncidentState(EIncidentState::Dropped, EIncidentState::InProgress);
    EXPECT_FALSE(listener.Accept(nest));
}

struct QuestScene {
    QuestScene() {
        contexts.shared().CreateEntity()->isPlayer(true);
        factory.known = {"Q.Nest", "Q.Escort", "Q.Attack"};
    }
    IncidentEntity& Make(const std::string& id, EIncidentType type) {
        IncidentEntity& entity = *contexts.incident().CreateEntity();
        entity.AddIncidentId(IncidentId(id));
        entity.AddIncidentType(type);
        entity.AddTimestamp(777.0);
        entity.AddIncidentState(EIncidentState::None, EIncidentState::None);
        return entity;
    }
    ::Contexts contexts;
    Shared::IncidentContextProvider incidents{contexts};
    Shared::SharedContextProvider shared{contexts.shared()};
    Factory factory{contexts.quest()};
    Saves saves;
    CreateIncidentQuestSystem create{incidents, contexts.quest(), factory, saves};
    HideIncidentQuestSystem hide{contexts.quest(), incidents, shared};
};

TEST(IncidentPointsTest, TheForcedQuestIsTrackedAndTiedToItsIncidentAndARowlessOneIsLogged) {
    QuestScene scene;
    IncidentEntity& nest = scene.Make("Nest", EIncidentType::Nest);
    nest.AddQuest(Ecs::Quests::QuestId("Q.Nest"));
    scene.create.Execute();
    QuestEntity* quest = GetEntityWithQuestId(scene.contexts.quest(), Ecs::Quests::QuestId("Q.Nest"));
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(quest->isTracked());
    EXPECT_EQ(quest->incident().Id.Value(), "Nest");
    EXPECT_TRUE(quest->isRefreshed());
    EXPECT_DOUBLE_EQ(quest->timestamp().Value, 777.0);
    EXPECT_EQ(scene.saves.plain, 1);

    IncidentEntity& other = scene.Make("Other", EIncidentType::Nest);
    other.AddQuest(Ecs::Quests::QuestId("Q.Missing"));
    Platform::LogCapture log;
    scene.create.Execute();
    EXPECT_EQ(scene.factory.forced, (std::vector<std::string>{"Q.Nest", "Q.Missing"}));
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines()[0].text.find("Q.Missing"), std::string::npos);
}

TEST(IncidentPointsTest, OnlyAnEscortsQuestShowsOutsideTheArenaUntilReadyToComplete) {
    struct Case {
        const char* name;
        EIncidentType type;
        bool arena;
        bool ready;
        bool visible;
    };
    const Case cases[] = {
        {"escort", EIncidentType::Escort, false, false, true},
        {"escort ready", EIncidentType::Escort, false, true, false},
        {"escort in the arena", EIncidentType::Escort, true, false, false},
        {"nest", EIncidentType::Nest, false, false, false},
        {"attack", EIncidentType::MutantAttack, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestScene scene;
        if (c.arena) scene.contexts.shared().ReplaceArenaState(Ecs::Shared::EArenaState::WaitForPlayer);
        scene.Make("I", c.type);
        QuestEntity& quest = *scene.contexts.quest().CreateEntity();
        quest.AddIncident(IncidentId("I"));
        quest.isVisible(!c.visible);
        quest.isReadyToComplete(true);
        if (!c.ready) quest.isReadyToComplete(false);
        scene.hide.Execute();
        EXPECT_EQ(quest.isVisible(), c.visible);
    }
}

TEST(IncidentPointsTest, AQuestOfAnotherIncidentKindThrowsNamingTheValueAndAMissingIncidentIsLogged) {
    QuestScene scene;
    scene.Make("Odd", static_cast<EIncidentType>(42));
    QuestEntity& quest = *scene.contexts.quest().CreateEntity();
    quest.AddIncident(IncidentId("Odd"));
    quest.isReadyToComplete(true);
    quest.isReadyToComplete(false);
    try {
        scene.hide.Execute();
        ADD_FAILURE() << "no throw";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("42"), std::string::npos);
    }

    QuestScene other;
    QuestEntity& orphan = *other.contexts.quest().CreateEntity();
    orphan.AddIncident(IncidentId("Gone"));
    orphan.isVisible(true);
    orphan.isReadyToComplete(true);
    orphan.isReadyToComplete(false);
    Platform::LogCapture log;
    other.hide.Execute();
    EXPECT_TRUE(orphan.isVisible());
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines()[0].text.find("Gone"), std::string::npos);
}

TEST(IncidentPointsTest, AFailedIncidentFailsItsQuestsAndAnEndedOneRefreshesTheTrackedQuest) {
    QuestScene scene;
    IncidentEntity& nest = scene.Make("Nest", EIncidentType::Nest);
    QuestContext& quests = scene.contexts.quest();
    QuestEntity& own = *quests.CreateEntity();
    own.AddQuestId(Ecs::Quests::QuestId("Q.Own"));
    own.AddIncident(IncidentId("Nest"));
    QuestEntity& bare = *quests.CreateEntity();
    bare.AddIncident(IncidentId("Nest"));
    QuestEntity& other = *quests.CreateEntity();
    other.AddQuestId(Ecs::Quests::QuestId("Q.Other"));
    other.AddIncident(IncidentId("Else"));
    IncidentFailListener fail{quests};
    X::SetIncidentState(nest, EIncidentState::Failed);
    ASSERT_TRUE(fail.Accept(nest));
    fail.Apply(nest);
    EXPECT_TRUE(own.isFail());
    EXPECT_FALSE(bare.isFail());
    EXPECT_FALSE(other.isFail());

    IncidentCompleteQuestRefreshListener refresh{quests};
    X::SetIncidentState(nest, EIncidentState::Cooldown);
    EXPECT_TRUE(refresh.Accept(nest));
    refresh.Apply(nest); // nothing tracked: nothing happens
    other.isTracked(true);
    refresh.Apply(nest);
    EXPECT_TRUE(other.isOnScreen());
    EXPECT_TRUE(other.isVisible());
    EXPECT_TRUE(other.isActive());
    EXPECT_TRUE(other.isRefreshed());
    IncidentEntity& attack = scene.Make("Attack", EIncidentType::MutantAttack);
    X::SetIncidentState(attack, EIncidentState::Success);
    X::SetIncidentState(attack, EIncidentState::Cooldown);
    EXPECT_FALSE(refresh.Accept(attack));
}

TEST(IncidentPointsTest, ACompletedMutantAttackQuestQueuesTheWinOnce) {
    QuestScene scene;
    scene.Make("Attack", EIncidentType::MutantAttack);
    scene.Make("Nest", EIncidentType::Nest);
    QuestMutantAttackCompleteCommand command{scene.incidents, scene.contexts.deferredMessage()};
    auto quest = [&](const char* incident, Ecs::Quests::EQuestType type) -> QuestEntity& {
        QuestEntity& entity = *scene.contexts.quest().CreateEntity();
        entity.AddQuestType(type);
        entity.AddIncident(IncidentId(incident));
        return entity;
    };
    EXPECT_FALSE(command.Accept(quest("Nest", Ecs::Quests::EQuestType::Incident)));
    EXPECT_FALSE(command.Accept(quest("Attack", Ecs::Quests::EQuestType::Regular)));
    EXPECT_FALSE(command.Accept(quest("Gone", Ecs::Quests::EQuestType::Incident)));
    QuestEntity& won = quest("Attack", Ecs::Quests::EQuestType::Incident);
    ASSERT_TRUE(command.Accept(won));
    command.Apply(won);
    command.Apply(won);
    int queued = 0;
    for (DeferredMessageEntity* message : scene.contexts.deferredMessage().GetEntities())
        queued += message->hasMutantAttack() && message->mutantAttack().State == EMutantAttackState::Win ? 1 : 0;
    EXPECT_EQ(queued, 1);
}

TEST(IncidentPointsTest, ABlockedStructureCarriesTheIncidentOperateBit) {
    ::Contexts contexts;
    IncidentBlockedAddedSystem system{contexts.structure()};
    StructureEntity& structure = *contexts.structure().CreateEntity();
    structure.AddOperate(Ecs::Structures::EStructureOperate::None);
    structure.isIncidentBlocked(true);
    system.Execute();
    EXPECT_EQ(structure.operate().Type, Ecs::Structures::EStructureOperate::Incident);
    structure.isIncidentBlocked(false);
    system.Execute();
    EXPECT_EQ(structure.operate().Type, Ecs::Structures::EStructureOperate::None);
}

TEST(IncidentPointsTest, AnEndedNestTakesItsIncidentBorderMarksOffItsLocation) {
    MapScene map;
    MapEntity& city = *map.scene.CreateEntity();
    city.AddId(InstanceId(800));
    city.AddName(City);
    auto mark = [&](Ecs::WorldCanvas::EBorderMarkType type, int owner) -> WorldCanvasEntity& {
        WorldCanvasEntity& entity = *map.worldCanvas.CreateEntity();
        entity.AddElementType(Ecs::WorldCanvas::EWorldCanvasUiType::HousePoint);
        entity.AddBorderMark(type);
        entity.AddOwner(InstanceId(owner));
        return entity;
    };
    WorldCanvasEntity& incidentMark = mark(Ecs::WorldCanvas::EBorderMarkType::Incident, 800);
    WorldCanvasEntity& questMark = mark(Ecs::WorldCanvas::EBorderMarkType::Quest, 800);
    WorldCanvasEntity& elsewhere = mark(Ecs::WorldCanvas::EBorderMarkType::Incident, 700);
    DestroyIncidentMapHomePointsSystem system{map.incidents, map.scene, map.worldCanvas};
    IncidentEntity& nest = map.Make("Nest", EIncidentType::Nest, OffPoint);
    nest.ReplaceLocation(Plan::LocationId(City));
    X::SetIncidentState(nest, EIncidentState::InProgress);
    system.Execute();
    EXPECT_FALSE(incidentMark.isDestroyed());
    X::SetIncidentState(nest, EIncidentState::Cooldown);
    system.Execute();
    EXPECT_TRUE(incidentMark.isDestroyed());
    EXPECT_FALSE(questMark.isDestroyed());
    EXPECT_FALSE(elsewhere.isDestroyed());
}

TEST(IncidentPointsTest, ALoadingLocationMarksItsActiveIncidentElseAFinishedOneAndUnloadingClearsIt) {
    ::Contexts contexts;
    Shared::IncidentContextProvider incidents{contexts};
    IncidentOnLocationChangedListener listener{incidents};
    auto make = [&](const char* id, const char* where, bool active) -> IncidentEntity& {
        IncidentEntity& entity = *contexts.incident().CreateEntity();
        entity.AddIncidentId(IncidentId(id));
        entity.AddLocation(Plan::LocationId(where));
        entity.isActive(active);
        return entity;
    };
    IncidentEntity& finished = make("Finished", City, false);
    IncidentEntity& active = make("Active", City, true);
    make("Far", "Location.Far", true);
    SceneEntity& scene = *contexts.scene().CreateEntity();
    scene.AddLocation(Plan::LocationId(City));
    listener.OnSceneStateChanged(scene, Zelk::Scenes::ESceneState::PrepareToLoad);
    EXPECT_EQ(contexts.incident().currentIncidentEntity(), &active);
    listener.OnSceneStateChanged(scene, Zelk::Scenes::ESceneState::Loaded);
    EXPECT_EQ(contexts.incident().currentIncidentEntity(), &active);
    listener.OnSceneStateChanged(scene, Zelk::Scenes::ESceneState::Unloaded);
    EXPECT_EQ(contexts.incident().currentIncidentEntity(), nullptr);

    active.isActive(false);
    active.ReplaceLocation(Plan::LocationId("Location.Far2"));
    listener.OnSceneStateChanged(scene, Zelk::Scenes::ESceneState::PrepareToLoad);
    EXPECT_EQ(contexts.incident().currentIncidentEntity(), &finished);
}

} // namespace

namespace {

TEST(IncidentPointsTest, DiderOffersNoActionsOnlyWhileTheCurrentMutantAttackIsInProgress) {
    struct Case {
        const char* name;
        EIncidentType type;
        EIncidentState state;
        const char* npc;
        bool hidden;
    };
    const Case cases[] = {
        {"attack in progress", EIncidentType::MutantAttack, EIncidentState::InProgress, "Dider", true},
        {"another creature", EIncidentType::MutantAttack, EIncidentState::InProgress, "Ellie", false},
        {"attack started", EIncidentType::MutantAttack, EIncidentState::Started, "Dider", false},
        {"a nest", EIncidentType::Nest, EIncidentState::InProgress, "Dider", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::Contexts contexts;
        Shared::IncidentContextProvider incidents{contexts};
        HideDiderActionIconsMutantAttackSystem system{contexts.game(), contexts.actions(), incidents};
        IncidentEntity& incident = *contexts.incident().CreateEntity();
        incident.AddIncidentType(c.type);
        incident.AddIncidentState(EIncidentState::None, c.state);
        incident.isCurrentIncident(true);
        GameEntity& creature = *contexts.game().CreateEntity();
        creature.AddId(InstanceId(90));
        creature.AddNpc(Ecs::Npc::NpcId(c.npc));
        ActionsEntity& own = *contexts.actions().CreateEntity();
        own.AddParent(InstanceId(90));
        own.isVisibleActionIcon(true);
        ActionsEntity& other = *contexts.actions().CreateEntity();
        other.AddParent(InstanceId(91));
        other.isVisibleActionIcon(true);
        creature.AddBehaviour(Ecs::Games::SceneBehaviourRef{});
        system.Execute();
        EXPECT_EQ(own.isVisibleActionIcon(), !c.hidden);
        EXPECT_TRUE(other.isVisibleActionIcon());
    }
}

} // namespace

namespace {

// After a restart: the points come back from the incidents' state alone.
TEST(IncidentMarkersTest, RestoredPointsFollowTheStateAndTheMarch) {
    struct Case {
        const char* name;
        EIncidentType type;
        EIncidentState state;
        bool marching;
        const char* prefab; // nullptr: no point
    };
    const Case cases[] = {
        {"nest in progress", EIncidentType::Nest, EIncidentState::InProgress, false, "EventMarkPosition"},
        {"nest cooling", EIncidentType::Nest, EIncidentState::Cooldown, false, nullptr},
        {"attack marching", EIncidentType::MutantAttack, EIncidentState::Started, true, "EventMarkPosition"},
        {"attack not set out", EIncidentType::MutantAttack, EIncidentState::Started, false, "MutantAttackPoint"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapScene map;
        MutantAttackPathCreator paths;
        CreateMutantAttackPointListener attacks{map.scene, map.map, map.worldCanvas, map.random, paths, map.saves};
        RestorePointsSystem restore{map.controller, attacks, map.incidents, map.scene};
        IncidentEntity& incident = map.Make("I", c.type, AtPoint);
        incident.isPoint(true);
        incident.AddPointId("Point.A");
        incident.ReplaceLocation(Plan::LocationId(City));
        incident.ReplaceIncidentState(EIncidentState::None, c.state);
        if (c.marching) map.scene.CreateEntity()->AddMapPathType(Ecs::Maps::EMapPointPathType::MutantAttack);
        restore.OnMapInitialized();
        ASSERT_EQ(map.worldCanvas.count(), c.prefab != nullptr ? 1 : 0);
        if (c.prefab != nullptr) {
            EXPECT_EQ(map.worldCanvas.GetEntities().front()->prefab().Name, c.prefab);
        }
    }
}

TEST(IncidentMarkersTest, AMarchGetsItsAttackAndAMarkOnlyWhileItIsUnderWay) {
    const std::pair<double, double> progress[] = {{-10, 0}, {50, 0.5}, {100, 1}, {150, 1}};
    for (auto [elapsed, expected] : progress)
        EXPECT_DOUBLE_EQ(MapPathCreatedSetIncidentSystem::Progress(1000 + elapsed, 1000, 100), expected) << elapsed;
    EXPECT_DOUBLE_EQ(MapPathCreatedSetIncidentSystem::Progress(1000, 1000, 0), 1.0);

    for (bool passed : {false, true}) {
        SCOPED_TRACE(passed ? "passed" : "under way");
        MapScene map;
        CoreTests::StillClock clock;
        MapPathCreatedSetIncidentSystem system{map.scene, map.incidents, map.worldCanvas, clock};
        IncidentEntity& attack = map.Make("Attack", EIncidentType::MutantAttack, AtPoint);
        attack.isPoint(true);
        attack.AddPointId("Point.A");
        attack.AddIconId("Icon.Attack");
        attack.ReplaceLocation(Plan::LocationId(City));
        X::SetIncidentState(attack, EIncidentState::Started);
        MapEntity& path = *map.scene.CreateEntity();
        path.AddMapPathType(Ecs::Maps::EMapPointPathType::MutantAttack);
        path.AddDepartureTimestamp(static_cast<double>(clock.now) - (passed ? 200.0 : 50.0));
        path.AddMapPathDuration(100);
        path.AddMapPath(nullptr);
        system.Execute();
        EXPECT_EQ(path.incident().Id.Value(), "Attack");
        EXPECT_EQ(path.location().Name.ToString(), City);
        EXPECT_EQ(path.mapPointType().Type, Ecs::Maps::EMapPointType::Path);
        ASSERT_EQ(map.worldCanvas.count(), passed ? 0 : 1);
        if (passed) continue;
        WorldCanvasEntity& mark = *map.worldCanvas.GetEntities().front();
        EXPECT_EQ(mark.prefab().Name, "MapHomePoint");
        EXPECT_EQ(mark.owner().Id, InstanceId(700));
        EXPECT_EQ(mark.label().Value, "Point.A");
        EXPECT_EQ(mark.borderMark().Type, Ecs::WorldCanvas::EBorderMarkType::Incident);
        EXPECT_EQ(mark.colorId().Value, Ui::Styles::ETextType::Red);
        EXPECT_EQ(mark.iconId().Value, "Icon.Attack");
    }
}

TEST(IncidentMarkersTest, ALoadedLocationTracksOnlyItsIncidentsQuestAndACoolingOneNone) {
    for (bool cooling : {false, true}) {
        SCOPED_TRACE(cooling ? "cooling" : "running");
        ::Contexts contexts;
        Shared::IncidentContextProvider incidents{contexts};
        Shared::MapContextProvider map{Platform::Di::byHand, contexts.map()};
        Shared::SharedContextProvider shared{contexts.shared()};
        SharedEntity& player = *contexts.shared().CreateEntity();
        player.isPlayer(true);
        player.AddCurrentLocation(Plan::LocationId(City));
        MapEntity& entry = *contexts.map().CreateEntity();
        entry.AddName(City);
        entry.AddLocation(Plan::LocationId(City));
        entry.AddIncident(IncidentId("Nest"));
        IncidentEntity& nest = *contexts.incident().CreateEntity();
        nest.AddIncidentId(IncidentId("Nest"));
        nest.AddLocation(Plan::LocationId(City));
        nest.AddQuest(Ecs::Quests::QuestId("Q.Nest"));
        nest.isActive(true);
        if (cooling) nest.AddCooldown(1);
        auto quest = [&](const char* id, Ecs::Quests::EQuestType type) -> QuestEntity& {
            QuestEntity& entity = *contexts.quest().CreateEntity();
            entity.AddQuestId(Ecs::Quests::QuestId(id));
            entity.AddQuestType(type);
            entity.isTracked(!cooling && std::string(id) != "Q.Nest");
            return entity;
        };
        QuestEntity& own = quest("Q.Nest", Ecs::Quests::EQuestType::Incident);
        QuestEntity& other = quest("Q.Other", Ecs::Quests::EQuestType::Incident);
        QuestEntity& regular = quest("Q.Regular", Ecs::Quests::EQuestType::Regular);
        IncidentQuestTrackOnLoad track{contexts.quest(), incidents, map, shared};
        track.OnLocationLoaded();
        EXPECT_EQ(own.isTracked(), !cooling);
        EXPECT_FALSE(other.isTracked());
        EXPECT_EQ(regular.isTracked(), !cooling);
    }
}

TEST(IncidentMarkersTest, AnEndedIncidentRefreshesItsLocationAndALinkChangeStopsAtAnEntryTheMapLacks) {
    MapScene map;
    MapEntity& shownCity = *map.scene.CreateEntity();
    shownCity.AddName(City);
    IncidentRefreshLocationListener listener{map.scene};
    IncidentEntity& nest = map.Make("Nest", EIncidentType::Nest, OffPoint);
    nest.ReplaceLocation(Plan::LocationId(City));
    X::SetIncidentState(nest, EIncidentState::InProgress);
    EXPECT_FALSE(listener.Accept(nest));
    X::SetIncidentState(nest, EIncidentState::Success);
    ASSERT_TRUE(listener.Accept(nest));
    listener.Apply(nest);
    EXPECT_TRUE(shownCity.isNeedRefresh());

    shownCity.isNeedRefresh(false);
    RefreshIncidentLocationSystem refresh{map.map, map.scene};
    map.Entry(Base).AddIncident(IncidentId("Nest")); // the scene shows no base: the batch stops here
    map.Entry(City).AddIncident(IncidentId("Nest"));
    refresh.Execute();
    EXPECT_FALSE(shownCity.isNeedRefresh());
    map.Entry(City).RemoveIncident();
    refresh.Execute();
    EXPECT_TRUE(shownCity.isNeedRefresh());
}

} // namespace

namespace {

struct Windows final : Tarvesk::Windows::IWindowOpener {
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType) override {
        opened.push_back(type);
    }
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType) override {
        opened.push_back(type);
        arguments.push_back(std::move(argument));
    }
    void RootWindow() override {}
    void BackWindow() override {}
    std::vector<Ui::WindowTypeKey> opened;
    std::vector<Tarvesk::Windows::WindowArgument> arguments;
};

TEST(IncidentHumanStatesTest, TheCharacterAnswersByTheIncidentsKindAndState) {
    struct Case {
        const char* name;
        EIncidentType type;
        EIncidentState state;
        int quest;        // 0 none, 1 open, 2 ready, 3 missing entity
        const char* said; // nullptr: nothing said
        int window;       // -1 none, else the panel state
    };
    const Case cases[] = {
        {"attack in progress", EIncidentType::MutantAttack, EIncidentState::InProgress, 0, "Message.FinishMutantAttack",
         -1},
        {"nest in progress", EIncidentType::Nest, EIncidentState::InProgress, 0, "Dider.998", -1},
        {"nest won", EIncidentType::Nest, EIncidentState::Success, 0, "Ui.Incident.Convoy.SeeYouLater", -1},
        {"nest cooling", EIncidentType::Nest, EIncidentState::Cooldown, 0, "Ui.Incident.Convoy.SeeYouLater", -1},
        {"nest started", EIncidentType::Nest, EIncidentState::Started, 0, nullptr, -1},
        {"convoy started", EIncidentType::Escort, EIncidentState::Started, 1, nullptr, -1},
        {"convoy none", EIncidentType::Escort, EIncidentState::None, 1, "Ui.Incident.Convoy.SeeYouLater", -1},
        {"convoy open quest", EIncidentType::Escort, EIncidentState::InProgress, 1, "Dider.998", -1},
        {"convoy quest ready", EIncidentType::Escort, EIncidentState::InProgress, 2, nullptr, 1},
        {"convoy no quest", EIncidentType::Escort, EIncidentState::InProgress, 0, nullptr, 0},
        {"convoy quest missing", EIncidentType::Escort, EIncidentState::InProgress, 3, nullptr, 0},
        {"convoy failed", EIncidentType::Escort, EIncidentState::Failed, 1, nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::Contexts contexts;
        Shared::IncidentContextProvider incidents{contexts};
        Windows windows;
        MutantAttackInProgressStateCommand attack{contexts.game()};
        NestInProgressHumanStateStateCommand nest{contexts.game()};
        ConvoyInProgressHumanStateStateCommand convoy{contexts.game(), contexts.quest(), windows};
        Ecs::IncidentInProgressHumanStateStrategy strategy{{&attack, &nest, &convoy}};
        IncidentInProgressHumanState state{incidents, strategy};
        EXPECT_EQ(state.Id(), Ecs::Humans::Enums::EHumanState::IncidentInProgress);

        IncidentEntity& incident = *contexts.incident().CreateEntity();
        incident.AddIncidentType(c.type);
        incident.AddIncidentState(EIncidentState::None, c.state);
        incident.AddNpc(Ecs::Npc::NpcId("Dider"));
        incident.isCurrentIncident(true);
        if (c.quest != 0) incident.AddQuest(Ecs::Quests::QuestId("Q.Convoy"));
        if (c.quest == 1 || c.quest == 2) {
            QuestEntity& quest = *contexts.quest().CreateEntity();
            quest.AddQuestId(Ecs::Quests::QuestId("Q.Convoy"));
            quest.isReadyToComplete(c.quest == 2);
        }
        GameEntity& speaker = *contexts.game().CreateEntity();
        speaker.AddNpc(Ecs::Npc::NpcId("Dider"));
        GameEntity& agent = *contexts.game().CreateEntity();
        CommandEntity& command = *contexts.command().CreateEntity();
        state.Enter(agent, command);
        EXPECT_TRUE(state.UntilComplete(agent, command));

        if (c.said == nullptr) {
            EXPECT_FALSE(speaker.hasSpeak());
        } else {
            ASSERT_TRUE(speaker.hasSpeak());
            ASSERT_EQ(speaker.speak().Messages.size(), 1u);
            EXPECT_EQ(speaker.speak().Messages.front().Value, c.said);
        }
        ASSERT_EQ(windows.opened.size(), c.window < 0 ? 0u : 1u);
        if (c.window < 0) continue;
        EXPECT_EQ(windows.opened.front(), Ui::WindowTypeKey::Of<ConvoyWindow>());
        EXPECT_NE(windows.arguments.front().TypeName().find("EConvoyPanelUiState"), std::string::npos);
        EXPECT_EQ(static_cast<int>(ConvoyInProgressHumanStateStateCommand::PanelFor(
                      GetEntityWithQuestId(contexts.quest(), Ecs::Quests::QuestId("Q.Convoy")))),
                  c.window);
    }
}

TEST(IncidentHumanStatesTest, NoCurrentIncidentDoesNothingAndAMissingCharacterIsLoggedByKey) {
    ::Contexts contexts;
    Shared::IncidentContextProvider incidents{contexts};
    NestInProgressHumanStateStateCommand nest{contexts.game()};
    Ecs::IncidentInProgressHumanStateStrategy strategy{{&nest}};
    IncidentInProgressHumanState state{incidents, strategy};
    GameEntity& agent = *contexts.game().CreateEntity();
    CommandEntity& command = *contexts.command().CreateEntity();
    Platform::LogCapture log;
    state.Enter(agent, command);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 0u);

    IncidentEntity& incident = *contexts.incident().CreateEntity();
    incident.AddIncidentType(EIncidentType::Nest);
    incident.AddIncidentState(EIncidentState::None, EIncidentState::InProgress);
    incident.AddNpc(Ecs::Npc::NpcId("Npc.Nobody"));
    incident.isCurrentIncident(true);
    state.Enter(agent, command);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines()[0].text.find("Npc.Nobody"), std::string::npos);
    EXPECT_FALSE(agent.hasSpeak());
}

} // namespace

namespace {

TEST(NestIncidentTest, ANestReachedAppendsItsCreaturesAndReplacesTheList) {
    const auto npcs = Ecs::Npc::NpcDatabase::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "npc" /
                                                  std::string(Ecs::Npc::NpcDatabase::FileName));
    ::Contexts contexts;
    GameContext& game = contexts.game();
    Ecs::Games::CreatureSpawn own;
    own.Id = Ecs::Npc::NpcId("Wolf");
    own.Group = "Park";
    game.SetLocationCreatures({own});
    StartNestIncidentListener listener{game, *npcs};
    auto settings = std::make_shared<NestIncidentEntry>();
    NestEntrySettings three{Ecs::Npc::NpcId("Walker"), 3, "Street"};
    NestEntrySettings one; // Count left as the row leaves it
    one.Id = Ecs::Npc::NpcId("Walker");
    one.Group = "Yard";
    NestEntrySettings unknown{Ecs::Npc::NpcId("Npc.Nobody"), 2, "Yard"};
    settings->Npcs = {three, one, unknown};
    IncidentEntity& nest = *contexts.incident().CreateEntity();
    nest.AddIncidentType(EIncidentType::Nest);
    nest.AddIncidentSettings(settings);
    nest.AddIncidentState(EIncidentState::Started, EIncidentState::InProgress);
    ASSERT_TRUE(listener.Accept(nest));
    GameEntity* holder = game.locationCreaturesEntity();
    Platform::LogCapture log;
    listener.Apply(nest);
    const auto& list = game.locationCreatures().List;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Id.ToString(), "Wolf");
    EXPECT_EQ(list[1].Group, "Street");
    EXPECT_EQ(list[1].Maximum, 3);
    EXPECT_EQ(list[1].Available, 3);
    EXPECT_EQ(list[1].Team, npcs->GetNpc(Ecs::Npc::NpcId("Walker")).Team);
    EXPECT_EQ(list[2].Maximum, 1);
    EXPECT_EQ(game.locationCreaturesEntity(), holder);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);

    // Resumed after a drop: populated again.
    nest.ReplaceIncidentState(EIncidentState::Dropped, EIncidentState::InProgress);
    EXPECT_TRUE(listener.Accept(nest));
    nest.ReplaceIncidentState(EIncidentState::InProgress, EIncidentState::Success);
    EXPECT_FALSE(listener.Accept(nest));
}

TEST(NestIncidentTest, TheStartDialogueComesOnArrivalAndAfterADropAndNoneWhileOneWaits) {
    ::Contexts contexts;
    DeferredMessageContext& messages = contexts.deferredMessage();
    ShowStartNpcDialogueListener start{messages};
    ShowEndNpcDialogueListener end{messages};
    IncidentEntity& nest = *contexts.incident().CreateEntity();
    nest.AddIncidentDialogue("Dialogue.Nest", "Start", "End");
    const std::pair<EIncidentState, bool> previous[] = {{EIncidentState::Started, true},
                                                        {EIncidentState::Dropped, true},
                                                        {EIncidentState::InProgress, false},
                                                        {EIncidentState::None, false}};
    for (auto [from, accepted] : previous) {
        nest.ReplaceIncidentState(from, EIncidentState::InProgress);
        EXPECT_EQ(start.Accept(nest), accepted) << ToString(from);
        EXPECT_FALSE(end.Accept(nest));
    }
    auto dialogues = [&] {
        std::vector<std::string> nodes;
        for (DeferredMessageEntity* message : messages.GetEntities())
            if (message->hasDialogueData()) nodes.push_back(message->dialogueData().Node);
        return nodes;
    };
    nest.ReplaceIncidentState(EIncidentState::Started, EIncidentState::InProgress);
    start.Apply(nest);
    start.Apply(nest); // one waits already: lost
    EXPECT_EQ(dialogues(), std::vector<std::string>{"Start"});
    for (DeferredMessageEntity* message : messages.GetEntities()) {
        if (!message->hasDialogueData()) continue;
        EXPECT_EQ(message->dialogueData().Id, "Dialogue.Nest");
        EXPECT_TRUE(message->isSelfSufficient());
        EXPECT_TRUE(message->hasWindowType());
    }
    nest.ReplaceIncidentState(EIncidentState::InProgress, EIncidentState::Success);
    EXPECT_TRUE(end.Accept(nest));
    end.Apply(nest);
    EXPECT_EQ(dialogues(), std::vector<std::string>{"Start"});
}

} // namespace

namespace {

// A location with a nest whose character is Dider, the player in it.
struct NestLocation {
    NestLocation() {
        SharedEntity& player = *contexts.shared().CreateEntity();
        player.isPlayer(true);
        player.AddCurrentLocation(Plan::LocationId(City));
        MapEntity& entry = *contexts.map().CreateEntity();
        entry.AddName(City);
        entry.AddIncident(IncidentId("Nest"));
        nest.AddIncidentId(IncidentId("Nest"));
        nest.AddIncidentType(EIncidentType::Nest);
        nest.AddNpc(Ecs::Npc::NpcId("Dider"));
        dider.AddNpcId(Ecs::Npc::NpcId("Dider"));
    }
    ::Contexts contexts;
    IncidentEntity& nest = *contexts.incident().CreateEntity();
    NpcEntity& dider = *contexts.npc().CreateEntity();
    Shared::IncidentContextProvider incidents{contexts};
    Shared::SharedContextProvider shared{contexts.shared()};
    Shared::MapContextProvider map{Platform::Di::byHand, contexts.map()};
    Ecs::Npc::NpcContextProvider npcs{contexts};
};

TEST(NestIncidentTest, TheIncidentsCreaturesCarryTheIncidentBitAndItsCharacterItsAction) {
    NestLocation location;
    SetIncidentNpcParametersSystem system{location.contexts.game(), location.shared, location.incidents, location.map};
    GameEntity& walker = *location.contexts.game().CreateEntity();
    walker.AddNpc(Ecs::Npc::NpcId("Walker"));
    GameEntity& dider = *location.contexts.game().CreateEntity();
    dider.AddNpc(Ecs::Npc::NpcId("Dider"));
    system.Execute();
    for (GameEntity* creature : {&walker, &dider}) {
        ASSERT_TRUE(creature->hasOperate());
        EXPECT_NE(static_cast<int>(creature->operate().Type) & static_cast<int>(Ecs::Games::EGameOperate::Incident), 0);
    }
    EXPECT_FALSE(walker.hasAction());
    ASSERT_TRUE(dider.hasAction());
    EXPECT_EQ(dider.action().Id.Value(), "Action.IncidentInProgress");
    try {
        SetIncidentNpcParametersSystem::ActionOf(static_cast<EIncidentType>(9));
        ADD_FAILURE() << "no throw";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "type");
    }
}

TEST(NestIncidentTest, TheNestsCharacterIsBusyAndStandsInTheLocationWhileTheSceneLives) {
    NestLocation location;
    location.nest.isCurrentIncident(true);
    SetNestNpcStateSystem busy{location.contexts.game(), location.incidents, location.npcs};
    location.dider.AddNpcState(Ecs::Npc::ENpcState::None);
    location.contexts.game().CreateEntity()->AddNpc(Ecs::Npc::NpcId("Dider"));
    busy.Execute();
    EXPECT_EQ(location.dider.npcState().Value, Ecs::Npc::ENpcState::Other);

    InitializeIncidentNpcSystem stand{location.shared, location.incidents, location.map, location.npcs};
    stand.Initialize();
    ASSERT_TRUE(location.dider.hasIncidentWhereabouts());
    EXPECT_EQ(location.dider.incidentWhereabouts().Name.ToString(), City);
    EXPECT_EQ(location.dider.incidentWhereabouts().Point, "");
    SceneEntity& scene = *location.contexts.scene().CreateEntity();
    stand.OnSceneStateChanged(scene, Zelk::Scenes::ESceneState::Loaded);
    EXPECT_TRUE(location.dider.hasIncidentWhereabouts());
    stand.OnSceneStateChanged(scene, Zelk::Scenes::ESceneState::PrepareToUnload);
    EXPECT_FALSE(location.dider.hasIncidentWhereabouts());
}

} // namespace

namespace {

TEST(NestIncidentTest, TheAnalyticsOfANestTellEachStepInOrder) {
    struct Case {
        const char* name;
        EIncidentState from;
        EIncidentState to;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"started", EIncidentState::None, EIncidentState::Started, {"Counter", "Location Point.A"}},
        {"arrived", EIncidentState::Started, EIncidentState::InProgress, {"PlayerCome true", "QuestAccept Q.Nest"}},
        {"resumed", EIncidentState::Dropped, EIncidentState::InProgress, {}},
        {"won", EIncidentState::InProgress, EIncidentState::Success, {"Result true"}},
        {"failed before arrival",
         EIncidentState::Started,
         EIncidentState::Failed,
         {"Result false", "EventEnd", "PlayerCome false"}},
        {"failed there", EIncidentState::InProgress, EIncidentState::Failed, {"Result false", "EventEnd"}},
        {"cooling", EIncidentState::Failed, EIncidentState::Cooldown, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::Contexts contexts;
        NestAnalytics analytics;
        NestIncidentAnalyticsListener listener{analytics};
        IncidentEntity& nest = *contexts.incident().CreateEntity();
        nest.AddIncidentType(EIncidentType::Nest);
        nest.AddPointId("Point.A");
        nest.AddQuest(Ecs::Quests::QuestId("Q.Nest"));
        nest.AddIncidentState(c.from, c.to);
        ASSERT_TRUE(listener.Accept(nest));
        listener.Apply(nest);
        EXPECT_EQ(analytics.Calls, c.calls);
    }
}

struct Help final : Ui::HelpMessage::Systems::HelpMessageHelper {
    DeferredMessageEntity* ShowOnce(Ecs::Shared::EHelpMessageType type) override {
        shown.push_back(type);
        return nullptr;
    }
    std::vector<Ecs::Shared::EHelpMessageType> shown;
};

TEST(NestIncidentTest, TheNestsHelpShowsOnArrivalOnly) {
    ::Contexts contexts;
    Help help;
    ShowNestsHelpMessageListener listener{help};
    IncidentEntity& nest = *contexts.incident().CreateEntity();
    nest.AddIncidentType(EIncidentType::Nest);
    nest.AddIncidentState(EIncidentState::None, EIncidentState::Started);
    EXPECT_FALSE(listener.Accept(nest));
    nest.ReplaceIncidentState(EIncidentState::Started, EIncidentState::InProgress);
    ASSERT_TRUE(listener.Accept(nest));
    listener.Apply(nest);
    EXPECT_EQ(help.shown, std::vector<Ecs::Shared::EHelpMessageType>{Ecs::Shared::EHelpMessageType::Nests});
}

} // namespace
