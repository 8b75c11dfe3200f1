// Gatherable resources' state machine: the clip events of a worked-on structure (bursts and action
// sounds by its state), the move between animation families, and the systems that carry a
// structure from picked up to used and hidden, with the gathering statistic.

#include "RunSystems.h"
#include "SignalFixture.h"
#include "support/sound/SoundRows.h"

#include "creatures/sound/ActionSounds.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Sound/SoundEntity.h"
#include "platform/anim/AnimationClock.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/LogSink.h"
#include "support/services/analytics/NullStatistics.h"
#include "world/structures/containers/ResourceBehaviours.h"
#include "world/structures/containers/ResourceFsm.h"
#include "world/structures/containers/ResourceSystems.h"
#include "world/structures/signals/StructureAnimation.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace StructuresTest {
namespace {

using Ecs::Sound::EActionSoundName;
using Ecs::Sound::EActionSoundType;

// A key chosen for these tests. The fixture fills rows for this value alone, so the value 2 used
// further down finds no sounds.
constexpr EActionSoundType TreeSounds = static_cast<EActionSoundType>(1);

// A resource's view: notes its bursts and, when it plays a state clip, keeps the end callbacks.
class RecordingResourceView final : public Platform::Engine::ABehaviour,
                                    public Ecs::Structures::IGatherableResourceBehaviour,
                                    public Ecs::Structures::IStateAnimation {
public:
    // Keeps a reference to the caller's list, so bursts land in the fixture's calls vector and can
    // be compared there in order.
    explicit RecordingResourceView(std::vector<std::string>& calls) : _calls(calls) {}
    void GatherHit() override { _calls.push_back("hit"); }
    void Used() override { _calls.push_back("used"); }
    // The answer decides the path of a finished pick-up. False means no clip is running and the
    // callback is dropped, so the structure turns used at once; true means it waits until End()
    // runs the callback.
    bool SubscribeToEnd(std::function<void()> callback) override {
        if (!playing) return false;
        ends.push_back(std::move(callback));
        return true;
    }
    void End() {
        // The list is moved out before the callbacks run, so one that subscribes again adds to a
        // fresh list and does not disturb the loop. The clear puts the moved-from vector into a
        // known empty state.
        auto called = std::move(ends);
        ends.clear();
        for (auto& callback : called) callback();
    }

    bool playing = false;
    std::vector<std::function<void()>> ends;

private:
    std::vector<std::string>& _calls;
};

// A structure view with children, such as a barricade or a door.
class ChildrenView final : public Platform::Engine::ABehaviour, public IStructureBehaviour {
public:
    // Hands out the member itself, so a child pushed into it after the view was made is seen by
    // the next reader.
    const std::vector<StructureChildRef>& Children() const override { return children; }
    EStructureType Structure() const override { return EStructureType::Barricade; }
    // Left empty because the fixture puts the components on the entity by hand.
    void Link(StructureEntity&) override {}
    std::vector<StructureChildRef> children;
};

class CountingStatistics final : public Support::Analytics::NullStatistics {
public:
    // A key appears with its first increment, starting from zero. An empty map thus means that
    // nothing was counted at all, which several tests check.
    void IncrementValue(const std::string& parameter, double value) override { counts[parameter] += value; }
    std::map<std::string, double> counts;
};

// Builds the whole state machine around one tree that is idle and visible and has a recording
// view. Tests change the tree's state and feed it clip events, then read the bursts from calls and
// the sounds from the sound context.
struct Resources : SignalFixture {
    Resources() {
        // Two sounds for the tree's type: the hit is heard while it is being gathered, the fall
        // when it is done.
        soundRows.Add(TreeSounds, {{EActionSoundName::GatherHit, Audio::SoundId("Tree.Hit")},
                                   {EActionSoundName::Destroy, Audio::SoundId("Tree.Fall")}});
        states.push_back(std::make_unique<Ecs::Structures::ResourceState>(Needs()));
        states.push_back(std::make_unique<Ecs::Structures::TreeState>(Needs()));
        states.push_back(std::make_unique<Ecs::Structures::BerriesState>(Needs()));
        states.push_back(std::make_unique<Ecs::Structures::BarricadeState>(Needs()));
        states.push_back(std::make_unique<Ecs::Structures::DoorState>(Needs()));
        states.push_back(std::make_unique<Ecs::Structures::StashState>(Needs()));
        // The machine gets plain pointers, while the states vector keeps ownership. The states are
        // declared before the machine and so outlive it on teardown.
        std::vector<Ecs::Structures::IResourceState*> bound;
        for (auto& state : states) bound.push_back(state.get());
        fsm = std::make_unique<Ecs::Structures::ResourceFsm>(Ecs::Structures::ResourceFsmNeeds{bound});

        Platform::Engine::SceneObject& object = scene.CreateObject("Pine");
        view = &object.AddBehaviour<RecordingResourceView>(calls);
        tree.AddName("Outdoor.Pine");
        tree.AddStructure(EStructureType::Resource);
        tree.AddBehaviour(object.GetBehaviourRefTo<Platform::Engine::ABehaviour>(*view));
        tree.AddResourceName(Ecs::Structures::EResourceName::Tree);
        tree.AddActionSoundType(TreeSounds);
        tree.AddPosition(Platform::Vector3{1.0f, 0.0f, 2.0f});
        // The first value is the family in force, the second the one waiting to follow; None there
        // means no change is pending.
        tree.AddAnimationStructureState(EStructureAnimationType::Tree, EStructureAnimationType::None);
        tree.AddStructureState(EStructureState::Idle);
        tree.isVisible(true);
    }

