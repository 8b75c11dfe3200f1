/*
 * Fills the result screen's loot cells at each showing and keeps the scroll button's arrow in step
 * with the scroll position. OnShow finds the player's pockets and backpack, lets DrawContainer
 * draw their items, then takes cells for the free slots and for those a worn bag allows beyond the
 * backpack. The order of these steps sets the order on screen, since all of them take cells from
 * the view's GetEmptyCell; the panel resets the cells before it calls OnShow. The scroll
 * subscription lasts from Initialize to Dispose and is held in _scroll and _scrollToken.
 */
#include "world/map/ui/results/LocationResultItemsPanelListener.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/configuration/clothes/ClothItem.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/inventory/keys/ColorableCellDrawerView.h"
#include "world/map/ui/results/LocationResultPanelView.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Ui::LocationResult {

using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::StorekeeperContextExtension;

namespace {

// The tint for cells with an item. It is set on each drawn item because the same cell may have
// been tinted gray for a free slot at an earlier showing.
constexpr Platform::Color White{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace

// The scroll handler captures this listener, so it must be unsubscribed before the object goes. A
// Dispose made earlier does no harm, as the token is then 0.
LocationResultItemsPanelListener::~LocationResultItemsPanelListener() { Dispose(); }

void LocationResultItemsPanelListener::Dispose() {
    // A token already gone is as unsubscribed as it needs to be.
    if (Platform::Ui::ScrollRect* scroll = _scroll.Get(); scroll != nullptr && _scrollToken != 0)
        // False when the scroll let the token go already: nothing left to undo.
        (void)scroll->OnValueChanged().Unsubscribe(_scrollToken);
    // A token of 0 means not subscribed: a second Dispose finds nothing to do, and Initialize may
    // subscribe again.
    _scrollToken = 0;
    _scroll = {};
}

void LocationResultItemsPanelListener::Initialize(LocationResultPanelView& view) {
    Platform::Ui::ScrollRect* scroll = view.Scroll.Get();
    // A token other than 0 means the handler is already attached, so a repeated Initialize does
    // not add a second one.
    if (scroll == nullptr || _scrollToken != 0) return;
    // Dispose gets no view, so the scroll is kept here for it.
    _scroll = view.Scroll;
    // The view lives as long as the scene's panel, as this listener does.
    _scrollToken = scroll->OnValueChanged().Subscribe([this, &view](const Platform::Vector2&) { OnScroll(view); });
}

void LocationResultItemsPanelListener::OnScroll(LocationResultPanelView& view) {
    Platform::Ui::ScrollRect* scroll = view.Scroll.Get();
    Platform::Ui::Image* image = view.ScrollButtonImage.Get();
    if (scroll == nullptr || image == nullptr) return;
    image->SetSprite(_icons.Find(
        std::string(scroll->HorizontalNormalizedPosition() > 0.5f ? "UiIcons.ArrowDown" : "UiIcons.ArrowUp")));
}

// The slot limit given by the bag worn in the spine container, or 0 when there is no such
// container, no bag in it or no slot parameter on the bag. Should several bags be found, the last
// one with the parameter decides.
std::int32_t LocationResultItemsPanelListener::MaxSlots() const {
    const StorekeeperEntity* spine =
        StorekeeperContextExtension::FindContainerByType(_storekeeper, EContainerType::Spine);
    if (spine == nullptr) return 0;
    std::int32_t slots = 0;
    for (const auto& cell : Zelk::Storekeeper::ContainerCells::Visible(*spine)) {
        if (!cell || cell->IsEmpty()) continue;
        const ItemsEntity* item = GetEntityWithItemInstanceId(_items, cell->Item());
        if (item == nullptr || !item->hasCloth() || !item->cloth().Item) continue;
        const auto& cloth = *item->cloth().Item;
        if (cloth.Type() != Ecs::Shared::ECloth::Bag) continue;
        if (const auto* parameter = cloth.FindParameter(Storekeeper::Clothes::EClothParameter::InventorySlotsMax))
            slots = static_cast<std::int32_t>(parameter->Amount);
    }
    return slots;
}

LocationResultItemsPanelListener::Counts
LocationResultItemsPanelListener::DrawContainer(LocationResultPanelView& view, const StorekeeperEntity& container) {
    // Each visible cell is counted once, as Empty or as Items, so the two add up to the number of
    // visible cells. A cell whose item entity cannot be found counts as empty: 4 known items, 1
    // empty cell and 1 unknown item give Items 4 and Empty 2.
    Counts counts;
    for (const auto& cell : Zelk::Storekeeper::ContainerCells::Visible(container)) {
        const ItemsEntity* item =
            cell && !cell->IsEmpty() ? GetEntityWithItemInstanceId(_items, cell->Item()) : nullptr;
        if (item == nullptr) {
            ++counts.Empty;
            continue;
        }
        ++counts.Items;
        ::Ui::Inventory::ColorableCellDrawerView* cellView = view.GetEmptyCell();
        // The view has fewer cells than the player carries: the rest are counted, not drawn.
        if (cellView == nullptr) continue;
        // The value -1 stands for no durability to show. A maximum of 0 keeps it too, which avoids
        // a division by zero; 30 out of 120 gives 0.25.
        float durability = -1.0f;
        if (item->hasDurability() && item->durability().Max > 0.0f)
            durability = item->durability().Value / item->durability().Max;
        cellView->SetDurability(durability);
        // The item's own quantity wins; the cell's is used only when the item has none.
        cellView->Refresh(item->hasItemId() ? _icons.Find(item->itemId().Id) : nullptr, false, item->isStackable(),
                          item->hasQuantity() ? item->quantity().Value : cell->Quantity());
        cellView->SetColor(White);
    }
    return counts;
}

void LocationResultItemsPanelListener::OnShow(LocationResultPanelView& view) {
    const GameEntity* player = _game.playerEntity();
    const StorekeeperEntity* pockets = nullptr;
    const StorekeeperEntity* backpack = nullptr;
    // Without a player that has an id both containers stay null, and the showing goes on with no
    // carried cells.
    if (player != nullptr && player->hasId()) {
        pockets = StorekeeperContextExtension::FindContainer(_storekeeper, player->id().Value, EContainerType::Pockets);
        backpack =
            StorekeeperContextExtension::FindContainer(_storekeeper, player->id().Value, EContainerType::Backpack);
    }
    const std::int32_t maxSlots = MaxSlots();
    Counts carried;
    std::int32_t pocketCells = 0;
    std::int32_t backpackCells = 0;
    // Pockets are drawn before the backpack. Their cell counts are kept apart because only the
    // backpack's is set against the bag's limit.
    for (const StorekeeperEntity* container : {pockets, backpack}) {
        if (container == nullptr) continue;
        const Counts counts = DrawContainer(view, *container);
        carried.Empty += counts.Empty;
        carried.Items += counts.Items;
        (container == pockets ? pocketCells : backpackCells) = counts.Empty + counts.Items;
    }
    // Free cells wait until both containers' items are drawn. Pockets with 1 item in 4 cells and a
    // backpack with 5 in 6 give six items followed by four gray cells.
    for (std::int32_t i = 0; i < carried.Empty; ++i) {
        ::Ui::Inventory::ColorableCellDrawerView* cell = view.GetEmptyCell();
        if (cell == nullptr) break;
        cell->SetDurability(-1.0f);
        cell->SetColor(view.Gray);
        cell->Refresh(view.AvailableSprite, false, false, -1);
    }
    // A bag of 10 slots with 6 backpack cells leaves 4 to gain. The loop takes that many cells
    // without drawing in them, and does not run for 0 or less.
    const std::int32_t toGain = maxSlots - backpackCells;
    for (std::int32_t i = 0; i < toGain; ++i)
        if (view.GetEmptyCell() == nullptr) break;
    // With 4 pocket cells, 6 backpack cells and 4 to gain the total is 14: above FullHeightTotal,
    // so the background takes its full position, but not above ScrollTotal, so the scroll button
    // stays hidden.
    const std::int32_t total = pocketCells + backpackCells + toGain;
    _lastTotal = total;

    if (Platform::Ui::RectTransform* background = view.LootDiscoverBackground.Get()) {
        // The whole position is read, changed in y and written back, which keeps x as it was.
        Platform::Vector2 position = background->AnchoredPosition();
        position.y = total > FullHeightTotal ? view.LootDiscoverBackgroundFullY : view.LootDiscoverBackgroundNotFilledY;
        background->AnchoredPosition(position);
        // This compares only the carried cells, without those to gain, and hides the background
        // when they match the view's cell count exactly.
        background->Owner().SetActive(static_cast<std::size_t>(pocketCells + backpackCells) != view.Cells.size());
    }
    if (Platform::Ui::Button* scroll = view.ScrollButton.Get()) scroll->Owner().SetActive(total > ScrollTotal);
}

} // namespace Ui::LocationResult
