#pragma once

#include "ecs/Umpire/UmpireContext.h"
#include "items/entities/clothes/IClothChangeListener.h"
#include "platform/di/Injection.h"

namespace Ecs::Storekeeper {

// What ClothBonusSetsChange keeps.
struct ClothBonusSetsChangeNeeds {
    UmpireContext& _umpire;
};

// Counts the wearer's items per bonus-set tier. A tier's buffs go on exactly when its count reaches
// the requirement and off exactly when it falls one below; a tier's element leaves the wearer with
// its last item. The buffs are those of the wearer's element, so the same objects go on and off.
class ClothBonusSetsChange final : public IClothChangeListener, private Platform::Di::Keeps<ClothBonusSetsChangeNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IClothChangeListener>;

    using Keeps::Keeps;

    // A wearer without a character is skipped with an error line.
    void Add(ItemsEntity& item, InstanceId wearer) override;
    void Remove(ItemsEntity& item, InstanceId wearer) override;

private:
    // The wearer whose counts the item changes; none for an item of no set.
    UmpireEntity* Counting(const ItemsEntity& item, InstanceId wearer) const;
};

} // namespace Ecs::Storekeeper
