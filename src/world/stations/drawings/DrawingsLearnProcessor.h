#pragma once

#include "items/storekeeper/CellId.h"
#include "platform/di/Injection.h"
#include "world/stations/craft/DrawingsLearnProcessor.h"

namespace Saves {
class ISaveFacade;
}
namespace Storekeeper::PickingUp {
class ISafeGiveStrategy;
}
namespace Trade {
class IInventory;
}
namespace Zelk::Storekeeper {
class ICellsDatabase;
class IItemsDatabase;
} // namespace Zelk::Storekeeper

namespace Ui::Drawings {

class IDrawingsAnalytics;
class DrawingsDatabase;
class EraseDrawingPopupDrawer;

// What DrawingsLearnProcessor keeps.
struct DrawingsLearnProcessorNeeds {
    EraseDrawingPopupDrawer& _eraseDrawer;
    Trade::IInventory& _tradeInventory;
    const DrawingsDatabase& _drawings;
    IDrawingsAnalytics& _analytics;
    ::Storekeeper::PickingUp::ISafeGiveStrategy& _give;
    Zelk::Storekeeper::ICellsDatabase& _cells;
    ::Saves::ISaveFacade& _save;
    const Zelk::Storekeeper::IItemsDatabase& _items;
};

// Learnt drawings are trade items of the drawing's id in the trade inventory, which saves them.
class DrawingsLearnProcessor final : public ::Blueprints::IDrawingsLearnProcessor,
                                     private Platform::Di::Keeps<DrawingsLearnProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Blueprints::IDrawingsLearnProcessor>;
    using Keeps::Keeps;

    bool IsDrawingLearned(const Zelk::Storekeeper::ItemId& drawing) const override;
    void LearnDrawing(ItemsEntity& drawing) override;
    void ShowEraseDrawingPopup(ItemsEntity& drawing, std::function<void()> onErase) override;
    std::optional<Zelk::Storekeeper::ItemId>
    FindRequiredDrawing(const ::Blueprints::BlueprintId& blueprint) const override;
    bool IsDrawingNullOrLearnt(const ::Blueprints::BlueprintId& blueprint) const override;
    bool IsVisibleByDrawing(const ::Blueprints::BlueprintId& blueprint) const override;
    OpenedItemData GetOpenedItemData(const Zelk::Storekeeper::ItemId& drawing) const override;

private:
    // Takes one drawing from the cell that held it when the popup was drawn; false when the cell
    // no longer holds that drawing (moved, used or erased while the popup waited).
    bool TakeOne(Zelk::Storekeeper::CellId cell, const Zelk::Storekeeper::ItemId& drawing);
    void EraseDrawing(Zelk::Storekeeper::CellId cell, const Zelk::Storekeeper::ItemId& drawing,
                      const std::function<void()>& onErase);
};

} // namespace Ui::Drawings
