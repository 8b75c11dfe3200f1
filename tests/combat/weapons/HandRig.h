#pragma once

// A character's two hand points and a rifle model held by them, the rifle in its table and in hand:
// the rig the hand placement tests move.

#include "combat/weapons/WeaponModels.h"
#include "combat/weapons/WeaponsBehaviour.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/engine/SceneHost.h"

#include <string>

namespace WeaponsTests {

struct Rig {
    using EWeaponTypeHandle = Ecs::Games::Weapons::EWeaponTypeHandle;

    Rig() {
        host.AddScene("Gameplay");
        rightHand.LocalPosition(Platform::Vector3(1, 1, 0));
        rightHand.LocalRotation(Platform::Quaternion::AngleAxis(90.0f, Platform::Vector3::Up()));
        leftHand.LocalPosition(Platform::Vector3(1, 1, 2));
        auto& right = rightHand.AddBehaviour<Ecs::Games::Weapons::HandPointBehaviour>();
        auto& left = leftHand.AddBehaviour<Ecs::Games::Weapons::HandPointBehaviour>();
        left.IsLeft = true;
        handling.Right = rightHand.GetBehaviourRefTo(right);
        handling.Left = leftHand.GetBehaviourRefTo(left);
        // The rifle: gripped 0.5 behind its root on the right, 0.2 to its side and 1 ahead on the left.
        rightGrip.LocalPosition(Platform::Vector3(0, 0, -0.5f));
        leftGrip.LocalPosition(Platform::Vector3(0.2f, 0, 1));
        handle.Root = rifle.GetRef();
        handle.RightHandHandle = rightGrip.GetRef();
        handle.LeftHandHandle = leftGrip.GetRef();
        model._items = {Zelk::Storekeeper::ItemId("Rifle")};
        model._handle = rifle.GetBehaviourRefTo(handle);
        Platform::InsertionOrderedMap<std::string, Ecs::Games::WeaponBehaviourRef> table;
        table.Insert("Rifle", rifle.GetBehaviourRef<Ecs::Games::IWeaponBehaviour>());
        handling.Link(agent);
        agent.ReplaceWeapons(table);
        agent.AddWeaponActive(1, Zelk::Storekeeper::ItemId("Rifle"), Ecs::Shared::EWeaponType{});
    }

    // The contexts outlive the scene's objects, as in the game: a view lets its entity go first.
    ::Contexts contexts;
    GameEntity& agent = *contexts.game().CreateEntity();
    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& body = host.CreateObject("Body");
    Platform::Engine::SceneObject& rightHand = body.CreateChild("RightHand");
    Platform::Engine::SceneObject& leftHand = body.CreateChild("LeftHand");
    Platform::Engine::SceneObject& rifle = host.CreateObject("Rifle");
    Platform::Engine::SceneObject& rightGrip = rifle.CreateChild("RightGrip");
    Platform::Engine::SceneObject& leftGrip = rifle.CreateChild("LeftGrip");
    Ecs::Games::Weapons::WeaponHandleBehaviour& handle =
        rifle.AddBehaviour<Ecs::Games::Weapons::WeaponHandleBehaviour>();
    Ecs::Games::Weapons::PistolWeaponBehaviour& model =
        rifle.AddBehaviour<Ecs::Games::Weapons::PistolWeaponBehaviour>();
    Ecs::Games::Weapons::WeaponHandlingBehaviour& handling =
        body.AddBehaviour<Ecs::Games::Weapons::WeaponHandlingBehaviour>();
};

} // namespace WeaponsTests
