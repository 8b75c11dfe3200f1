// Structure entities and their name tree: full names, parents and levels as the plan builds them,
// run-time instantiation, the empty child slot, the listener helpers and re-parenting.

#include "StructureFixture.h"

#include "ecs/Structure/StructureComponentsLookup.h"
#include "platform/core/Exception.h"
#include "world/structures/plan/StructureBuilder.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/signals/TransformSync.h"

#include <optional>

namespace StructuresTest {
namespace {

// Two tests build from this plan, and one of them compares the whole tree, so adding an object
// here needs a new row in its expected list. The floor's Index of 1 is the level that the floor
// and everything under it must carry.
const char* const HousePlan = R"({
  "Outdoor": {
    "Triggers": [{"Name": "Gate", "Position": [0, 0, 4], "Collider": {"shape": "Box", "size": [2, 2, 2], "trigger": true}}],
    "Objects": [{"Kind": "Exit", "Name": "CityExit", "Position": [10, 0, 0]}]
  },
  "Buildings": [{
    "Name": "House", "Position": [20, 0, 0],
    "Floors": [{
      "Name": "Ground", "Index": 1,
      "Objects": [{"Kind": "Door", "Name": "FrontDoor"}],
      "Rooms": [{"Name": "Kitchen",
                 "Triggers": [{"Name": "Inside", "Collider": {"shape": "Box", "size": [4, 3, 4], "trigger": true}}],
                 "Objects": [{"Kind": "Container", "Name": "Cupboard", "Position": [1, 0, 1]}]}]
    }]
  }]
})";

// An empty parent or level means that the entity must not have that component, not that the value
// goes unchecked.
struct Expected {
    std::string name;
    EStructureType type;
    std::optional<std::string> parent;
    std::optional<std::int32_t> level;
};

using StructureTree = StructureFixture;

TEST_F(StructureTree, FullNamesParentsAndLevelsFollowThePlan) {
    Initialize(Plan(HousePlan));
    const std::vector<Expected> expected = {
        {"Outdoor", EStructureType::Outdoor, std::nullopt, std::nullopt},
        {"Outdoor.Gate.Trigger", EStructureType::Trigger, "Outdoor", std::nullopt},
        {"Outdoor.CityExit", EStructureType::Exit, "Outdoor", std::nullopt},
        {"House", EStructureType::Building, "Outdoor", std::nullopt},
        {"House.Ground", EStructureType::Floor, "House", 1},
        {"House.Ground.FrontDoor", EStructureType::Door, "House.Ground", 1},
        {"House.Ground.Kitchen", EStructureType::Room, "House.Ground", 1},
        {"House.Ground.Kitchen.Inside.Trigger", EStructureType::Trigger, "House.Ground.Kitchen", 1},
        // What stands in a room belongs to the room, which makes it live while the player is in.
        {"House.Ground.Kitchen.Cupboard", EStructureType::Container, "House.Ground.Kitchen", 1},
    };
    // The count catches entities nobody expected, and the look-ups by name below catch the missing
    // ones. Together they pin the whole tree.
    ASSERT_EQ(structures.count(), expected.size());
    for (const Expected& row : expected) {
        SCOPED_TRACE(row.name);
        StructureEntity& entity = Named(row.name);
        EXPECT_EQ(entity.structure().Type, row.type);
        // Asserted rather than expected, because the next lines read the component and must not do
        // so when it is absent.
        ASSERT_EQ(entity.hasParent(), row.parent.has_value());
        if (row.parent) {
            // A parent is held as an id, so the check goes through the name to the parent entity
            // and compares ids.
            EXPECT_EQ(entity.parent().Id, Named(*row.parent).id().Value);
        }
        ASSERT_EQ(entity.hasLevel(), row.level.has_value());
        if (row.level) {
            EXPECT_EQ(entity.level().Index, *row.level);
        }
    }
    // Ids follow the order of creation.
    EXPECT_LT(static_cast<std::int32_t>(Named("Outdoor").id().Value),
              static_cast<std::int32_t>(Named("House.Ground.Kitchen").id().Value));
    EXPECT_TRUE(Named("House.Ground").isVisible());
}

