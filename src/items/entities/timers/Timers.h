#pragma once

#include "ecs/ContextProviders.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <string>

namespace Ecs {
class IClock;
}

namespace Storekeeper {

// What Timers keeps.
struct TimersNeeds {
    Ecs::IClock& _clock;
    // Held for the callers' entities' context; the timers live on the entities themselves.
    UmpireContext& _umpire;
    ::Shared::SharedContextProvider& _shared;
};

// Named deadlines in Unix seconds of the game clock: per character on its Umpire entity, or shared
// for the whole run on a named entity of the project's Shared context. A deadline equal to now is
// neither active nor ended.
class Timers final : private Platform::Di::Keeps<TimersNeeds> {
public:
    using Keeps::Keeps;

    // 0 when the entity has no timers or no such name.
    std::int64_t GetTimer(const UmpireEntity& entity, const std::string& name) const;
    // The stored end time exactly; 0 when no Shared entity has the name.
    double GetSharedTimer(const std::string& name) const;
    // Ends `seconds` after now, the seconds truncated toward zero.
    void SetTimer(UmpireEntity& entity, const std::string& name, float seconds);
    void SetSharedTimer(const std::string& name, float seconds);
    bool TimerIsActive(const UmpireEntity& entity, const std::string& name) const;
    bool SharedTimerIsActive(const std::string& name) const;
    // False for a name never set.
    bool TimerIsEnded(const UmpireEntity& entity, const std::string& name) const;
    // A name that is not there changes nothing, and the component is not replaced.
    void DeleteTimer(UmpireEntity& entity, const std::string& name);

    // The names the callers use.
    static constexpr const char* AdrenalineRush = "AdrenalineRush";
    static constexpr const char* AdrenalineRushCooldown = "AdrenalineRushCooldown";
    static constexpr const char* FearCooldown = "FearCooldown";
    static constexpr const char* StealthCooldown = "StealthCooldown";
    static constexpr const char* FreeReviveBuffCooldown = "FreeReviveBuffCooldown";
    static constexpr const char* FreeReviveBuffAvailable = "FreeReviveBuffAvailable";

private:
    // Now plus the seconds truncated toward zero; a value beyond the 64-bit range is clamped.
    std::int64_t EndTime(float seconds) const;
};

// Named counts per character on its Umpire entity.
class Counters final {
public:
    Counters() = delete;

    // 0 when the entity has no counters or no such name.
    static std::int32_t GetCounter(const UmpireEntity& entity, const std::string& name);
    // A new name starts at count; the sum wraps as the stored 32-bit count does.
    static void IncreaseCounter(UmpireEntity& entity, const std::string& name, std::int32_t count);
};

} // namespace Storekeeper
