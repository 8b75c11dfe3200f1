#pragma once

// The heal of a character back from a death (or not): its needs set to a share of the sheet's
// maxima, and the death set or cleared.

#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"

namespace Ui::Dead {

// What HealProcessor keeps.
struct HealProcessorNeeds {
    UmpireContext& _umpire;
};

class HealProcessor final : private Platform::Di::Keeps<HealProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    // Heal and TryHeal on the player's character; nothing while the scene has none.
    void HealPlayer(float multiplier, bool updateEntity);
    void TryHealPlayer(float multiplier, bool updateEntity);

    // Health, thirst, hunger and stamina become their maxima times multiplier, psyche and immunity
    // the sheet's values times multiplier; updateEntity true revives the character, false leaves it
    // dead.
    static void Heal(UmpireEntity& entity, float multiplier, bool updateEntity);
    // The same, except that no value goes down.
    static void TryHeal(UmpireEntity& entity, float multiplier, bool updateEntity);

private:
    static void Apply(UmpireEntity& entity, float multiplier, bool updateEntity, bool keepHigher);
};

} // namespace Ui::Dead
