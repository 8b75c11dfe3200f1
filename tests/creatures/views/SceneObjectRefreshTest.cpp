// What a creature's newly made scene object is told of the state it missed: the replays of the
// strategy's commands, the trigger structure it stands in, and its place under its parent.

#include "creatures/views/SceneObjectRefresh.h"
#include "creatures/views/animation/AnimationsDatabase.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Queries.h"
#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace G = Ecs::Games;
using Platform::Vector3;

// Has no logic of its own; it gives an entity a behaviour to refer to when its object is linked.
struct Marker final : Platform::Engine::ABehaviour {};

// One clip for Die, as the shipped database gives.
struct DeathOnly final : G::IAnimationsDatabase {
    static G::AnimationClipRef MakeClip() {
        Platform::Anim::AnimationClipData data;
        data.name = "Death";
        data.length = 1.0f;
        return std::make_shared<const Platform::Anim::AnimationClip>(data);
    }
    // Ignores which action is asked for and hands out the same clip each time, so a test can
    // compare pointers to see that a creature's clip came from this database.
    G::AnimationClipRef Get(const Ecs::Humans::Enums::EHumanAnimatorAction&) const override { return clip; }
    G::AnimationClipRef clip = MakeClip();
};

// Notes who was told and whether it was an enter. Several listeners share one list of calls, which
// shows their order; the list is held by reference and must outlive them.
struct RecordingTrigger final : Ecs::Structures::IOnStructureTriggerListener {
    explicit RecordingTrigger(std::vector<std::string>& calls, std::string name)
        : _calls(calls), _name(std::move(name)) {}
    void OnTrigger(StructureEntity&, GameEntity&, Ecs::Structures::ETriggerState state) override {
        _calls.push_back(_name + (state == Ecs::Structures::ETriggerState::Enter ? " enter" : " exit"));
    }
    std::vector<std::string>& _calls;
    std::string _name;
};

// Takes listeners off the structure's list as it is told, as a structure's behaviour does when
// it unregisters: the shared list is changed in place.
struct UnregisteringTrigger final : Ecs::Structures::IOnStructureTriggerListener {
    explicit UnregisteringTrigger(std::vector<std::string>& calls, std::string name)
        : _calls(calls), _name(std::move(name)) {}
    // Notes its own name before it changes the list. Erasing moves the later entries down and
    // invalidates iterators from that point on, so a caller that walks the live list would skip
    // listeners or read past the end.
    void OnTrigger(StructureEntity& structure, GameEntity&, Ecs::Structures::ETriggerState) override {
        _calls.push_back(_name);
        auto& list = *structure.onTriggerListeners().Listeners;
        for (Ecs::Structures::IOnStructureTriggerListener* gone : removes)
            list.erase(std::remove(list.begin(), list.end(), gone), list.end());
    }
    std::vector<std::string>& _calls;
    std::string _name;
    // Filled in after construction, because a listener may have to name itself or others that are
    // created later. Removing one that is already gone changes nothing.
    std::vector<Ecs::Structures::IOnStructureTriggerListener*> removes;
};

// Wires the refresh system with its three commands to real contexts and a physics world. Tests
// build an entity, link an object to it and run the system once to see what is replayed.
struct SceneObjectRefresh : ::testing::Test {
    SceneObjectRefresh() {
        // The indices are set up before any test creates an entity, so ids added later can be
        // looked up.
        game.InitializeEntityIndices();
        structures.InitializeEntityIndices();
    }

    // A view on a fresh object, given to the entity the way the view binding gives it.
    Platform::Engine::SceneObject& Linked(GameEntity& entity, const std::string& name) {
        Platform::Engine::SceneObject& object = world.Object(name);
        Marker& view = object.AddBehaviour<Marker>();
        // Setting the behaviour component is what the refresh system reacts to, so entities must
        // have the state to be replayed before this call or at least before the next Execute.
        entity.ReplaceBehaviour(G::SceneBehaviourRef(object.GetBehaviourRefTo(view)));
        return object;
    }
    // Makes a trigger sphere of radius 1 and a structure tied to it by the instance id of the
    // sphere's object, which is how a collider found by a query leads back to its structure. The
    // list starts with the one listener given, and a test may change it in place.
    StructureEntity& Trigger(const std::string& name, const Vector3& at, RecordingTrigger& listener) {
        Platform::Physics::SphereCollider& sphere = world.Sphere(name, at, 1.0f);
        sphere.isTrigger(true);
        StructureEntity& structure = *structures.CreateEntity();
        structure.AddInstanceId(sphere.Owner().InstanceId());
        structure.AddOnTriggerListeners(
            std::make_shared<std::vector<Ecs::Structures::IOnStructureTriggerListener*>>(1, &listener));
        return structure;
    }