// A structure standing in another is named inside it, as deep as it stands, and belongs to the
// area all the same; its world position adds up the poses above it.
TEST_F(StructureTree, AStructureInsideAnotherIsNamedInsideItAndBelongsToTheArea) {
    Initialize(Plan(R"({"Outdoor": {"Objects": [
        {"Kind": "Position", "Name": "Line", "Position": [4, 0, 0],
         "Objects": [{"Kind": "Position", "Name": "1", "Position": [0, 0, 1]}]}]},
      "Buildings": [{"Name": "Pad", "Position": [20, 0, 0], "Floors": [{"Name": "Ground", "Index": 0,
        "Objects": [{"Kind": "Dummy", "Name": "Space",
                     "Objects": [{"Kind": "Props", "Name": "Heli", "Position": [2, 0, 0],
                                  "Objects": [{"Kind": "Props", "Name": "Blade", "Position": [0, 3, 0]}]}]}]}]}]})"));
    // The inner structure must not also be reachable under the area by its short name: the
    // holder's name is part of the full one.
    EXPECT_EQ(GetEntityWithName(structures, "Outdoor.1"), nullptr);
    StructureEntity& point = Named("Outdoor.Line.1");
    EXPECT_EQ(point.parent().Id, Named("Outdoor").id().Value);
    // Line's (4, 0, 0) plus the inner (0, 0, 1).
    EXPECT_EQ(point.position().Vector, (Platform::Vector3{4.0f, 0.0f, 1.0f}));
    StructureEntity& blade = Named("Pad.Ground.Space.Heli.Blade");
    EXPECT_EQ(blade.parent().Id, Named("Pad.Ground").id().Value);
    // Level 0 is a real level, taken from the floor's Index, and differs from having no level as
    // outdoor structures do.
    EXPECT_EQ(blade.level().Index, 0);
    // The building gives x = 20, Heli adds 2 and Blade adds 3 in height. Space has no position in
    // the plan and adds nothing.
    EXPECT_EQ(blade.position().Vector, (Platform::Vector3{22.0f, 3.0f, 0.0f}));
    EXPECT_EQ(Named("Pad.Ground.Space.Heli").parent().Id, Named("Pad.Ground").id().Value);
}

TEST_F(StructureTree, ObjectsOfAStructureCarryItsPoseBehaviourAndPersistence) {
    Initialize(Plan(R"({"Outdoor": {"Objects": [
        {"Kind": "Props", "Name": "Crate", "Position": [1, 0, 2], "Angle": 90, "Persistent": false},
        {"Kind": "Item", "Name": "Cup"}]}})"));
    StructureEntity& crate = Named("Outdoor.Crate");
    ASSERT_TRUE(crate.hasBehaviour());
    const auto* found = crate.behaviour().Component.Get();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Owner().Name(), "Crate");
    // The entity takes over the scene object's instance id, and it is by such ids that Reparent
    // finds a new parent.
    EXPECT_EQ(crate.instanceId().Value, found->Owner().InstanceId());
    EXPECT_EQ(crate.position().Vector, (Platform::Vector3{1.0f, 0.0f, 2.0f}));
    // The tolerance is wider than for the position, since an angle read back from a rotation is
    // subject to rounding.
    EXPECT_NEAR(crate.rotation().Angle, 90.0f, 1e-3f);
    // Row 0, column 3 holds the x of the translation, which is the crate's 1.
    EXPECT_NEAR(crate.matrix().Value(0, 3), 1.0f, 1e-5f);
    EXPECT_FALSE(crate.isPersistent());
    // Linking clears the used bit, and adds the operate flags when there were none.
    ASSERT_TRUE(crate.hasOperate());
    EXPECT_EQ(crate.operate().Type, EStructureOperate::None);
    // The plan says nothing about persistence for Cup, so a structure is persistent unless it is
    // switched off as for the crate.
    EXPECT_TRUE(Named("Outdoor.Cup").isPersistent());
}

// A structure in a room's part of the scene lies under the floor's active root: it belongs to the
// floor, and its name starts with the floor's full name.
TEST_F(StructureTree, AStructureInARoomsHierarchyIsNamedUnderTheFloor) {
    PlanBehaviour& plan = Plan(HousePlan);
    FloorBehaviour& floor = *plan.Buildings[0]->Floors[0].Get();
    // The objects are added by hand after the plan is built and before the initializer runs, which
    // is when the hierarchy is searched for structures. Pantry has no structure behaviour, so it
    // gets no entity and its name does not appear in the shelf's.
    Platform::Engine::SceneObject& pantry = floor.Active()->CreateChild("Pantry");
    pantry.CreateChild("Shelf").AddBehaviour<StructureBehaviour>(EStructureType::Container);
    Initialize(plan);
    EXPECT_EQ(Named("House.Ground.Shelf").parent().Id, Named("House.Ground").id().Value);
    EXPECT_EQ(GetEntityWithName(structures, "House.Ground.Kitchen.Shelf"), nullptr);
    EXPECT_EQ(Named("House.Ground.Shelf").level().Index, 1);
}

