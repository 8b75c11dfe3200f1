#pragma once

// Hand-wired: the walking systems alone, with the engine's frame between them, over the City's mesh.

#include "ai/navigation/AgentPathSystems.h"
#include "camera/CameraFrustumGameSystem.h"
#include "creatures/GameListenerSystems.h"
#include "creatures/motion/RootMotionSystems.h"
#include "creatures/motion/SpeedSystems.h"
#include "creatures/motion/TransformSystems.h"
#include "creatures/views/GameBehaviours.h"
#include "creatures/views/GameTemplates.h"
#include "platform/anim/AnimationClock.h"
#include "platform/anim/AnimationTable.h"
#include "platform/camera/Camera.h"
#include "platform/tasks/Scheduler.h"
#include "support/engine/HeadlessEngine.h"

#include "MotionFixture.h"

#include <string>

namespace MotionTests {

// The City's shipped walkable mesh and clip table, with the gameplay frame's walking systems in
// their binding order: translation, the path systems, the joystick, facing; the scene objects and
// the listeners late; then the engine's frame (main-thread tasks and the animation pass) and the
// path service's step.
class CityWalk : public MotionWorld {
public:
    static constexpr float BaseSpeed = 1.6f; // the player's walking speed times its run multiplier

    CityWalk()
        : clock(engine.loop),
          cityClips(std::make_shared<const Platform::Anim::AnimationTable>(
              Platform::Anim::AnimationTable::LoadFile(std::string(VARNHOLT_CONTENT_DIR) + "/animation/clips.json"))),
          animation{clock, scheduler, cityClips}, chain({active, navigation, buffers}), createInterpolator(game),
          createPath({game, chain, active, pool}), pathAdded(game), follow({game, goTo}), joystick({game, axis}),
          rotate({settings}, game), translate({game, navigation, active}), positions(game), rotations(game),
          speedListeners(game), frustum({game}) {
        engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
        loaded = service->LoadCacheFile(std::string(VARNHOLT_CONTENT_DIR) + "/locations/City/City.navcache.json");
        service->Step();
    }

    // A creature shown by a view whose model walks on the City's clips, as the player's template
    // builds it.
    GameEntity& Shown(const Vector3& position, bool isPlayer) {
        GameEntity& agent = Creature(position);
        agent.isPlayer(isPlayer);
        Ecs::Games::Agents::SetMovementSpeed(agent, BaseSpeed);
        Platform::Engine::SceneObject& object = engine.host.CreateObject(isPlayer ? "Player" : "Walker");
        auto& view = object.AddBehaviour<Ecs::Games::Behaviours::PlayerBehaviour>();
        Ecs::Views::AddPlayerModel(object, animation);
        agent.AddBehaviour(view.Handle());
        view.Link(agent);
        for (const auto& child : view.Children()) child->Link(agent);
        return agent;
    }

    void Frame() {
        translate.Execute();
        createInterpolator.Execute();
        createPath.Execute();
        pathAdded.Execute();
        follow.Execute();
        joystick.Execute();
        rotate.Execute();
        positions.Execute();
        rotations.Execute();
        frustum.Execute();
        speedListeners.Execute();
        createPath.Cleanup();
        engine.loop.RunFrame();
        service->Step();
    }

    bool loaded = false;
    Support::Engine::HeadlessEngine engine{FrameTime};
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    Platform::Anim::AnimationClock clock;
    std::shared_ptr<const Platform::Anim::AnimationTable> cityClips;
    Ecs::Views::PlayerAnimation animation;
    Ecs::Games::Agents::GoToPointSettings goTo;
    Ecs::Games::Agents::AgentRotateByRootMotionSystem::Settings settings;
    Ecs::Games::Agents::RaycastPathModifierBuffers buffers;
    Ecs::Games::Agents::AgentPathPool pool;
    Ecs::Games::Agents::AgentPathModifier chain;
    Ecs::Games::Agents::AgentCreatePathInterpolatorSystem createInterpolator;
    Ecs::Games::Agents::AgentCreatePathSystem createPath;
    Ecs::Games::Agents::AgentPathAddedSystem pathAdded;
    Ecs::Games::Agents::AgentFollowPathSystem follow;
    Ecs::Games::Agents::PlayerMovementJoystickExecuteSystem joystick;
    Ecs::Games::Agents::AgentRotateByRootMotionSystem rotate;
    Ecs::Games::Agents::AgentTranslateByRootMotionSystem translate;
    Ecs::Games::Agents::PositionTransformSystem positions;
    Ecs::Games::Agents::RotationTransformSystem rotations;
    Ecs::Games::OnMovementTangentSpeedChangedGameSystem speedListeners;
    Ecs::Views::CameraFrustumGameSystem frustum;
};

} // namespace MotionTests
