#pragma once

// Each attacker shows one marker, over its current attack target: kept in line when the target
// changes or wakes. And the scene objects of a creature gone for good go back to the instance pool.

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Systems.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "platform/core/InsertionOrderedMap.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "startup/pools/IInstancePool.h"
#include "ui/elements/scene/TargetPointPools.h"

#include <vector>

namespace Ecs::Duderos {

// What TargetPointsVisibleSetter keeps.
struct TargetPointsVisibleSetterNeeds {
    GameContext& _game;
    ITargetPoolController& _pool;
};

// Each creature that joins showing a kind of marker has one made ahead in that kind's pool, so that
// taking a target later only reuses markers.
class TargetPointsVisibleSetter final : private Platform::Di::Keeps<TargetPointsVisibleSetterNeeds> {
public:
    explicit TargetPointsVisibleSetter(const TargetPointsVisibleSetterNeeds& needs);
    TargetPointsVisibleSetter(const TargetPointsVisibleSetter&) = delete;
    TargetPointsVisibleSetter& operator=(const TargetPointsVisibleSetter&) = delete;
    ~TargetPointsVisibleSetter();

    // Markers over anyone but the current target go back; the target, awake and with a scene
    // object, gets one; the points are then set again so that their listeners hear of it.
    void SetVisibleTargetPoints(GameEntity& attacker);
    bool IsAttackTargetSleeping(const InstanceId& targetId) const;

private:
    // Enough markers of the kind for every creature now showing it.
    void PrepareFor(Games::ECharacterTargetPointType type);

    Platform::InsertionOrderedMap<InstanceId, Games::TargetPointBehaviourRef> _buffer;
    Platform::Ecs::Group<GameEntity>& _markers;
    Platform::Ecs::GroupBase::ChangeEvent::Token _joined = 0;
};

// What the marker systems keep.
struct TargetPointsSystemNeeds {
    GameContext& _game;
    TargetPointsVisibleSetter& _setter;
};

// An attacker's target set, changed or dropped.
class VisibleAgentTargetPointsSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                             private Platform::Di::Keeps<TargetPointsSystemNeeds> {
public:
    explicit VisibleAgentTargetPointsSystem(const TargetPointsSystemNeeds& needs);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// A creature that wakes gets the markers withheld while it slept.
class SleepingRemovedVisibleTargetPointsSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                                       private Platform::Di::Keeps<TargetPointsSystemNeeds> {
public:
    explicit SleepingRemovedVisibleTargetPointsSystem(const TargetPointsSystemNeeds& needs);

protected:
    bool Filter(GameEntity*) override { return true; }
    void React(std::vector<GameEntity*>& entities) override;

private:
    std::vector<GameEntity*> _attackers;
};

// What ReturnPrefabInPoolAfterDeathSystem keeps.
struct ReturnPrefabInPoolAfterDeathSystemNeeds {
    GameContext& _game;
    WorldCanvasContext& _worldCanvas;
    IInstanceByIdPool& _pool;
};

// A creature hidden for good gives its scene object back, then the icon of each health bar it owns.
// The creature lets go of its object, so that its later clean-up does not return it a second time.
class ReturnPrefabInPoolAfterDeathSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                                 private Platform::Di::Keeps<ReturnPrefabInPoolAfterDeathSystemNeeds> {
public:
    explicit ReturnPrefabInPoolAfterDeathSystem(const ReturnPrefabInPoolAfterDeathSystemNeeds& needs);

protected:
    bool Filter(GameEntity* entity) override {
        return entity->isHiddenForever() && entity->hasBehaviour() && entity->hasPrefab();
    }
    void React(std::vector<GameEntity*>& entities) override;

private:
    std::vector<WorldCanvasEntity*> _elements;
};

} // namespace Ecs::Duderos
