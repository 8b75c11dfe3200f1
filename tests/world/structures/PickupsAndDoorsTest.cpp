// The behaviours of things picked up and passed through: an item's visibility by its signal, a
// shelf's posts, what a shelf or corpse keeps of a gone structure, the daily drop's model, the
// Broken bit, and doors that open and close by their signal with their Closed bit, cut and leaf
// following; the gate animator's leaves.

#include "ContextsFixture.h"

#include "persistence/saves/location/LocationSave.h"
#include "platform/anim/AnimationClock.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/WorldPose.h"
#include "platform/nav/NavCutBehaviour.h"
#include "platform/tween/Rotation.h"
#include "platform/tween/TweenManager.h"
#include "support/core/ScriptedRandom.h"
#include "support/engine/HeadlessEngine.h"
#include "world/structures/containers/Shelves.h"
#include "world/structures/creatures/Doors.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/signals/SignalSystems.h"

#include <cmath>
#include <utility>

namespace StructuresTest::PickupsAndDoorsTest {
namespace {

using namespace Ecs::Structures;

// Behaviours are placed on objects of a headless scene and linked to entities, and the tests then
// check that the two sides agree: the entity's components and bits against the object's
// visibility, pose and cut. Signal writes a value on an entity and runs the signal system, which
// hands it to the linked behaviour. State changes land at once, while movement takes frames, so
// tests with tweens go on with RunSeconds; the gate is instead stepped by setting the clock and
// calling Update. Has is true when the two values share a bit.
bool Has(EStructureOperate bits, EStructureOperate bit) {
    return (static_cast<std::int32_t>(bits) & static_cast<std::int32_t>(bit)) != 0;
}

// Counts what the navigation would rebuild.
class RecordingCuts final : public Platform::Nav::INavCutListener {
public:
    void OnCutChanged(Platform::Nav::NavCutBehaviour&) override { ++changes; }
    void OnCutRemoved(Platform::Nav::NavCutBehaviour&) override {}
    int changes = 0;
};

// A location's objects on the headless engine with the tweening library, frames of a quarter second.
struct Behaviours : ::testing::Test {
    // Registering the tween manager with the loop is what lets RunFrame move the tweens. The
    // indices are set up before the outdoor structure gets its name and id.
    Behaviours() : engine(0.25), tweens(engine.time) {
        engine.loop.Tweens(&tweens);
        structures.InitializeEntityIndices();
        outdoor.AddName("Outdoor");
        outdoor.AddId(Gaming::InstanceIdGenerator::GetNext());
        outdoor.AddStructure(EStructureType::Outdoor);
    }

    template <typename T, typename... TArgs>
    T& Make(const std::string& name, TArgs&&... args) {
        return engine.host.CreateObject(name).AddBehaviour<T>(std::forward<TArgs>(args)...);
    }

    StructureEntity& Link(IStructureBehaviour& behaviour) {
        return StructureContextExtension::Create(structures, behaviour, outdoor);
    }

    // The signal system's call, as a frame makes it.
    void Signal(StructureEntity& entity, double value) {
        // The write counts as a change even when the value is the same, so a repeated signal does
        // reach the behaviour.
        entity.ReplaceSignal(value);
        React(signals);
    }

    void RunSeconds(double seconds) {
        // A frame lasts 0.25, so 0.5 gives two frames, at t = 0 and t = 0.25. The small margin
        // keeps a rounding error in the sum from adding one more.
        for (double t = 0.0; t < seconds - 1e-9; t += 0.25) engine.loop.RunFrame();
    }

