#include "items/entities/clothes/ClothBonusSetsChange.h"

#include "ecs/Items/ItemsEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "services/logging/D.h"

#include <algorithm>
#include <optional>

namespace Ecs::Storekeeper {

namespace {

using ::Ecs::Umpire::EModification;

// The wearer's character, or none with an error line: every wearer is expected to have one.
UmpireEntity* FindWearer(UmpireContext& umpire, InstanceId wearer) {
    UmpireEntity* entity = GetEntityWithId(umpire, wearer);
    if (entity == nullptr || !entity->hasBonusSets() || !entity->hasBuffModifications()) {
        D::Error("[ClothBonusSetsChange]", "No character with bonus sets for " + wearer.ToString());
        return nullptr;
    }
    return entity;
}

// Queues the tier's buffs in their order and signals the queue once.
void Queue(UmpireEntity& wearer, const BonusSetElement& element, EModification kind, InstanceId applicator) {
    if (!element.Buffs || element.Buffs->empty()) return;
    const auto queue = wearer.buffModifications().List;
    for (const auto& buff : *element.Buffs) {
        queue->push_back(::Ecs::Umpire::BuffModification(applicator, buff, kind, std::nullopt));
    }
    wearer.ReplaceBuffModifications(queue);
}

} // namespace

void ClothBonusSetsChange::Add(ItemsEntity& item, InstanceId wearerId) {
    if (!item.hasBonusSets() || !item.bonusSets().List) return;
    UmpireEntity* wearer = FindWearer(_umpire, wearerId);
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
    if (!item.hasBonusSets() || !item.bonusSets().List) return;
    UmpireEntity* wearer = FindWearer(_umpire, wearerId);
    if (wearer == nullptr) return;
    auto& sets = wearer->bonusSets();
    for (const auto& sample : *item.bonusSets().List) {
        if (!sample) continue;
        const auto element = sets.Decrease(*sample);
        if (!element) continue;
        if (element->Disabled()) Queue(*wearer, *element, EModification::Remove, wearerId);
        if (element->CountItems < 1) {
            auto& list = *sets.List;
            list.erase(std::find(list.begin(), list.end(), element));
        }
    }
    const auto list = sets.List;
    wearer->ReplaceBonusSets(list);
}

} // namespace Ecs::Storekeeper