TEST_F(StructureTree, SwitchedOffObjectsAndAreasWithoutAnActiveRootAddNothing) {
    PlanBehaviour& plan = Plan(R"({"Outdoor": {"Objects": [{"Kind": "Item", "Name": "Hidden", "Active": false}]},
        "Buildings": [{"Name": "Shed", "Objects": [{"Kind": "Item", "Name": "Rake"}]}]})");
    // Without its active root the building has nowhere to search for objects. It still becomes an
    // entity itself, while Rake, which stands inside it, does not.
    plan.Buildings[0]->Active(nullptr);
    Initialize(plan);
    EXPECT_EQ(GetEntityWithName(structures, "Outdoor.Hidden"), nullptr);
    EXPECT_EQ(GetEntityWithName(structures, "Shed.Rake"), nullptr);
    EXPECT_NE(GetEntityWithName(structures, "Shed"), nullptr);
}

TEST_F(StructureTree, AnEmptyChildSlotStopsWithItsMessageAfterLinkingTheSlotsBeforeIt) {
    // The empty slot sits between two valid ones, so the listeners found on the lamp afterwards
    // tell how far the linking got.
    PlanBehaviour& plan = Plan(R"({"Outdoor": {"Objects": [
        {"Kind": "Props", "Name": "Lamp", "Children": ["SynchronizeRotation", null, "ParentChanged"]}]}})");
    try {
        Initialize(plan);
        // Reached when nothing was thrown. FAIL records the failure and returns from the test, so
        // it does not end up in the catch below.
        FAIL() << "the empty slot was passed over";
    } catch (const Platform::Exception& error) {
        // The whole text is compared, including the structure's full name, so rewording the
        // message breaks this test.
        EXPECT_STREQ(error.what(), "У объекта Outdoor.Lamp, в массиве Children пустая строка, необходимо убрать");
    }
    // The entity made before the error stays in the context: nothing is rolled back. Slot 0 was
    // linked and slot 2 was not reached.
    StructureEntity& lamp = Named("Outdoor.Lamp");
    EXPECT_TRUE(lamp.hasOnRotationChangedListener());
    EXPECT_FALSE(lamp.hasOnParentChangedListener());
    EXPECT_EQ(calls, std::vector<std::string>{}); // the sequence stopped before the actions
}