    Ecs::Structures::ResourceStateNeeds Needs() { return {sounds, soundProvider}; }

    // Feeds one frame's clip events straight to the machine, with no system in between. The former
    // list is replaced, so keys do not pile up between calls.
    void Events(std::vector<std::string> keys) {
        tree.ReplaceAnimationExecuteEvent(std::move(keys));
        fsm->Process(tree);
    }

    // Lists the clips now in the sound context. It adds up over a test unless the sound entities
    // are destroyed in between.
    std::vector<std::string> Sounds() {
        std::vector<std::string> played;
        for (SoundEntity* entity : sound.GetEntities()) {
            if (entity->hasClip()) played.push_back(entity->clip().Value.Value());
        }
        return played;
    }

    // Declared in order of need: the sound table reads the asset, the rows write into the table
    // and the provider wraps the context. Needs() hands the table and provider to the states, so
    // they come before those as well.
    Ecs::Sound::SoundDatabaseAsset soundAsset;
    Ecs::Sound::ActionSounds sounds{{soundAsset}};
    Support::Sound::SoundRows<Ecs::Sound::ActionSounds> soundRows{sounds};
    SoundContext sound;
    ::Shared::SoundContextProvider soundProvider{Platform::Di::byHand, sound};
    std::vector<std::unique_ptr<Ecs::Structures::IResourceState>> states;
    std::unique_ptr<Ecs::Structures::ResourceFsm> fsm;
    std::vector<std::string> calls;
    RecordingResourceView* view = nullptr;
    StructureEntity& tree = *structures.CreateEntity();
};

TEST_F(Resources, ClipEventsActByTheStructureState) {
    struct Row {
        EStructureState state;
        std::string key;
        std::vector<std::string> calls;
        std::vector<std::string> sounds;
    };
    // A hit counts only during PickUp and a destroy only during PickUpEnd. The other pairs are
    // events arriving in the wrong state, and they must give neither burst nor sound.
    const std::vector<Row> rows{
        {EStructureState::PickUp, "Gather.Hit", {"hit"}, {"Tree.Hit"}},
        {EStructureState::Idle, "Gather.Hit", {}, {}},
        {EStructureState::PickUpEnd, "Gather.Hit", {}, {}},
        {EStructureState::PickUpEnd, "Destroy", {"used"}, {"Tree.Fall"}},
        {EStructureState::PickUp, "Destroy", {}, {}},
        {EStructureState::Idle, "Destroy", {}, {}},
    };
    for (const Row& row : rows) {
        calls.clear();
        // Clears the sounds of the row before; otherwise the second row, which expects none, would
        // still find the first row's Tree.Hit.
        for (SoundEntity* entity : sound.GetEntities()) entity->Destroy();
        tree.ReplaceStructureState(row.state);
        Events({row.key});
        EXPECT_EQ(calls, row.calls) << row.key << " " << static_cast<int>(row.state);
        EXPECT_EQ(Sounds(), row.sounds) << row.key << " " << static_cast<int>(row.state);
    }
    // The sound is heard where the structure stands.
    tree.ReplaceStructureState(EStructureState::PickUp);
    Events({"Gather.Hit"});
    const std::vector<SoundEntity*> heard = sound.GetEntities();
    ASSERT_FALSE(heard.empty());
    // Compared with the position given to the tree in the fixture; a sound left at the origin
    // would fail here.
    EXPECT_EQ(heard.back()->position().Vector, (Platform::Vector3{1.0f, 0.0f, 2.0f}));
}

TEST_F(Resources, QuietKeysDoNothingAndAnUnknownOneIsLogged) {
    Platform::LogCapture capture;
    for (EStructureState state : {EStructureState::PickUp, EStructureState::PickUpEnd}) {
        tree.ReplaceStructureState(state);
        // These seven keys are known but carry no action. Both working states are tried, since
        // those are the ones in which a key could set off a burst.
        Events({"Destroy.End", "Gather.Begin", "Idle", "Idle.End", "Gather.End", "Destroy.Begin", "Idle.Begin"});
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(sound.GetEntities().empty());
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 0u);

    // Sent while the tree is still in PickUpEnd. An unknown key gives one error that names the
    // receiver and the key, and has no other effect.
    Events({"Chop"});
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(capture.Lines().back().text.find("[WrongReceiver.Resource]"), std::string::npos);
    EXPECT_NE(capture.Lines().back().text.find("Chop"), std::string::npos);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Resources, KeysOfOneFrameRunInOrderAndTheListIsEmptiedInPlace) {
    tree.ReplaceStructureState(EStructureState::PickUp);
    tree.ReplaceAnimationExecuteEvent(std::vector<std::string>{"Gather.Hit", "Gather.Hit"});
    // The component's address is taken before processing so that it can be compared afterwards:
    // the machine must empty the list it has, not remove or replace the component.
    auto* list = &tree.animationExecuteEvent();
    fsm->Process(tree);
    EXPECT_EQ(calls, (std::vector<std::string>{"hit", "hit"}));
    // Two equal keys in one frame are two events, each with its own burst and its own sound; they
    // are not merged.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Tree.Hit", "Tree.Hit"}));
    ASSERT_TRUE(tree.hasAnimationExecuteEvent());
    EXPECT_EQ(&tree.animationExecuteEvent(), list);
    EXPECT_TRUE(tree.animationExecuteEvent().List.empty());
}

TEST_F(Resources, NoSoundWithoutAnEntryForTheTypeOrTheName) {
    tree.ReplaceStructureState(EStructureState::PickUp);
    // A type without rows, and then no type component at all. Either way the sound is left out but
    // the burst still happens, hence two hits and no clips.
    tree.ReplaceActionSoundType(static_cast<EActionSoundType>(2));
    Events({"Gather.Hit"});
    tree.RemoveActionSoundType();
    Events({"Gather.Hit"});
    EXPECT_EQ(calls, (std::vector<std::string>{"hit", "hit"}));
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(Resources, TheLaterStateOfOneTypeReplacesTheEarlier) {
    Ecs::Structures::TreeState second(Needs());
    // The fixture's tree state and a second one of the same type are bound in this order. The
    // lookup gives the second, so the order of the list matters when types repeat.
    Ecs::Structures::ResourceFsm machine({{states[1].get(), &second}});
    EXPECT_EQ(machine.Find(EStructureAnimationType::Tree), &second);
    // A type that was not bound answers null, so a caller has to check before using the result.
    EXPECT_EQ(machine.Find(EStructureAnimationType::Door), nullptr);
    // None of the classes the fixture builds is named for StoneVein, yet one of them serves that
    // type. The lookup goes by what Type() returns.
    EXPECT_EQ(fsm->Find(EStructureAnimationType::StoneVein)->Type(), EStructureAnimationType::StoneVein);
    EXPECT_EQ(fsm->Find(EStructureAnimationType::Stash)->Type(), EStructureAnimationType::Stash);
}

TEST_F(Resources, AFamilyWithoutAStateIsLoggedOnceAndSkipped) {
    Platform::LogCapture capture;
    tree.ReplaceStructureState(EStructureState::PickUp);
    // The value 9 has no state in the machine, and Tree waits as the next family.
    tree.ReplaceAnimationStructureState(static_cast<EStructureAnimationType>(9), EStructureAnimationType::Tree);
    Events({"Gather.Hit"});
    // Refresh skips the structure too: the waiting Tree is not moved into place. The three calls
    // together log one error, so a broken structure does not fill the log frame after frame.
    fsm->Refresh(tree);
    Events({"Gather.Hit"});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(tree.animationStructureState().Next, EStructureAnimationType::Tree);
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(capture.Lines().back().text.find("Outdoor.Pine"), std::string::npos);
    // A machine with no state at all does the same for a bound family.
    Ecs::Structures::ResourceFsm empty(Ecs::Structures::ResourceFsmNeeds{});
    tree.ReplaceAnimationStructureState(EStructureAnimationType::Tree, EStructureAnimationType::None);
    // The fixture's machine knows Tree, so this call adds no error. The two calls on the empty
    // machine add one between them, which takes the count from 1 to 2.
    Events({});
    empty.Process(tree);
    empty.Refresh(tree);
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 2u);
}

TEST_F(Resources, SetStateAppliesAtOnceOnlyWithoutAFamily) {
    tree.ReplaceAnimationStructureState(EStructureAnimationType::None, EStructureAnimationType::None);
    // There is no present family to finish, so Berries goes straight to Current and the change
    // flag is raised.
    fsm->SetState(tree, EStructureAnimationType::Berries);
    EXPECT_EQ(tree.animationStructureState().Current, EStructureAnimationType::Berries);
    EXPECT_EQ(tree.animationStructureState().Next, EStructureAnimationType::None);
    EXPECT_TRUE(tree.isChangeAnimationState());

    // Leaving the present family clears the flag; the next waits for the present one to be done.
    tree.ReplaceSignal(1.0 - 5e-8);
    fsm->SetState(tree, EStructureAnimationType::Stash);
    EXPECT_FALSE(tree.isChangeAnimationState());
    EXPECT_EQ(tree.animationStructureState().Current, EStructureAnimationType::Berries);
    EXPECT_EQ(tree.animationStructureState().Next, EStructureAnimationType::Stash);
    fsm->Refresh(tree);
    EXPECT_EQ(tree.animationStructureState().Current, EStructureAnimationType::Berries);

    // Now the signal is far enough below 1 to count as released. Berries is done, Stash becomes
    // the current family, Next returns to None and the flag is raised again.
    tree.ReplaceSignal(1.0 - 2e-7);
    Ecs::Structures::StructureResourceFsmSystem system({structures, *fsm});
    RunOnce(system);
    EXPECT_EQ(tree.animationStructureState().Current, EStructureAnimationType::Stash);
    EXPECT_EQ(tree.animationStructureState().Next, EStructureAnimationType::None);
    EXPECT_TRUE(tree.isChangeAnimationState());
}

TEST_F(Resources, RefreshAnswersActiveWhileTheSignalIsFullyOnOrAStateIsEntered) {
    Ecs::Structures::IResourceState& state = *fsm->Find(EStructureAnimationType::Tree);
    struct Row {
        bool hasSignal;
        double signal;
        bool entered;
        Ecs::Structures::EResourceAnimationState answer;
    };
    using Ecs::Structures::EResourceAnimationState;
    // The signal is compared with 1 within a small tolerance on both sides: 9e-8 above is still
    // on, 2e-7 below is not. The last row shows that an entered state is active even at a signal
    // of 0.5.
    const std::vector<Row> rows{
        {false, 0.0, false, EResourceAnimationState::Done},
        {true, 0.0, false, EResourceAnimationState::Done},
        {true, 1.0, false, EResourceAnimationState::Active},
        {true, 1.0 + 9e-8, false, EResourceAnimationState::Active},
        {true, 1.0 - 2e-7, false, EResourceAnimationState::Done},
        {true, 0.5, true, EResourceAnimationState::Active},
    };
    for (const Row& row : rows) {
        if (row.hasSignal) {
            tree.ReplaceSignal(row.signal);
        } else if (tree.hasSignal()) {
            // Removed only when present, because the first row starts on a tree that was never
            // given a signal.
            tree.RemoveSignal();
        }
        // Set for each row, also to false, so that one row's answer does not depend on the flag
        // left by another.
        tree.isChangeAnimationState(row.entered);
        EXPECT_EQ(state.Refresh(tree), row.answer) << row.signal << " " << row.entered;
    }
}

// The systems as the gameplay composition binds them: statistics, hide, to-used, change-animation.
struct WorkCycle : Resources {
    // The order matters: what toUsed or change alters in a frame can reach the statistics and hide
    // systems in the next frame at the earliest, since those two have already run.
    void Frame() {
        React(statisticsSystem);
        React(hide);
        React(toUsed);
        React(change);
    }
    void Step(EStructureState state) {
        tree.ReplaceStructureState(state);
        // Three frames give a change time to travel through the systems. A used state set by the
        // third system in one frame still has to reach the hide system, which runs before it.
        for (int i = 0; i < 3; ++i) Frame();
    }

