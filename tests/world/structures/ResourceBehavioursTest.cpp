// The scene behaviours of gatherable resources: what a link gives the structure, shown and hidden
// by the visible flag, the pick-up and a reload, the one-post shelf, the bursts, the state-clip
// player and a hiding resource that lets go of its Hidden mark when it goes.

#include "ContextsFixture.h"

#include "persistence/saves/location/LocationSave.h"
#include "platform/anim/AnimationClock.h"
#include "platform/anim/AnimationState.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/WorldPose.h"
#include "platform/render/ParticleSystem.h"
#include "support/core/ScriptedRandom.h"
#include "support/engine/HeadlessEngine.h"
#include "world/structures/containers/ResourceBehaviours.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <memory>

namespace StructuresTest::ResourceBehavioursTest {
namespace {

using namespace Ecs::Structures;

// True when the two values share a bit, so Used combined with Incident still answers true for
// Used, where a plain comparison would not.
bool Has(EStructureOperate bits, EStructureOperate bit) {
    return (static_cast<std::int32_t>(bits) & static_cast<std::int32_t>(bit)) != 0;
}

// Holds one structure context, one headless engine and an outdoor entity to link under. The tests
// call the behaviours' callbacks by hand, so a changed flag has no effect on a scene object until
// the matching On... method is called.
struct ResourceViews : ::testing::Test {
    ResourceViews() {
        // The outdoor entity already exists here, made by its member initializer, but is still
        // bare. The indices are set up before it gets its name and id.
        structures.InitializeEntityIndices();
        outdoor.AddName("Outdoor");
        outdoor.AddId(Gaming::InstanceIdGenerator::GetNext());
        outdoor.AddStructure(EStructureType::Outdoor);
    }

    template <typename T>
    T& Make(const std::string& name) {
        // The resources of a test share the fixture's random source, so the limits read back from
        // it belong to the latest draw, whichever resource asked.
        T& resource = engine.host.CreateObject(name).AddBehaviour<T>(&random);
        resource._resourceName = EResourceName::Tree;
        resource._resourceAnimationType = EStructureAnimationType::Tree;
        return resource;
    }

    // The entity takes its values from the behaviour's fields during this call, so a test sets the
    // fields first and links afterwards.
    StructureEntity& Link(IStructureBehaviour& behaviour) {
        return StructureContextExtension::Create(structures, behaviour, outdoor);
    }

    // The clip is one second long, which is why evaluating a player by 1.1 carries it past the end
    // and fires the end callbacks.
    Platform::Anim::AnimationClipPtr Clip(const std::string& name) {
        return std::make_shared<const Platform::Anim::AnimationClip>(
            Platform::Anim::AnimationClipData{name, 1.0f, false, {}, {}});
    }

