/*
 * Drives station behaviours on a headless scene through linking, saving, loading and level
 * changes. The fixture builds a scene object with a station behaviour and a parent for its models;
 * linking then creates the structure entity, and its name becomes the key of its saved record.
 * Level changes load a model over several engine frames, so many tests step those frames by hand
 * to look at the state before, during and after a load. Frame runs the systems and EngineFrames
 * lets asset loading go on, and the order of the two decides what a test sees. Several tests also
 * attach a building piece that targets the station by id.
 */
#include "world/stations/StationFlowFixture.h"

#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "persistence/binary/NetDataReader.h"
#include "persistence/binary/NetDataWriter.h"
#include "persistence/saves/location/LocationSave.h"
#include "persistence/saves/location/StationSave.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SceneHost.h"
#include "platform/nav/NavCutBehaviour.h"
#include "platform/render/Renderers.h"
#include "platform/tasks/Scheduler.h"
#include "support/engine/HeadlessEngine.h"
#include "world/stations/behaviours/StationBehaviours.h"
#include "world/stations/craft/StationCraft.h"
#include "world/stations/databases/StationsDatabase.h"
#include "world/structures/IStructureAdditionalSettings.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/plan/StructureTagBehaviours.h"

#include <gtest/gtest.h>

#include <cmath>

namespace StationBehavioursTest {
namespace {

using namespace StationTests;
using Ecs::Structures::EStructureOperate;
using Ecs::Structures::StructureContextExtension;
using Platform::Engine::EAssetOperation;
using Stations::StationBehaviour;
using Stations::StationLevelStructureBehaviour;

// Is both a scene behaviour, so it can sit on the station's object, and a settings receiver, so
// linking finds it there. It keeps the entity's name, which shows that the name is set before
// settings are handed out.
class CountingSettings final : public Platform::Engine::ABehaviour,
                               public Ecs::Structures::IStructureAdditionalSettings {
public:
    void AcceptSettings(StructureEntity& entity) override { accepted.push_back(entity.name().Value); }
    std::vector<std::string> accepted;
};

class StationScene : public FlowFixture {
protected:
    // Prepares the outdoor parent, a forge definition with one craft recipe and two upgrades, and
    // three empty model templates. The templates need no content, because the tests tell models
    // apart by name.
    StationScene() {
        outdoor = structures.CreateEntity();
        outdoor->AddName("Outdoor");
        outdoor->AddId(InstanceId(1));
        auto upgrade0 = UpgradeOf("Forge.Up0", 0, 300, {Item("Planks", 5)});
        auto upgrade1 = UpgradeOf("Forge.Up1", 1, 600, {Item("Planks", 8)});
        forge = Definition("Station.Forge", {Recipe("B", {"Bandage"}), upgrade0, upgrade1});
        stations.Add(forge->Id, forge);
        for (int level = 0; level < 3; ++level)
            engine.assets.RegisterTemplate("Forge.L" + std::to_string(level), [](Platform::Engine::SceneObject&) {});
    }

    // A forge on its own scene object, with three level models under a child object.
    StationBehaviour& Forge(const std::string& name = "Forge") {
        // Tests that make several forges pass distinct names, since the name goes into the
        // entity's name through Link. No entity exists yet when this returns, so fields that
        // linking reads can still be changed.
        auto& object = scene.CreateObject(name);
        auto& models = object.CreateChild("Models");
        auto& behaviour = object.AddBehaviour<StationBehaviour>(engine.assets, scheduler);
        behaviour._station = forge->Id;
        behaviour._levelsParent = models.GetRef();
        // The position in this list is the level: level 0 shows Forge.L0 and level 2 Forge.L2,
        // while level 3 has no model.
        behaviour.Levels().LevelsReference = {{"Forge.L0"}, {"Forge.L1"}, {"Forge.L2"}};
        return behaviour;
    }

    // Creates the entity under Outdoor with a name made from the object's, so "Forge" becomes
    // "Outdoor.Forge". Saves are looked up by that name.
    StructureEntity& Link(StationBehaviour& behaviour) {
        return StructureContextExtension::Create(structures, behaviour, *outdoor,
                                                 "Outdoor." + behaviour.Owner().Name());
    }