    CountingStatistics statistics;
    // The systems are built after the Resources constructor has finished, so the tree already has
    // its components when they receive the context.
    Ecs::Structures::ResourcePickUpStatisticsSystem statisticsSystem{{statistics}, structures};
    Ecs::Structures::ResourceHideSystem hide{structures};
    Ecs::Structures::ResourceChangeToUsedStateSystem toUsed{structures};
    Ecs::Structures::ResourceChangeAnimationSystem change{structures};
};

TEST_F(WorkCycle, WithoutAClipPlayingTheResourceTurnsUsedAtOnceAndHides) {
    Step(EStructureState::PickUp);
    EXPECT_EQ(tree.currentStructureState().State, EStructureState::PickUp);
    EXPECT_TRUE(tree.isVisible());
    // The view refuses the subscription because nothing is playing, so the state moves on from
    // PickUpEnd to Used without waiting and the tree is hidden.
    Step(EStructureState::PickUpEnd);
    EXPECT_EQ(tree.structureState().State, EStructureState::Used);
    EXPECT_EQ(tree.currentStructureState().State, EStructureState::Used);
    EXPECT_FALSE(tree.isVisible());
    // One gathering counts once, although six frames have run and the state has changed again
    // since PickUpEnd.
    EXPECT_EQ(statistics.counts, (std::map<std::string, double>{{"Resource.Tree.Gathered", 1.0}}));
}

TEST_F(WorkCycle, WithAClipTheResourceWaitsForItsEnd) {
    // Set before PickUpEnd is entered, as the view is asked for a clip end at that point.
    view->playing = true;
    Step(EStructureState::PickUp);
    Step(EStructureState::PickUpEnd);
    EXPECT_EQ(tree.structureState().State, EStructureState::PickUpEnd);
    EXPECT_TRUE(tree.isVisible());
    // Exactly one callback after three frames in PickUpEnd: the wait is not subscribed anew with
    // each frame.
    ASSERT_EQ(view->ends.size(), 1u);
    view->End();
    // The callback comes from outside the systems, so more frames are needed before the current
    // state follows and the tree is hidden.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(tree.currentStructureState().State, EStructureState::Used);
    EXPECT_FALSE(tree.isVisible());
    EXPECT_EQ(statistics.counts.at("Resource.Tree.Gathered"), 1.0);
}

TEST_F(WorkCycle, AFailedAttemptReturnsToIdleAndCountsNothing) {
    Step(EStructureState::PickUp);
    // Going back from PickUp without passing PickUpEnd leaves the tree visible, and the current
    // state returns to Idle with it.
    Step(EStructureState::Idle);
    EXPECT_EQ(tree.currentStructureState().State, EStructureState::Idle);
    EXPECT_TRUE(tree.isVisible());
    EXPECT_TRUE(statistics.counts.empty());
}

TEST_F(WorkCycle, AStructureDestroyedBeforeItsClipEndsIsLeftAlone) {
    view->playing = true;
    Step(EStructureState::PickUpEnd);
    ASSERT_EQ(view->ends.size(), 1u);
    tree.Destroy();
    // A new entity is made while the old callback is still pending. If the context reuses the
    // destroyed entity's object, a callback holding a bare pointer would turn this one used.
    StructureEntity& other = *structures.CreateEntity();
    other.AddStructureState(EStructureState::Idle);
    view->End();
    EXPECT_EQ(other.structureState().State, EStructureState::Idle);
}

TEST_F(WorkCycle, OnlyAResourceWithANameCounts) {
    struct Row {
        EStructureType type;
        bool named;
    };
    // Each row misses one condition: the first two have a name but another structure type, the
    // third is a resource without a name.
    for (const Row& row : {Row{EStructureType::Barricade, true}, Row{EStructureType::Door, true},
                           Row{EStructureType::Resource, false}}) {
        StructureEntity& entity = *structures.CreateEntity();
        entity.AddStructure(row.type);
        if (row.named) entity.AddResourceName(Ecs::Structures::EResourceName::Tree);
        entity.AddStructureState(EStructureState::PickUpEnd);
        // One frame is enough, because the statistics system comes first in it.
        Frame();
    }
    EXPECT_TRUE(statistics.counts.empty());
}

// Adds a barricade whose clip belongs to a child object, not to its own view. The way to the clip
// end leads from the entity to its view, to the view's children and on to the child's player.
struct ChildClips : WorkCycle {
    ChildClips() {
        Platform::Engine::SceneObject& model = scene.CreateObject("Planks");
        player = &model.AddBehaviour<Platform::Anim::AnimationPlayer>(
            clock,
            std::vector<Platform::Anim::AnimationClipPtr>{std::make_shared<const Platform::Anim::AnimationClip>(
                Platform::Anim::AnimationClipData{"Break", 1.0f, false, {}, {}})},
            true);
        child = &model.AddBehaviour<StructureAnimationPlayerBehaviour>(
            Platform::Engine::Ref<StructureAnimationListenerBehaviour>{},
            model.GetBehaviourRefTo<Platform::Anim::AnimationPlayer>(*player), EStructureAnimationType::Barricade,
            std::vector<ResourceStateAnimation>{{EStructureState::PickUpEnd, player->Clips()[0], false}});
        Platform::Engine::SceneObject& object = scene.CreateObject("Barricade");
        barricadeView = &object.AddBehaviour<ChildrenView>();
        // The child has to be listed here as well as linked below: the list is how the view makes
        // it known, the link ties the child to the entity.
        barricadeView->children.push_back(model.GetBehaviourRefTo<AStructureChildBehaviour>(*child));
        barricade.AddStructure(EStructureType::Barricade);
        barricade.isVisible(true);
        barricade.AddBehaviour(object.GetBehaviourRefTo<Platform::Engine::ABehaviour>(*barricadeView));
        // Comes last, when the barricade already has its type, visibility and view.
        child->Link(barricade, structures);
    }

