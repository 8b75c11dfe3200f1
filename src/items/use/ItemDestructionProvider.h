#pragma once

#include "items/entities/cells/CellHandlers.h"
#include "items/entities/destruction/IItemDestructionProvider.h"
#include "items/storekeeper/CellStores.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Ui::Popup {
class IPopupBuilder;
}

namespace Ecs::Storekeeper {

// What ItemDestructionProvider keeps.
struct ItemDestructionProviderNeeds {
    std::vector<IItemDestructableCheck*> _checks;
    Ui::Popup::IPopupBuilder& _popup;
    Zelk::Storekeeper::IItemsDatabase& _items;
    Zelk::Storekeeper::CellRemoveHandler& _remove;
    Zelk::Storekeeper::ICellsDatabase& _cells;
};

// The player's destroying of an item: allowed when every check allows it, and done through a
// confirmation popup whose Yes takes the item out of its cell without dropping it to the ground.
class ItemDestructionProvider final : public IItemDestructionProvider,
                                      private Platform::Di::Keeps<ItemDestructionProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IItemDestructionProvider>;

    explicit ItemDestructionProvider(const ItemDestructionProviderNeeds& needs) : Keeps(needs) {}

    // Stops at the first check that says no.
    bool IsDestructible(const ItemsEntity& item) override;
    // An item whose kind has no row is logged and shows no popup. Yes acts only while the item's
    // cell still holds that very item: the cell may have changed while the popup was open.
    void Destroy(ItemsEntity& item) override;

    static constexpr const char* DescriptionKey = "Organizer.DestroyItemPromptPanel.Description";
    static constexpr const char* NoKey = "Ui.Buttons.No";
    static constexpr const char* YesKey = "Ui.Buttons.Yes";

private:
    void RemoveIfStillThere(Zelk::Storekeeper::CellId cell, const Zelk::Storekeeper::ItemInstanceId& instance);
};

} // namespace Ecs::Storekeeper