    // Counts children of the models' parent. A released model can still be among them until
    // CollectDestroyed has run, so tests call that first where a release matters.
    static std::size_t ModelCount(StationBehaviour& behaviour) { return behaviour._levelsParent.Get()->ChildCount(); }
    // Looks at the last child, the newest one, and gives an empty string when there is none.
    static std::string ModelName(StationBehaviour& behaviour) {
        auto* models = behaviour._levelsParent.Get();
        return models->ChildCount() == 0 ? std::string() : models->Child(models->ChildCount() - 1).Name();
    }

    // The save's bytes read back, as the next session reads them.
    static Saves::LocationSave RoundTrip(const Saves::LocationSave& save) {
        // Goes through real bytes, so a field that is not written, or is read in another order
        // than it was written, shows up as a difference.
        QuorvelLib::Utils::NetDataWriter writer;
        save.Serialize(writer);
        QuorvelLib::Utils::NetDataReader reader(writer.Data());
        Saves::LocationSave read;
        read.Deserialize(reader);
        return read;
    }

    StructureEntity* outdoor = nullptr;
    Stations::StationRef forge;
};

// The two cases differ in action radius and icon. A radius of 0 has to leave the component off
// altogether instead of adding one with value 0.
TEST_F(StationScene, LinkGivesTheStationItsPlaceActionAndDefaults) {
    const struct {
        float actionRadius;
        bool hasIcon;
    } cases[] = {{0.0f, false}, {2.5f, true}};
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.actionRadius);
        StationBehaviour& behaviour = Forge("Forge" + std::to_string(index++));
        behaviour.Owner().LocalPosition({10.0f, 0.0f, 0.0f});
        // The object's own turn of 90 degrees becomes the rotation, while the 15 set below stays
        // apart as the rotation offset; the two are not added together.
        behaviour.Owner().LocalRotation(Platform::Quaternion::AngleAxis(90.0f, {0.0f, 1.0f, 0.0f}));
        behaviour._actionRadius = c.actionRadius;
        behaviour._hasIconPosition = c.hasIcon;
        behaviour._rotation = 15.0f;
        // Added before Link, because the settings receive the entity while it is being linked.
        auto& settings = behaviour.Owner().AddBehaviour<CountingSettings>();
        StructureEntity& station = Link(behaviour);

        EXPECT_EQ(station.hasActionRadius(), c.actionRadius > 0.0f);
        EXPECT_EQ(station.hasActionIconOffset(), c.hasIcon);
        EXPECT_NEAR(station.rotation().Angle, 90.0f, 1e-3f);
        EXPECT_EQ(station.rotationOffset().Angle, 15.0f);
        EXPECT_EQ(station.radius().Value, 0.0f);
        EXPECT_EQ(station.offset().Vector, Platform::Vector3(1.0f, 0.0f, 0.0f));
        EXPECT_EQ(station.slots().Value, 4);
        EXPECT_EQ(station.station().Id, forge->Id);
        EXPECT_TRUE(station.isPersistent());
        EXPECT_TRUE(station.isVisibleActionIcon());
        // (0, 1, 0) of the station's own space, in the world.
        EXPECT_NEAR(station.pointOfInterest().Position.x, 10.0f, 1e-4f);
        // The turn is about the y axis and leaves (0, 1, 0) unchanged, so adding the object's
        // position gives (10, 1, 0).
        EXPECT_NEAR(station.pointOfInterest().Position.y, 1.0f, 1e-4f);
        // The forge is not marked ready to use here, so it starts unbuilt and with the Broken flag
        // set.
        EXPECT_FALSE(station.isBuilt());
        EXPECT_NE(static_cast<std::int32_t>(station.operate().Type) &
                      static_cast<std::int32_t>(EStructureOperate::Broken),
                  0);
        EXPECT_EQ(station.backlightRadius().Value, 1.0f);
        EXPECT_EQ(station.stage().Value, Ecs::Structures::EStructureStage::Default);
        EXPECT_EQ(station.alias().Id, "");
        EXPECT_EQ(station.offerShow().Count, 0);
        EXPECT_TRUE(station.hasStationEffectElements());
        EXPECT_EQ(settings.accepted, std::vector<std::string>{station.name().Value});
    }
}

