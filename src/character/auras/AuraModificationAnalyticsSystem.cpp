/*
 * Reports aura changes to analytics by reading the modifications queued on each character sheet.
 * Cleanup walks the queues without changing them and sends one event for an added aura, or for a
 * removed one that IsHeal accepts. A removal therefore has to be judged while the rest of its
 * queue is still in place.
 */
#include "character/auras/AuraModificationAnalyticsSystem.h"

#include "character/auras/Penalties.h"
#include "combat/keys/Umpire/IAura.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "services/analytics/IAnalytics.h"

#include <string>

namespace Ecs::Analytics {

namespace AuraModificationAnalyticsSystemParts {

// Every character sheet; a sheet without a queue has nothing to report.
const Platform::Ecs::Matcher& SheetMatcher() {
    // AnyOf also matches entities that have only a base character, so Cleanup must test for the
    // queue before reading it.
    static const Platform::Ecs::Matcher matcher =
        Platform::Ecs::Matcher()
            .AnyOf({UmpireComponentsLookup::AuraModifications, UmpireComponentsLookup::BaseCharacter})
            .WithComponentNames(&UmpireComponentsLookup::componentNames());
    return matcher;
}

} // namespace AuraModificationAnalyticsSystemParts

AuraModificationAnalyticsSystem::AuraModificationAnalyticsSystem(const AuraModificationAnalyticsSystemNeeds& needs)
    : Keeps(needs), _group(needs._umpire.GetGroup(AuraModificationAnalyticsSystemParts::SheetMatcher())) {}

void AuraModificationAnalyticsSystem::Cleanup() {
    for (UmpireEntity* entity : _group.GetEntities(_entities)) {
        if (!entity->hasAuraModifications() || !entity->auraModifications().List) continue;
        for (const Umpire::AuraModification& modification : *entity->auraModifications().List) {
            // The queue itself skips a modification without an aura.
            if (!modification.Value) continue;
            if (modification.Kind == Umpire::EModification::Add)
                Send("GetID", modification.Value->Id().Value());
            else if (modification.Kind == Umpire::EModification::Remove && IsHeal(*entity, *modification.Value))
                Send("HealID", modification.Value->Id().Value());
        }
    }
    // Drops the entity pointers so none are held between calls.
    _entities.clear();
}

// A penalty that gives way to its next level has worsened, not healed. If level 2 is removed while
// level 3 of the same type is queued for adding or already present, the answer is false; with
// neither, or with no level 3 defined, it is true. Auras not found among the penalties never
// count. It reads the queue unchecked, so the caller must have confirmed that the list exists.
bool AuraModificationAnalyticsSystem::IsHeal(const UmpireEntity& entity, const Umpire::IAura& aura) const {
    const Umpire::Penalties::Entry* penalty = nullptr;
    if (aura.Id().Value().empty() || !_penalties.TryGet(aura.Id(), penalty) || penalty == nullptr) return false;
    const Umpire::Penalties::Entry* higher = _penalties.FindPenalty(penalty->Type, penalty->Level + 1);
    if (higher == nullptr) return true;
    for (const Umpire::AuraModification& pending : *entity.auraModifications().List) {
        if (!pending.Value || pending.Kind != Umpire::EModification::Add) continue;
        if (pending.Value->Id() == higher->Id) return false;
    }
    return !entity.hasAuras() || !entity.auras().Contains(higher->Id.Value());
}

void AuraModificationAnalyticsSystem::Send(const char* parameter, const std::string& auraId) {
    _analytics.Create("Progress").SubEvent("Penalties").SetParameter(parameter, auraId).Flush();
}

} // namespace Ecs::Analytics
