/*
 * Maps the four blueprint draft ids to one fixed description line, built once in the constructor
 * and only read afterwards. Both lookups end in the id overload, which hands out a copy of the
 * stored lines.
 */
#include "ui/inventory/parameters/DraftParameterDrawer.h"

#include "economy/store/keys/TradeKeys.h"
#include "ecs/Items/ItemsEntity.h"

namespace Ui::Inventory {

namespace {

constexpr const char* DraftDescription = "Ui.Blueprint.Upgrade.Draft.Description";

} // namespace

SpecialItemParameterDrawer::SpecialItemParameterDrawer() {
    using namespace Trade::ItemIdKeys;
    // One sprite tag per star: two for an uncommon draft, then one more per grade up to five for a
    // legendary one.
    _parameters[DraftUncommon.Value()] = {{DraftDescription, "<size=120%><sprite=3><sprite=3></size>"}};
    _parameters[DraftRare.Value()] = {{DraftDescription, "<size=120%><sprite=3><sprite=3><sprite=3></size>"}};
    _parameters[DraftEpic.Value()] = {{DraftDescription, "<size=120%><sprite=3><sprite=3><sprite=3><sprite=3></size>"}};
    _parameters[DraftLegendary.Value()] = {
        {DraftDescription, "<size=120%><sprite=3><sprite=3><sprite=3><sprite=3><sprite=3></size>"}};
}

SpecialItemParameterDrawer::Parameters SpecialItemParameterDrawer::GetParameters(const ItemsEntity& item) const {
    // An item without an id has no lines.
    if (!item.hasItemId()) return {};
    return GetParameters(item.itemId().Id);
}

SpecialItemParameterDrawer::Parameters
SpecialItemParameterDrawer::GetParameters(const Zelk::Storekeeper::ItemId& item) const {
    const auto found = _parameters.find(item.Value());
    return found == _parameters.end() ? Parameters{} : found->second;
}

} // namespace Ui::Inventory
