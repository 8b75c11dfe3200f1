/*
 * Credits each death to whoever dealt the victim's last recorded damage. React resolves killer and
 * victim in the game context, decides from teams and the killer's senior whether the kill counts
 * for the player, for a follower or for both, and hands it to CountKill, which raises a family of
 * statistics keys. Separately, ReportBattle sends a win, stealth kill or loss for fights in which
 * the player struck the last blow or fell.
 */
#include "combat/reactions/KillStatisticsSystem.h"

#include "combat/keys/EWeaponType.h"
#include "combat/reactions/AttackAnalyticsSystem.h"
#include "creatures/GameContextExtensions.h"
#include "creatures/keys/ECharacterType.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"
#include "items/storekeeper/ItemId.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"

#include <string_view>

namespace Ecs::Analytics {

namespace {

using ::Ecs::Games::ECharacterType;
using ::Ecs::Games::GameContextExtensions;

// Points into the creature's own list, whose last element is the latest hit; valid only while that
// list is unchanged.
const Umpire::DamageApplied* LastDamage(const UmpireEntity& entity) {
    if (!entity.hasAppliedDamage() || !entity.appliedDamage().List || entity.appliedDamage().List->empty())
        return nullptr;
    return &entity.appliedDamage().List->back();
}

} // namespace

// Uses the type as an index into the name table. A creature without a type, or with a value past
// the table's end, is called "Mutant", so the result can always serve as part of a key.
// DeathNpcStatisticsSystem takes its type names from here as well.
std::string_view KillStatisticsAndAnalyticsSystem::CharacterTypeName(const GameEntity& target) {
    const auto type =
        static_cast<std::size_t>(target.hasCharacterType() ? target.characterType().Type : ECharacterType::Mutant);
    return type < CharacterTypeNames.size() ? CharacterTypeNames[type] : std::string_view("Mutant");
}

KillStatisticsAndAnalyticsSystem::KillStatisticsAndAnalyticsSystem(const KillStatisticsAndAnalyticsSystemNeeds& needs)
    : AReactiveSystem(needs._umpire.CreateCollector(UmpireMatcher::Dead())), Keeps(needs) {}

bool KillStatisticsAndAnalyticsSystem::Filter(UmpireEntity* entity) {
    return entity->isDead() && LastDamage(*entity) != nullptr;
}

void KillStatisticsAndAnalyticsSystem::React(std::vector<UmpireEntity*>& entities) {
    const GameEntity* player = _game.playerEntity();
    for (UmpireEntity* dead : entities) {
        const Umpire::DamageApplied* hit = LastDamage(*dead);
        if (hit == nullptr || !dead->hasId()) continue;
        const GameEntity* applicator = GetEntityWithId(_game, hit->Applicator);
        const GameEntity* target = GetEntityWithId(_game, dead->id().Value);
        // Both must still exist in the game context: a kill by a creature already removed is
        // neither counted nor reported.
        if (applicator == nullptr || target == nullptr) continue;
        // A creature without a team counts as outside the player's team, so killing it is a kill
        // like any other.
        const bool outside = !target->hasTeam() || GameContextExtensions::IsNotPlayerTeam(*target);
        const bool byPlayer = applicator->isPlayer();
        const bool applicatorOutside = !applicator->hasTeam() || GameContextExtensions::IsNotPlayerTeam(*applicator);

        if (outside) {
            const bool led = player != nullptr && player->hasId() && applicator->hasSenior() &&
                             applicator->senior().Id == player->id().Value;
            // The player's holder gets one count whether the player or a follower struck. A
            // follower's kill is counted twice in all, here and under the follower's own id; the
            // player's own kill once.
            if (led || byPlayer) CountKill(PlayerHolder, *target, *hit);
            if (led) CountKill(GameContextExtensions::PersonalId(*applicator), *target, *hit);
        }

        // Narrower than the counting above: a follower's kill raises counters but reports no win.
        // An execution by the player reports both "Win" and "StealthKill".
        if (byPlayer && outside) {
            ReportBattle("Win");
            if (hit->IsExecution) ReportBattle("StealthKill");
        } else if (target->isPlayer() && applicatorOutside) {
            ReportBattle("Lose");
        }
    }
}

// Every kill raises eight keys: enemy, id, type and weapon, each overall and per scene. A known
// weapon type, a critical hit and an execution add two each, so a critical kill with a known
// weapon raises twelve. The scene's place in the key varies: "Kill.Camp.Enemy", but
// "Kill.By.Camp." before the weapon and "Kill.ByCritical.Camp" at the end.
void KillStatisticsAndAnalyticsSystem::CountKill(const std::string& holder, const GameEntity& target,
                                                 const Umpire::DamageApplied& hit) {
    const std::string personal = GameContextExtensions::PersonalId(target);
    const std::string type(CharacterTypeName(target));
    // Without an ability the "By." keys are still counted, with nothing after the last dot.
    const std::string weapon = hit.Ability.HasValue() ? hit.Ability.Value() : std::string();
    const std::string scene = _shared.Context().hasScene() ? _shared.Context().scene().Current.Value() : std::string();
    const std::string kill = holder + ".Kill.";
    const auto count = [this](const std::string& key) { _statistics.IncrementValue(key, 1); };

    count(kill + "Enemy");
    count(kill + personal);
    count(kill + "TargetType." + type);
    count(kill + "By." + weapon);
    count(kill + scene + ".Enemy");
    count(kill + scene + "." + personal);
    count(kill + "TargetType." + scene + "." + type);
    count(kill + "By." + scene + "." + weapon);
    if (hit.Ability.HasValue()) {
        const Zelk::Storekeeper::ItemId item(weapon);
        // An ability need not be a known weapon, so the table is asked before Get is used;
        // otherwise only the type keys are left out.
        if (_weapons.Has(item)) {
            const std::string weaponType = ::Ecs::Shared::ToString(_weapons.Get(item)->TypeId);
            count(kill + "Type." + weaponType);
            count(kill + "Type." + scene + "." + weaponType);
        }
    }
    if (hit.IsCritical) {
        count(kill + "ByCritical");
        count(kill + "ByCritical." + scene);
    }
    if (hit.IsExecution) {
        count(kill + "Execution");
        count(kill + "Execution." + scene);
    }
}

void KillStatisticsAndAnalyticsSystem::ReportBattle(const std::string& kind) {
    // The scene comes from the analytics value here, while CountKill reads the shared context. For
    // "Camp" and "Win" the key passed on is "SceneCamp.Win".
    const std::string scene = _analytics.HasValue("SceneName") ? _analytics.GetValue("SceneName") : std::string();
    ::Ecs::Combat::SendSceneBattle(_analytics, _statistics, scene, kind, "Scene" + scene + "." + kind);
}

} // namespace Ecs::Analytics
