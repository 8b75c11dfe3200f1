// The animation players of humans, animals, gates, nests and turrets: their layers, the hands clips,
// the gate's clipless death and the hit reactions.

#include "creatures/views/AnimationPlayerVariants.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/tasks/Scheduler.h"
#include "support/anim/AnimFakes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace AnimationPlayerVariantsTest {

namespace {

namespace B = Ecs::Games::Behaviours;
using Ecs::Humans::Enums::EStateStatus;
using Platform::Anim::AnimationLayer;

// Made builds a view of the wanted kind on a fresh player, Linked gives it an entity, and Request
// writes an animation request and hands it to the view. Time moves when a test calls Frames, so a
// test can look at the state right after a request and again later.
class AnimationPlayerVariants : public ::testing::Test {
protected:
    // The length of one loop step in seconds. Clip lengths in the table below are a few steps
    // each, so Equip's 0.5 s ends within 5 frames.
    static constexpr float Frame = 0.1f;

    // Each mixer has a single child at parameter 0, so whichever mixer a layer plays leads to one
    // known clip.
    AnimationPlayerVariants()
        : clips(Support::Anim::ClipTableBuilder()
                    .Clip("Idle", 1.0f, true)
                    .Clip("Spawn", 0.2f)
                    .Clip("HitFront", 0.3f)
                    .Clip("Equip", 0.5f)
                    .Clip("Opening", 0.4f)
                    .Mixer("WalkMixer", {{"Idle", 0.0f}})
                    .Mixer("Spawning", {{"Spawn", 0.0f}})
                    .Mixer("Punching", {{"HitFront", 0.0f}})
                    .Build()) {
        game.InitializeEntityIndices();
        // The views get this scheduler, and it advances from the loop's update, so work put on it
        // waits for Frames.
        world.engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
    }

    // Sets the fields a view needs before Create, which builds the layers from them. The editor
    // runs after the defaults and before Create, so masks set there are in place when the layers
    // are made. Each call makes another player and points the fixture at it.
    template <class T>
    T& Made(const std::function<void(T&)>& editor = {}) {
        Platform::Anim::AnimationPlayer& model = world.Player({}, false);
        T& view = model.Owner().CreateChild("Animation").AddBehaviour<T>(scheduler);
        view._animationPlayer = model.Owner().GetBehaviourRefTo(model);
        view._walkMixer = clips->Mixer("WalkMixer");
        view._punching = clips->Mixer("Punching");
        view._spawning = clips->Mixer("Spawning");
        // A mixer without children: the death field is filled, yet it has no clip of its own to
        // offer.
        view._deathMixer = std::make_shared<const Platform::Anim::LinearMixerTransition>(
            "NoDeath", std::vector<Platform::Anim::MixerChild>{});
        if (editor) editor(view);
        view.Create();
        // Set last, so an editor must work through the view it is given; the fixture's pointer
        // still means the previous player, or null, at that time.
        player = &model;
        return view;
    }
    // The game context owns the entity. Link comes before any request, since the handlers report
    // their status on the entity they are given.
    template <class T>
    GameEntity& Linked(T& view) {
        GameEntity& entity = *game.CreateEntity();
        view.Link(entity);
        return entity;
    }
    // Replaces the component, so one entity can take several requests in a row, and calls the
    // handler directly. The outcome can be checked at once, without running a frame.
    static void Request(B::CharacterAnimationPlayerBehaviour& view, GameEntity& entity, const std::string& name,
                        const Ecs::Games::AnimationClipRef& clip) {
        entity.ReplaceAnimationClip(name, clip);
        view.OnAnimationClipChanged(entity);
    }
    void Frames(int count) { world.engine.loop.RunFrames(count); }
    // Compares the mixer object itself, not its name, so the view and the test must draw from the
    // same table. With no current state the answer is false.
    bool BasePlays(const char* mixer) const {
        const auto* current = player->CurrentState();
        return current != nullptr && current->Mixer() == clips->Mixer(mixer);
    }

