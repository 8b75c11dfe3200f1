#pragma once

#include "platform/engine/SceneObject.h"

class GameEntity;

namespace Ecs::Games {

// A creature's weapons view: the weapon models it shows and equips. The least form, until the
// weapons come: it remembers the creature it was linked to.
class WeaponsBehaviour : public Platform::Engine::ABehaviour {
public:
    virtual void Link(GameEntity& entity) { _entity = &entity; }
    GameEntity* Linked() const { return _entity; }

private:
    GameEntity* _entity = nullptr;
};

} // namespace Ecs::Games