// A scout station with a booster, a running queue, temporary slots and stored items, saved and
// loaded into the next session's station.
TEST_F(StationScene, ASavedStationComesBackAsItWas) {
    StationBehaviour& behaviour = Forge();
    behaviour._isReadyToUse = true;
    forge->Type = Stations::EStationType::Scout;
    // Two products stand for two slots that have to be unlocked. The station below gets one of
    // them unlocked for good and one for a time.
    forge->Products = {{Trade::ProductAliasId("Slot.0")}, {Trade::ProductAliasId("Slot.1")}};
    StructureEntity& station = Link(behaviour);
    Frame();
    station.ReplaceBooster(Zelk::Storekeeper::ItemId("Booster.Hammer"), 30.0);
    // Pushed into the list the component points at. It lies 500 seconds ahead of the clock, so it
    // is still valid when the station is first loaded.
    station.temporaryUnlockedSlots().TemporaryUnlockedTimeSlots->push_back(static_cast<double>(clock.now + 500));
    station.ReplaceUnlockedSlots(1);
    station.storedItems().Items->push_back(Item("Axe", 2));
    ASSERT_EQ(stationCraft.CraftWithoutConsume(station, Blueprints::BlueprintId("B")),
              Blueprints::ECanProduce::Success);
    Frame();
    Saves::LocationSave save;
    behaviour.Save(save);
    ASSERT_NE(save.GetStructure("Outdoor.Forge"), nullptr);
    const Saves::LocationSave read = RoundTrip(save);

    // The next session: the entity went with the last one.
    station.Destroy();
    StationBehaviour& next = Forge("Forge2");
    next._isReadyToUse = true;
    // Names the entity by hand. Link would call it "Outdoor.Forge2", and the record saved as
    // "Outdoor.Forge" would not be found.
    StructureEntity& loaded = StructureContextExtension::Create(structures, next, *outdoor, "Outdoor.Forge");
    Frame();
    next.Load(read);
    Frame();
    ASSERT_TRUE(loaded.hasBooster());
    EXPECT_EQ(loaded.booster().BoostedDuration, 30.0);
    ASSERT_EQ(loaded.blueprintQueue().Queue->size(), 1u);
    EXPECT_EQ((*loaded.blueprintQueue().Queue)[0].Blueprint.Value(), "B");
    // The clock has not moved since the craft, so the element must come back still running.
    EXPECT_FALSE((*loaded.blueprintQueue().Queue)[0].IsComplete);
    EXPECT_EQ(loaded.temporaryUnlockedSlots().TemporaryUnlockedTimeSlots->size(), 1u);
    EXPECT_EQ(loaded.unlockedSlots().Value, 1);
    // Agrees with 4 slots less the 2 to be unlocked, plus 1 unlocked and 1 temporary.
    EXPECT_EQ(loaded.blueprintQueueCapacity().Current, 4);
    ASSERT_EQ(loaded.storedItems().Items->size(), 1u);
    EXPECT_EQ((*loaded.storedItems().Items)[0].Quantity, 2);

    // The element ends while the player is away: it completes as the station loads.
    clock.now += 3600;
    loaded.Destroy();
    StationBehaviour& later = Forge("Forge3");
    later._isReadyToUse = true;
    StructureEntity& afterwards = StructureContextExtension::Create(structures, later, *outdoor, "Outdoor.Forge");
    Frame();
    later.Load(read);
    Frame();
    EXPECT_TRUE((*afterwards.blueprintQueue().Queue)[0].IsComplete);
}

// Zeros and an empty queue in a record must not wipe out what the station worked out for itself. A
// booster with no duration left counts as none.
TEST_F(StationScene, LoadKeepsWhatTheRecordDoesNotHold) {
    StationBehaviour& behaviour = Forge();
    forge->Products = {{Trade::ProductAliasId("Slot.0")}};
    StructureEntity& station = Link(behaviour);
    Frame();
    Saves::StationSave record;
    record.StationId = forge->Id;
    record.IsBuilt = true;
    record.Booster = Saves::BoosterSave{Zelk::Storekeeper::ItemId("Booster.Hammer"), 0.0};
    record.Queue = std::make_shared<std::vector<Stations::BlueprintQueueElement>>();
    record.MaxCapacity = 0;
    record.Capacity = 0;
    Saves::LocationSave save;
    save.Stations.Set("Outdoor.Forge", record);
    // The zero capacities are passed over: Max stays at 4 slots, and Current at 4 - 1 = 3, as the
    // one product holds a slot back.
    behaviour.Load(RoundTrip(save));

    EXPECT_FALSE(station.hasBooster());
    EXPECT_EQ(station.blueprintQueueCapacity().Max, 4);
    EXPECT_EQ(station.blueprintQueueCapacity().Current, 3);
    // The queue must exist even when it is empty, since code that adds a craft writes through this
    // pointer.
    ASSERT_TRUE(station.blueprintQueue().Queue);
    EXPECT_TRUE(station.blueprintQueue().Queue->empty());
    // The forge started broken and unbuilt; the record's built flag both builds it and clears
    // Broken.
    EXPECT_TRUE(station.isBuilt());
    EXPECT_EQ(static_cast<std::int32_t>(station.operate().Type) & static_cast<std::int32_t>(EStructureOperate::Broken),
              0);
}

