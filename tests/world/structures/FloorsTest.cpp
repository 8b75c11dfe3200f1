// Floors and rooms: the live part of the location follows the player's room in the frame of the
// crossing; creatures keep their floor; hidden structures carry their bit; objects switch by a
// structure's state; roofs lift while a creature is under them.

#include "TriggerFixture.h"

#include "core/ids/InstanceIdGenerator.h"
#include "creatures/motion/TransformSystems.h"
#include "ecs/Actions/ActionsEntity.h"
#include "world/structures/view/FloorSystems.h"
#include "world/structures/view/VisibilityBehaviours.h"

#include <map>

namespace StructuresTest {
namespace {

// Builds one building with floors 0 to 2 and a room on each. The sign hangs in the building
// itself, the lamp in the room of floor 1 and the bench outdoors, with one action outdoors and one
// in that room. The tests move the player's coordinate and then compare two separate things: which
// entities are active, and which are drawn.
struct Floors : TriggerFixture {
    Floors() {
        building = &Made("Bar", EStructureType::Building, outdoor);
        for (int level = 0; level < 3; ++level) {
            const std::string name = "Bar.F" + std::to_string(level);
            StructureEntity& floor = Made(name, EStructureType::Floor, *building);
            floor.AddLevel(level);
            // The floors start out visible, so hiding one is a real change. The sign gets no such
            // flag.
            floor.isVisible(true);
            floors.push_back(&floor);
            rooms.push_back(&Made(name + ".Room", EStructureType::Room, floor));
        }
        sign = &Made("Bar.Sign", EStructureType::Props, *building);
        bench = &Made("Outdoor.Bench", EStructureType::Props, outdoor);
        lamp = &Made("Bar.F1.Room.Lamp", EStructureType::Props, *rooms[1]);
        outdoorAction = &ActionUnder(outdoor);
        roomAction = &ActionUnder(*rooms[1]);
        // The player starts in no room and with no previous one.
        player.AddCoordinate(InstanceId::None(), InstanceId::None(), 0);
        player.isPlayer(true);
    }

    // A structure on its own scene object, so its object can be switched.
    StructureEntity& Made(const std::string& name, EStructureType type, StructureEntity& parent) {
        Platform::Engine::SceneObject& object = scene.CreateObject(name);
        auto& view = object.AddBehaviour<RecordingSignalView>(name, calls);
        StructureEntity& entity = StructureContextExtension::Create(structures, name, parent, type);
        entity.AddBehaviour(object.GetBehaviourRefTo<Platform::Engine::ABehaviour>(view));
        entity.AddInstanceId(object.InstanceId());
        return entity;
    }

    // The action is tied to its structure by the parent's id alone. It becomes active or inactive
    // with the place that has this id.
    ActionsEntity& ActionUnder(StructureEntity& parent) {
        ActionsEntity& action = *actions.CreateEntity();
        action.AddId(Gaming::InstanceIdGenerator::GetNext());
        action.AddParent(parent.id().Value);
        return action;
    }

    // Looks at the scene object's own switch, not at the entity's visible flag, and needs an
    // entity with a behaviour. The two can differ: the sign is drawn without having the flag.
    static bool Drawn(const StructureEntity& entity) {
        return entity.behaviour().Component.Get()->Owner().ActiveSelf();
    }

    // The player's coordinate, and one frame of the chain in binding order.
    void MoveTo(const InstanceId& current, const InstanceId& previous) {
        player.ReplaceCoordinate(current, previous, 0);
        Frame();
    }
    // Each step builds on the one before: the coordinate sets the room, the room its floor, the
    // floor its building, and the visibility comes last. In this order a change of room reaches
    // the scene objects within one frame; in another, part of it would wait for the next. It hides
    // the base fixture's Frame, so a test that wants the trigger handling must name that one in
    // full.
    void Frame() {
        RunOnce(activation);
        RunOnce(rooms_);
        RunOnce(floorActivation);
        RunOnce(buildings);
        RunOnce(visibility);
    }