    // Members are constructed in the order declared, and the later ones refer to the earlier:
    // commands to the contexts, physics and animations, the strategy to the commands, the system
    // to the strategy. Moving one above what it uses would hand out an object not yet constructed.
    GameContext game;
    StructureContext structures;
    Support::Physics::TestWorld world;
    DeathOnly animations;
    G::UpdateGameEntitiesInGameCommand inGame{world.Physics(), structures};
    G::UpdateGameEntitiesCommand replays;
    G::UpdateDeadGameEntitiesInGameCommand dead{animations};
    G::UpdateGameComponentsStrategy strategy{{{&inGame, &replays, &dead}}};
    G::UpdateGameComponentsAfterInitializePrefabSystem system{{strategy}, game};
};

// The corpse gets all its state before it has an object. Linking one must then give it the death
// clip and mark its position, rotation and parent as changed again.
TEST_F(SceneObjectRefresh, ADeadCreatureLinkedLateLiesDeadOnceAndGetsItsPlaceAgain) {
    auto clips = game.CreateCollector(GameMatcher::AnimationClip());
    auto positions = game.CreateCollector(GameMatcher::Position());
    auto rotations = game.CreateCollector(GameMatcher::Rotation());
    auto parents = game.CreateCollector(GameMatcher::Parent());
    GameEntity& corpse = *game.CreateEntity();
    corpse.AddPosition(Vector3{1.0f, 0.0f, 1.0f});
    corpse.AddRotation(30.0f);
    corpse.AddParent(InstanceId(9));
    corpse.isDead(true);
    // Adding the components has already filled these three collectors. Emptied here, they can only
    // hold the corpse again if the refresh replaces its components. The clip collector needs no
    // clearing, as no clip has been added.
    for (auto* collector : {positions.get(), rotations.get(), parents.get()}) collector->ClearCollectedEntities();

    Linked(corpse, "Corpse");
    system.Execute();
    ASSERT_TRUE(corpse.hasAnimationClip());
    EXPECT_EQ(corpse.animationClip().Name, "Death");
    EXPECT_EQ(corpse.animationClip().Clip, animations.clip);
    EXPECT_EQ(clips->count(), 1);
    EXPECT_EQ(positions->count(), 1);
    EXPECT_EQ(rotations->count(), 1);
    EXPECT_EQ(parents->count(), 1);
    // The replay marks the position as changed but keeps its value.
    EXPECT_EQ(corpse.position().Vector, (Vector3{1.0f, 0.0f, 1.0f}));
}

// The collector is made after the skin was added, so it starts empty and its count of 1 comes from
// the replay.
TEST_F(SceneObjectRefresh, TheLooksAreReplayedWithTheirOwnObjects) {
    GameEntity& human = *game.CreateEntity();
    human.AddSkin(true, 1, 2, Platform::Color{}, Platform::Color{});
    const void* skin = &human.skin();
    auto skins = game.CreateCollector(GameMatcher::Skin());
    Linked(human, "Human");
    system.Execute();
    EXPECT_EQ(skins->count(), 1);
    // Compares addresses and not values: the replay has to put the same skin object back, since a
    // copy with equal values would break the sharing.
    EXPECT_EQ(&human.skin(), skin) << "a skin shared with another entity stays shared";
    EXPECT_FALSE(human.hasAnimationClip()) << "alive: no death clip";
}

// Two trigger spheres overlap where the creatures stand, yet only one may be entered, and only by
// the creature that has a Coordinate.
TEST_F(SceneObjectRefresh, OnlyACreatureWithACoordinateEntersTheFirstTriggerItStandsIn) {
    std::vector<std::string> calls;
    RecordingTrigger room(calls, "room");
    RecordingTrigger trap(calls, "trap");
    Trigger("Room", Vector3{0.0f, 1.0f, 0.0f}, room);
    Trigger("Trap", Vector3{0.2f, 1.0f, 0.0f}, trap);
    std::array<Platform::Physics::ACollider*, 4> found{};
    Platform::Physics::QueryOptions options;
    // Both spheres are triggers, so the query has to be told to include them.
    options.triggers = Platform::Physics::EQueryTriggerInteraction::Collide;
    ASSERT_EQ(world.Physics().OverlapSphere(Vector3{0.0f, 1.0f, 0.0f}, 0.3f, found, options).written, 2u);
    // The order of the hits is up to the physics world, so the test takes the first hit of its own
    // query as the expected one instead of assuming the room.
    const std::string first = found[0]->Owner().Name() == "Room" ? "room" : "trap";

    GameEntity& walker = *game.CreateEntity();
    walker.AddPosition(Vector3{0.0f, 0.0f, 0.0f});
    Linked(walker, "Walker");
    system.Execute();
    EXPECT_TRUE(calls.empty()) << "no Coordinate, no trigger";

    GameEntity& npc = *game.CreateEntity();
    npc.AddPosition(Vector3{0.0f, 0.0f, 0.0f});
    // Both ids are None, so having the component is enough; its content does not have to name a
    // place.
    npc.AddCoordinate(InstanceId::None(), InstanceId::None(), 0);
    Linked(npc, "Npc");
    system.Execute();
    EXPECT_EQ(calls, (std::vector<std::string>{first + " enter"}));
}

