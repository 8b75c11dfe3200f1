#pragma once

// What follows from sight alone: vigilant creatures turning towards what they noticed, and the
// wariness indicator above a creature.

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Systems.h"
#include "ecs/views/AEcsBehaviour.h"
#include "ecs/views/IGameBehaviour.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"

#include <utility>
#include <vector>

namespace Ecs::Npc {

// The indicator over a creature's head: grown by how sure the creature is, its picture shown only
// while the creature is neither calm (0) nor certain (1).
class VisionIndicatorBehaviour final : public AEcsBehaviour, public IGameBehaviour {
public:
    using NodeRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;

    // The template's parts.
    void SetParts(NodeRef transform, NodeRef spriteContainer, NodeRef indicator);
    void SetChildren(ChildList children) { _children = std::move(children); }
    void DistanceFromFloor(float value) { _distanceFromFloor = value; }
    void IndicatorScale(const Platform::Vector3& value) { _scale = value; }

    // The indicator grows to _scale x value (depth kept at 1); the picture shows or hides only when
    // whether 0 < value < 1 changes.
    void Visibility(float value);
    bool IsVisible() const { return _isVisible; }

    // Moves the marker under parent keeping its world placement, then sets it _distanceFromFloor
    // above the parent's origin, unrotated, its picture scaled by distance. The angle is not used.
    void SetParent(Platform::Engine::SceneObject& parent, float distance, float angle);

    const ChildList& Children() const override { return _children; }
    void Link(GameEntity& entity) override;
    using AEcsBehaviour::Link;

protected:
    void Unlink() override;

private:
    ChildList _children;
    NodeRef _transform;
    NodeRef _spriteContainer;
    NodeRef _indicator;
    float _distanceFromFloor = 0.05f;
    bool _isVisible = false;
    // The sprite container's object, taken with the parts.
    NodeRef _target;
    Platform::Vector3 _scale{1.0f, 1.0f, 0.0f};
};

// What NpcLookTowardsVigilantSystem keeps.
struct NpcLookTowardsVigilantSystemNeeds {
    GameContext& _game;
};

// A vigilant creature that is not yet hostile turns half-way towards the creature it noticed most
// clearly (heard before seen), each run, until it faces it within 3 degrees.
class NpcLookTowardsVigilantSystem final : public Ecs::AExecuteSystem,
                                           private Platform::Di::Keeps<NpcLookTowardsVigilantSystemNeeds> {
public:
    // Records at or under this significance do not draw the creature's eyes.
    static constexpr float NoticeSignificance = 0.5f;
    static constexpr float DeadZone = 3.0f;

    explicit NpcLookTowardsVigilantSystem(const NpcLookTowardsVigilantSystemNeeds& needs);

    void Execute() override;

    // Unit-free spherical blend of two directions: the angle and the length are interpolated.
    static Platform::Vector3 Slerp(const Platform::Vector3& from, const Platform::Vector3& to, float t);

private:
    void Turn(GameEntity& agent);

    Platform::Ecs::Group<GameEntity>& _vigilant;
    std::vector<GameEntity*> _buffer;
};

// What NpcVisualIndicatorSystem keeps.
struct NpcVisualIndicatorSystemNeeds {
    GameContext& _game;
};

// Each wariness change is shown on the creature's indicators: full while it is hostile, else its
// vision wariness maximum.
class NpcVisualIndicatorSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                       private Platform::Di::Keeps<NpcVisualIndicatorSystemNeeds> {
public:
    explicit NpcVisualIndicatorSystem(const NpcVisualIndicatorSystemNeeds& needs);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasVisionWariness(); }
    void React(std::vector<GameEntity*>& entities) override;
};

} // namespace Ecs::Npc