// A record of the first version: the built flag right after the id, and no stage, alias or offer
// count at its end.
TEST_F(StationScene, AFirstVersionRecordLoadsWithDefaultStageAliasAndOffers) {
    for (const std::uint8_t built : {std::uint8_t{0}, std::uint8_t{1}}) {
        SCOPED_TRACE(static_cast<int>(built));
        QuorvelLib::Utils::NetDataWriter writer;
        // Written as a string_view on purpose. Put also takes bool, and a bare literal would
        // convert to that more readily than to a string_view, which would write the wrong bytes.
        writer.Put(std::string_view{"Station.Forge"});
        // Put picks the width from the argument's type, so the explicit uint8_t in these lines is
        // part of the layout. A plain int would write more bytes and shift the fields after it.
        writer.Put(built);
        writer.Put(false);               // IsNeedUiNotification
        writer.Put(false);               // no booster
        writer.Put(std::uint8_t{0});     // queue
        writer.Put(std::uint8_t{0});     // stored items
        writer.Put(std::uint8_t{4});     // MaxCapacity
        writer.Put(std::uint8_t{4});     // Capacity
        writer.Put(std::uint8_t{0});     // locked slots
        writer.Put(std::uint8_t{0});     // UnlockedSlots
        // Two bytes of zero in a single write: one empty count for each of the two lists.
        writer.Put(std::uint16_t{0});    // both temporary lists
        writer.Put(std::uint8_t{0});     // CountAds
        writer.Put(std::uint8_t{built}); // StationLevel
        writer.Put(false);               // IsUpgradeCraft
        // The record ends here. Deserialize has to stop at the end of the data and leave stage,
        // alias and offer count at their defaults.
        writer.Put(0.0);                 // Timestamp
        QuorvelLib::Utils::NetDataReader reader(writer.Data());
        Saves::StationSave record;
        record.Deserialize(reader);

        StationBehaviour& behaviour = Forge("Forge" + std::to_string(built));
        StructureEntity& station = Link(behaviour);
        Frame();
        // The station is first given values other than the defaults, so the defaults seen after
        // Load must come from the record and cannot be left over from linking.
        station.ReplaceStage(Ecs::Structures::EStructureStage::Vip);
        station.ReplaceAlias("Old");
        station.ReplaceOfferShow(3);
        Saves::LocationSave save;
        save.Stations.Set(station.name().Value, record);
        behaviour.Load(save);
        EXPECT_EQ(station.isBuilt(), built == 1);
        EXPECT_EQ(station.stage().Value, Ecs::Structures::EStructureStage::Default);
        EXPECT_EQ(station.alias().Id, "");
        EXPECT_EQ(station.offerShow().Count, 0);
    }
}

// Follows the task that SetLevel returns through its three outcomes: a model, no model for that
// level, and a failed load. The last two finish with an empty result.
TEST_F(StationScene, SetLevelGivesTheModelOfALevelOrNone) {
    StationBehaviour& behaviour = Forge();
    Link(behaviour);
    auto middle = behaviour.SetLevel(1);
    EngineFrames(3);
    ASSERT_TRUE(middle.IsDone());
    ASSERT_NE(middle.Result().Get(), nullptr);
    EXPECT_EQ(middle.Result().Get()->Parent(), behaviour._levelsParent.Get());
    EXPECT_EQ(ModelName(behaviour), "Forge.L1");

    // Past the models: the shown one is released and none comes.
    auto past = behaviour.SetLevel(3);
    // Done without an engine frame, because there is nothing to load for level 3.
    ASSERT_TRUE(past.IsDone());
    EXPECT_EQ(past.Result().Get(), nullptr);
    // The release takes effect when destroyed objects are collected; counting before that could
    // still find Forge.L1.
    engine.host.CollectDestroyed();
    EXPECT_EQ(ModelCount(behaviour), 0u);

    // Level 2 does have a model, so the empty result below comes from the failed load and not from
    // the range of levels. The failure must end the task without an exception.
    engine.assets.ScriptFailure(EAssetOperation::Instantiate, "Forge.L2", "broken model");
    auto failed = behaviour.SetLevel(2);
    EngineFrames(3);
    ASSERT_TRUE(failed.IsDone());
    EXPECT_EQ(failed.Result().Get(), nullptr);
    EXPECT_EQ(ModelCount(behaviour), 0u);
}

