/*
 * Decides whether an item may be destroyed and runs the confirmation popup for it. Destroy
 * validates the item, copies out what the popup and its Yes button need, and returns once the
 * popup is flushed. The removal happens later, when Yes calls RemoveIfStillThere, which compares
 * the cell with the copied ids before it removes anything.
 */
#include "items/use/ItemDestructionProvider.h"

#include "ecs/Items/ItemsEntity.h"
#include "services/logging/D.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"

#include <string>

namespace Ecs::Storekeeper {

bool ItemDestructionProvider::IsDestructible(const ItemsEntity& item) {
    // With no checks registered, every item is destructible.
    for (IItemDestructableCheck* check : _checks) {
        if (!check->IsDestructable(item)) return false;
    }
    return true;
}

void ItemDestructionProvider::Destroy(ItemsEntity& item) {
    using namespace Ui::Popup;
    // The cell and the instance identify what Yes removes and the item id finds the row, so all
    // three must be present before they are read below.
    if (!item.hasItemId() || !item.hasCellId() || !item.hasItemInstanceId()) {
        D::Error("[ItemDestructionProvider]", item.ToString() + " lies in no cell: nothing to destroy");
        return;
    }
    // Looked up before the popup starts, so a missing row leaves the builder free for the next one.
    if (!_items.Has(item.itemId().Id)) {
        D::Error("[ItemDestructionProvider]", "No item row " + item.itemId().Id.ToString() + " for " + item.ToString());
        return;
    }
    // One text serves twice: as the icon's name and, with .Name added, as the caption's key, so
    // Knife would give Knife.Name.
    const std::string icon = _items.Get(item.itemId().Id).TypeId.Value();
    // Copied by value because the button's action runs later and must not depend on the entity
    // still being there.
    const Zelk::Storekeeper::CellId cell = item.cellId().Id;
    const Zelk::Storekeeper::ItemInstanceId instance = item.itemInstanceId().Value;

    _popup.Create();
    IconPopupBlockBuilderExtension::AddIcon(_popup, EIconBlockPosition::TopCenter)
        .SetIconSize(EIconPopupIconSize::x380)
        .SetSize(EIconPopupLabelSize::Big)
        .SetCount(item.hasQuantity() ? item.quantity().Value : 0)
        .SetStyle(Ui::Styles::ETextType::Lightblue)
        .SetIcon(icon)
        .SetLabel(std::string());
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption).SetLabel(icon + ".Name");
    StarsBlockBuilderExtension::AddStars(_popup, EStarsBlockPosition::BehindIcon)
        .SetCount(item.hasLevel() ? item.level().Value : 0);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenter).SetLabel(DescriptionKey);
    // No is given no action of its own, so nothing here is removed through it.
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel(NoKey, false)
        .SetStyle(Ui::Styles::EUiButtonType::BlackOrange);
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel(YesKey, false)
        .SetStyle(Ui::Styles::EUiButtonType::Orange)
        .SetAction([this, cell, instance] { RemoveIfStillThere(cell, instance); });
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, true, ECloseButtonBlockPosition::TopRight).ShowButton(true);
    _popup.Flush(true, false);
}

void ItemDestructionProvider::RemoveIfStillThere(Zelk::Storekeeper::CellId cell,
                                                 const Zelk::Storekeeper::ItemInstanceId& instance) {
    Zelk::Storekeeper::CellPtr held;
    // IsEmpty is asked before Item is read. Comparing the instance and not just the kind keeps a
    // different stack of the same kind, moved into the cell meanwhile, from being destroyed.
    if (!_cells.TryGet(cell, held) || held->IsEmpty() || !(held->Item() == instance)) return;
    _remove.Process(cell, false);
}

} // namespace Ecs::Storekeeper
