/*
 * Carries a garment's bonus-set samples into and out of the counts on its wearer's character. Both
 * directions find the wearer through Counting, edit the wearer's element list in place, queue
 * buffs when a tier crosses its requirement, and then hand the list back through ReplaceBonusSets.
 * The item's own list is only read.
 */
#include "items/entities/clothes/ClothBonusSetsChange.h"

#include "ecs/Items/ItemsEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/clothes/BuffQueue.h"
#include "services/logging/D.h"

#include <algorithm>

namespace Ecs::Storekeeper {

namespace {

using ::Ecs::Umpire::EModification;

// The wearer's character, or none with an error line: every wearer is expected to have one.
UmpireEntity* FindWearer(UmpireContext& umpire, InstanceId wearer) {
    UmpireEntity* entity = GetEntityWithId(umpire, wearer);
    // The buff queue is required as well: QueueBuffs returns silently without it, so the counts
    // would move while the buffs did not.
    if (entity == nullptr || !entity->hasBonusSets() || !entity->hasBuffModifications()) {
        D::Error("[ClothBonusSetsChange]", "No character with bonus sets for " + wearer.ToString());
        return nullptr;
    }
    return entity;
}

void Queue(UmpireEntity& wearer, const BonusSetElement& element, EModification kind, InstanceId applicator) {
    if (element.Buffs) QueueBuffs(wearer, *element.Buffs, kind, applicator);
}

} // namespace

UmpireEntity* ClothBonusSetsChange::Counting(const ItemsEntity& item, InstanceId wearer) const {
    // The item is checked before the wearer is looked up, so a garment of no set logs no error for
    // a wearer without a character.
    if (!item.hasBonusSets() || !item.bonusSets().List) return nullptr;
    return FindWearer(_umpire, wearer);
}

void ClothBonusSetsChange::Add(ItemsEntity& item, InstanceId wearerId) {
    UmpireEntity* wearer = Counting(item, wearerId);
    if (wearer == nullptr) return;
    auto& sets = wearer->bonusSets();
    for (const auto& sample : *item.bonusSets().List) {
        if (!sample) continue;
        const auto element = sets.Increase(*sample);
        if (element->Enabled()) Queue(*wearer, *element, EModification::Add, wearerId);
    }
    const auto list = sets.List;
    wearer->ReplaceBonusSets(list);
}

void ClothBonusSetsChange::Remove(ItemsEntity& item, InstanceId wearerId) {
    UmpireEntity* wearer = Counting(item, wearerId);
    if (wearer == nullptr) return;
    auto& sets = wearer->bonusSets();
    for (const auto& sample : *item.bonusSets().List) {
        if (!sample) continue;
        const auto element = sets.Decrease(*sample);
        if (!element) continue;
        if (element->Disabled()) Queue(*wearer, *element, EModification::Remove, wearerId);
        // Runs after the buffs are queued, because a tier that needs one item is disabled and
        // emptied by the same decrease. The search compares handles, so it relies on Decrease
        // returning the element the list itself holds.
        if (element->CountItems < 1) {
            auto& list = *sets.List;
            list.erase(std::find(list.begin(), list.end(), element));
        }
    }
    const auto list = sets.List;
    wearer->ReplaceBonusSets(list);
}

} // namespace Ecs::Storekeeper