TEST_F(StationScene, TheLastLevelDoesNotReload) {
    StationBehaviour& behaviour = Forge();
    StructureEntity& station = Link(behaviour);
    Frame();
    const std::size_t requests = engine.assets.Requests().size();
    // The models cover levels 0 to 2, so level 3 lies past them. Comparing the number of asset
    // requests shows that none is made, which looking at the shown model alone would not prove.
    station.ReplaceStationLevel(3);
    behaviour.Upgrade(station, nullptr);
    EngineFrames(2);
    EXPECT_EQ(engine.assets.Requests().size(), requests);
}

// A model still loading when its station is destroyed or lets its entity go is never placed.
TEST_F(StationScene, ALateModelIsReleased) {
    for (const bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "unlinked");
        // Three frames of delay against one frame run after Upgrade keep the model in flight when
        // the station goes. The four frames that follow are enough for it to arrive.
        engine.assets.ScriptDelay(EAssetOperation::Instantiate, "Forge.L1", 3);
        StationBehaviour& behaviour = Forge(destroy ? "Doomed" : "Unlinked");
        StructureEntity& station = Link(behaviour);
        // Taken now, because the behaviour may be gone by the time the children are counted.
        Platform::Engine::SceneObject& models = *behaviour._levelsParent.Get();
        station.ReplaceStationLevel(1);
        behaviour.Upgrade(station, nullptr);
        EngineFrames(1);
        if (destroy) {
            // Its models' parent lives on elsewhere.
            models.SetParent(nullptr);
            behaviour.Owner().Destroy();
        } else {
            // Here the scene object stays and the entity alone goes, so checking that the
            // behaviour still exists is not enough to decide whether to place the model.
            behaviour.DestroyEntity();
        }
        EngineFrames(4);
        engine.host.CollectDestroyed();
        EXPECT_EQ(models.ChildCount(), 0u);
    }
}

// A nav cut reports its changes to a listener. These tests need the cut as an object to compare,
// so the reports are dropped.
class QuietCutListener final : public Platform::Nav::INavCutListener {
public:
    void OnCutChanged(Platform::Nav::NavCutBehaviour&) override {}
    void OnCutRemoved(Platform::Nav::NavCutBehaviour&) override {}
};

