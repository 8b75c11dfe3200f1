// The character animation player over the headless animation clock: stances, requested clips,
// hits, death and revive, and what the entity is told through AnimationState.

#include "creatures/views/CharacterAnimationPlayerBehaviour.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/LogSink.h"
#include "platform/tasks/Scheduler.h"
#include "support/anim/AnimFakes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace AnimationPlayerTest {

namespace {

namespace B = Ecs::Games::Behaviours;
using Ecs::Humans::Enums::EStateStatus;
using Platform::Anim::AnimationState;

// A variant with the hit-reaction layer the creature kinds add.
class HitReactingPlayer final : public B::CharacterAnimationPlayerBehaviour {
public:
    using CharacterAnimationPlayerBehaviour::CharacterAnimationPlayerBehaviour;
    // The base runs first, so the hit layer is added after the base's own setup. _punching has to
    // be assigned before this call. The state is made here and not at the first hit, so Punch() is
    // ready as soon as Create() returns.
    void Create() override {
        CharacterAnimationPlayerBehaviour::Create();
        Platform::Anim::AnimationLayer& layer = Player()->AddLayer();
        // Additive, so a hit reaction is laid over the pose of the layers below and doesn't
        // replace it.
        layer.IsAdditive(true);
        _getPunch = layer.GetOrCreateState(_punching);
    }
    AnimationState* Punch() const { return _getPunch; }
};

// Tests change a component, call the view's handler themselves, run frames and then look at the
// model's current state and the entity's status. Linked() must come first, as the other helpers
// reach the model through view, and each further call points view at a new model.
class AnimationPlayer : public ::testing::Test {
protected:
    // At 0.1 s a frame, Attack and Death last 5 frames, Enter 4 and Revive 3. The frame counts in
    // the tests go past these ends by at least one frame.
    static constexpr float Frame = 0.1f;

    // A mixer's numbers are the parameter values at which each child plays in full. For walking
    // they match the clips' root motion, 3 and 1.5, and for hits they are angles, with the front
    // at 0 and the back at 180.
    AnimationPlayer()
        : clips(Support::Anim::ClipTableBuilder()
                    .Clip("Idle", 1.0f, true)
                    .Clip("Walk", 1.0f, true)
                    .RootMotion(0, 0, 3)
                    .Clip("CrouchIdle", 1.0f, true)
                    .Clip("CrouchWalk", 1.0f, true)
                    .RootMotion(0, 0, 1.5f)
                    .Clip("RifleIdle", 1.0f, true)
                    .Clip("Attack", 0.5f)
                    .Clip("Death", 0.5f)
                    .Clip("Revive", 0.3f)
                    .Clip("Spawn", 0.2f)
                    .Clip("HitFront", 0.3f)
                    .Clip("HitBack", 0.3f)
                    .Clip("Enter", 0.4f)
                    .Clip("Sit", 1.0f, true)
                    .Mixer("WalkMixer", {{"Idle", 0.0f}, {"Walk", 3.0f}})
                    .Mixer("CrouchMixer", {{"CrouchIdle", 0.0f}, {"CrouchWalk", 1.5f}})
                    .Mixer("RifleMixer", {{"RifleIdle", 0.0f}})
                    .Mixer("Spawning", {{"Spawn", 0.0f}})
                    .Mixer("Punching", {{"HitFront", 0.0f}, {"HitBack", 180.0f}})
                    .Build()) {
        game.InitializeEntityIndices();
        // Lets Frames() advance the behaviour's waits too, since nothing else here updates the
        // scheduler.
        world.engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
    }

    // A creature's model with its player, and the behaviour linked to a fresh entity.
    GameEntity& Linked(bool emptyDeathMixer = true) {
        Platform::Anim::AnimationPlayer& model = world.Player({}, false);
        // The behaviour sits on a child of the model's object, so a test can destroy the view's
        // object and leave the model running.
        view = &model.Owner().CreateChild("Animation").AddBehaviour<HitReactingPlayer>(scheduler);
        view->_animationPlayer = model.Owner().GetBehaviourRefTo(model);
        view->_walkMixer = clips->Mixer("WalkMixer");
        view->_crouchMixer = clips->Mixer("CrouchMixer");
        view->_punching = clips->Mixer("Punching");
        view->_spawning = clips->Mixer("Spawning");
        // A mixer without children counts as empty, just as null does, and a death then holds its
        // own clip's last pose.
        view->_deathMixer = emptyDeathMixer ? std::make_shared<const Platform::Anim::LinearMixerTransition>(
                                                  "NoDeath", std::vector<Platform::Anim::MixerChild>{})
                                            : clips->Mixer("CrouchMixer");
        // Create() reads the transitions assigned above, and Link() starts the first stance, so
        // the order is assign, create, link.
        view->Create();
        GameEntity& entity = *game.CreateEntity();
        view->Link(entity);
        return entity;
    }
    Platform::Anim::AnimationPlayer& Model() { return *view->_animationPlayer.Get(); }
    AnimationState* Current() { return Model().CurrentState(); }
    // Compares the transition object itself and not its name, and gives false while nothing plays.
    bool Plays(const char* mixer) { return Current() != nullptr && Current()->Mixer() == clips->Mixer(mixer); }
    bool PlaysClip(const char* clip) { return Current() != nullptr && Current()->Clip() == clips->Clip(clip); }
    void Frames(int count) { world.engine.loop.RunFrames(count); }

