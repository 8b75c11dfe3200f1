/*
 * Implements the auras that penalties put on a character: a plain marker, one that holds a buff
 * and one that deals damage on a timer. The buff aura hands the same shared buff to the add and
 * remove helpers, while the dying aura starts its timer in OnAdd and checks it in OnRefresh.
 */
#include "character/auras/Auras.h"

#include "character/entities/UmpireContextExtension.h"
#include "combat/attack/AttackHelper.h"
#include "core/time/Clock.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Umpire/UmpireEntity.h"

#include <optional>
#include <utility>

namespace Ecs::Umpire {

::Storekeeper::EPropertyLevel TierOfLevel(int level) { return static_cast<::Storekeeper::EPropertyLevel>(level); }

APenaltyAura::APenaltyAura(AuraId id, int level, bool hasIcon)
    : AAura(TierOfLevel(level), hasIcon), _id(std::move(id)) {}

std::string APenaltyAura::ToString() const { return _id.Value() + "." + ::Storekeeper::ToString(Level()); }

PenaltyAura::PenaltyAura(AuraId id, int level) : APenaltyAura(std::move(id), level, false) {}

PenaltyBuffAura::PenaltyBuffAura(std::shared_ptr<IBuff> buff, AuraId id, int level, bool hasIcon)
    : APenaltyAura(std::move(id), level, hasIcon), _buff(std::move(buff)) {}

void PenaltyBuffAura::OnAdd(InstanceId applicator, UmpireEntity& owner) {
    UmpireContextExtension::AddBuff(owner, applicator, _buff, std::nullopt);
}

void PenaltyBuffAura::OnRemove(UmpireEntity& owner) { UmpireContextExtension::RemoveBuff(owner, _buff); }

// The cause is built from Id(), not from the parameter, which has already been moved into the
// base.
DyingAura::DyingAura(AuraId id, int level, bool hasIcon, ::Ecs::Combat::AttackHelper& attacks,
                     const ::Ecs::IClock& clock)
    : APenaltyAura(std::move(id), level, hasIcon), _attacks(attacks), _clock(clock),
      _cause(::Zelk::Storekeeper::ItemId(Id().Value()), CauseInstance) {}

// Starts the wait, so the first hit comes a full interval after the aura is added.
void DyingAura::OnAdd(InstanceId, UmpireEntity&) { _lastHit = _clock.Time(); }

bool DyingAura::OnRefresh(UmpireEntity& owner) {
    const float now = _clock.Time();
    // Added at 10.0, a refresh at 11.9 does nothing and one at 12.3 hits; the next hit is due from
    // 14.3, since the wait restarts at the actual hit.
    if (now - _lastHit < HitInterval) return true;
    AttackEntity& attack = _attacks.DealTrueDamage(owner.id().Value, HitDamage);
    attack.AddWeapon(_cause.Id, _cause.Target);
    _lastHit = now;
    return true;
}

} // namespace Ecs::Umpire