    // Declared before the player pointer and built before the constructor body, which passes it to
    // the animation player.
    Platform::Anim::AnimationClock clock{engine.loop};
    Platform::Anim::AnimationPlayer* player = nullptr;
    StructureAnimationPlayerBehaviour* child = nullptr;
    ChildrenView* barricadeView = nullptr;
    StructureEntity& barricade = *structures.CreateEntity();
};

TEST_F(ChildClips, AStructureWaitsForItsChildClipAndStaysWithoutOne) {
    barricade.ReplaceStructureState(EStructureState::PickUpEnd);
    // Called by hand to start the Break clip before the frames run, so that there is an end to
    // wait for when the systems handle PickUpEnd.
    child->OnStructureStateChanged(barricade);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(barricade.structureState().State, EStructureState::PickUpEnd);
    // The clip lasts one second, so 1.1 passes its end and releases the barricade; the frames that
    // follow carry it to Used and hide it.
    player->Evaluate(1.1f);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(barricade.currentStructureState().State, EStructureState::Used);
    EXPECT_FALSE(barricade.isVisible());

    // No clip for the state: it stays PickUpEnd.
    child->ClearState();
    barricade.ReplaceStructureState(EStructureState::PickUpEnd);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(barricade.structureState().State, EStructureState::PickUpEnd);
    // The barricade went through PickUpEnd twice and to Used once, and still adds nothing to the
    // gathering count.
    EXPECT_TRUE(statistics.counts.empty());
}

} // namespace
} // namespace StructuresTest