    // No event system runs here, so replacing the component alone wouldn't reach the view; the
    // handler is called by hand. A null clip name passes on a request without a clip.
    void Request(GameEntity& entity, const std::string& name, const char* clip) {
        entity.ReplaceAnimationClip(name, clip ? clips->Clip(clip) : nullptr);
        view->OnAnimationClipChanged(entity);
    }
    static EStateStatus Status(const GameEntity& entity) { return entity.animationState().Status; }

    GameContext game; // outlives the objects, whose links hold entities
    Support::Anim::AnimWorld world{Frame};
    Platform::Tasks::MainThreadScheduler scheduler{world.engine.time};
    std::shared_ptr<const Platform::Anim::AnimationTable> clips;
    HitReactingPlayer* view = nullptr;
};

// Linking puts the player, the animation type and the stance on the entity and registers the view
// as its listener. Unlinking must take the listeners off again, or the entity would go on pointing
// at a view it has left.
TEST_F(AnimationPlayer, TheLinkPublishesThePlayerAndStartsIdleInTheWalkMixer) {
    GameEntity& entity = Linked();
    EXPECT_EQ(Status(entity), EStateStatus::Idle);
    EXPECT_TRUE(entity.hasAnimationPlayer());
    EXPECT_TRUE(entity.hasCharacterAnimationType());
    ASSERT_TRUE(entity.hasCurrentCharacterStance());
    EXPECT_TRUE(entity.onCrouchChangedListener().Reference.Is(view));
    EXPECT_TRUE(Plays("WalkMixer"));
    EXPECT_TRUE(Model().ApplyRootMotion());
    view->Unlink();
    EXPECT_FALSE(entity.hasOnCrouchChangedListener());
    EXPECT_FALSE(entity.hasOnAnimationClipChangedListener());
}

TEST_F(AnimationPlayer, ACrouchDuringAOneShotWaitsForItsSuccess) {
    GameEntity& entity = Linked();
    Request(entity, "Attack", "Attack");
    EXPECT_EQ(Status(entity), EStateStatus::Running);
    entity.isCrouch(true);
    view->OnCrouchChanged(entity);
    // Now 0.3 s into the 0.5 s clip, so the crouch is still waiting.
    Frames(3);
    EXPECT_TRUE(PlaysClip("Attack")) << "the crouch mixer never cuts into a running clip";
    Frames(4); // the clip's end sets Success; the next check plays the crouch
    EXPECT_EQ(Status(entity), EStateStatus::Success);
    EXPECT_TRUE(Plays("CrouchMixer"));
    EXPECT_TRUE(entity.isActiveIK());
}

// Only a walking player waits, so that the step isn't cut off mid-cycle. Someone standing still,
// or a creature that isn't the player, changes at the next frame.
TEST_F(AnimationPlayer, AStanceChangeWhileThePlayerWalksWaitsForTheCycleToWrap) {
    struct Case {
        const char* name;
        bool player;
        float forward;
        // For the walking player, 2 frames before the change and these 8 make 1.0 s, one full
        // length of Walk. The new mixer must then appear within 3 more frames.
        int framesBefore; // frames in which the old mixer still plays
    };
    const Case cases[] = {
        {"walking player", true, 3.0f, 8},
        {"standing player", true, 0.0f, 0},
        {"walking creature", false, 3.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& entity = Linked();
        entity.isPlayer(c.player);
        entity.ReplaceMovementTangentSpeed(c.forward, 0.0f);
        view->OnMovementTangentSpeedChanged(entity);
        Frames(2); // into the cycle
        entity.ReplaceCharacterStance(clips->Mixer("RifleMixer"), Ecs::Games::ECharacterStanceType::Stance);
        view->OnCharacterStanceChanged(entity);
        Frames(c.framesBefore);
        // With 0 frames before, this still sees the old mixer: the handler only notes the stance,
        // and the change comes with a later frame.
        EXPECT_TRUE(Plays("WalkMixer"));
        Frames(c.player && c.forward > 0.0f ? 3 : 1);
        EXPECT_TRUE(Plays("RifleMixer"));
        // The next case links a fresh entity while this one stays in the context, so the flag is
        // dropped to keep a single player.
        entity.isPlayer(false);
    }
}

// The mixer's angles start at 0, so a negative angle gets a full turn added: -90 + 360 = 270. The
// hit's power becomes the weight of the layer, while the state inside keeps weight 1, so power is
// applied just once.
TEST_F(AnimationPlayer, AHitAtMinusNinetyTurnsTo270AtTheWeightOfItsPower) {
    GameEntity& entity = Linked();
    entity.ReplaceAttackMomentum(-90.0f, 0.25f);
    view->OnAttackMomentumChanged(entity);
    ASSERT_NE(view->Punch(), nullptr);
    EXPECT_FLOAT_EQ(view->Punch()->Parameter(), 270.0f);
    EXPECT_FLOAT_EQ(view->Punch()->Layer().Weight(), 0.25f);
    EXPECT_EQ(view->Punch()->Weight(), 1.0f);
}

// With equal clips there is nothing to enter from, so the loop starts directly and the status
// stays Idle from the link. With a separate enter clip the status becomes Running.
TEST_F(AnimationPlayer, AnEnterEqualToItsLoopSkipsTheEnterAndLeavesTheStatus) {
    GameEntity& entity = Linked();
    entity.ReplaceAnimationClipLoop(clips->Clip("Sit"), clips->Clip("Sit"));
    view->OnAnimationClipLoopChanged(entity);
    EXPECT_EQ(Status(entity), EStateStatus::Idle);
    EXPECT_TRUE(PlaysClip("Sit"));

    entity.ReplaceAnimationClipLoop(clips->Clip("Enter"), clips->Clip("Sit"));
    view->OnAnimationClipLoopChanged(entity);
    EXPECT_EQ(Status(entity), EStateStatus::Running);
    EXPECT_TRUE(PlaysClip("Enter"));
    // Enter ends after 4 frames, so the fifth is already in the loop.
    Frames(5);
    EXPECT_TRUE(PlaysClip("Sit")) << "the loop follows its enter clip";
}

TEST_F(AnimationPlayer, AClipWithDurationFadesInAndIsStretchedToIt) {
    GameEntity& entity = Linked();
    entity.ReplaceAnimationClipWithDuration("Attack", clips->Clip("Attack"), 0.05f);
    view->OnAnimationClipWithDurationChanged(entity);
    AnimationState* state = Current();
    ASSERT_TRUE(PlaysClip("Attack"));
    // The 0.5 s clip is fitted into 0.05 s, so it has to run ten times as fast.
    EXPECT_NEAR(state->Duration(), 0.05f, 1e-6f);
    // Steps the model directly by half the fade, because a frame of 0.1 s would already pass the
    // end of the clip.
    Model().Evaluate(0.025f);
    EXPECT_NEAR(state->Weight(), 0.5f, 1e-4f) << "a fade of 0.05 s, half-way";
}

// There is no death pose to move on to, so the clip stops at its end with speed 0 and stays
// current. Revive is the request that gets through while dead; when its clip ends, the stance
// mixer plays again.
TEST_F(AnimationPlayer, DeathWithAnEmptyDeathMixerFreezesOnceAndReviveReturnsToTheStance) {
    GameEntity& entity = Linked();
    Request(entity, "Death", "Death");
    EXPECT_TRUE(view->IsDead());
    EXPECT_EQ(Status(entity), EStateStatus::Running);
    AnimationState* death = Current();
    Frames(6);
    EXPECT_EQ(Status(entity), EStateStatus::Success);
    EXPECT_EQ(death->Speed(), 0.0f);
    EXPECT_TRUE(PlaysClip("Death"));

    // The name marks this as a death, while the other clip makes a replay visible: if it were
    // accepted, Attack would be playing.
    Request(entity, "Death", "Attack");
    EXPECT_TRUE(PlaysClip("Death")) << "a second death is ignored";

    Request(entity, "Revive", "Revive");
    EXPECT_FALSE(view->IsDead());
    EXPECT_TRUE(PlaysClip("Revive"));
    // Revive takes 3 frames; the fourth gives the return to the stance time to happen.
    Frames(4);
    EXPECT_TRUE(Plays("WalkMixer"));
    EXPECT_EQ(Status(entity), EStateStatus::Success);
}

// Goes through a clip, a loop, a clip with duration, a crouch and a hit in turn. Each would leave
// a trace if accepted: another current state, the status Running, or a hit layer weight of 0.25.
TEST_F(AnimationPlayer, RequestsWhileDeadHaveNoEffect) {
    GameEntity& entity = Linked();
    Request(entity, "Death", "Death");
    // Lets the death clip end first, so that Success is the status the later requests must leave
    // in place.
    Frames(6);
    AnimationState* death = Current();
    Request(entity, "Attack", "Attack");
    entity.ReplaceAnimationClipLoop(clips->Clip("Enter"), clips->Clip("Sit"));
    view->OnAnimationClipLoopChanged(entity);
    entity.ReplaceAnimationClipWithDuration("Attack", clips->Clip("Attack"), 1.0f);
    view->OnAnimationClipWithDurationChanged(entity);
    entity.isCrouch(true);
    view->OnCrouchChanged(entity);
    entity.ReplaceAttackMomentum(30.0f, 0.25f);
    view->OnAttackMomentumChanged(entity);
    Frames(2);
    EXPECT_EQ(Current(), death);
    EXPECT_EQ(Status(entity), EStateStatus::Success);
    EXPECT_EQ(view->Punch()->Layer().Weight(), 1.0f) << "the hit layer was not touched";
}

TEST_F(AnimationPlayer, AClipRequestWithoutAClipIsLoggedAndEndsAtOnce) {
    GameEntity& entity = Linked();
    // Capturing starts after the link, so the one error counted comes from the request.
    Platform::LogCapture logs;
    Request(entity, "Attack", nullptr);
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error), 1u);
    // No frame has run since the request, so its completion happened inside the handler. Waiting
    // for a clip that doesn't exist would leave the status at Running.
    EXPECT_EQ(Status(entity), EStateStatus::Success);
    EXPECT_TRUE(Plays("WalkMixer"));
    EXPECT_TRUE(entity.isActiveIK()) << "its completion ran";
}

