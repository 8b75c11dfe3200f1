#pragma once

// Which radar icons are shown, and where: each rule sets the icons of a source active or not when
// the source's state changes (the last rule of the frame wins), and the synchronisation systems copy
// the sources' places (creatures every frame, structures, buildings and actions when they move).

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Radar/RadarContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "progression/quests/QuestContextProvider.h"

#include <vector>

namespace Ui::Hud::Radar {

// Sets Active on every icon the owner has.
void SetOwnerIconsActive(RadarContext& radar, const InstanceId& owner, bool active);
// Sets Active on every icon tied to the target.
void SetTargetIconsActive(RadarContext& radar, const InstanceId& target, bool active);

// What the visibility rules keep.
struct RadarVisibilityNeeds {
    RadarContext& _radar;
};

// A reactive rule over one context's entities, writing its icons' Active.
template <typename TEntity>
class ARadarVisibilityRule : public Ecs::AReactiveSystem<TEntity>, protected Platform::Di::Keeps<RadarVisibilityNeeds> {
protected:
    ARadarVisibilityRule(const RadarVisibilityNeeds& needs,
                         std::unique_ptr<Platform::Ecs::Collector<TEntity>> collector)
        : Ecs::AReactiveSystem<TEntity>(std::move(collector)), Platform::Di::Keeps<RadarVisibilityNeeds>(needs) {}
};

// A creature alive again: shown when visible.
class RadarIconGameRespawnSystem final : public ARadarVisibilityRule<GameEntity> {
public:
    RadarIconGameRespawnSystem(const RadarVisibilityNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// An action's icons follow whether the action is seen.
class RadarIconVisibleSystem final : public ARadarVisibilityRule<ActionsEntity> {
public:
    RadarIconVisibleSystem(const RadarVisibilityNeeds& needs, ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

// A creature seen or lost: shown when visible and alive.
class RadarIconGameVisibleSystem final : public ARadarVisibilityRule<GameEntity> {
public:
    RadarIconGameVisibleSystem(const RadarVisibilityNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What QuestIconDeactivateToRadarSystem keeps.
struct QuestIconDeactivateToRadarSystemNeeds {
    RadarContext& _radar;
    ActionsContext& _actions;
};

// A completed quest hides the icons of its destination action's target.
class QuestIconDeactivateToRadarSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                               private Platform::Di::Keeps<QuestIconDeactivateToRadarSystemNeeds> {
public:
    QuestIconDeactivateToRadarSystem(const QuestIconDeactivateToRadarSystemNeeds& needs,
                                     Ecs::Quests::QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

// A structure's operate state: shown when it is none, or closed, locked or broken.
class OperateActiveIconToRadarSystem final : public ARadarVisibilityRule<StructureEntity> {
public:
    OperateActiveIconToRadarSystem(const RadarVisibilityNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// An emptied shelf hides its actions' icons; other containers hide nothing.
class DeactivateContainerIconToRadarSystem final : public ARadarVisibilityRule<StorekeeperEntity> {
public:
    DeactivateContainerIconToRadarSystem(const RadarVisibilityNeeds& needs, StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;
};

// A dead NPC's icon is hidden.
class DeactivateEnemyIconToRadarSystem final : public ARadarVisibilityRule<GameEntity> {
public:
    DeactivateEnemyIconToRadarSystem(const RadarVisibilityNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// A structure with an icon and no action: shown while it is visible.
class RadarIconWithNoActionVisibleChangedSystem final : public ARadarVisibilityRule<StructureEntity> {
public:
    RadarIconWithNoActionVisibleChangedSystem(const RadarVisibilityNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// The player's floor: icons with a floor are shown exactly on it.
class RadarIconVisibleByLevelSystem final : public ARadarVisibilityRule<GameEntity> {
public:
    RadarIconVisibleByLevelSystem(const RadarVisibilityNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    Platform::Ecs::Group<RadarEntity>& _levels;
    std::vector<RadarEntity*> _buffer;
};

// A captured creature's icon is hidden, and shown again when it is let go.
class ChangeCapturedRadarIconsVisibilitySystem final : public ARadarVisibilityRule<GameEntity> {
public:
    ChangeCapturedRadarIconsVisibilitySystem(const RadarVisibilityNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// A sleeping creature's icon is hidden; awake, it is shown whatever else holds.
class ChangeSleepingRadarIconsVisibilitySystem final : public ARadarVisibilityRule<GameEntity> {
public:
    ChangeSleepingRadarIconsVisibilitySystem(const RadarVisibilityNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What SynchronizeGameTransformRadarSystem keeps.
struct SynchronizeGameTransformRadarSystemNeeds {
    RadarContext& _radar;
    GameContext& _game;
};

// Every frame the shown creature icons take their creature's place, and the turning ones its
// facing as the camera sees it. An icon whose creature is gone is left as it is.
class SynchronizeGameTransformRadarSystem final
    : public Ecs::AExecuteSystem,
      private Platform::Di::Keeps<SynchronizeGameTransformRadarSystemNeeds> {
public:
    explicit SynchronizeGameTransformRadarSystem(const SynchronizeGameTransformRadarSystemNeeds& needs);
    void Execute() override;

private:
    Platform::Ecs::Group<RadarEntity>& _icons;
    std::vector<RadarEntity*> _buffer;
};

// A moved structure's icons follow it.
class SynchronizeStructureTransformRadarSystem final : public ARadarVisibilityRule<StructureEntity> {
public:
    SynchronizeStructureTransformRadarSystem(const RadarVisibilityNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// A moved building's icons follow it.
class SynchronizeBuildingTransformRadarSystem final : public ARadarVisibilityRule<BuildingEntity> {
public:
    SynchronizeBuildingTransformRadarSystem(const RadarVisibilityNeeds& needs, BuildingContext& buildings);

protected:
    bool Filter(BuildingEntity* entity) override;
    void React(std::vector<BuildingEntity*>& entities) override;
};

// A moved action's icons follow it.
class SynchronizeActionTransformRadarSystem final : public ARadarVisibilityRule<ActionsEntity> {
public:
    SynchronizeActionTransformRadarSystem(const RadarVisibilityNeeds& needs, ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

} // namespace Ui::Hud::Radar