// A level change of a station whose building piece targets it: the piece shows no renderers and no
// cut while the model loads, then the model's meshes, atlas and cut.
TEST_F(StationScene, ALevelChangeSwapsTheRenderersAtlasAndCutOfItsBuilding) {
    static QuietCutListener cuts; // outlives the scene that holds the cuts
    engine.assets.ScriptDelay(EAssetOperation::Instantiate, "Forge.M1", 2);
    // Unlike the empty templates, this one carries what a building piece takes over: a mesh
    // renderer, an atlas and a nav cut. The listener is a static local, so the lambda can use it
    // without capturing it.
    engine.assets.RegisterTemplate("Forge.M1", [](Platform::Engine::SceneObject& model) {
        auto& meshes = model.AddBehaviour<Ecs::Structures::BuildingMeshesBehaviour>();
        auto& renderer = model.CreateChild("Mesh").AddBehaviour<Platform::Render::MeshRenderer>();
        meshes.Meshes.push_back(renderer.Owner().GetBehaviourRef(renderer));
        meshes.Atlas = Ecs::Building::EBuildingAtlas::Stations2;
        auto& cut = model.AddBehaviour<Platform::Nav::NavCutBehaviour>(cuts, Platform::Nav::CutShape{});
        meshes.NavmeshCut = model.GetBehaviourRef(cut);
    });
    StationBehaviour& behaviour = Forge();
    behaviour.Levels().LevelsReference = {{"Forge.L0"}, {"Forge.M1"}};
    StructureEntity& station = Link(behaviour);
    Frame();
    // Lets the first model settle before the piece exists, so what happens to the piece later
    // comes from the level change.
    EngineFrames(3);

    auto& old = scene.CreateObject("OldView");
    auto& oldRenderer = old.AddBehaviour<Platform::Render::MeshRenderer>();
    auto& oldCut = old.AddBehaviour<Platform::Nav::NavCutBehaviour>(cuts, Platform::Nav::CutShape{});
    BuildingEntity& piece = *buildings.CreateEntity();
    piece.AddStructureTarget(station.id().Value);
    piece.AddRenderers({old.GetBehaviourRefTo<Platform::Render::Renderer>(oldRenderer)});
    // Differs from the new model's Stations2, so the swap of the atlas can be seen.
    piece.AddBuildingAtlas(Ecs::Building::EBuildingAtlas::Stations);
    piece.AddNavmeshCut(old.GetBehaviourRefTo(oldCut));

    // The upgrade flow finds the piece that targets the station.
    station.ReplaceStationLevel(1);
    // Runs the upgrade flow without engine frames, so the new model is still loading. The piece
    // must let go of the old renderers and cut at this point, since the view they belong to is
    // being replaced; the atlas waits for the new model.
    Frame();
    EXPECT_TRUE(piece.renderers().List.empty());
    EXPECT_FALSE(piece.hasNavmeshCut());
    EXPECT_EQ(piece.buildingAtlas().Value, Ecs::Building::EBuildingAtlas::Stations);

    EngineFrames(4);
    ASSERT_EQ(ModelName(behaviour), "Forge.M1");
    // Finding the new model as the first child also shows that the level 0 model has left.
    Platform::Engine::SceneObject& model = behaviour._levelsParent.Get()->Child(0);
    ASSERT_EQ(piece.renderers().List.size(), 1u);
    // Compared by address: the piece must point at the renderer of this very model, not just at
    // one of the same kind.
    EXPECT_EQ(piece.renderers().List[0].Get(), model.Child(0).GetBehaviour<Platform::Render::Renderer>());
    EXPECT_EQ(piece.buildingAtlas().Value, Ecs::Building::EBuildingAtlas::Stations2);
    ASSERT_TRUE(piece.hasNavmeshCut());
    EXPECT_EQ(piece.navmeshCut().Reference.Get(), model.GetBehaviour<Platform::Nav::NavCutBehaviour>());
}

// A piece destroyed while its station's model loads is left alone.
TEST_F(StationScene, APieceDestroyedWhileTheModelLoadsIsNotTouched) {
    // Two frames of delay leave room to destroy the piece between the start of the upgrade and the
    // model's arrival.
    engine.assets.ScriptDelay(EAssetOperation::Instantiate, "Forge.L1", 2);
    StationBehaviour& behaviour = Forge();
    StructureEntity& station = Link(behaviour);
    Frame();
    EngineFrames(3);
    BuildingEntity* piece = buildings.CreateEntity();
    piece->AddStructureTarget(station.id().Value);
    station.ReplaceStationLevel(1);
    // Called directly with the piece, so the behaviour holds on to it across the load and has to
    // find out by itself that the piece is gone. The station is still there, so its model must be
    // placed all the same.
    behaviour.Upgrade(station, piece);
    piece->Destroy();
    EXPECT_NO_THROW(EngineFrames(4));
    EXPECT_EQ(ModelName(behaviour), "Forge.L1");
}

