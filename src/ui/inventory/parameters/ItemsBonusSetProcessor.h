#pragma once

// The bonus-set panel of an item's description (the cell hint, the organizer's context menu and
// the hint of an item known by its id): the set's icon and name, how many of its items the wearer
// has on against what the top tier needs, and one row per tier with its buff and whether it is
// active.

#include "ecs/Items/ItemsFwd.h"
#include "ecs/Umpire/UmpireValueTypes.h"
#include "items/configuration/bonussets/BonusSet.h"
#include "items/storekeeper/BonusSetId.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Ecs::Storekeeper {
class BonusSetModel;
}
namespace Ui::Hud {
class OrganizerBonusSetBuffView;
class OrganizerBonusSetPanelView;
} // namespace Ui::Hud
namespace Ui::Styles {
class StyleConfig;
}

namespace Ui::Inventory {

// What ItemsBonusSetProcessor keeps.
struct ItemsBonusSetProcessorNeeds {
    Ecs::Storekeeper::BonusSetModel& _model;
    const Ui::Styles::StyleConfig& _style;
};

class ItemsBonusSetProcessor final : private Platform::Di::Keeps<ItemsBonusSetProcessorNeeds> {
public:
    using Elements = std::vector<Ecs::Umpire::BonusSetElementRef>;
    using Rows = std::vector<Zelk::Storekeeper::RecordPtr<::Storekeeper::BonusSet>>;

    using Keeps::Keeps;

    // The whole panel for an item instance; hidden for an item of no set. Sorts the item's own
    // tier list, top tier first.
    void SetBonusSet(Ui::Hud::OrganizerBonusSetPanelView& view, ItemsEntity& item);
    // The item lists at least one tier.
    static bool IsVisible(const ItemsEntity& item);
    // Icon and name in the set's colours, and "(<worn>/<required>)" with the worn count in green.
    // A set without a style throws.
    void SetMainInfo(Ui::Hud::OrganizerBonusSetPanelView& view, const ::Storekeeper::BonusSetId& id,
                     std::int32_t countRequired, std::int32_t playerCountItems);
    // One row per tier, fewest items first (the list is sorted in place); spare rows hidden.
    void SetBuffs(Ui::Hud::OrganizerBonusSetPanelView& view, Elements& elements, std::int32_t playerCountItems);
    void SetBuffs(Ui::Hud::OrganizerBonusSetPanelView& view, Rows& sets, std::int32_t playerCountItems);
    // One row: "<required>:", the tier's icon (none for an empty id) and the active or inactive
    // colours and label.
    void SetBuffInfo(Ui::Hud::OrganizerBonusSetBuffView& row, std::int32_t countRequired, std::string_view icon,
                     std::int32_t playerCountItems);
};

// What OrganizerBonusSetPanel keeps.
struct OrganizerBonusSetPanelNeeds {
    ItemsBonusSetProcessor& _processor;
};

// The context menu's hook for the bonus-set block of the selected item.
class OrganizerBonusSetPanel final : private Platform::Di::Keeps<OrganizerBonusSetPanelNeeds> {
public:
    using Keeps::Keeps;

    void SetBonusSet(Ui::Hud::OrganizerBonusSetPanelView& view, ItemsEntity& item);
};

} // namespace Ui::Inventory
