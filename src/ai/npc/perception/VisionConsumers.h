#pragma once

// What follows from sight alone: vigilant creatures turning towards what they noticed, and the
// wariness indicator above a creature.

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace Ecs::Npc {

// The indicator over a creature's head: grown by how sure the creature is, shown only while it is
// neither calm (0) nor certain (1).
class VisionIndicatorBehaviour final : public Platform::Engine::ABehaviour {
public:
    float Visibility() const { return _visibility; }
    void Visibility(float value) { _visibility = value; }
    bool IsShown() const { return _visibility > 0.0f && _visibility < 1.0f; }
    float Scale() const { return _visibility; }

private:
    float _visibility = 0.0f;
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
