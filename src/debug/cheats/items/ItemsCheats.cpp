/*
 * Changes item entities straight from the cheat panel: ItemsCheats works on whole groups of items
 * or on the player's equipment, SelectedItemsCheats on the one selected item. Equipment damage
 * goes from the player to a container, to its visible cells, and from the item id in each cell to
 * the item entity. The selected item is looked up anew for each action, since the selection can
 * change between drawing and pressing. Free crafting touches no item; it is a number kept in the
 * preferences.
 */
#include "debug/cheats/items/ItemsCheats.h"

#include "debug/cheats/CheatDrawers.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Items/ItemsMatcher.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/storekeeper/EItemType.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/Preferences.h"
#include "services/logging/D.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/stations/UpgradeItemWindow.h"

#include <limits>
#include <string>

namespace Ui::Cheats {

using Ecs::Storekeeper::EContainerType;

// The value is set before Save so that the write includes it. A failed write is only logged, and
// the cheat carries on.
void ItemsCheats::StoreFreeCraft(std::int32_t value) {
    _preferences.SetInt(FreeCraftKey, value);
    if (!_preferences.Save()) D::Warning("[ItemsCheats] Free craft was not written; the store logged why");
}

void ItemsCheats::Create(CheatPanelDrawer& drawer) {
    // With 0 stored here, the first use of the toggle below stores 1 and the next one 0 again.
    StoreFreeCraft(0);
    drawer.BeginFolder("Items", "ActionIcon.Turret");
    drawer.BeginHorizontalGroup("WeaponsCheat");
    drawer.BuildButton([this] { InfiniteDurability(); })
        .SetIcon("FilterIcon.Equipment")
        .SetCounter("999")
        .SetLabel("Infinite\nDurability")
        .SetFontSize(20)
        .Apply();
    drawer.BuildButton([this] { InfiniteAmmo(); })
        .SetLabel("Infinite\nAmmo")
        .SetIcon("Ammo.5.56mm")
        .SetFontSize(20)
        .SetCounter("999")
        .Apply();
    drawer.EndGroup();
    // The toggle's own value is ignored; the new state is worked out from the stored number.
    drawer.AddToggle({"Regular craft", "FREE CRAFT"}, [this](bool) { ToggleFreeCraft(); });
    drawer.BeginHorizontalGroup("Durability");
    drawer.BuildButton([this] { DurabilityOne(); }).SetLabel("Durability 1").SetFontSize(20).Apply();
    drawer.BuildButton([this] { OnActive(Damage); }).SetLabel("Damage\nitems").SetFontSize(20).Apply();
    drawer.BuildButton([this] { OnActive(BreakDamage); }).SetLabel("Break\nAll").SetFontSize(20).Apply();
    drawer.EndGroup();
    drawer.EndFolder();
}

void ItemsCheats::InfiniteDurability() {
    // The first argument is the current durability and the second the maximum. Both are
    // overwritten, so the item's former maximum is lost and a later RepairItem fills it to 999.
    // This reaches every item with durability, not just the player's.
    for (ItemsEntity* item : _items.GetGroup(ItemsMatcher::Durability()).GetEntities())
        item->ReplaceDurability(999.0f, 999.0f);
}

void ItemsCheats::InfiniteAmmo() {
    // Weapons without a magazine are passed over, and items of the ammunition type are not
    // touched.
    for (ItemsEntity* item : GetEntitiesWithItemType(_items, Zelk::Storekeeper::EItemType::Weapon))
        if (item->hasWeaponMagazine()) item->ReplaceWeaponMagazine(999, 999);
}

// Subtracting from 1 swaps 0 and 1, the only values this class stores. A missing key reads as 0,
// so it becomes 1.
void ItemsCheats::ToggleFreeCraft() { StoreFreeCraft(1 - _preferences.GetInt(FreeCraftKey, 0)); }

void ItemsCheats::DurabilityOne() {
    // Only the current value changes; an item at 30 of 40 becomes 1 of 40. The maximum stays, so
    // RepairItem can still restore it.
    for (ItemsEntity* item : _items.GetGroup(ItemsMatcher::Durability()).GetEntities())
        item->ReplaceDurability(1.0f, item->durability().Max);
}

void ItemsCheats::OnActive(float damage) {
    // DamageItem uses the player entity without checking it, so the check has to come before the
    // calls below.
    if (_umpire.playerEntity() == nullptr) {
        D::Warning("[ItemsCheats] No player to damage the items of");
        return;
    }
    // Both panel buttons take this path and differ only in the amount, 9 or 10000. The numbers
    // here are how many cells of each container are reached.
    DamageItem(EContainerType::MeleeWeapon, 1, damage);
    DamageItem(EContainerType::RangedWeapon, 1, damage);
    DamageItem(EContainerType::Cloth, 4, damage);
}

void ItemsCheats::DamageItem(EContainerType containerType, std::int32_t cellsCount, float damage) {
    const InstanceId player = _umpire.playerEntity()->id().Value;
    const StorekeeperEntity& container =
        Ecs::Storekeeper::StorekeeperContextExtension::GetContainer(_storekeeper, player, containerType);
    const auto cells = Zelk::Storekeeper::ContainerCells::Visible(container);
    // A shortfall does not stop the work: with 3 visible cells and 4 asked for, this logs 3 of 4
    // and the loop still handles cells 0 to 2.
    if (cells.size() < static_cast<std::size_t>(cellsCount))
        D::Warning("[ItemsCheats] The", Ecs::Storekeeper::ToString(containerType), "container has",
                   std::to_string(cells.size()), "of", std::to_string(cellsCount), "cells");
    for (std::size_t i = 0; i < cells.size() && i < static_cast<std::size_t>(cellsCount); ++i) {
        // A cell whose id leads to no item entity yields null and is passed over.
        ItemsEntity* item = GetEntityWithItemInstanceId(_items, cells[i]->Item());
        // A cheat: whether the item broke shows on its cell.
        if (item != nullptr) static_cast<void>(Ecs::Storekeeper::ItemsContextExtension::DamageItem(*item, damage));
    }
}

// The base is built before the members, so _items can already be used to fetch the group. The
// group is held by reference and queried again in GetSelected, so it need not be fetched twice.
SelectedItemsCheats::SelectedItemsCheats(const SelectedItemsCheatsNeeds& needs)
    : Keeps(needs), _selected(_items.GetGroup(ItemsMatcher::Selected())) {}

void SelectedItemsCheats::Create(CheatPanelDrawer& drawer) {
    // The folder depends on a selection, yet each action checks again, because the item may be
    // gone by the time of the press.
    drawer.BeginFolder("Selected Item", ShowCondition([this] { return IsAnyItemSelected(); }), "Cheats.Folder");
    drawer.BeginHorizontalGroup("");
    drawer.BuildButton([this] { BreakItem(); }).SetLabel("Broke\nItem").SetFontSize(28).Apply();
    // The condition asks for the broken mark, so an item that is merely worn does not meet it.
    drawer.BuildButton([this] { RepairItem(); })
        .SetLabel("Repair\nItem")
        .SetFontSize(28)
        .SetCondition([this] { return IsItemBroken(); })
        .Apply();
    drawer.BuildButton([this] { ShowUpgrade(); }).SetLabel("Show\nUpgrade").SetFontSize(28).Apply();
    drawer.EndGroup();
    drawer.EndFolder();
}

ItemsEntity* SelectedItemsCheats::GetSelected() {
    // The buffer is a member so its storage can be reused between calls. The pointer is taken out
    // before clearing, and clearing means no item pointers are kept there after the call. With
    // several items selected, the first one the group returns is used.
    _selected.GetEntities(_buffer);
    ItemsEntity* selected = _buffer.empty() ? nullptr : _buffer.front();
    _buffer.clear();
    return selected;
}

bool SelectedItemsCheats::IsItemBroken() {
    const ItemsEntity* selected = GetSelected();
    // The null test comes first, so no selection counts as not broken.
    return selected != nullptr && selected->isBroken();
}

ItemsEntity* SelectedItemsCheats::SelectedWithDurability(std::string_view action) {
    ItemsEntity* selected = GetSelected();
    if (selected == nullptr) {
        D::Warning("[SelectedItemsCheats] No item is selected to", std::string(action));
        return nullptr;
    }
    // Both callers read durability().Max from the result, so an item without durability must be
    // turned away here.
    if (!selected->hasDurability()) {
        D::Warning("[SelectedItemsCheats] The selected item has no durability to", std::string(action));
        return nullptr;
    }
    return selected;
}

void SelectedItemsCheats::BreakItem() {
    // Zero is written directly instead of going through damage. The maximum is kept for
    // RepairItem: 12 of 40 becomes 0 of 40, and a repair makes it 40 of 40.
    if (ItemsEntity* selected = SelectedWithDurability("break"))
        selected->ReplaceDurability(0.0f, selected->durability().Max);
}

void SelectedItemsCheats::RepairItem() {
    if (ItemsEntity* selected = SelectedWithDurability("repair"))
        selected->ReplaceDurability(selected->durability().Max, selected->durability().Max);
}

void SelectedItemsCheats::ShowUpgrade() {
    ItemsEntity* selected = GetSelected();
    if (selected == nullptr) {
        D::Warning("[SelectedItemsCheats] No item is selected to upgrade");
        return;
    }
    // The window receives the entity pointer itself, so a null selection has to be stopped above.
    // Neither durability nor a level is required.
    _windowOpener.OpenWindow<::Stations::Ui::UpgradeItemWindow, ItemsEntity*>(
        selected, Tarvesk::Windows::EOpenWindowType::Default);
}

void SelectedItemsCheats::ShowPopup() {
    const ItemsEntity* selected = GetSelected();
    if (selected == nullptr) {
        D::Warning("[SelectedItemsCheats] No item is selected to show the upgrade of");
        return;
    }
    // An item without an icon id gets an empty sprite, and one without a level counts as level 0,
    // shown as 0 to 1.
    const IconSprite icon = selected->hasIconId() ? _icons.Find(selected->iconId().Value) : IconSprite{};
    const std::int32_t level = selected->hasLevel() ? selected->level().Value : 0;
    // A level read from a save may sit at the top of the range; the next one stays there.
    const std::int32_t next = level < std::numeric_limits<std::int32_t>::max() ? level + 1 : level;
    using namespace Ui::Popup;
    // The blocks are added between Create and Flush, and Flush comes last so that the popup has
    // all of them.
    _popup.Create();
    // The same icon stands on both sides; only the level differs, such as 3 and 4.
    IconUpgradePopupBlockBuilderExtension::AddIconUpgrades(_popup, EIconUpgradeBlockPosition::Top)
        .SetIcons(icon, icon)
        .SetLevels(level, next);
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, true, ECloseButtonBlockPosition::TopRight);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption)
        .SetLabel(std::string(CaptionKey));
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenter)
        .SetLabel(std::string(MessageKey));
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel(std::string(ButtonKey), false);
    _popup.Flush(true, false);
}

} // namespace Ui::Cheats