// The scene's pool stand-in: hands out a new object with a structure behaviour, at once or a
// frame later, and records what comes back.
class FakeInstances final : public Ecs::IInstanceProvider,
                            public Ecs::IInstancePoolContainer,
                            public Ecs::Views::IParentProvider {
public:
    FakeInstances(Platform::Engine::Scene& scene, Platform::Tasks::MainThreadScheduler& scheduler)
        : _scene(scene), _scheduler(scheduler) {}

    // The name is taken by value because this is a coroutine: after a suspension it must still own
    // the text, while a reference to the caller's string could be dangling by then.
    Platform::Tasks::Task<Platform::Engine::Ref<Platform::Engine::SceneObject>> Get(std::string name) override {
        // Without Delayed nothing suspends, so the task is already done when the call returns,
        // which the tests that do not run frames depend on.
        if (Delayed) co_await _scheduler.WaitForFrames(1);
        // The suffix makes the object's name differ from the key, so a test can tell whether the
        // builder has renamed it.
        Platform::Engine::SceneObject& object = _scene.CreateObject(name + " (copy)");
        if (WithBehaviour) object.AddBehaviour<StructureBehaviour>(EStructureType::Item);
        co_return object.GetRef();
    }
    void Return(std::string_view name, Platform::Engine::SceneObject& object) override {
        // Records the key together with the name the object has at this moment, which shows
        // whether it came back before or after being renamed.
        Returned.push_back(std::string(name) + ":" + object.Name());
    }
    void SetParent(Platform::Engine::SceneObject& child) override { child.SetParent(Parent); }

    bool Delayed = false;
    bool WithBehaviour = true;
    Platform::Engine::SceneObject* Parent = nullptr;
    std::vector<std::string> Returned;

private:
    Platform::Engine::Scene& _scene;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// The order of the members matters: the builder is constructed from instances, so that comes
// first. The parent entity is made in the constructor's body, when the outdoor behaviour already
// exists.
struct Instantiation : StructureFixture {
    Instantiation() {
        instances.Parent = &scene.CreateObject("Loot");
        parent = &StructureContextExtension::CreateOutdoor(structures, outdoor);
    }

    // The engine's frame runs first and the scheduler is updated after it, so that waits counted
    // in frames can move on. The assertion leaves this helper when it fails, not the test that
    // called it.
    void Frame() {
        ASSERT_TRUE(engine.loop.RunFrame());
        scheduler.Update();
    }

    FakeInstances instances{scene, scheduler};
    // One fake plays all three parts: it provides the objects, takes them back and sets their
    // parent.
    StructureBuilder builder{instances, instances, instances, structures};
    OutdoorBehaviour& outdoor = scene.CreateObject("Outdoor").AddBehaviour<OutdoorBehaviour>();
    StructureEntity* parent = nullptr;
};

TEST_F(Instantiation, NamesTheEntityAfterTheCallerAndTheKeyAndTheObjectAfterTheKey) {
    auto task = builder.Instantiate(parent->id().Value, "N", "Spade", {1.0f, 2.0f, 3.0f});
    ASSERT_TRUE(task.IsDone());
    StructureEntity* entity = task.Result();
    ASSERT_NE(entity, nullptr);
    // The caller's prefix and the key are joined with a dot. The scene object gets the key alone,
    // in place of "Spade (copy)".
    EXPECT_EQ(entity->name().Value, "N.Spade");
    EXPECT_EQ(entity->parent().Id, parent->id().Value);
    Platform::Engine::SceneObject& object = entity->behaviour().Component.Get()->Owner();
    EXPECT_EQ(object.Name(), "Spade");
    EXPECT_EQ(object.Parent(), instances.Parent);
    EXPECT_EQ(object.LocalPosition(), (Platform::Vector3{1.0f, 2.0f, 3.0f}));
}

TEST_F(Instantiation, AParentThatIsNoStructureFailsTheTaskAndGivesTheObjectBack) {
    auto task = builder.Instantiate(InstanceId(424242), "N", "Spade", {});
    ASSERT_TRUE(task.IsFaulted());
    try {
        // Reading the result of a faulted task throws the stored exception here.
        task.Result();
        FAIL();
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("#424242, which is no structure"), std::string::npos) << error.what();
    }
    // The object still has its "(copy)" name, so it went back before the renaming. No entity of
    // that name is left behind either.
    EXPECT_EQ(instances.Returned, std::vector<std::string>{"Spade:Spade (copy)"});
    EXPECT_EQ(GetEntityWithName(structures, "N.Spade"), nullptr);

    // Now the parent is valid but the object has no structure behaviour to link. This must fail
    // the task too and return the object instead of leaving it in the scene.
    instances.WithBehaviour = false;
    auto bare = builder.Instantiate(parent->id().Value, "N", "Rock", {});
    ASSERT_TRUE(bare.IsFaulted());
    (void)bare.Exception();
    EXPECT_EQ(instances.Returned.back(), "Rock:Rock (copy)");
}

TEST_F(Instantiation, APendingInstantiationEndsWithItsBuilder) {
    instances.Delayed = true;
    auto task = builder.Instantiate(parent->id().Value, "N", "Spade", {});
    EXPECT_FALSE(task.IsDone());
    // Disposed while the provider is still waiting, so the object arrives only after the builder
    // has ended. The task must then end as cancelled and make no entity.
    builder.Dispose();
    Frame();
    Frame();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(GetEntityWithName(structures, "N.Spade"), nullptr);
}

TEST_F(Instantiation, InitializeLinksABehaviourUnderTheParentWithTheGivenName) {
    auto& behaviour = scene.CreateObject("Barrel").AddBehaviour<StructureBehaviour>(EStructureType::Container);
    // The given name is used as it stands, with no prefix or key joined to it, unlike in
    // Instantiate.
    StructureEntity& entity = builder.Initialize(parent->id().Value, behaviour, "Outdoor.Barrel.7");
    EXPECT_EQ(entity.name().Value, "Outdoor.Barrel.7");
    EXPECT_EQ(behaviour.Entity(), &entity);
    EXPECT_THROW(builder.Initialize(InstanceId(5), behaviour, "Other"), Platform::Exception);
}

using StructureHelpers = StructureFixture;