    GameContext game; // outlives the objects, whose links hold entities
    Support::Anim::AnimWorld world{Frame};
    // Built from the world's time, so it has to stay declared after the world.
    Platform::Tasks::MainThreadScheduler scheduler{world.engine.time};
    std::shared_ptr<const Platform::Anim::AnimationTable> clips;
    // Not owned. Null until the first Made, and moved on by each later one, so the helpers that
    // read it describe the view made last.
    Platform::Anim::AnimationPlayer* player = nullptr;
};

TEST_F(AnimationPlayerVariants, EachKindAddsItsLayers) {
    struct Layer {
        bool additive;
        std::string mask;
    };
    // Starts at 1 to skip the base layer, so entry 0 is the player's layer 1. Three entries for
    // the human therefore mean four layers in all.
    auto layers = [this] {
        std::vector<Layer> made;
        for (std::size_t i = 1; i < player->LayerCount(); ++i)
            made.push_back({player->Layer(i).IsAdditive(), player->Layer(i).Mask()});
        return made;
    };
    B::PlayerAnimationPlayerBehaviour& human = Made<B::PlayerAnimationPlayerBehaviour>([](auto& view) {
        view._handsMask = "Hands";
        view._upperBodyMask = "UpperBody";
    });
    auto humanLayers = layers();
    ASSERT_EQ(humanLayers.size(), 3u);
    EXPECT_TRUE(humanLayers[0].additive) << "spawn";
    EXPECT_FALSE(humanLayers[1].additive);
    EXPECT_EQ(humanLayers[1].mask, "Hands");
    // The hands layer overrides rather than adds, so it must start at weight 0 or it would hide
    // the movement before anything is equipped.
    EXPECT_EQ(human.HandsLayer()->Weight(), 0.0f);
    EXPECT_TRUE(humanLayers[2].additive);
    EXPECT_EQ(humanLayers[2].mask, "UpperBody");

    // For kinds without a hands layer: the spawn layer, then an additive hit layer whose empty
    // mask leaves the whole body open to it. It reads the current player, so it must be called
    // after each Made. A failed ASSERT leaves just this lambda, and the remaining kinds are still
    // checked.
    auto wholeBodyHit = [&] {
        auto made = layers();
        ASSERT_EQ(made.size(), 2u);
        EXPECT_TRUE(made[1].additive);
        EXPECT_EQ(made[1].mask, "");
    };
    Made<B::AnimalAnimationPlayerBehaviour>();
    wholeBodyHit();
    Made<B::GateAnimationPlayerBehaviour>();
    wholeBodyHit();
    Made<B::NestAnimationPlayerBehaviour>();
    wholeBodyHit();
    Made<B::TurretAnimationPlayerBehaviour>();
    // Base and one more layer: a turret gets no hit layer.
    EXPECT_EQ(player->LayerCount(), 2u);
}

TEST_F(AnimationPlayerVariants, HandsClipsPlayOverTheMovementOnlyWhileAlive) {
    B::PlayerAnimationPlayerBehaviour& human = Made<B::PlayerAnimationPlayerBehaviour>();
    GameEntity& entity = Linked(human);
    AnimationLayer& hands = *human.HandsLayer();

    Request(human, entity, "Hands", clips->Clip("Equip"));
    ASSERT_NE(hands.CurrentState(), nullptr);
    EXPECT_EQ(hands.CurrentState()->Clip(), clips->Clip("Equip"));
    EXPECT_EQ(entity.animationState().Status, EStateStatus::Running);
    // Two steps make 0.2 s, well inside Equip's 0.5 s, so both layers are seen at work together.
    Frames(2);
    EXPECT_TRUE(BasePlays("WalkMixer")) << "the base layer keeps moving";
    EXPECT_GT(hands.Weight(), 0.0f);
    // Eight steps since the request, 0.8 s against 0.5 s.
    Frames(6); // past the clip's end
    EXPECT_EQ(entity.animationState().Status, EStateStatus::Success);
    // The target is checked because the weight itself may still be on its way down.
    EXPECT_EQ(hands.TargetWeight(), 0.0f) << "the hands layer fades out";

    Request(human, entity, "Death", nullptr);
    // Counted after the death request, so that any state made by dying is not mistaken for one
    // made by the refused clip.
    const std::size_t states = hands.StateCount();
    Request(human, entity, "Hands", clips->Clip("Opening"));
    EXPECT_EQ(hands.StateCount(), states) << "a dead body equips nothing";
}

TEST_F(AnimationPlayerVariants, AGateDiesWithoutClipsAndBlocksOneShotsUntilRevived) {
    B::GateAnimationPlayerBehaviour& gate = Made<B::GateAnimationPlayerBehaviour>();
    GameEntity& entity = Linked(gate);
    // The request carries a real clip on purpose: staying on the walk mixer then shows that the
    // gate ignores the clip, not that there was none to play.
    Request(gate, entity, "Death", clips->Clip("Opening"));
    EXPECT_TRUE(gate.IsDead());
    EXPECT_TRUE(BasePlays("WalkMixer")) << "no death clip plays";
    // An empty name asks for a plain one-shot on the base layer.
    Request(gate, entity, "", clips->Clip("Opening"));
    EXPECT_TRUE(BasePlays("WalkMixer")) << "blocked while dead";

    // Revive also leaves its clip unplayed and reports Success at once, with no frame run in
    // between.
    Request(gate, entity, "Revive", clips->Clip("Opening"));
    EXPECT_FALSE(gate.IsDead());
    EXPECT_EQ(entity.animationState().Status, EStateStatus::Success);
    // The same request that was refused above now goes through, so the dead state was what blocked
    // it.
    Request(gate, entity, "", clips->Clip("Opening"));
    ASSERT_NE(player->CurrentState(), nullptr);
    EXPECT_EQ(player->CurrentState()->Clip(), clips->Clip("Opening"));
}

TEST_F(AnimationPlayerVariants, HitsMoveNestsInFullAndTurretsNotAtAll) {
    B::NestAnimationPlayerBehaviour& nest = Made<B::NestAnimationPlayerBehaviour>();
    GameEntity& entity = Linked(nest);
    // Layer 0 is the base, 1 the spawn and 2 the hit reaction. The reference is taken now because
    // the next Made moves the player pointer to the turret.
    AnimationLayer& hit = player->Layer(2);
    // 0.6 s outlasts the 0.3 s HitFront clip, so the weight of 1 seen later can come from the new
    // hit alone.
    Frames(6); // the creation's reaction is over
    ASSERT_EQ(hit.Weight(), 0.0f);
    Request(nest, entity, "Death", nullptr);
    // Neither number reaches the result: despite 90 and 0.25 the layer goes to weight 1 and the
    // mixer parameter stays 0.
    entity.ReplaceAttackMomentum(90.0f, 0.25f);
    nest.OnAttackMomentumChanged(entity);
    EXPECT_EQ(hit.Weight(), 1.0f) << "whatever the power, dead or not";
    ASSERT_NE(hit.CurrentState(), nullptr);
    EXPECT_EQ(hit.CurrentState()->Parameter(), 0.0f);

    B::TurretAnimationPlayerBehaviour& turret = Made<B::TurretAnimationPlayerBehaviour>();
    GameEntity& gun = Linked(turret);
    gun.ReplaceAttackMomentum(0.0f, 1.0f);
    // A full-strength hit must be accepted without a hit layer to play it on, and must not create
    // one.
    turret.OnAttackMomentumChanged(gun);
    EXPECT_EQ(player->LayerCount(), 2u);
}

} // namespace

} // namespace AnimationPlayerVariantsTest