    // The context outlives the scene, whose linked views let their entities go as they are destroyed.
    StructureContext structures;
    Support::Engine::HeadlessEngine engine;
    Platform::Engine::Scene& scene = engine.host.AddScene("City");
    // Members are built in the order they stand here, so the clock exists before the tweens that
    // take it, and the context before the entity and the system below.
    Platform::Tween::TweenManager tweens;
    StructureEntity& outdoor = *structures.CreateEntity();
    PassSignalToReceiverSystem signals{structures};
    Platform::LogCapture logs;
};

struct ItemVisibility {
    double signal;
    bool hidden;
    bool shown;
};

// Behaviours is already a gtest Test, so the parameter comes in through the interface alone;
// TestWithParam would bring a second Test base.
class ItemShown : public Behaviours, public ::testing::WithParamInterface<ItemVisibility> {};

// An item is shown while its signal is below 0.9f and the entity is not hidden. The hidden flag is
// set before the signal, so that the handling of the signal finds it.
TEST_P(ItemShown, BelowTheSinglePrecisionNineTenthsUnlessHidden) {
    ItemBehaviour& item = Make<ItemBehaviour>("Can");
    StructureEntity& entity = Link(item);
    entity.isHidden(GetParam().hidden);
    Signal(entity, GetParam().signal);
    EXPECT_EQ(item.Owner().ActiveSelf(), GetParam().shown);
}

// As a double, 0.9f is about 0.89999998, just under 0.9. The third row hides at exactly that
// value, which a comparison with the double 0.9 would still show; 0.8999 lies below both and is
// shown.
INSTANTIATE_TEST_SUITE_P(Signals, ItemShown,
                         ::testing::Values(ItemVisibility{0.0, false, true}, ItemVisibility{0.8999, false, true},
                                           ItemVisibility{static_cast<double>(0.9f), false, false},
                                           ItemVisibility{0.9, false, false}, ItemVisibility{1.0, false, false},
                                           ItemVisibility{0.5, true, false}));

TEST_F(Behaviours, AnItemLinksAsALootTargetShownAndItsObjectSwapsWhenNotHiddenWhole) {
    ItemBehaviour& item = Make<ItemBehaviour>("Bottle");
    // With this off, the signal swaps the two objects below instead of hiding the item whole: the
    // unused one shows while the signal is low, the used one once it is full.
    item._isHideObject = false;
    Platform::Engine::SceneObject& unused = engine.host.CreateObject("Full");
    Platform::Engine::SceneObject& used = engine.host.CreateObject("Empty");
    item._unusedItem = unused.GetRef();
    item._usedItem = used.GetRef();
    item._placement._actionId = ActionId(std::string("Action.PickUp"));
    StructureEntity& entity = Link(item);
    EXPECT_EQ(entity.createContainer().Type, Ecs::Storekeeper::EContainerType::Loot);
    EXPECT_EQ(entity.createContainer().Size, 1);
    EXPECT_TRUE(entity.isPersistent());
    EXPECT_TRUE(entity.isIgnoreRotation());
    EXPECT_DOUBLE_EQ(entity.signal().Value, 0.0);
    EXPECT_TRUE(unused.ActiveSelf());
    EXPECT_FALSE(used.ActiveSelf());
    // The pick-up keeps it while the signal is low; the signal then hides it.
    item.OnPickUp();
    EXPECT_TRUE(unused.ActiveSelf());
    Signal(entity, 1.0);
    EXPECT_FALSE(unused.ActiveSelf());
    EXPECT_TRUE(used.ActiveSelf());
}

TEST_F(Behaviours, AnItemAnswersItsSinglePropForAnyPostAndAShelfByItsIndex) {
    Support::Core::ScriptedRandom random({}, {90.0f});
    ItemBehaviour& item = Make<ItemBehaviour>("Can", &random);
    EXPECT_EQ(item.GetReservedByIndex(0), nullptr);
    // An item has room for one prop, so the index is not compared: 7 and -1 both find the entry
    // stored under 0. Before it is added the answer is null.
    item.Reserved().push_back({0, {}, {}});
    EXPECT_EQ(item.GetReservedByIndex(7), &item.Reserved().front());
    EXPECT_EQ(item.GetReservedByIndex(-1), &item.Reserved().front());

    ShelfBehaviour& shelf = Make<ShelfBehaviour>("Rack", &random);
    shelf._posts = {ShelfPost{{0.0f, 0.0f, 1.0f}}, ShelfPost{{0.0f, 1.0f, 1.0f}}};
    shelf.Owner().LocalPosition({10.0f, 0.0f, 0.0f});
    // Stored under index 1 though it is the first entry, so a lookup by place in the list would
    // fail both checks below.
    shelf.Reserved().push_back({1, {}, {}});
    EXPECT_EQ(shelf.GetReservedByIndex(0), nullptr);
    EXPECT_EQ(shelf.GetReservedByIndex(1), &shelf.Reserved().front());
    Platform::Engine::SceneObject& prop = engine.host.CreateObject("Prop");
    shelf.Reserve(1, prop);
    EXPECT_EQ(prop.Parent(), &shelf.Owner());
    // The post's offset is local to the shelf: (10, 0, 0) plus (0, 1, 1) gives (10, 1, 1) in the
    // world.
    const Platform::Vector3 placed = Platform::Engine::PoseOf(prop).position;
    EXPECT_NEAR(placed.x, 10.0f, 1e-4);
    EXPECT_NEAR(placed.y, 1.0f, 1e-4);
    EXPECT_NEAR(placed.z, 1.0f, 1e-4);
    EXPECT_NEAR(random.LastMin(), -180.0f, 0.0f);
    EXPECT_NEAR(random.LastMax(), 180.0f, 0.0f);
    EXPECT_NEAR(Platform::Tween::ToEuler(prop.LocalRotation()).y, 90.0f, 1e-3);
    EXPECT_THROW(shelf.Reserve(2, prop), Platform::ArgumentOutOfRangeException);
}

TEST_F(Behaviours, AShelfAndACorpseLinkAsContainersAndACorpseWithoutATypeAsATrigger) {
    ShelfBehaviour& shelf = Make<ShelfBehaviour>("Rack");
    shelf._shelfSize = 6;
    shelf._radarIcon = Ecs::Radar::RadarIconId(std::string("Radar.Shelf"));
    StructureEntity& rack = Link(shelf);
    EXPECT_EQ(rack.structure().Type, EStructureType::Container);
    EXPECT_EQ(rack.createContainer().Type, Ecs::Storekeeper::EContainerType::Shelf);
    EXPECT_EQ(rack.createContainer().Size, 6);
    EXPECT_EQ(rack.advertiseType().Value, Ecs::Storekeeper::EAdvertiseType::AdditionalLoot);
    EXPECT_EQ(rack.radarIcon().Id.Value(), "Radar.Shelf");
    EXPECT_FALSE(rack.hasActionIconOffset());

    // A corpse left at its default type links as a blocked Container with five places. The type
    // alone moves it to another kind: None links as a Trigger, Player answers Corpse.
    CorpseBehaviour& enemy = Make<CorpseBehaviour>("Raider");
    StructureEntity& body = Link(enemy);
    EXPECT_EQ(body.structure().Type, EStructureType::Container);
    EXPECT_EQ(body.createContainer().Type, Ecs::Storekeeper::EContainerType::Corpse);
    EXPECT_EQ(body.createContainer().Size, 5);
    EXPECT_TRUE(body.isContainerBlocked());
    EXPECT_TRUE(body.hasActionIconOffset());
    EXPECT_FALSE(body.isPersistent());

    CorpseBehaviour& none = Make<CorpseBehaviour>("Rags");
    none._type = CorpseBehaviour::ECorpseType::None;
    EXPECT_EQ(Link(none).structure().Type, EStructureType::Trigger);
    CorpseBehaviour& player = Make<CorpseBehaviour>("Me");
    player._type = CorpseBehaviour::ECorpseType::Player;
    EXPECT_EQ(player.Structure(), EStructureType::Corpse);
}

// A shelf and a corpse are plain behaviours that no view unlinks: each lets its destroyed structure
// go by itself, and keeps nothing of the structure the context makes next from the same object.
TEST_F(Behaviours, AShelfOrACorpseOfAGoneStructureNeitherSavesNorLoadsTheOneThatReusesIt) {
    ShelfBehaviour& shelf = Make<ShelfBehaviour>("Rack");
    CorpseBehaviour& corpse = Make<CorpseBehaviour>("Raider");
    const std::pair<const char*, IStructureBehaviour*> holders[] = {{"shelf", &shelf}, {"corpse", &corpse}};
    for (const auto& [kind, holder] : holders) {
        SCOPED_TRACE(kind);
        StructureEntity& gone = Link(*holder);
        // A destroyed entity goes back to the context's pool once nothing holds on to it. The
        // signal system's collector may still hold it, hence the React that follows.
        gone.Destroy();
        // The frame's systems let go of what they collected of it.
        React(signals);
        StructureEntity& other = *structures.CreateEntity();
        // The test proves something when the new structure really sits at the old address, since a
        // kept pointer would then reach it.
        ASSERT_EQ(&other, &gone);
        other.AddName("Other");

        auto& persistent = dynamic_cast<IPersistentStructure&>(*holder);
        Saves::LocationSave save;
        persistent.Save(save);
        EXPECT_EQ(save.Structures.Count(), 0u);
        Saves::StructureSave record;
        // The record carries the new structure's name, so a holder that still pointed at it would
        // find it and set the signal to 0.5.
        record.Signal = 0.5;
        save.Structures.Set("Other", record);
        persistent.Load(save);
        EXPECT_FALSE(other.hasSignal());
        other.Destroy();
    }
}

// Two frames of 0.25 make up the half second. After the first the scale must still be above 0,
// which tells a tween from a jump; after the second it is 0. The way back takes the same time and
// ends at 1.
TEST_F(Behaviours, TheDailyDropsModelScalesAwayAndBackOverHalfASecond) {
    DailyDropBehaviour& drop = Make<DailyDropBehaviour>("Drop", &tweens);
    Platform::Engine::SceneObject& model = engine.host.CreateObject("Model");
    drop._model = model.GetRef();
    StructureEntity& entity = Link(drop);
    EXPECT_TRUE(entity.isDailyReward());
    // While the clock runs the drop is hidden.
    drop.Refresh(false);
    RunSeconds(0.25);
    EXPECT_GT(model.LocalScale().x, 0.0f);
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(model.LocalScale().x, 0.0f);
    EXPECT_FALSE(drop.IsShown());
    drop.Refresh(true);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(model.LocalScale().y, 1.0f);
    EXPECT_TRUE(drop.IsShown());
}

TEST_F(Behaviours, TheBrokenBitFollowsBrokenAndBuilt) {
    BrokenSystem broken{structures};
    StructureEntity& built = *structures.CreateEntity();
    built.isBuilt(true);
    built.isBroken(true);
    React(broken);
    EXPECT_TRUE(Has(built.operate().Type, EStructureOperate::Broken));
    built.isBroken(false);
    React(broken);
    EXPECT_FALSE(Has(built.operate().Type, EStructureOperate::Broken));
    StructureEntity& unbuilt = *structures.CreateEntity();
    // Raising and dropping the flag gives the system a change to answer while leaving isBroken
    // false, so the bit that appears is due to the missing isBuilt.
    unbuilt.isBroken(true);
    unbuilt.isBroken(false);
    React(broken);
    EXPECT_TRUE(Has(unbuilt.operate().Type, EStructureOperate::Broken));
}

// A door with its leaf and its cut on child objects.
struct StructureDoors : Behaviours {
    // The references and the closed state are set before Awake runs, so that it finds them in
    // place.
    DoorBehaviour& MakeDoor(bool closed, bool withTweens = true) {
        DoorBehaviour& door = Make<DoorBehaviour>("Entrance", withTweens ? &tweens : nullptr);
        Platform::Engine::SceneObject& leaf = engine.host.CreateObject("Leaf");
        leaf.SetParent(&door.Owner());
        Platform::Engine::SceneObject& cutObject = engine.host.CreateObject("Cut");
        cutObject.SetParent(&door.Owner());
        auto& cut = cutObject.AddBehaviour<Platform::Nav::NavCutBehaviour>(cuts, Platform::Nav::CutShape{});
        door._door = leaf.GetRef();
        door._cut = cutObject.GetBehaviourRefTo<Platform::Nav::NavCutBehaviour>(cut);
        door._closed = closed;
        door.Awake();
        return door;
    }
    // An angle past 180 is folded to its negative twin, so that an open door reads as -110 where
    // the conversion gives 250.
    static float LeafYaw(DoorBehaviour& door) {
        float yaw = Platform::Tween::ToEuler(door._door.Get()->LocalRotation()).y;
        return yaw > 180.0f ? yaw - 360.0f : yaw;
    }
    static bool IsClosedBit(const StructureEntity& entity) {
        return Has(entity.operate().Type, EStructureOperate::Closed);
    }
    RecordingCuts cuts;
    Platform::Anim::AnimationClock clock{engine.loop};
};

// No frame is run here, so the leaf has to stand at -110 from the start, without a tween. Linking
// also raises the signal to 1, which agrees with the open state.
TEST_F(StructureDoors, ADoorAuthoredOpenStandsOpenWithSignalOneAndNoCutOrClosedBit) {
    DoorBehaviour& door = MakeDoor(false);
    StructureEntity& entity = Link(door);
    EXPECT_NEAR(LeafYaw(door), -110.0f, 1e-3);
    EXPECT_DOUBLE_EQ(entity.signal().Value, 1.0);
    EXPECT_FALSE(door._cut.Get()->enabled());
    EXPECT_FALSE(IsClosedBit(entity));
    EXPECT_TRUE(entity.isPersistent());
    EXPECT_EQ(entity.radarIconsBySignal().ActiveId.Value(), "Radar.DoorOpened");
    EXPECT_EQ(entity.radarIconsBySignal().InactiveId.Value(), "Radar.DoorClosed");
    EXPECT_EQ(entity.structureState().State, EStructureState::Idle);
    EXPECT_TRUE(entity.isVisibleActionIcon());
}

TEST_F(StructureDoors, AFullSignalOpensOnceAndAnythingLessClosesWithTheLeafTweened) {
    DoorBehaviour& door = MakeDoor(true);
    StructureEntity& entity = Link(door);
    EXPECT_TRUE(IsClosedBit(entity));
    EXPECT_TRUE(door._cut.Get()->enabled());
    Signal(entity, 1.0);
    EXPECT_FALSE(door.IsClosed());
    EXPECT_FALSE(IsClosedBit(entity));
    EXPECT_FALSE(door._cut.Get()->enabled());
    RunSeconds(0.25);
    // The swing takes half a second, so this is its middle. Out-sine has covered the sine of 45
    // degrees, about 0.71, of the way by then: roughly -78 of -110 degrees.
    const float halfway = LeafYaw(door);
    EXPECT_LT(halfway, -55.0f) << "out-sine is past half way at half time";
    EXPECT_GT(halfway, -110.0f);
    const int changes = cuts.changes;
    // The cut's counter is compared with its value before the call, because a rewrite of the same
    // state would not show in the enabled flag.
    Signal(entity, 1.0);
    EXPECT_EQ(cuts.changes, changes) << "the second full signal changes nothing";
    RunSeconds(0.5);
    EXPECT_NEAR(LeafYaw(door), -110.0f, 1e-3);
    Signal(entity, 0.5);
    EXPECT_TRUE(door.IsClosed());
    EXPECT_TRUE(IsClosedBit(entity));
    EXPECT_TRUE(door._cut.Get()->enabled());
    RunSeconds(0.5);
    EXPECT_NEAR(LeafYaw(door), 0.0f, 1e-3);
    // Open and Close leave the signal alone.
    door.Open();
    EXPECT_DOUBLE_EQ(entity.signal().Value, 0.5);
    EXPECT_FALSE(IsClosedBit(entity));
}

TEST_F(StructureDoors, ADoorWithAnAnimationPlayerNeverTweensItsLeaf) {
    DoorBehaviour& door = MakeDoor(true);
    Platform::Engine::SceneObject& animated = engine.host.CreateObject("Animated");
    auto& player = animated.AddBehaviour<Platform::Anim::AnimationPlayer>(clock);
    door._animationPlayer = animated.GetBehaviourRefTo<Platform::Anim::AnimationPlayer>(player);
    // MakeDoor has already run Awake without a player, so it runs again to put the listener on the
    // player's object.
    door.Awake();
    EXPECT_NE(animated.GetBehaviour<StructureAnimationListenerBehaviour>(), nullptr);
    StructureEntity& entity = Link(door);
    Signal(entity, 1.0);
    EXPECT_FALSE(IsClosedBit(entity));
    RunSeconds(1.0);
    EXPECT_NEAR(LeafYaw(door), 0.0f, 1e-3);
    EXPECT_FALSE(door.SubscribeToEnd([] {})) << "no resource animation";
    // The door is open, so a request to switch the cut on is dropped; the stairs below do obey
    // SetCut.
    door.SetCut(true);
    EXPECT_FALSE(door._cut.Get()->enabled()) << "the cut follows the open state only";
}

TEST_F(StructureDoors, ADoorsRoomsAndPositionsAndAPassageGetsIconsOnlyWithBoth) {
    DoorBehaviour& door = MakeDoor(true);
    door.Owner().LocalPosition({5.0f, 0.0f, 0.0f});
    // The two positions lie one unit to either side of the door along x: 5 + 1 = 6 and 5 - 1 = 4.
    const auto [first, second] = door.Positions();
    EXPECT_NEAR(first.x, 6.0f, 1e-4);
    EXPECT_NEAR(second.x, 4.0f, 1e-4);
    EXPECT_EQ(door.AddActions(), std::make_pair(true, true));

    PassageBehaviour& one = Make<PassageBehaviour>("Arch");
    // One icon of the two is treated as none, so the pair is added whole or not at all.
    one._firstRadarIcon = Ecs::Radar::RadarIconId(std::string("Radar.Up"));
    EXPECT_FALSE(Link(one).hasRadarPassageIcons());
    PassageBehaviour& both = Make<PassageBehaviour>("Hatch");
    both._firstRadarIcon = Ecs::Radar::RadarIconId(std::string("Radar.Up"));
    both._secondRadarIcon = Ecs::Radar::RadarIconId(std::string("Radar.Down"));
    both._enter = {0.0f, 0.0f, 1.0f};
    EXPECT_TRUE(Link(both).hasRadarPassageIcons());
    EXPECT_EQ(both.AddActions(), std::make_pair(false, false));
    EXPECT_NEAR(both.Positions().first.z, 1.0f, 1e-4);
}

TEST_F(StructureDoors, StairsStartWithTheirCutOnAndLinkWithoutAnEmptyActionId) {
    StairsBehaviour& stairs = Make<StairsBehaviour>("Steps");
    Platform::Engine::SceneObject& cutObject = engine.host.CreateObject("Cut");
    auto& cut = cutObject.AddBehaviour<Platform::Nav::NavCutBehaviour>(cuts, Platform::Nav::CutShape{});
    // The cut is switched off first, so that finding it on afterwards is the work of Awake.
    cut.enabled(false);
    stairs._cut = cutObject.GetBehaviourRefTo<Platform::Nav::NavCutBehaviour>(cut);
    stairs.Awake();
    EXPECT_TRUE(cut.enabled());
    StructureEntity& entity = Link(stairs);
    EXPECT_FALSE(entity.hasActionId());
    EXPECT_DOUBLE_EQ(entity.signal().Value, 0.0);
    stairs.SetCut(false);
    EXPECT_FALSE(cut.enabled());
}

// A turn is measured from the call that starts it and from the angle the leaf has then. Open at 10
// reaches 45 of 90 degrees at 11, half of the 2 second duration. Close at 11 starts from 45 and is
// at 22.5 at 12 and at 0 at 13.
TEST_F(Behaviours, TheGateRestsAfterOneAndAHundredthDurationsAndRestartsFromWhereTheLeavesAre) {
    DoorAnimationBehaviour& gate = Make<DoorAnimationBehaviour>("Gate", engine.time);
    Platform::Engine::SceneObject& leaf = engine.host.CreateObject("Leaf");
    gate._doors = {leaf.GetRef()};
    gate._closedAngle = {{0.0f, 0.0f, 0.0f}};
    gate._openAngle = {{0.0f, 90.0f, 0.0f}};
    gate._duration = 2.0f;
    gate.Awake();
    const auto yaw = [&leaf] { return Platform::Tween::ToEuler(leaf.LocalRotation()).y; };
    engine.time.SetRealtimeSinceStartup(10.0);
    gate.Open();
    engine.time.SetRealtimeSinceStartup(11.0);
    gate.Update();
    EXPECT_NEAR(yaw(), 45.0f, 1e-2);
    // Turned back mid-way, it closes from 45 degrees.
    gate.Close();
    engine.time.SetRealtimeSinceStartup(12.0);
    gate.Update();
    EXPECT_NEAR(yaw(), 22.5f, 1e-2);
    engine.time.SetRealtimeSinceStartup(13.0);
    gate.Update();
    EXPECT_NEAR(yaw(), 0.0f, 1e-2);
    // Past 1.01 durations the leaves are left alone.
    leaf.LocalRotation(Platform::Tween::FromEuler({0.0f, 30.0f, 0.0f}));
    // The turn began at 11 and is followed for 2 x 1.01 = 2.02 seconds, up to 13.02. At 13.03
    // Update no longer writes, so the 30 degrees set by hand stay.
    engine.time.SetRealtimeSinceStartup(13.0 + 0.03);
    gate.Update();
    EXPECT_NEAR(yaw(), 30.0f, 1e-2);
}

} // namespace
} // namespace StructuresTest::PickupsAndDoorsTest
