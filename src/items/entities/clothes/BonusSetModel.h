#pragma once

#include "character/Effect.h"
#include "character/entities/buffs/BuffFactory.h"
#include "economy/store/keys/ItemRecord.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireValueTypes.h"
#include "items/configuration/bonussets/BonusSet.h"
#include "items/entities/clothes/SetStyles.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "services/localization/ILocalization.h"
#include "ui/icons/IIconDatabase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Storekeeper {

// What BonusSetModel keeps.
struct BonusSetModelNeeds {
    const ::Zelk::Localization::ILocalization& _localization;
    StorekeeperContext& _storekeeper;
    UmpireContext& _umpire;
    const ::Storekeeper::BonusSetData& _data;
    const ::Ecs::Umpire::IBuffFactory& _buffFactory;
    std::vector<ISetStyles*> _styles;
    const ::Ui::IIconDatabase& _icons;
};

// The bonus-set rows as the game reads them: the tiers a cloth item belongs to, the wearer's
// counts, and the texts and styles the interface draws. The interface asks while drawing, so the
// row lists of the record and id look-ups and the text buffer are reused: each call refills them.
// Main thread only, one call at a time.
class BonusSetModel final : private Platform::Di::Keeps<BonusSetModelNeeds> {
public:
    using Rows = std::vector<::Zelk::Storekeeper::RecordPtr<::Storekeeper::BonusSet>>;
    using Elements = std::vector<::Ecs::Umpire::BonusSetElementRef>;

    explicit BonusSetModel(const BonusSetModelNeeds& needs);

    std::shared_ptr<::Ecs::Umpire::IBuff> CreateBuff(const ::Ecs::Umpire::IEffect& effect) const;

    // A new list of every tier that lists the item, in data order.
    Rows GetItemBonusSets(const ::Zelk::Storekeeper::ItemId& item) const;
    ::Zelk::Storekeeper::RecordPtr<::Storekeeper::BonusSet>
    GetFirstItemBonusSets(const ::Zelk::Storekeeper::ItemId& item) const;
    // Every tier listing one of the records' items, each once, in data order. The shared list.
    const Rows& GetItemBonusSets(std::span<const ::Trade::ItemRecord> records);
    // Every tier of the set, in data order. The shared list.
    const Rows& GetBonusSets(const ::Storekeeper::BonusSetId& id);
    bool TryFindBonusTagForItem(const ::Zelk::Storekeeper::ItemId& item, ::Storekeeper::BonusSetId& id) const;
    std::optional<::Storekeeper::BonusSetId> FindBonusTagForItem(const ::Zelk::Storekeeper::ItemId& item) const;

    // The elements of the set that the item's wearer counts: the owner of the item's container, or
    // the player when that owner has no character with bonus sets. A new list.
    Elements GetBonusSets(const ItemsEntity& item, const ::Storekeeper::BonusSetId& id);
    static std::int32_t GetCountItems(const Elements& elements);

    // Throws for a set without a style.
    const SetStyle& GetStyle(const ::Storekeeper::BonusSetId& id) const;

    std::string GetLabel(std::string_view key) const;
    // The parameter's name, then unless unique its flat amount ("+25") or else its fraction
    // ("+15%"), both cut toward zero.
    std::string GetEffectLabel(const ::Ecs::Umpire::IEffect& effect, bool unique);
    // The buff's name, then unless unique its amount: below 1 (and not 0) as a percentage, above 1
    // as it is, exactly 1 not at all, and 0 as its percent.
    std::string GetBuffLabel(const ::Ecs::Umpire::IBuff& buff, bool unique);

    ::Ui::IconSprite GetBonusIcon(const std::string& iconId) const;
    // The tier's first icon; none for a tier without icons.
    ::Ui::IconSprite GetBonusIcon(const ::Storekeeper::BonusSet& row) const;

private:
    std::string _text;
    Rows _recordRows;
    Rows _idRows;
};

} // namespace Ecs::Storekeeper