// Listeners change the shared list while they are being told. All four must still be told, in the
// order the list had at the start.
TEST_F(SceneObjectRefresh, EveryListenerOfTheTriggerIsToldAsTheListWasWhenOneRemovesListeners) {
    std::vector<std::string> calls;
    UnregisteringTrigger first(calls, "first");
    UnregisteringTrigger second(calls, "second");
    UnregisteringTrigger third(calls, "third");
    UnregisteringTrigger fourth(calls, "fourth");
    // Walking the live list by index would go wrong at once: with the first entry gone, index 1 is
    // the third listener and the second is skipped.
    first.removes = {&first};           // itself
    second.removes = {&third, &fourth}; // others, still to be told
    // Only serves as the argument Trigger needs; the list is overwritten before the system runs,
    // so its name must not appear among the calls.
    RecordingTrigger unused(calls, "unused");
    StructureEntity& room = Trigger("Room", Vector3{0.0f, 1.0f, 0.0f}, unused);
    *room.onTriggerListeners().Listeners = {&first, &second, &third, &fourth};

    GameEntity& npc = *game.CreateEntity();
    npc.AddPosition(Vector3{0.0f, 0.0f, 0.0f});
    npc.AddCoordinate(InstanceId::None(), InstanceId::None(), 0);
    Linked(npc, "Npc");
    system.Execute();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third", "fourth"}));
    // The removals do take effect on the shared list: the first takes itself off, the second takes
    // off the third and fourth, and only the second is left.
    EXPECT_EQ(*room.onTriggerListeners().Listeners,
              (std::vector<Ecs::Structures::IOnStructureTriggerListener*>{&second}));
}

// The reparent system reacts to a change of Parent and needs an object on both sides. A change
// handled too early is used up, and linking the parent's object later does not bring it back.
TEST_F(SceneObjectRefresh, AChildGoesUnderItsParentOnlyOnceBothHaveObjects) {
    G::GameReparentSystem reparent({game});
    GameEntity& parent = *game.CreateEntity();
    parent.AddId(InstanceId(1));
    GameEntity& early = *game.CreateEntity();
    early.AddParent(InstanceId(1));
    early.AddPosition(Vector3{0.0f, 2.0f, 0.0f});
    early.AddRotation(90.0f);
    Platform::Engine::SceneObject& earlyObject = Linked(early, "Early");
    reparent.Execute();
    EXPECT_EQ(earlyObject.Parent(), nullptr) << "the parent has no object yet";

    Platform::Engine::SceneObject& parentObject = Linked(parent, "Parent");
    // Only the parent's object is new here; the child's Parent component has not changed since the
    // last run, so there is nothing to handle.
    reparent.Execute();
    EXPECT_EQ(earlyObject.Parent(), nullptr) << "left until its Parent is replaced again";

    GameEntity& late = *game.CreateEntity();
    late.AddParent(InstanceId(1));
    Platform::Engine::SceneObject& lateObject = Linked(late, "Late");
    system.Execute(); // the replay of Parent
    reparent.Execute();
    EXPECT_EQ(lateObject.Parent(), &parentObject);
    // This child has no Position, so it sits at its parent's origin.
    EXPECT_EQ(lateObject.LocalPosition(), (Vector3{0.0f, 0.0f, 0.0f}));

    // Replacing Parent with the same id still counts as a change, which is enough to have the
    // child handled again.
    early.ReplaceParent(InstanceId(1));
    reparent.Execute();
    EXPECT_EQ(earlyObject.Parent(), &parentObject);
    // The entity's position and rotation are taken as local to the new parent: the height of 2 is
    // unchanged, and a turn of 90 degrees about the vertical axis carries +z to +x, so forward.x
    // is 1.
    EXPECT_EQ(earlyObject.LocalPosition(), (Vector3{0.0f, 2.0f, 0.0f}));
    const Vector3 forward = earlyObject.LocalRotation() * Vector3{0.0f, 0.0f, 1.0f};
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
}

} // namespace
