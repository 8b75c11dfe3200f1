#pragma once

// The shop grid's mediator: the drawn entries (the hot block, then one section per tab, each
// section starting on a new row), their deal buttons through the buttons provider, and the scroll
// positions of sections and products.

#include "economy/store/keys/EProductCategory.h"
#include "economy/store/shop/IShopDealButton.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/pooledlist/IPooledScrollRectMediator.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace Platform::Ui {
class ScrollRect;
}
namespace Shared {
class SharedContextProvider;
}
namespace TradeImplementation::Assets {
class ShopShelfDatabase;
}

namespace Ui::Store {

class ShopButtonsProvider;
class ShopPooledScrollRectBehaviour;
class ShopPanelPresenter;

// What ShopPooledMediator keeps.
struct ShopPooledMediatorNeeds {
    ShopButtonsProvider& _buttons;
    const TradeImplementation::Assets::ShopShelfDatabase& _shelf;
    ShopPanelPresenter& _presenter;
    // The player's Shared entity carries the shop cohort.
    ::Shared::SharedContextProvider& _shared;
};

class ShopPooledMediator final : public Zelk::PooledScrollList::IPooledScrollRectMediator<ShopShelfEntry>,
                                 public Platform::Di::IDisposable,
                                 private Platform::Di::Keeps<ShopPooledMediatorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Drawer = Zelk::PooledScrollList::IElementDrawer<ShopShelfEntry>;
    // How far past a section's first row the focus lies, in rows.
    static constexpr float FocusOffsetFactor = 1.445f;

    explicit ShopPooledMediator(const ShopPooledMediatorNeeds& needs);
    ~ShopPooledMediator();

    // The grid it serves; the grid lets go of this mediator when the mediator goes.
    void List(ShopPooledScrollRectBehaviour& list);
    void Dispose() override;

    // Shared with the buttons provider, which swaps a redrawn button in place.
    std::vector<Drawer*>& ActiveElements() override;
    std::int32_t Count() const override { return static_cast<std::int32_t>(_entries.size()); }
    void RedrawElement(Drawer& drawer, std::int32_t dataIndex) override;
    void UpdateActiveElement(Drawer& drawer, std::int32_t dataIndex) override;
    Drawer* GetElement(std::int32_t dataIndex) override;
    void ReturnElement(std::int32_t listPosition, Drawer& drawer) override;

    // The placeholder that fills a section's last odd cell, of the section that follows it.
    static ShopShelfEntry GetEmptyEntry(Trade::EProductCategory filterCategory);

    // Chooses the drawn entries anew from the shelf table, for these tab categories.
    void FillEntries(const std::vector<Trade::EProductCategory>& tabs);
    // The start of each tab's section but the last (1 the top), rows of elementSize each.
    void CalculateScrollPositions(float elementSize, const Platform::Ui::ScrollRect& scroll);
    // The position of each drawn product.
    void CalculateItemsPosition(float elementSize, const Platform::Ui::ScrollRect& scroll);
    // Asks every drawn timed deal whether its deal changed and refreshes its timer; true when any did.
    bool TryUpdate();

    // The drawn entries, in grid order.
    const ShopShelfEntry& Entry(std::int32_t index) const { return *_entries[static_cast<std::size_t>(index)]; }

private:
    bool PassesCohort(const ShopShelfEntry& entry, bool hasCohort, TradeImplementation::EShopCohortType cohort) const;
    void AddPlaceholder(Trade::EProductCategory filterCategory);
    float Focused(float point, float elementSize, const Platform::Ui::ScrollRect& scroll) const;

    // Into the shelf table, which lives for the run, or into the placeholders below.
    std::vector<const ShopShelfEntry*> _entries;
    // Stable while drawn: buttons keep the entry they show.
    std::deque<ShopShelfEntry> _placeholders;
    std::vector<Trade::EProductCategory> _tabs;
    Platform::Engine::Ref<ShopPooledScrollRectBehaviour> _list;
};

} // namespace Ui::Store
