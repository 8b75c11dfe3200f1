#pragma once

// The adrenaline rush: a kill makes the killer run faster for a while, then rests for a cooldown.

#include "combat/keys/Umpire/IBuff.h"
#include "creatures/death/DeathSystems.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/entities/timers/Timers.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"

#include <memory>
#include <utility>
#include <vector>

namespace Ecs::Games {

// The buff each running rush gave, per character, so that its end takes that very buff: another
// buff of the same name (a garment's) stays.
class AdrenalineRushBuffs {
public:
    bool Has(InstanceId character) const;
    void Set(InstanceId character, std::shared_ptr<Umpire::IBuff> buff);
    // The character's buff, no longer held here; null when there is none.
    std::shared_ptr<Umpire::IBuff> Take(InstanceId character);
    bool Empty() const { return _buffs.empty(); }

private:
    std::vector<std::pair<InstanceId, std::shared_ptr<Umpire::IBuff>>> _buffs;
};

// What AdrenalineRushEnableSystem keeps.
struct AdrenalineRushEnableSystemNeeds {
    UmpireContext& _umpire;
    GameContext& _game;
    CombatContext& _combat;
    ::Storekeeper::Timers& _timers;
};

// A kill starts the killer's rush unless its cooldown runs: the run-speed buff (once per rush), the
// two timers from now, a speech and the effect at the killer.
class AdrenalineRushEnableSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                         private Platform::Di::Keeps<AdrenalineRushEnableSystemNeeds> {
public:
    static constexpr float RunSpeedAdd = 0.5f;
    static constexpr float SpeechDuration = 2.0f;
    static constexpr const char* Speech = "Buff.AdrenalineRush";
    static constexpr const char* Particle = "AdrenalineRushParticle";

    explicit AdrenalineRushEnableSystem(const AdrenalineRushEnableSystemNeeds& needs);

    // Shared with the rush's end.
    AdrenalineRushBuffs& Buffs() { return _buffs; }

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;

private:
    void Rush(UmpireEntity& killer);

    AdrenalineRushBuffs _buffs;
};

// What AdrenalineRushDisableSystem keeps.
struct AdrenalineRushDisableSystemNeeds {
    UmpireContext& _umpire;
    ::Storekeeper::Timers& _timers;
    AdrenalineRushEnableSystem& _enable;
};

// Each frame, a rush whose time is over takes back the buff it gave and its timer; the cooldown
// runs on. After a restart no buff is known and only the timer goes.
class AdrenalineRushDisableSystem final : public Ecs::AExecuteSystem,
                                          private Platform::Di::Keeps<AdrenalineRushDisableSystemNeeds> {
public:
    explicit AdrenalineRushDisableSystem(const AdrenalineRushDisableSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<UmpireEntity>& _group;
    AdrenalineRushBuffs& _buffs;
    std::vector<UmpireEntity*> _entities;
};

} // namespace Ecs::Games