TEST_F(StructureHelpers, AListenerListIsMadeOnceAndEveryAddAnnouncesAReplacement) {
    struct Listener final : IOnStructureTriggerListener {
        void OnTrigger(StructureEntity&, GameEntity&, Ecs::Structures::ETriggerState) override {}
    } first, second;
    StructureEntity& entity = *structures.CreateEntity();
    int replaced = 0;
    // Subscribed before the first add, so that this one is counted as well.
    entity.OnComponentReplaced().Subscribe(
        [&](Platform::Ecs::Entity*, int index, Platform::Ecs::IComponent*, Platform::Ecs::IComponent*) {
            if (index == StructureComponentsLookup::OnTriggerListeners) ++replaced;
        });
    StructureContextExtension::AddTriggerListener(entity, first);
    // A copy of the shared pointer, kept to check below that later changes go into the same list
    // and do not swap it for a new one.
    const auto list = entity.onTriggerListeners().Listeners;
    StructureContextExtension::AddTriggerListener(entity, second);
    EXPECT_EQ(entity.onTriggerListeners().Listeners, list);
    EXPECT_EQ(*list, (std::vector<IOnStructureTriggerListener*>{&first, &second}));
    // Two adds give two replacements, so even the first one, which creates the component, is
    // followed by one. The list is changed in place, and without the replacement nobody watching
    // the component would learn of it.
    EXPECT_EQ(replaced, 2);

    StructureContextExtension::RemoveTriggerListener(entity, first);
    EXPECT_EQ(*list, (std::vector<IOnStructureTriggerListener*>{&second}));
    EXPECT_EQ(replaced, 3);
}

TEST_F(StructureHelpers, RemovingASignalListenerFromAnEntityWithoutTheListLeavesItAlone) {
    struct Listener final : IOnSignalChangedListener {
        void OnSignalChanged(StructureEntity&) override {}
    } listener;
    StructureEntity& entity = *structures.CreateEntity();
    // Returns the same entity, so calls can be chained even when there was nothing to remove.
    EXPECT_EQ(&StructureContextExtension::RemoveSignalListener(entity, listener), &entity);
    EXPECT_FALSE(entity.hasOnSignalChangedListeners());
    StructureContextExtension::AddSignalListener(entity, listener);
    StructureContextExtension::RemoveSignalListener(entity, listener);
    // Taking out the last listener leaves the component with an empty list, so code that walks the
    // listeners must cope with having none.
    ASSERT_TRUE(entity.hasOnSignalChangedListeners());
    EXPECT_TRUE(entity.onSignalChangedListeners().Listeners->empty());
}

TEST_F(StructureHelpers, FindBehaviourPrefersTheStructureBehaviourOverItsChildren) {
    Platform::Engine::SceneObject& object = scene.CreateObject("Lamp");
    auto& rotation = object.AddBehaviour<SynchronizeRotationStructureBehaviour>();
    auto& behaviour = object.AddBehaviour<StructureBehaviour>(
        EStructureType::Props,
        std::vector<StructureChildRef>{object.GetBehaviourRefTo<AStructureChildBehaviour>(rotation)});
    // Both behaviours match this base type, so the result shows which is tried first: the
    // structure behaviour itself, then its children.
    EXPECT_EQ(StructureContextExtension::FindBehaviour<Platform::Engine::ABehaviour>(behaviour),
              static_cast<Platform::Engine::ABehaviour*>(&behaviour));
    EXPECT_EQ(StructureContextExtension::FindBehaviour<SynchronizeRotationStructureBehaviour>(behaviour), &rotation);
    // A type found in neither place gives null rather than an exception.
    EXPECT_EQ(StructureContextExtension::FindBehaviour<ParentChangedBehaviour>(behaviour), nullptr);
}

TEST_F(StructureHelpers, ReparentMovesUnderTheStructureOfTheInstanceIdAndDropsAnIdOfNone) {
    OutdoorBehaviour& outdoorBehaviour = scene.CreateObject("Outdoor").AddBehaviour<OutdoorBehaviour>();
    StructureEntity& outdoor = StructureContextExtension::CreateOutdoor(structures, outdoorBehaviour);
    StructureEntity& shelf =
        StructureContextExtension::Create(structures, "Outdoor.Shelf", outdoor, EStructureType::Container);
    shelf.AddInstanceId(700);
    StructureEntity& box = StructureContextExtension::Create(structures, "Outdoor.Box", outdoor, EStructureType::Item);
    // The request names the scene instance id of the new parent, not its structure id. 700 is the
    // shelf's.
    box.AddReparent(700);
    StructureEntity& stray =
        StructureContextExtension::Create(structures, "Outdoor.Stray", outdoor, EStructureType::Item);
    // No structure has this instance id, so the stray must stay under Outdoor.
    stray.AddReparent(999);

    StructureContextExtension::Reparent(structures);
    EXPECT_EQ(box.parent().Id, shelf.id().Value);
    EXPECT_FALSE(box.hasReparent());
    EXPECT_EQ(stray.parent().Id, outdoor.id().Value);
    // The request is removed even when it could not be met, so a later run does not try it again.
    // The failure is logged once as an error.
    EXPECT_FALSE(stray.hasReparent());
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error), 1u);
}

} // namespace
} // namespace StructuresTest