    // A plain entity of the game context, without the set-up that Creature gives. It is declared
    // before the systems that read the same context.
    GameEntity& player = *game.CreateEntity();
    StructureEntity* building = nullptr;
    std::vector<StructureEntity*> floors;
    std::vector<StructureEntity*> rooms;
    StructureEntity* sign = nullptr;
    StructureEntity* bench = nullptr;
    StructureEntity* lamp = nullptr;
    ActionsEntity* outdoorAction = nullptr;
    ActionsEntity* roomAction = nullptr;
    Ecs::Games::Agents::CoordinateActivationSystem activation{{structures}, game};
    RoomActivationSystem rooms_{{structures, actions}};
    FloorActivationSystem floorActivation{{structures}};
    BuildingDeactivationSystem buildings{{structures, actions}};
    FloorVisibilitySystem visibility{{structures}};
};

TEST_F(Floors, EnteringARoomFromOutsideMakesItsFloorAndBuildingLiveAndHidesTheFloorsAbove) {
    MoveTo(outdoor.id().Value, InstanceId::None()); // a first coordinate with no previous room
    EXPECT_TRUE(outdoor.isActive());
    EXPECT_TRUE(bench->isActive());
    MoveTo(rooms[1]->id().Value, outdoor.id().Value);
    EXPECT_TRUE(rooms[1]->isActive());
    EXPECT_TRUE(lamp->isActive());
    EXPECT_TRUE(roomAction->isActive());
    EXPECT_TRUE(floors[1]->isActive());
    EXPECT_TRUE(building->isActive());
    EXPECT_FALSE(outdoor.isActive());
    EXPECT_FALSE(bench->isActive());
    EXPECT_FALSE(outdoorAction->isActive());
    // Floors up to the player's own are drawn and those above are hidden. On floor 1 that gives 0
    // and 1 drawn and 2 hidden; on floor 0, further down, just the ground floor remains.
    const bool drawnFromOne[] = {true, true, false};
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(floors[level]->isVisible(), drawnFromOne[level]);
        EXPECT_EQ(Drawn(*floors[level]), drawnFromOne[level]);
    }
    // A child of the building without a level is left alone.
    EXPECT_FALSE(sign->isVisible());
    EXPECT_TRUE(Drawn(*sign));

    MoveTo(rooms[0]->id().Value, rooms[1]->id().Value);
    const bool drawnFromZero[] = {true, false, false};
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(floors[level]->isVisible(), drawnFromZero[level]);
        EXPECT_EQ(Drawn(*floors[level]), drawnFromZero[level]);
    }
    // The room left loses its things, and the later floor's activation cleared the other floor.
    EXPECT_FALSE(rooms[1]->isActive());
    EXPECT_FALSE(lamp->isActive());
    EXPECT_FALSE(floors[1]->isActive());
    EXPECT_TRUE(floors[0]->isActive());
}

// A shelf placed in the building itself, outside its floors, is searched from outside: it and its
// actions come alive with the outdoor and are not reset like a floor.
TEST_F(Floors, WhatStandsInABuildingOutsideItsFloorsIsLiveFromTheOutdoor) {
    // This action belongs to the building itself and not to a room, so it follows the same rule as
    // the sign.
    ActionsEntity& signAction = ActionUnder(*building);
    MoveTo(rooms[1]->id().Value, InstanceId::None());
    EXPECT_FALSE(sign->isActive()) << "the floor's activation takes the building's other children";
    // Stepping out turns the sign and its action on again, while the floors, children of the same
    // building, are all inactive.
    MoveTo(outdoor.id().Value, rooms[1]->id().Value);
    EXPECT_TRUE(outdoor.isActive());
    EXPECT_TRUE(sign->isActive());
    EXPECT_TRUE(signAction.isActive());
    EXPECT_TRUE(Drawn(*sign));
    for (const StructureEntity* floor : floors) EXPECT_FALSE(floor->isActive());
}

