#pragma once

#include "combat/keys/Weapons/WeaponPositionEntry.h"
#include "ecs/views/IGameBehaviour.h"
#include "platform/engine/SceneObject.h"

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

// A creature that loads its weapon models as it first takes them up. The hand placement of the
// model in hand comes with the models' presentation.
class WeaponHandlingBehaviour final : public AGameChildBehaviour {
public:
    // Gives the agent empty Weapons and ActivatedWeapons.
    void Link(GameEntity& agent) override;
    void Unlink() override { _agent = nullptr; }

    GameEntity* Agent() const { return _agent; }

private:
    GameEntity* _agent = nullptr;
};

// The player's or a creature's view takes its weapons up through a WeaponHandlingBehaviour on a
// child of its own.
void AddWeaponHandling(Platform::Engine::SceneObject& view);

} // namespace Ecs::Games::Weapons
