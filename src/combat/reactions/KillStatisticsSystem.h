#pragma once

// The kills of the player and of the creatures it leads, counted for quests and statistics, and
// the player's won and lost fights reported per scene.

#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/configuration/ItemsDatabase.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}
namespace Ecs::Umpire {
struct DamageApplied;
}

namespace Ecs::Analytics {

// What KillStatisticsAndAnalyticsSystem keeps.
struct KillStatisticsAndAnalyticsSystemNeeds {
    UmpireContext& _umpire;
    GameContext& _game;
    Zelk::Statistics::IStatistics& _statistics;
    Zelk::Analytics::IAnalytics& _analytics;
    ::Shared::SharedContextProvider& _shared;
    const ::Storekeeper::Weapons::IWeaponDatabase& _weapons;
};

// A creature outside the player's team dying of a hit by the player, or by a creature the player
// leads, counts under "Player" (and a led killer's id too): "{holder}.Kill.{id}", by type, weapon
// and scene; quests read these keys. A kill by the player reports "Win" (and "StealthKill" for an
// execution), the player's death by an enemy "Lose".
class KillStatisticsAndAnalyticsSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                               private Platform::Di::Keeps<KillStatisticsAndAnalyticsSystemNeeds> {
public:
    static constexpr const char* PlayerHolder = "Player";
    // The target's kind in the keys, by its ECharacterType; a kind beyond these counts as a mutant.
    static constexpr std::array<std::string_view, 6> CharacterTypeNames = {"Mutant", "Human",     "Animal",
                                                                           "Nest",   "Mechanism", "Turret"};
    // The kind's name in the keys; a creature without a kind counts as a mutant. The deaths of
    // other creatures are counted under the same names.
    static std::string_view CharacterTypeName(const GameEntity& target);

    explicit KillStatisticsAndAnalyticsSystem(const KillStatisticsAndAnalyticsSystemNeeds& needs);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;

private:
    void CountKill(const std::string& holder, const GameEntity& target, const Umpire::DamageApplied& hit);
    void ReportBattle(const std::string& kind);
};

} // namespace Ecs::Analytics
