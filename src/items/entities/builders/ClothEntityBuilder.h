#pragma once

#include "ecs/Umpire/UmpireContext.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/entities/builders/IItemEntityBuilder.h"
#include "items/entities/clothes/BonusSetModel.h"
#include "items/entities/clothes/ClothBonusSetsChange.h"
#include "items/entities/clothes/ClothParameterBuffProvider.h"
#include "persistence/saves/keys/IContainerSettings.h"
#include "platform/di/Injection.h"

namespace Ecs::Storekeeper {

// What ClothEntityBuilder keeps.
struct ClothEntityBuilderNeeds {
    const ::Storekeeper::Clothes::IClothDatabase& _database;
    const ::Storekeeper::Clothes::IClothParameterBuffProvider& _buffProvider;
    UmpireContext& _umpire;
    const ::Ecs::Databases::IContainerSettings& _containerSettings;
    BonusSetModel& _bonusSetModel;
    ClothBonusSetsChange& _bonusSetsChange;
};

// Clothes and bags: the row, wear from one point up, the parameter buffs, one bonus-set element per
// tier that lists the item and, for bags, their cells from the container settings.
class ClothEntityBuilder final : public IItemEntityBuilder, private Platform::Di::Keeps<ClothEntityBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IItemEntityBuilder>;

    using Keeps::Keeps;

    bool Accepts(const ItemsEntity& entity) const override;
    // A bag without settings gets no cells, after the settings' own error line.
    void Build(ItemsEntity& entity) override;
    // A worn item leaves its wearer: its buffs are withdrawn and its bonus-set counts lowered, so no
    // tier outlives its items. A wearer without a character has nothing to withdraw from; Owner goes
    // all the same.
    void Destroy(ItemsEntity& entity) override;
};

} // namespace Ecs::Storekeeper