    // Members are built in the order they are declared: the context has to stand before the
    // outdoor entity, and the engine before the scene and the clock that use it.
    StructureContext structures;
    Support::Engine::HeadlessEngine engine{0.25};
    Platform::Engine::Scene& scene = engine.host.AddScene("Forest");
    Support::Core::ScriptedRandom random{{}, {45.0f}};
    StructureEntity& outdoor = *structures.CreateEntity();
    Platform::Anim::AnimationClock clock{engine.loop};
    Platform::LogCapture logs;
};

TEST_F(ResourceViews, AResourceLinksAsAnIdleOneCellResourceThatListensLast) {
    ResourceBehaviour& pine = Make<ResourceBehaviour>("Pine");
    pine._placement._actionId = ActionId(std::string("FellingTrees"));
    pine._placement._actionRadius = 2.0f;
    pine._backlightRadius = 1.5f;
    // Linked after the three fields above are filled in; the action id, the radius of 2 and the
    // backlight of 1.5 checked below come from them.
    StructureEntity& entity = Link(pine);
    EXPECT_EQ(entity.actionId().Value, ActionId(std::string("FellingTrees")));
    EXPECT_EQ(entity.structure().Type, EStructureType::Resource);
    EXPECT_TRUE(entity.isPersistent());
    EXPECT_FALSE(entity.isIgnoreRotation());
    EXPECT_FALSE(Has(entity.operate().Type, EStructureOperate::Used));
    EXPECT_EQ(entity.structureState().State, EStructureState::Idle);
    EXPECT_EQ(entity.resourceName().Value, EResourceName::Tree);
    EXPECT_EQ(entity.createContainer().Type, Ecs::Storekeeper::EContainerType::Resource);
    EXPECT_EQ(entity.createContainer().Size, 1);
    // Nothing was set for these three, and the entity then lacks the component altogether instead
    // of carrying a zero one. Code that reads them has to ask has... first.
    EXPECT_FALSE(entity.hasRadius());
    EXPECT_FALSE(entity.hasActionIconOffset());
    EXPECT_FALSE(entity.hasPointOfInterest());
    EXPECT_FLOAT_EQ(entity.actionRadius().Value, 2.0f);
    EXPECT_TRUE(entity.isVisibleActionIcon());
    EXPECT_EQ(entity.animationStructureState().Current, EStructureAnimationType::Tree);
    EXPECT_EQ(entity.animationStructureState().Next, EStructureAnimationType::None);
    EXPECT_FLOAT_EQ(entity.backlightRadius().Value, 1.5f);
    EXPECT_TRUE(entity.isVisible());
    EXPECT_EQ(entity.onVisibleChangedListener().Reference, &pine);
    // Only a resource with a state-clip player listens to its state.
    EXPECT_FALSE(entity.hasOnStructureStateChangedListener());
    // The behaviour's own size has to agree with the container size of 1 given to the entity
    // above.
    EXPECT_EQ(pine.Size(), 1);
}

TEST_F(ResourceViews, TheVisibleFlagShowsAndHidesTheWholeObjectOrSwapsItsModels) {
    ResourceBehaviour& pine = Make<ResourceBehaviour>("Pine");
    StructureEntity& entity = Link(pine);
    // Changing the flag and telling the view are two steps here; the object goes inactive through
    // the callback on the next line.
    entity.isVisible(false);
    pine.OnVisibleChanged(entity);
    EXPECT_FALSE(pine.Owner().ActiveSelf());

    ResourceBehaviour& bush = Make<ResourceBehaviour>("Bush");
    Platform::Engine::SceneObject& full = engine.host.CreateObject("Full");
    Platform::Engine::SceneObject& picked = engine.host.CreateObject("Picked");
    // With this off, the visible flag picks between two models and the owner itself stays active,
    // as the last check of the test shows.
    bush._isHideObject = false;
    bush._unusedItem = full.GetRef();
    bush._usedItem = picked.GetRef();
    StructureEntity& berries = Link(bush);
    // No callback has run yet: linking alone already puts the pair in its visible arrangement,
    // with the unused model on and the used one off.
    EXPECT_TRUE(full.ActiveSelf());
    EXPECT_FALSE(picked.ActiveSelf());
    berries.isVisible(false);
    bush.OnVisibleChanged(berries);
    EXPECT_FALSE(full.ActiveSelf());
    EXPECT_TRUE(picked.ActiveSelf());
    EXPECT_TRUE(bush.Owner().ActiveSelf());
}

TEST_F(ResourceViews, APickUpHidesAResourceAtOnceOnlyWithoutAStatePlayer) {
    ResourceBehaviour& stone = Make<ResourceBehaviour>("Stone");
    Link(stone);
    stone.OnPickUp();
    EXPECT_FALSE(stone.Owner().ActiveSelf());

    ResourceBehaviour& pine = Make<ResourceBehaviour>("Pine");
    auto& player = pine.Owner().AddBehaviour<Platform::Anim::AnimationPlayer>(
        clock, std::vector<Platform::Anim::AnimationClipPtr>{Clip("Fall")}, true);
    // One entry, for PickUpEnd. The player therefore has nothing to play in the states before it,
    // which the refused subscription below relies on.
    auto& states = pine.Owner().AddBehaviour<ResourceAnimationStateBehaviour>(
        pine.Owner().GetBehaviourRefTo<Platform::Anim::AnimationPlayer>(player),
        std::vector<ResourceStateAnimation>{{EStructureState::PickUpEnd, player.Clips()[0], false}});
    // Has to be set before linking, because the state listener is added to the entity only when
    // the resource has a state-clip player.
    pine._resourceAnimationBehaviour = pine.Owner().GetBehaviourRefTo<ResourceAnimationStateBehaviour>(states);
    StructureEntity& entity = Link(pine);
    EXPECT_EQ(entity.onStructureStateChangedListener().Reference, &pine);
    pine.OnPickUp();
    EXPECT_TRUE(pine.Owner().ActiveSelf());
    // No state clip has been entered yet, so there is no end to wait for and the subscription is
    // refused.
    EXPECT_FALSE(pine.SubscribeToEnd([] {}));
    entity.ReplaceStructureState(EStructureState::PickUpEnd);
    // Entering PickUpEnd starts the one-second clip, after which a subscription is accepted.
    // Evaluating by 1.1 passes its end and calls back exactly once.
    pine.OnStructureStateChanged(entity);
    int ends = 0;
    EXPECT_TRUE(pine.SubscribeToEnd([&ends] { ++ends; }));
    player.Evaluate(1.1f);
    EXPECT_EQ(ends, 1);
}

TEST_F(ResourceViews, AReloadShowsOnlyForNoBitsOrTheIncidentMarkAlone) {
    struct Row {
        EStructureOperate operate;
        bool shown;
    };
    const std::vector<Row> rows{{EStructureOperate::None, true},
                                {EStructureOperate::Incident, true},
                                {EStructureOperate::Used, false},
                                {static_cast<EStructureOperate>(static_cast<std::int32_t>(EStructureOperate::Used) |
                                                                static_cast<std::int32_t>(EStructureOperate::Incident)),
                                 false},
                                {EStructureOperate::Hidden, false}};
    int index = 0;
    for (const Row& row : rows) {
        // Both halves of a row share one name, as a resource and its reloaded self would, while
        // the counter keeps the rows apart.
        const std::string name = "Pine" + std::to_string(index++);
        ResourceBehaviour& saved = Make<ResourceBehaviour>(name);
        StructureEntity& before = Link(saved);
        // Replaced after linking and before saving, so that the row's bits are what goes into the
        // save.
        before.ReplaceOperate(row.operate);
        Saves::LocationSave save;
        saved.Save(save);
        // The first entity goes before its successor of the same name is linked, so the two never
        // stand in the context together.
        before.Destroy();

        ResourceBehaviour& loaded = Make<ResourceBehaviour>(name);
        Link(loaded);
        // The new resource was linked without the row's bits; what hides it can come only from the
        // save. Used with Incident stays hidden, so Incident does not cancel another bit.
        loaded.Load(save);
        EXPECT_EQ(loaded.Owner().ActiveSelf(), row.shown) << static_cast<int>(row.operate);
    }
    // Without a record the resource stays as linked.
    ResourceBehaviour& fresh = Make<ResourceBehaviour>("Fresh");
    Link(fresh);
    fresh.Load(Saves::LocationSave{});
    EXPECT_TRUE(fresh.Owner().ActiveSelf());
}

TEST_F(ResourceViews, TheShelfHasOnePostAndPlacesThePropAtTheOffsetWithARandomHeading) {
    ResourceBehaviour& pine = Make<ResourceBehaviour>("Pine");
    pine._offset = {0.0f, 0.5f, 0.0f};
    pine.Owner().LocalPosition({3.0f, 0.0f, 0.0f});
    // Before a slot has been added the lookup answers null, even for index 0.
    EXPECT_EQ(pine.GetReservedByIndex(0), nullptr);
    pine.Reserved().push_back({0, {}, {}});
    // The index is not used to choose: 5 still yields the single slot, whose own index is 0.
    EXPECT_EQ(pine.GetReservedByIndex(5), &pine.Reserved().front());
    Platform::Engine::SceneObject& log = engine.host.CreateObject("Log");
    pine.Reserve(3, log);
    EXPECT_EQ(log.Parent(), &pine.Owner());
    // The owner stands at (3, 0, 0) and the offset is (0, 0.5, 0), so the prop ends at x 3 and y
    // 0.5. The random heading turns it without moving it.
    EXPECT_NEAR(Platform::Engine::PoseOf(log).position.x, 3.0f, 1e-4);
    EXPECT_NEAR(Platform::Engine::PoseOf(log).position.y, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(random.LastMin(), -180.0f);
    EXPECT_FLOAT_EQ(random.LastMax(), 180.0f);
}

TEST_F(ResourceViews, BurstsEmitTheirOwnParticlesOnly) {
    ResourceBehaviour& pine = Make<ResourceBehaviour>("Pine");
    auto& chips = engine.host.CreateObject("Chips").AddBehaviour<Platform::Render::ParticleSystem>();
    auto& dust = engine.host.CreateObject("Dust").AddBehaviour<Platform::Render::ParticleSystem>();
    // The third entry matches Used but has an empty reference. Used() has to pass over it and
    // still emit the 9 particles of the second entry.
    pine._particles = {
        {EAnimationParticleType::GatherHit, chips.Owner().GetBehaviourRefTo<Platform::Render::ParticleSystem>(chips),
         4},
        {EAnimationParticleType::Used, dust.Owner().GetBehaviourRefTo<Platform::Render::ParticleSystem>(dust), 9},
        {EAnimationParticleType::Used, {}, 3}};
    pine.GatherHit();
    ASSERT_EQ(chips.EmitLog().size(), 1u);
    EXPECT_EQ(chips.EmitLog()[0].Count, 4);
    EXPECT_TRUE(dust.EmitLog().empty());
    pine.Used();
    ASSERT_EQ(dust.EmitLog().size(), 1u);
    EXPECT_EQ(dust.EmitLog()[0].Count, 9);
    // Still one entry, the one from GatherHit: the Used burst added nothing to the other system.
    EXPECT_EQ(chips.EmitLog().size(), 1u);
}

TEST_F(ResourceViews, TheStatePlayerPlaysTheFirstClipOfAStateAndScrubsANormalizedOne) {
    auto& player = engine.host.CreateObject("Model").AddBehaviour<Platform::Anim::AnimationPlayer>(
        clock, std::vector<Platform::Anim::AnimationClipPtr>{Clip("Shake"), Clip("Other"), Clip("Fall")}, true);
    auto& states = player.Owner().AddBehaviour<ResourceAnimationStateBehaviour>(
        player.Owner().GetBehaviourRefTo<Platform::Anim::AnimationPlayer>(player),
        std::vector<ResourceStateAnimation>{{EStructureState::PickUp, player.Clips()[0], true},
                                            {EStructureState::PickUp, player.Clips()[1], false},
                                            {EStructureState::PickUpEnd, player.Clips()[2], false}});
    // Two entries match PickUp. The first is normalized and the second is not, so a state that is
    // not playing proves that the first was taken.
    states.SetStateAnimation(EStructureState::PickUp);
    ASSERT_NE(states.State(), nullptr);
    EXPECT_FALSE(states.State()->IsPlaying());
    // A normalized clip stands still and follows the signal directly: 0.4 puts it at 40 percent of
    // its length.
    states.SetSignal(0.4f);
    EXPECT_NEAR(states.State()->NormalizedTime(), 0.4f, 1e-5);

    states.SetStateAnimation(EStructureState::PickUpEnd);
    ASSERT_NE(states.State(), nullptr);
    EXPECT_TRUE(states.State()->IsPlaying());
    const float time = states.State()->NormalizedTime();
    // This entry is not normalized, so it plays by the clock and the signal must leave its time as
    // it was.
    states.SetSignal(0.9f);
    EXPECT_FLOAT_EQ(states.State()->NormalizedTime(), time);

    // Used has no entry, so the former clip is dropped instead of running on, and subscribing is
    // refused.
    states.SetStateAnimation(EStructureState::Used);
    EXPECT_EQ(states.State(), nullptr);
    EXPECT_FALSE(states.Subscribe([] {}));
}

TEST_F(ResourceViews, AHidingResourceLinksItsNameFirstAndLetsGoOfItsHiddenMarkWhenItGoes) {
    HidingObjectResourceBehaviour& boulder = Make<HidingObjectResourceBehaviour>("Boulder");
    Platform::Engine::SceneObject& cave = engine.host.CreateObject("Cave");
    boulder._hidden = {cave.GetRef()};
    StructureEntity& entity = Link(boulder);
    EXPECT_EQ(boulder.Hidden().size(), 1u);
    EXPECT_TRUE(entity.isVisible());
    // Marked hidden by something else; switching off clears both the flag and the bit.
    entity.isHidden(true);
    // The mark lives in two places, the entity's flag and the operate bit; both are set so that
    // the test can see both cleared.
    StructureContextExtension::SetOperate(entity, true, EStructureOperate::Hidden);
    // Switching on keeps the mark. Only the switch to inactive releases it.
    boulder.SetActive(true);
    EXPECT_TRUE(entity.isHidden());
    boulder.SetActive(false);
    EXPECT_FALSE(boulder.Owner().ActiveSelf());
    EXPECT_FALSE(entity.isHidden());
    EXPECT_FALSE(Has(entity.operate().Type, EStructureOperate::Hidden));
}

TEST_F(ResourceViews, AnUnlinkedResourceDropsItsListeners) {
    ResourceBehaviour& pine = Make<ResourceBehaviour>("Pine");
    StructureEntity& entity = Link(pine);
    pine.DestroyEntity();
    // The entity is still read through the old reference: its listener has to be gone, or it would
    // go on pointing at a behaviour that no longer knows the entity.
    EXPECT_FALSE(entity.hasOnVisibleChangedListener());
    EXPECT_EQ(pine.Entity(), nullptr);
}

} // namespace
} // namespace StructuresTest::ResourceBehavioursTest
