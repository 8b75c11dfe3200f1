#pragma once

class CombatEntity;

namespace Ecs::Combat::Events {

// Told once when a flying effect gets Complete. Listeners are systems of the scene container,
// which outlive every Combat entity, so components hold them without owning them.
class IOnCompleteListener {
public:
    virtual void OnComplete(CombatEntity& entity) = 0;

protected:
    ~IOnCompleteListener() = default;
};

} // namespace Ecs::Combat::Events
