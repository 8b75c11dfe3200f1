#pragma once

// The player's side of every organizer window: the pockets' cells and, with a backpack worn, the
// backpack's cells followed by its locked cells. One panel serves every window that shows the
// inventory: it moves its element, renamed, into whichever window builds it last. While shown it
// marks the player's pockets and backpack (and a following pet's backpack, which only receives) as
// the player's side of take-all and put-all.

#include "economy/store/keys/ProductAliasId.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "items/storekeeper/EContainerType.h"
#include "persistence/saves/keys/EContainerCellType.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Dudero {
class AUiElementBehaviour;
}
namespace Platform::Ui {
class Button;
class RectTransform;
} // namespace Platform::Ui
namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui::Offers {
class IBackpackOfferOpener;
}

namespace Ui::Organizers {

class InventoryCellFactory;
class InventoryUnlockSlotsProvider;
class UnlockCellsPopupController;

// One cell to draw: its kind and, for a locked cell, the product alias that unlocks it.
using CellEntry = std::pair<EContainerCellType, Trade::ProductAliasId>;
using CellList = std::vector<CellEntry>;

// Shared by every window that shows the inventory panel.
class InventoryPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    // More cells than this in one list show the scroll button.
    static constexpr std::size_t VisibleCells = 15;

    void OnData(std::string panelName) { PanelName.Value(std::move(panelName)); }
    void Dispose() override;

    // The cell lists are about to be rebuilt: every shown cell widget goes back.
    Dudero::EventProperty<> Changed;
    Dudero::EventProperty<> OnUpgradeBackpack;
    Dudero::EventProperty<> OnChangedBackpack;
    Dudero::MutableProperty<bool> IsActive;
    Dudero::MutableProperty<CellList> PocketsCells;
    Dudero::MutableProperty<CellList> BackpackCells;
    // True while no backpack is worn.
    Dudero::MutableProperty<bool> OnChangeActiveWidget;
    Dudero::MutableProperty<bool> IsCellsScrollVisible;
    Dudero::MutableProperty<bool> ShowOffer;
    // The panel's element name in the window that built it last.
    Dudero::MutableProperty<std::string> PanelName;
};

class InventoryPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Platform::Engine::Ref<Platform::Ui::RectTransform> PocketsContainer;
    Platform::Engine::Ref<Platform::Ui::RectTransform> BackpackContainer;
    Platform::Engine::Ref<Platform::Ui::Button> CreateBackpackButton;
    // Drawers that build their own elements under the panel's.
    std::vector<Platform::Engine::Ref<Dudero::AUiElementBehaviour>> UiElements;
};

// What InventoryPanelModel keeps.
struct InventoryPanelModelNeeds {
    InventoryPresenter& _presenter;
    StorekeeperContext& _storekeeper;
    GameContext& _game;
    InventoryCellFactory& _factory;
    UnlockCellsPopupController& _unlockCells;
    Offers::IBackpackOfferOpener& _offers;
};

class InventoryPanelModel final : private Platform::Di::Keeps<InventoryPanelModelNeeds> {
public:
    using Keeps::Keeps;

    // Makes the widgets of one list under parent.
    void OnCellsChanged(const CellList& cells, Ecs::Storekeeper::EContainerType type,
                        Platform::Ui::RectTransform* parent);
    // Every shown widget goes back, last first.
    void OnClear();
    void SetTossSelfTo(bool toss);
    void OnUpgradeBackpack();
    void OnChangedBackpack();
    void TryAutoShowOffer();
    void OnShow() { SetTossSelfTo(true); }
    void OnHide() { SetTossSelfTo(false); }

    const std::vector<DuderoEntity*>& Cells() const { return _cells; }

private:
    std::vector<DuderoEntity*> _cells = [] {
        std::vector<DuderoEntity*> cells;
        cells.reserve(InventoryPresenter::VisibleCells);
        return cells;
    }();
};

// What InventoryPanel keeps.
struct InventoryPanelNeeds {
    Tarvesk::Windows::IWindowOpener& _opener;
    InventoryUnlockSlotsProvider& _slots;
    InventoryPresenter& _presenter;
    InventoryPanelModel& _model;
};

class InventoryPanel final : public Tarvesk::Windows::APanelBuilder,
                             public Platform::Di::IDisposable,
                             private Platform::Di::Keeps<InventoryPanelNeeds> {
public:
    static constexpr const char* BackpackBlueprint = "Blueprint.Cloth.Backpack.Basic";

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit InventoryPanel(const InventoryPanelNeeds& needs);
    ~InventoryPanel() override;

    // The panel's element under parent: built the first time, moved and renamed on later builds.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // Re-parents the panel's view.
    void SetParent(Platform::Ui::RectTransform& parent);
    void Dispose() override;

    void SetTossSelfTo(bool toss) { _model.SetTossSelfTo(toss); }

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void OnShowBegin() override;
    void OnHideBegin() override;
    void OnHide() override;

private:
    InventoryPanelView* PanelView() const;
    // The panel's child of that suffix in its current window.
    DuderoEntity* Child(const std::string& suffix) const;
    void Move(DuderoEntity& element, DuderoEntity& parent, const std::string& newName);
    void OnCreateBackpack();

    DuderoContext* _context = nullptr;
    // Owned by the panel's element once built.
    std::shared_ptr<Platform::CompositeDisposable> _disposable = std::make_shared<Platform::CompositeDisposable>();
    std::shared_ptr<bool> _live = std::make_shared<bool>(true);
};

} // namespace Ui::Organizers