TEST_F(Floors, ARoomThatGoesInactiveKeepsItsFloor) {
    MoveTo(rooms[1]->id().Value, InstanceId::None());
    // Switches the room off by hand and leaves the player's coordinate alone. The lamp goes out
    // with the room, but the floor stays active, since it is cleared by another floor becoming
    // active or by the player stepping outside.
    rooms[1]->isActive(false);
    Frame();
    EXPECT_FALSE(lamp->isActive());
    EXPECT_TRUE(floors[1]->isActive());
}

// The floors are activated by hand, with no move of the player. Activating floor 2 clears its
// sibling, floor 0, and the building stays active throughout.
TEST_F(Floors, TwoActiveFloorsOfOneBuildingDoNotLast) {
    floors[0]->isActive(true);
    Frame();
    floors[2]->isActive(true);
    Frame();
    EXPECT_FALSE(floors[0]->isActive());
    EXPECT_TRUE(floors[2]->isActive());
    EXPECT_TRUE(building->isActive());
}

TEST_F(Floors, SteppingOutsideMakesEveryBuildingLiveWithAllItsFloorsInactiveButDrawn) {
    MoveTo(rooms[0]->id().Value, InstanceId::None());
    // Floor 2 must be hidden first, or its being drawn after the step outside would show nothing.
    ASSERT_FALSE(Drawn(*floors[2]));
    MoveTo(outdoor.id().Value, rooms[0]->id().Value);
    EXPECT_TRUE(outdoor.isActive());
    EXPECT_TRUE(bench->isActive());
    EXPECT_TRUE(outdoorAction->isActive());
    EXPECT_TRUE(building->isActive());
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        // Inactive does not mean hidden. Seen from the street the building is drawn whole, though
        // none of its floors or rooms is live.
        EXPECT_FALSE(floors[level]->isActive());
        EXPECT_FALSE(rooms[level]->isActive());
        EXPECT_TRUE(Drawn(*floors[level]));
    }
}

TEST_F(Floors, ACreatureKeepsTheFloorOfTheTriggerItEnteredAndOnlyNpcsFollowItsDrawing) {
    // These two systems are not part of the fixture's Frame, so the test runs each of them itself
    // after the event it needs.
    OnNpcChangeFloorSystem changeFloor({structures}, game);
    NpcInFloorVisibilitySystem npcVisibility({game}, structures);
    // The trigger hangs under the room, not under the floor. The floor is found by going up
    // through the parents, from trigger to room to floor 2.
    StructureEntity& upstairs = TriggerStructure("Bar.F2.Room.Inside.Trigger", EStructureType::Trigger, *rooms[2]);
    StructureEntity& street = TriggerStructure("Outdoor.Street.Trigger", EStructureType::Trigger, outdoor);
    GameEntity& npc = Creature("npc", false);
    Enter(npc, upstairs);
    Enter(player, upstairs);
    RunOnce(changeFloor);
    ASSERT_TRUE(npc.hasFloor());
    EXPECT_EQ(npc.floor().FloorId, floors[2]->id().Value);
    // Despite its name the field follows whether the floor is drawn. No room was entered here, so
    // floor 2 was never made active, but it has been visible since the fixture built it.
    EXPECT_TRUE(npc.floor().IsFloorActive);
    floors[2]->isVisible(false);
    RunOnce(npcVisibility);
    EXPECT_FALSE(npc.floor().IsFloorActive);
    EXPECT_TRUE(player.floor().IsFloorActive); // the player is not changed here
    // The street trigger has no floor above it, so the creature loses its floor and does not keep
    // the old one.
    Enter(npc, street);
    RunOnce(changeFloor);
    EXPECT_FALSE(npc.hasFloor());
    // A trigger destroyed before the system ran leaves the floor as it was.
    Enter(player, street);
    ColliderOf(street).Owner().Destroy();
    RunOnce(changeFloor);
    EXPECT_EQ(player.floor().FloorId, floors[2]->id().Value);
}

