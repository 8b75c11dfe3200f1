#pragma once

#include "combat/attack/AttackHelper.h"
#include "core/time/Clock.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"

#include <string>
#include <vector>

namespace Ecs::Umpire {

// Hunger and thirst fall one point whenever the sheet's rate (seconds) has passed on the game
// clock since the last drop. At most one point a frame: after a pause one point is taken and the
// count starts again from now.
template <class TNeed>
class NeedTimerSystem : public Ecs::AExecuteSystem {
public:
    NeedTimerSystem(UmpireContext& umpire, IClock& clock);

    void Execute() override;

private:
    Platform::Ecs::Group<UmpireEntity>& _group;
    IClock& _clock;
    std::vector<UmpireEntity*> _buffer;
};

struct HungerNeed;
struct ThirstNeed;

class HungerSystem final : public NeedTimerSystem<HungerNeed> {
public:
    using NeedTimerSystem::NeedTimerSystem;
};

class ThirstSystem final : public NeedTimerSystem<ThirstNeed> {
public:
    using NeedTimerSystem::NeedTimerSystem;
};

// What HealthLossPerActionSystem keeps.
struct HealthLossPerActionSystemNeeds {
    UmpireContext& _umpire;
    Combat::AttackHelper& _attacks;
};

// A creature that carries the health-loss-per-action buff takes true damage of its sheet's
// HealthLossPerAction each time a step of its commands succeeds (the closing step excepted).
class HealthLossPerActionSystem final : public Ecs::AReactiveSystem<CommandEntity>,
                                        private Platform::Di::Keeps<HealthLossPerActionSystemNeeds> {
public:
    HealthLossPerActionSystem(const HealthLossPerActionSystemNeeds& needs, CommandContext& command);

protected:
    bool Filter(CommandEntity* entity) override;
    void React(std::vector<CommandEntity*>& entities) override;

private:
    const std::string _buffName{"HealthLossPerActionParameter"};
    const ::Zelk::Storekeeper::ItemId _bleeding{"Bleeding"};
};

} // namespace Ecs::Umpire
