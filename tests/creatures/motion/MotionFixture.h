#pragma once

// Hand-wired: contexts, a walkable floor and walking creatures; tests build the motion systems.

#include "ai/navigation/NavGraphPathExtensions.h"
#include "creatures/GameContextExtensions.h"
#include "creatures/motion/RootMotionSystems.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/WalkableSurfaceBehaviour.h"
#include "support/anim/AnimFakes.h"
#include "support/nav/FakeNavigation.h"
#include "support/physics/PhysicsWorlds.h"
#include "ui/controls/MoveDoubleAxis.h"

#include <memory>
#include <string>

namespace MotionTests {

using Platform::Vector2;
using Platform::Vector3;

// A walkable floor with its service made the active one, the Game and Umpire contexts, and
// creatures whose animation player walks on a clip with a steady root motion.
class MotionWorld {
public:
    // Metres per second of the walk clip's root, at speed 1.
    static constexpr float WalkSpeed = 3.0f;
    static constexpr float FrameTime = 0.1f;

    MotionWorld()
        : service(std::make_unique<Support::Nav::FakeNavigationService>(world.host, world.Physics().Layers())),
          navigation(active),
          clips(Support::Anim::ClipTableBuilder().Clip("Walk", 1.0f, true).RootMotion(0, 0, WalkSpeed).Build()) {
        active.Service(service.get());
        game.InitializeEntityIndices();
        umpire.InitializeEntityIndices();
    }
    ~MotionWorld() {
        active.Service(nullptr);
        service.reset();
    }

    // A flat walkable rectangle from (x, 0, z), in 1 m cells, scanned at once.
    void Floor(float x, float z, int width, int depth) {
        Platform::Engine::SceneObject& object = world.Object("Floor", {x, 0.0f, z});
        Platform::Nav::WalkableSurfaceBehaviour::AddGrid(object, width, depth, 1.0f, {}, 0);
        service->Scan();
        service->Step();
    }

    GameEntity& Creature(const Vector3& position, float angle = 0.0f) {
        return Ecs::Games::GameContextExtensions::FillCharacter(*game.CreateEntity(), position, angle, "Npc", false);
    }
    // A creature with an animation player that walks (or stands, when walking is false).
    GameEntity& Walker(const Vector3& position, bool walking = true) {
        GameEntity& agent = Creature(position);
        Platform::Anim::AnimationPlayer& player = anim.Player({}, false);
        player.ApplyRootMotion(true);
        if (walking) player.Play(clips->Clip("Walk"), 0.0f);
        agent.AddAnimationPlayer(player.Owner().GetBehaviourRefTo(player));
        return agent;
    }
    // Holds the joystick at that deflection, which reaches the axis as it is (the camera, made when
    // the scene has none, looks along the axis).
    void Steer(const Vector2& deflection) {
        if (game.cameraEntity() == nullptr) game.CreateEntity()->isCamera(true);
        axis.Set(deflection.x, deflection.y, true);
    }
    static Platform::Anim::AnimationPlayer& PlayerOf(GameEntity& agent) {
        return *agent.animationPlayer().Component.Get();
    }

    Support::Physics::TestWorld world;
    std::unique_ptr<Support::Nav::FakeNavigationService> service;
    Platform::Nav::ActiveNavigation active;
    Extensions::NavGraphPathExtensions navigation;
    Support::Anim::AnimWorld anim{FrameTime};
    std::shared_ptr<const Platform::Anim::AnimationTable> clips;
    GameContext game;
    UmpireContext umpire;
    Ui::Controls::MoveDoubleAxis::Settings axisSettings = StraightAxis();
    Ui::Controls::MoveDoubleAxis axis{{game}, axisSettings};

private:
    static Ui::Controls::MoveDoubleAxis::Settings StraightAxis() {
        Ui::Controls::MoveDoubleAxis::Settings settings;
        settings.CameraAngleOffset = 0.0f;
        return settings;
    }
};

} // namespace MotionTests