// A null transition and one without children are treated alike. The second half shows the effect
// on a stance: the rifle mixer plays while it is set, and a null one brings back the walk mixer
// given to the view.
TEST_F(AnimationPlayer, AnEmptyOrMissingTransitionFallsBackToTheSlotsDefault) {
    EXPECT_TRUE(B::AnimationPlayerExtensions::IsNullOrEmpty(nullptr));
    EXPECT_TRUE(
        B::AnimationPlayerExtensions::IsNullOrEmpty(std::make_shared<const Platform::Anim::LinearMixerTransition>(
            "Empty", std::vector<Platform::Anim::MixerChild>{})));
    EXPECT_FALSE(B::AnimationPlayerExtensions::IsNullOrEmpty(clips->Mixer("WalkMixer")));

    GameEntity& entity = Linked();
    entity.ReplaceCharacterStance(clips->Mixer("RifleMixer"), Ecs::Games::ECharacterStanceType::Stance);
    view->OnCharacterStanceChanged(entity);
    Frames(1);
    ASSERT_TRUE(Plays("RifleMixer"));
    // The stance type stays the same and only the transition goes, so the fallback depends on the
    // transition.
    entity.ReplaceCharacterStance(nullptr, Ecs::Games::ECharacterStanceType::Stance);
    view->OnCharacterStanceChanged(entity);
    Frames(1);
    EXPECT_TRUE(Plays("WalkMixer"));
}

// The crouch is requested during Attack and so is still waiting when the view goes. Its wait must
// end with the view and not act on the model later.
TEST_F(AnimationPlayer, ADestroyedViewLeavesItsWaitingStanceUnplayed) {
    GameEntity& entity = Linked();
    Request(entity, "Attack", "Attack");
    entity.isCrouch(true);
    view->OnCrouchChanged(entity);
    view->Owner().Destroy();
    // 0.8 s is well past the end of the 0.5 s clip, so a wait that was still alive would have
    // played the crouch mixer by now.
    Frames(8);
    EXPECT_TRUE(PlaysClip("Attack") || Plays("WalkMixer"));
    EXPECT_FALSE(Plays("CrouchMixer"));
}

} // namespace

} // namespace AnimationPlayerTest
