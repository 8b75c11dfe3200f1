#pragma once

#include "combat/keys/Weapons/WeaponPositionEntry.h"
#include "ecs/views/IGameBehaviour.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObject.h"

#include <cstdint>
#include <vector>

// The two views that give a creature its weapon tables when they link: one with its weapon models
// already in place, one whose models are loaded as they are first taken up.

namespace Ecs::Games::Weapons {

// The creature's weapon models under their items' names, and where each kind of weapon hangs.
class WeaponsBehaviour final : public AGameChildBehaviour {
public:
    // Each holds one weapon model.
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> Children;
    std::vector<WeaponPositionEntry> Positions;

    // Gives the agent new Weapons, an empty ActivatedWeapons and WeaponPositions. A name or an id
    // given twice fails the link, and the agent is left as it was.
    void Link(GameEntity& agent) override;
};

// A hand's grip point on the character's rig.
class HandPointBehaviour final : public Platform::Engine::ABehaviour {
public:
    bool IsLeft = false;
};

class WeaponHandleBehaviour;

// A creature that loads its weapon models as it first takes them up, and each frame puts the model
// in hand so that its grip sits in the right hand, or turns it toward the left hand as well.
class WeaponHandlingBehaviour final : public AGameChildBehaviour {
public:
    WeaponHandlingBehaviour() = default;
    // Placed every frame of the loop while enabled.
    explicit WeaponHandlingBehaviour(Platform::Engine::FrameLoop* loop) : _loop(loop) {}
    ~WeaponHandlingBehaviour() override { Unsubscribe(); }
    WeaponHandlingBehaviour(const WeaponHandlingBehaviour&) = delete;
    WeaponHandlingBehaviour& operator=(const WeaponHandlingBehaviour&) = delete;

    Platform::Engine::Ref<HandPointBehaviour> Left;
    Platform::Engine::Ref<HandPointBehaviour> Right;
    // Two-handed models follow the right hand alone, without turning toward the left.
    bool IsLookAtOtherHand = false;
    // The hands' scale does not reach the model.
    bool ResetScale = false;
    // The model the editor preview places.
    Platform::Engine::Ref<WeaponHandleBehaviour> Weapon;

    // Gives the agent empty Weapons and ActivatedWeapons.
    void Link(GameEntity& agent) override;
    void Unlink() override { _agent.Reset(); }

    GameEntity* Agent() const { return _agent.Get(); }

    // One frame: the model of the weapon in hand placed by its handle. Nothing without an agent, a
    // weapon in hand, both hand points, its model or the model's handle. Left-handed holds are not
    // placed (logged every frame).
    void Place();
    // The editor preview: Weapon placed by the same rules.
    void UpdateTestHelper();

protected:
    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }

private:
    void Place(WeaponHandleBehaviour& handle);
    void Unsubscribe();

    Platform::Ecs::EntityRef<GameEntity> _agent{"WeaponHandlingBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
    Platform::Engine::FrameLoop* _loop = nullptr;
    std::uint64_t _update = 0;
};

// The player's or a creature's view takes its weapons up through a WeaponHandlingBehaviour on a
// child of its own, which places the weapon in hand every frame of loop (none: never). A model with
// hand bones has them marked as the hand points; without them nothing is placed.
void AddWeaponHandling(Platform::Engine::SceneObject& view, Platform::Engine::FrameLoop* loop = nullptr);

} // namespace Ecs::Games::Weapons