TEST_F(Floors, TheHiddenFlagBecomesTheHiddenBitAndVisibilityListenersAreTold) {
    HiddenSystem hidden(structures);
    OnVisibleChangedStructureSystem visible(structures);
    bench->isHidden(true);
    RunOnce(hidden);
    EXPECT_NE(static_cast<int>(bench->operate().Type) & static_cast<int>(EStructureOperate::Hidden), 0);
    // Clearing the flag takes away the bit but leaves the operate component in place, which the
    // next check reads.
    bench->isHidden(false);
    RunOnce(hidden);
    EXPECT_EQ(static_cast<int>(bench->operate().Type) & static_cast<int>(EStructureOperate::Hidden), 0);

    // Notes the flag as it stands at the moment of the call. The system runs between the two
    // changes, so each gives its own entry.
    struct Listener final : Ecs::Structures::IOnVisibleChangedListener {
        void OnVisibleChanged(StructureEntity& entity) override { seen.push_back(entity.isVisible()); }
        std::vector<bool> seen;
    } listener;
    bench->AddOnVisibleChangedListener(&listener);
    bench->isVisible(true);
    RunOnce(visible);
    bench->isVisible(false);
    RunOnce(visible);
    EXPECT_EQ(listener.seen, (std::vector<bool>{true, false}));
}

TEST_F(Floors, ActionsOnAMovingCreatureFollowIt) {
    OnNpcMoveSystem move({actions}, game);
    GameEntity& npc = Creature("npc", false);
    npc.AddPosition(Platform::Vector3{1, 0, 2});
    npc.AddRotation(0.0f);
    ActionsEntity& talk = *actions.CreateEntity();
    talk.AddActionTarget(npc.id().Value);
    // A first run with the starting position, so that the next one has a move to handle.
    RunOnce(move);
    npc.ReplacePosition(Platform::Vector3{4, 0, 2});
    RunOnce(move);
    EXPECT_EQ(talk.position().Vector, (Platform::Vector3{4, 0, 2}));
    // The icon floats 2.5 above the creature: (4, 0, 2) gives (4, 2.5, 2).
    EXPECT_EQ(talk.actionIconPosition().Position, (Platform::Vector3{4, 2.5f, 2}));
    // A structure's own creature entity is moved by its structure.
    GameEntity& cage = Creature("cage", false);
    cage.AddPosition(Platform::Vector3{});
    cage.AddRotation(0.0f);
    // This flag keeps the system from handling the creature. The action aimed at it gets no
    // position at all, not even the creature's current one.
    cage.isStructure(true);
    ActionsEntity& open = *actions.CreateEntity();
    open.AddActionTarget(cage.id().Value);
    RunOnce(move);
    EXPECT_FALSE(open.hasPosition());
}

// Both objects start out active, so neither On nor Off holds until a state has been applied. Each
// of the two checks both objects and so notices a half-done switch.
struct Switched : Floors {
    // Two entries, shown in the on and in the off state.
    VisibleObjectsByStateStructureBehaviour& Objects(ELockSpawnNpcType type, EStructureOperate operate) {
        Platform::Engine::SceneObject& holder = scene.CreateObject("Holder");
        onObject = &scene.CreateObject("On");
        offObject = &scene.CreateObject("Off");
        return holder.AddBehaviour<VisibleObjectsByStateStructureBehaviour>(
            type, operate,
            std::vector<VisibleObjectsByStateStructureBehaviour::Entry>{{true, onObject->GetRef()},
                                                                        {false, offObject->GetRef()}});
    }
    bool On() const { return onObject->ActiveSelf() && !offObject->ActiveSelf(); }
    bool Off() const { return !onObject->ActiveSelf() && offObject->ActiveSelf(); }

    Platform::Engine::SceneObject* onObject = nullptr;
    Platform::Engine::SceneObject* offObject = nullptr;
};

