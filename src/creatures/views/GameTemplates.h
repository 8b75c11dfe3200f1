#pragma once

#include "platform/anim/AnimationTable.h"
#include "platform/engine/AssetSystem.h"
#include "platform/math/Vector3.h"
#include "startup/pools/PrefabRecord.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Platform::Anim {
class AnimationClock;
}
namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Physics {
class PhysicsWorld;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}

namespace Ecs::Views {

// The object templates of the scene's start entities: "CameraMain" (the main camera's view with the
// scene's main camera), "Camera" (the gameplay camera's view with its rig's cameras "Far", "Near" and "Building"),
// "Player" (the player's view) and "InventoryCamera" (the inventory screen's camera: a plain view with a camera of its
// own).
//
// What the player's model animates with: the engine's clock and main-thread tasks and the clip
// table of the content ("WalkMixer", "CrouchMixer", "Punching", "DeathMixer", "Spawning").
struct PlayerAnimation {
    Platform::Anim::AnimationClock& Clock;
    Platform::Tasks::MainThreadScheduler& Scheduler;
    std::shared_ptr<const Platform::Anim::AnimationTable> Clips;
    // The loop whose late update redraws the walkers' vision cones; none draws no cone.
    Platform::Engine::FrameLoop* Loop = nullptr;
};

// A camera of the gameplay camera's rig, standing at Offset under the view and looking at it. Far is
// live while nothing raises another; the close-up and building mode's camera take the view by a
// priority of 1000 and give it back at 0.
struct GameplayCameraShot {
    const char* Name;
    Platform::Vector3 Offset;
    int Priority;
};
inline constexpr GameplayCameraShot GameplayCameraFar{"Far", {0.0f, 9.0f, -7.0f}, 10};
inline constexpr GameplayCameraShot GameplayCameraNear{"Near", {0.0f, 4.0f, -3.5f}, 0};
inline constexpr GameplayCameraShot GameplayCameraBuilding{"Building", {0.0f, 12.0f, -8.0f}, 0};

// The hand bones of a human's rig, under its model, where its hands grip what they hold: level at
// chest height, the left ahead of the right as on a two-handed hold.
inline constexpr const char* RightHandBone = "RightHand";
inline constexpr const char* LeftHandBone = "LeftHand";
inline constexpr Platform::Vector3 RightHandPosition{0.15f, 1.2f, 0.2f};
inline constexpr Platform::Vector3 LeftHandPosition{0.15f, 1.2f, 0.55f};

// Parts of the player's and every creature's view that the areas above the views own (their
// weapons, say), added to the view after its model.
using CreatureViewParts = std::function<void(Platform::Engine::SceneObject& view)>;

// The creatures' views ("Prefabs/Creatures/Walker" and the others of CreatureTemplateKeys): an
// animal's view with the sound type of its kind and one mesh, the part its visibility shows. A
// location lists the ones it can hold in its template records.
//
// RegisterGameTemplates makes them all assets; GameTemplateRecords is the template list naming them,
// for the template provider of the scene that shows them. Given the player's animation, the
// player's view and every creature's view get a model with its animation player as their child
// part (humans animate as the player does, a turret on the base layers and without a flinch, the
// others as animals), so the locomotion's root motion
// moves them along their paths; given the location's physics, the player's view gets its body
// (AddPlayerBody), and given the animation's loop too, the walker's view gets its vision cone
// (AddVisionCone). The parts given go on the player's view and on every creature's view alike.
void RegisterGameTemplates(Platform::Engine::AssetSystem& assets, const PlayerAnimation* animation = nullptr,
                           CreatureViewParts parts = {}, Platform::Physics::PhysicsWorld* physics = nullptr);
// The player's model under its view: its animation player and the behaviour that drives it, and
// the look's pieces under its "Skin" object, shown from the entity's Skin and Clothes.
void AddPlayerModel(Platform::Engine::SceneObject& view, const PlayerAnimation& animation);
// The player's body on its view: a kinematic rigid body turning only about the up axis, a capsule
// of radius 0.35 and height 1.8 standing on the view's origin, on the "Creatures" layer when the
// world has one, and the trigger that hands what the capsule touches (exits, rooms, traps) to the
// player's entity.
void AddPlayerBody(Platform::Engine::SceneObject& view, Platform::Physics::PhysicsWorld& physics);
// A walker's vision cone under its view: the "FieldOfView" object at knee height, whose mesh stops
// at what blocks sight (the sight layers the world has), redrawn after every frame's updates.
void AddVisionCone(Platform::Engine::SceneObject& view, Platform::Physics::PhysicsWorld& physics,
                   Platform::Engine::FrameLoop& loop);
PrefabRecordArray GameTemplateRecords();
// The keys of the creatures' views, in registration order.
std::vector<std::string_view> CreatureTemplateKeys();

} // namespace Ecs::Views
