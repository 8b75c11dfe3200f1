#pragma once

// The step families of the City's fights: kill spawn groups or what a spawn point made, start a
// zombie spawner against the barricades, make spawned creatures see far, and switch a group to
// another team.

#include "combat/keys/Umpire/ETeam.h"
#include "core/ids/InstanceId.h"
#include "ecs/Game/GameFwd.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityIndexFwd.h"
#include "progression/tutorial/ITutorialStep.h"

#include <array>
#include <string>
#include <vector>

class DuderoContext;
class StructureContext;

namespace Ecs::Npc {
class NpcDatabase;
}

namespace Ecs::Tutorial::City {

using ::Ecs::Duderos::EPathProcessResult;
using ::Ecs::Duderos::Tutorial::ITutorialStep;

// A family over one named thing, Target; Enter and Exit do nothing unless the family says so.
template <typename TNeeds>
class ATargetTutorialStep : public ITutorialStep, protected Platform::Di::Keeps<TNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;
    using Platform::Di::Keeps<TNeeds>::Keeps;

    virtual const std::string& Target() const = 0;

    void Enter() override {}
    void Exit() override {}
};

// What AKillAllBySpawnGroupTutorialStep keeps.
struct AKillAllBySpawnGroupTutorialStepNeeds {
    GameContext& _game;
    DuderoContext& _dudero;
};

// Kill the creatures of the spawn groups Group, one group after the other, with the scene arrow on
// the nearest living one. A group that has no creature at all ends the step.
class AKillAllBySpawnGroupTutorialStep : public ITutorialStep,
                                         protected Platform::Di::Keeps<AKillAllBySpawnGroupTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;
    using Keeps::Keeps;

    virtual const std::vector<std::string>& Group() const = 0;

    void Enter() override {}
    void Exit() override;
    EPathProcessResult Execute() override;

    // The living creature of the set with the least squared distance to the player; the first met
    // on equal distances; none without a player or a living creature.
    static GameEntity* FindNearest(const GameEntity* player, const Platform::Ecs::EntitySet<GameEntity>& creatures);

private:
    // The creature the arrow points at, by id: it may be destroyed between frames.
    InstanceId _target = InstanceId::None();
};

// What AKillAllBySpawnPointTutorialStep keeps.
struct AKillAllBySpawnPointTutorialStepNeeds {
    GameContext& _game;
};

// Kill what the spawn point Target made; nothing made yet passes.
class AKillAllBySpawnPointTutorialStep : public ATargetTutorialStep<AKillAllBySpawnPointTutorialStepNeeds> {
public:
    using ATargetTutorialStep::ATargetTutorialStep;

    EPathProcessResult Execute() override;
};

// What ACitySpawnZombiesTutorialStep keeps.
struct ACitySpawnZombiesTutorialStepNeeds {
    StructureContext& _structures;
};

// Switches the spawner Target on against the helipad's six barricades and waits out its rounds.
class ACitySpawnZombiesTutorialStep : public ATargetTutorialStep<ACitySpawnZombiesTutorialStepNeeds> {
public:
    using ATargetTutorialStep::ATargetTutorialStep;

    // A missing spawner is logged and left alone; a missing barricade is logged and left out.
    void Enter() override;
    // Success once the spawner's rounds are all done; InProgress without the spawner or its counters.
    EPathProcessResult Execute() override;

protected:
    static inline const std::array<std::string, 6> _barricadeNames = {
        "Helipad.Ground.Helipad_space.DB_1", "Helipad.Ground.Helipad_space.DB_2", "Helipad.Ground.Helipad_space.DB_3",
        "Helipad.Ground.Helipad_space.DB_4", "Helipad.Ground.Helipad_space.DB_5", "Helipad.Ground.Helipad_space.DB_6"};
};

// What ACityMakeAggressiveZombiesTutorialStep keeps.
struct ACityMakeAggressiveZombiesTutorialStepNeeds {
    GameContext& _game;
};

// Makes every creature of the spawn point Target that has a vision see 500 far, on the first frame.
class ACityMakeAggressiveZombiesTutorialStep : public ATargetTutorialStep<ACityMakeAggressiveZombiesTutorialStepNeeds> {
public:
    static constexpr float VisionDistance = 500.0f;

    using ATargetTutorialStep::ATargetTutorialStep;

    EPathProcessResult Execute() override;
};

// What ANpcGroupChangeTeamTutorialStep keeps.
struct ANpcGroupChangeTeamTutorialStepNeeds {
    GameContext& _game;
    const ::Ecs::Npc::NpcDatabase& _npcs;
};

// Puts every creature of the spawn group GroupName in the team NewTeam, with that team's enemies.
class ANpcGroupChangeTeamTutorialStep : public ITutorialStep,
                                        protected Platform::Di::Keeps<ANpcGroupChangeTeamTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;
    using Keeps::Keeps;

    virtual const std::string& GroupName() const = 0;
    virtual ::Ecs::Umpire::ETeam NewTeam() const = 0;

    // Throws "Friendship for id \"{0}\" was not found!" when a creature of the group is met and the
    // team has no friendship row.
    void Enter() override;
    void Exit() override {}
    EPathProcessResult Execute() override { return EPathProcessResult::Success; }
};

} // namespace Ecs::Tutorial::City