// On means that the entity has an operate value and that it differs from the configured one. With
// None configured, the Locked bit is on and None is off. An entity without the component is off as
// well.
TEST_F(Switched, InOperateModeWithNoneAnyBitIsOnAndNoOperateIsOff) {
    StructureEntity& cage = *structures.CreateEntity();
    auto& switched = Objects(ELockSpawnNpcType::Operate, EStructureOperate::None);
    switched.Link(cage, structures);
    // With no operate value on the entity, Link changes nothing. The first call to
    // OnOperateChanged is what turns the pair off.
    EXPECT_TRUE(onObject->ActiveSelf() && offObject->ActiveSelf()); // nothing to apply yet
    switched.OnOperateChanged(cage);
    EXPECT_TRUE(Off());
    cage.AddOperate(EStructureOperate::Locked);
    switched.OnOperateChanged(cage);
    EXPECT_TRUE(On());
    cage.ReplaceOperate(EStructureOperate::None);
    switched.OnOperateChanged(cage);
    EXPECT_TRUE(Off());
    // A full signal would be on in signal mode. Here the mode looks at the operate value, still
    // None, so the pair stays off.
    cage.AddSignal(1.0);
    switched.OnSignalChanged(cage); // the other kind is ignored
    EXPECT_TRUE(Off());
}

// The value is compared as a whole with the configured Locked. Locked together with Closed is a
// different value and counts as on, although it contains the Locked bit; Locked alone is equal and
// counts as off.
TEST_F(Switched, InOperateModeTheWholeValueCountsNotABit) {
    StructureEntity& cage = *structures.CreateEntity();
    const auto both = static_cast<EStructureOperate>(static_cast<int>(EStructureOperate::Locked) |
                                                     static_cast<int>(EStructureOperate::Closed));
    cage.AddOperate(both);
    auto& switched = Objects(ELockSpawnNpcType::Operate, EStructureOperate::Locked);
    switched.Link(cage, structures); // applied at once
    EXPECT_TRUE(On());
    cage.ReplaceOperate(EStructureOperate::Locked);
    switched.OnOperateChanged(cage);
    EXPECT_TRUE(Off());
}

TEST_F(Switched, InSignalModeOnlyAFullSignalIsOn) {
    StructureEntity& cage = *structures.CreateEntity();
    // Half a signal is not enough: 0.5 is off and 1.0 is on. The value is there before Link, which
    // applies it without waiting for a change.
    cage.AddSignal(0.5);
    auto& switched = Objects(ELockSpawnNpcType::Signal, EStructureOperate::None);
    switched.Link(cage, structures);
    EXPECT_TRUE(Off());
    cage.ReplaceSignal(1.0);
    switched.OnSignalChanged(cage);
    EXPECT_TRUE(On());
    // Unlink leaves both listener lists empty, also the operate list that this mode does not use.
    // The components holding the lists stay on the entity.
    switched.Unlink();
    EXPECT_TRUE(cage.onSignalChangedListeners().Listeners->empty());
    EXPECT_TRUE(cage.onOperateChangedListeners().Listeners->empty());
}

TEST_F(Floors, ARoofLiftsWhileACreatureIsUnderIt) {
    Platform::Engine::SceneObject& object = scene.CreateObject("Roof");
    Platform::Engine::SceneObject& top = scene.CreateObject("Top");
    auto& box = object.AddBehaviour<Platform::Physics::BoxCollider>(world);
    box.isTrigger(true);
    auto& roof = object.AddBehaviour<RoofBehaviour>(std::vector<StructureChildRef>{}, box.GetRef(), top.GetRef());
    StructureEntity& entity = StructureContextExtension::Create(structures, roof, outdoor);
    // The same box is known twice, as the roof's own reference and as the entity's collider.
    entity.AddCollider(box.GetRef());
    GameEntity& npc = Creature("npc", false);
    npc.ReplaceLastCollisionEnter(box.GetRef());
    // Calls the base version, which handles the trigger events. The Frame of this fixture runs the
    // room chain instead.
    TriggerFixture::Frame();
    EXPECT_FALSE(top.ActiveSelf());
    // Leaving the box, with no other creature under the roof, brings the top back.
    npc.ReplaceLastCollisionExit(box.GetRef());
    TriggerFixture::Frame();
    EXPECT_TRUE(top.ActiveSelf());
}

} // namespace
} // namespace StructuresTest
