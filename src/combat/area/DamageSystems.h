#pragma once

// The head of the attack reaction chain: damage entities become Attack entities here. A one-off
// hit takes its owner's lifesteal share and is dealt once; a damage over time is dealt at once and
// then once per period of real time until its duration has passed.

#include "combat/area/AoeDamageDealer.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"

#include <cstdint>
#include <vector>

namespace Platform::Engine {
class ITime;
}

namespace Ecs::Combat {

// What AddLifestealCombatSystem keeps.
struct AddLifestealCombatSystemNeeds {
    UmpireContext& _umpire;
};

// A new one-off hit carries the lifesteal of its owner's sheet; one whose owner has no sheet
// carries none.
class AddLifestealCombatSystem final : public Ecs::AReactiveSystem<CombatEntity>,
                                       private Platform::Di::Keeps<AddLifestealCombatSystemNeeds> {
public:
    AddLifestealCombatSystem(const AddLifestealCombatSystemNeeds& needs, CombatContext& combat);

protected:
    bool Filter(CombatEntity* entity) override;
    void React(std::vector<CombatEntity*>& entities) override;
};

// What ReceiveDamageEventCombatSystem keeps.
struct ReceiveDamageEventCombatSystemNeeds {
    AoeDamageDealer& _dealer;
};

// Deals each new one-off hit once and ends it this frame.
class ReceiveDamageEventCombatSystem final : public Ecs::AReactiveSystem<CombatEntity>,
                                             private Platform::Di::Keeps<ReceiveDamageEventCombatSystemNeeds> {
public:
    ReceiveDamageEventCombatSystem(const ReceiveDamageEventCombatSystemNeeds& needs, CombatContext& combat);

protected:
    bool Filter(CombatEntity* entity) override;
    void React(std::vector<CombatEntity*>& entities) override;
};

// What DamageOverTimeSystem keeps.
struct DamageOverTimeSystemNeeds {
    CombatContext& _combat;
    AoeDamageDealer& _dealer;
    Platform::Engine::ITime& _time;
};

// Ticks every damage over time: the first tick at its first run, then the tick of each period
// that has begun, at most one a frame, until more than its duration has passed. The clock is real
// time, which runs on through a pause, so a long pause ends a damage without further ticks.
class DamageOverTimeSystem final : public Ecs::AExecuteSystem, private Platform::Di::Keeps<DamageOverTimeSystemNeeds> {
public:
    explicit DamageOverTimeSystem(const DamageOverTimeSystemNeeds& needs);

    void Execute() override;

    // The number of whole periods in elapsed seconds, held within the index's range. A period of 0
    // or less has no ticks after the first.
    static std::int32_t TickIndex(double elapsed, float period);

private:
    void Tick(CombatEntity& damage, double now);

    Platform::Ecs::Group<CombatEntity>& _group;
};

} // namespace Ecs::Combat