// A station restored at level 3 reaches its level listener, whose models follow, and its own
// behaviour through the building that targets it.
TEST_F(StationScene, ARestoredLevelReachesTheListenerAndTheBehaviour) {
    StationBehaviour& behaviour = Forge();
    // Adds a fourth entry, so level 3 has a model here, unlike in the test of the last level. It
    // reuses Forge.L2 because a template for level 3 is not registered.
    behaviour.Levels().LevelsReference.push_back({"Forge.L2"});
    auto& child = behaviour.Owner().CreateChild("Levels");
    auto& levels = child.AddBehaviour<StationLevelStructureBehaviour>(engine.assets, scheduler);
    auto& childModels = child.CreateChild("Models");
    levels._parent = childModels.GetRef();
    levels.Levels().LevelsReference = {{"Forge.L0"}, {"Forge.L1"}, {"Forge.L2"}, {"Forge.L2"}};
    // Registered before Link, so the listener is in place when the entity is created.
    behaviour._children.push_back(child.GetBehaviourRef<StationLevelStructureBehaviour>());
    StructureEntity& station = Link(behaviour);
    // The behaviour learns of the new level through a building that targets its station; without
    // this entity just the listener would load a model.
    BuildingEntity* building = buildings.CreateEntity();
    building->AddStructureTarget(station.id().Value);
    Frame();
    EngineFrames(3);

    // Copied from the live station and changed in its level alone, so nothing else in the load can
    // cause the two requests counted below.
    Saves::StationSave record(station);
    record.StationLevel = 3;
    Saves::LocationSave save;
    save.Stations.Set(station.name().Value, record);
    const std::size_t requests = engine.assets.Requests().size();
    behaviour.Load(save);
    Frame();
    EngineFrames(3);
    engine.host.CollectDestroyed();
    EXPECT_EQ(station.stationLevel().Value, 3);
    // One level-3 model each, the earlier ones released.
    EXPECT_EQ(engine.assets.Requests().size(), requests + 2);
    // With the destroyed models collected, a count of 1 means that level 3 replaced the earlier
    // model instead of joining it.
    EXPECT_EQ(childModels.ChildCount(), 1u);
    EXPECT_EQ(ModelCount(behaviour), 1u);
}

// A station inside another structure: its children give the station id, slots, effects and
// visibility; only the station's record is its own to save.
TEST_F(StationScene, AStationInsideAStructureSavesOnlyItsStationRecord) {
    auto& object = scene.CreateObject("Workshop");
    auto& station = object.AddBehaviour<Stations::StationStructureBehaviour>();
    station._station = forge->Id;
    station._isReadyToUse = true;
    station._slots = 2;
    auto& effectView = object.AddBehaviour<Stations::StationEffectStructureBehaviour>();
    effectView._stationEffectElements = {{true, 0, 1, {}}};
    object.AddBehaviour<Stations::StationAlwaysVisibleStructureBehaviour>();
    auto& levelObject = object.CreateChild("Levels");
    auto& levels = levelObject.AddBehaviour<StationLevelStructureBehaviour>(engine.assets, scheduler);
    // The structure receives its parts as a list of children, and the level view sits on an object
    // of its own so that it can be destroyed separately at the end.
    std::vector<Ecs::Structures::StructureChildRef> children{
        object.GetBehaviourRef<Stations::StationStructureBehaviour>(),
        object.GetBehaviourRef<Stations::StationEffectStructureBehaviour>(),
        object.GetBehaviourRef<Stations::StationAlwaysVisibleStructureBehaviour>(),
        levelObject.GetBehaviourRef<StationLevelStructureBehaviour>()};
    auto& structure = object.AddBehaviour<Ecs::Structures::StructureBehaviour>(Ecs::Structures::EStructureType::Station,
                                                                               std::move(children));
    StructureEntity& entity = StructureContextExtension::Create(structures, structure, *outdoor);
    Frame();

    EXPECT_EQ(entity.station().Id, forge->Id);
    // The limit comes from the two slots set on the child, in place of the 4 a forge on its own
    // starts with.
    EXPECT_EQ(entity.blueprintQueueCapacity().Max, 2);
    EXPECT_TRUE(entity.isBuilt());
    EXPECT_EQ(entity.stationLevel().Value, 1);
    EXPECT_EQ(entity.stationEffectElements().List->size(), 1u);
    EXPECT_TRUE(entity.isVisible());
    ASSERT_TRUE(entity.hasOnStationLevelChangedListener());
    EXPECT_EQ(entity.onStationLevelChangedListener().Reference, &levels);

    Saves::LocationSave save;
    station.Save(save);
    // The child writes the station record but no structure record. A StationBehaviour on its own
    // object saves both, as the round trip test shows.
    EXPECT_EQ(save.GetStructure(entity.name().Value), nullptr);
    ASSERT_NE(save.GetStation(entity.name().Value), nullptr);
    // Moves the level away from the saved 1, so the 1 read after Load must come from the record.
    entity.ReplaceStationLevel(4);
    station.Load(RoundTrip(save));
    EXPECT_EQ(entity.stationLevel().Value, 1);

    // The level view goes before its station: the station stops calling it.
    levelObject.Destroy();
    EXPECT_FALSE(entity.hasOnStationLevelChangedListener());
}

} // namespace

} // namespace StationBehavioursTest
