/*
 * Turns the pockets and backpack cell lists into pooled widgets inside a panel whose element can
 * move from one window to another. BuildHierarchy creates or moves the element, gives its name to
 * the presenter and binds the subscriptions once; showing the panel then rebuilds the lists, and
 * each list change reaches the model, which makes the widgets and keeps them for the next clear.
 * Child elements are found by the panel's current name plus a suffix, so the presenter's name has
 * to follow the element whenever it is created or moved.
 */
#include "ui/inventory/window/InventoryPanel.h"

#include "core/ui/UiReactiveExtension.h"
#include "economy/offers/IBackpackOfferOpener.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/use/BlueprintsWindow.h"
#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/properties/Delegate.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/inventory/window/InventoryCells.h"
#include "ui/inventory/window/UnlockCells.h"
#include "world/stations/keys/BlueprintId.h"

#include <cstddef>

namespace Ui::Organizers {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EUiType;
using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::ETossSelfMode;
using Ecs::Storekeeper::StorekeeperContextExtension;
using Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable;

void InventoryPresenter::Dispose() {
    Changed.Dispose();
    OnUpgradeBackpack.Dispose();
    OnChangedBackpack.Dispose();
    IsActive.Dispose();
    PocketsCells.Dispose();
    BackpackCells.Dispose();
    OnChangeActiveWidget.Dispose();
    IsCellsScrollVisible.Dispose();
    ShowOffer.Dispose();
    PanelName.Dispose();
}

// --- Model ---

void InventoryPanelModel::OnCellsChanged(const CellList& cells, EContainerType type,
                                         Platform::Ui::RectTransform* parent) {
    // An empty backpack list makes the ".Widget" child visible, a filled one hides it. This is
    // sent ahead of the player check, so it takes effect even when the exception below is thrown.
    if (type == EContainerType::Backpack) _presenter.OnChangeActiveWidget.Value(cells.empty());
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasId()) {
        throw Platform::Exception("[InventoryPanelModel] the player has no id to find its " +
                                  Ecs::Storekeeper::ToString(type) + " by");
    }
    StorekeeperEntity& container = StorekeeperContextExtension::GetContainer(_storekeeper, player->id().Value, type);
    const std::string parentName = _presenter.PanelName.Value();
    // Widgets are appended to _cells, which pockets and backpack share, so drawing one list leaves
    // the other's widgets in place.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& [kind, alias] = cells[i];
        // The index is the position in the whole list, locked cells included: after four ordinary
        // cells the first locked one gets 4. Entries skipped for want of a widget don't shift the
        // later indices.
        const auto index = static_cast<std::int32_t>(i);
        DuderoEntity* widget = nullptr;
        if (kind == EContainerCellType::Cell) {
            widget = _factory.CreateCell(container, parentName, parent, kind, index);
            if (widget == nullptr) continue;
        } else {
            widget = _factory.CreateCell(container, parentName, parent, kind, alias, index);
            // Until the panel has an element there is nowhere to draw a locked cell.
            if (widget == nullptr) continue;
            widget->ReplaceIconId("UiIcons.LockWithFlag");
            // The player is looked up at the click, not captured here, so a click while there is
            // no player does nothing.
            DuderoContextExtensions::SubscribeOnClick(*widget, [this](DuderoEntity& clicked) {
                if (GameEntity* agent = _game.playerEntity()) _unlockCells.OnUnlock(clicked, *agent);
            });
        }
        _cells.push_back(widget);
    }
    // The comparison is strict: a list of exactly VisibleCells entries gives false, which hides
    // the ".ScrollButton" child.
    _presenter.IsCellsScrollVisible.Value(cells.size() > InventoryPresenter::VisibleCells);
}

// Empties the shared list from its end, for both containers at once. Each widget is taken off the
// list before it goes back to the factory, so the list never holds one that was already returned.
// A widget that is no longer enabled is just dropped.
void InventoryPanelModel::OnClear() {
    while (!_cells.empty()) {
        DuderoEntity* widget = _cells.back();
        _cells.pop_back();
        if (widget != nullptr && widget->isEnabled()) _factory.Return(*widget);
    }
}

// Switches the toss mark on the player's own containers and on the backpacks of subordinates; the
// panel calls it with true as showing begins and with false as hiding begins. Unlike
// OnCellsChanged, it returns quietly when the player is missing or has no id.
void InventoryPanelModel::SetTossSelfTo(bool toss) {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasId()) return;
    const auto containers = StorekeeperContextExtension::FindContainers(
        _storekeeper, player->id().Value, {EContainerType::Pockets, EContainerType::Backpack});
    std::size_t marked = 0;
    for (StorekeeperEntity* container : containers.List()) {
        // At most two containers are marked: the counter reads 0 and 1 for the first two, and a
        // third would meet 2 and end the loop.
        if (marked++ == 2) break;
        container->isTossSelf(toss);
    }
    if (!player->hasSubordinates()) return;
    for (const InstanceId& subordinate : player->subordinates().List) {
        // A subordinate without a backpack has nothing to take part with.
        StorekeeperEntity* backpack =
            StorekeeperContextExtension::FindContainer(_storekeeper, subordinate, EContainerType::Backpack);
        if (backpack == nullptr) continue;
        backpack->isTossSelf(toss);
        // Only subordinates' backpacks change mode; the player's containers get the mark alone.
        // Passing false puts the mode back to Default.
        backpack->ReplaceTossSelfMode(toss ? ETossSelfMode::ReceiveOnly : ETossSelfMode::Default);
    }
}

void InventoryPanelModel::OnUpgradeBackpack() { _offers.Open(Ui::Offers::EBackpackOfferOpenType::Upgrade); }

void InventoryPanelModel::OnChangedBackpack() { _presenter.ShowOffer.Value(_offers.CanOpen()); }

void InventoryPanelModel::TryAutoShowOffer() { _offers.Open(Ui::Offers::EBackpackOfferOpenType::NoSlotsOffer); }

// --- Panel ---

InventoryPanel::InventoryPanel(const InventoryPanelNeeds& needs) : Keeps(needs) {}

// Clearing the shared flag first turns the element callbacks that hold a copy of it into no-ops,
// so they don't touch this panel after it is gone. When Dispose was called earlier, both steps run
// a second time here and must bear that.
InventoryPanel::~InventoryPanel() {
    *_live = false;
    _disposable->Dispose();
}

void InventoryPanel::Dispose() {
    *_live = false;
    _disposable->Dispose();
}

InventoryPanelView* InventoryPanel::PanelView() const { return GetView<InventoryPanelView>(); }

// The suffix brings its own dot: with the panel named "Bag.Panel", ".ScrollView" finds
// "Bag.Panel.ScrollView". Null before the first build, when there is no context yet.
DuderoEntity* InventoryPanel::Child(const std::string& suffix) const {
    if (_context == nullptr) return nullptr;
    return DuderoContextExtensions::Find(*_context, _presenter.PanelName.Value() + suffix);
}

void InventoryPanel::SetParent(Platform::Ui::RectTransform& parent) {
    if (InventoryPanelView* view = PanelView()) view->SetParent(parent.Owner());
}

void InventoryPanel::Move(DuderoEntity& element, DuderoEntity& parent, const std::string& newName) {
    // Copied before OnData receives the new name, because the children below can only be found
    // under the old one.
    const std::string oldName = _presenter.PanelName.Value();
    _presenter.OnData(newName);
    // With an unchanged name the element keeps its parent and its active state as they are.
    if (oldName == newName) return;
    element.ReplaceName(newName);
    element.ReplaceParent(parent.id().Value);
    element.isActive(parent.isActive());
    if (oldName.empty() || _context == nullptr) return;
    InventoryPanelView* view = PanelView();
    if (view == nullptr) return;
    for (const auto& behaviour : view->Elements) {
        const Dudero::AUiElementBehaviour* live = behaviour.Get();
        if (live == nullptr) continue;
        // Children carry the panel's name as a prefix, so "Bag.Panel.ScrollView" becomes
        // "Shop.Panel.ScrollView"; left under the old name, Child would no longer find them.
        if (DuderoEntity* child = DuderoContextExtensions::Find(*_context, oldName + "." + live->Name()))
            child->ReplaceName(newName + "." + live->Name());
    }
}

// Returns the panel's element under the given parent. An element still found under the presenter's
// name is moved and reused; otherwise a new one is created, which needs the view to be loaded. The
// subscriptions are made on the first creation only.
DuderoEntity* InventoryPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (parent == nullptr) throw Platform::Exception("[InventoryPanel] has no parent element");
    _context = &context;
    const std::string& current = _presenter.PanelName.Value();
    DuderoEntity* built = current.empty() ? nullptr : DuderoContextExtensions::Find(context, current);
    const std::string newName = DuderoContextExtensions::ChildName(*parent, PanelName());
    if (built != nullptr) {
        Move(*built, *parent, newName);
        return built;
    }
    InventoryPanelView* view = PanelView();
    if (view == nullptr) {
        throw Platform::Exception("[InventoryPanel] its view is not an inventory panel view",
                                  "Load the panel first, from an asset with an InventoryPanelView");
    }
    // Read before CreateOwnElement, while it can still tell a first build from a repeated one.
    const bool first = UiElement() == nullptr;
    if (first) {
        if (Platform::Ui::Button* create = view->CreateBackpackButton.Get())
            OnClickSubscribeDisposable(*create, [this] { OnCreateBackpack(); }).AddTo(*_disposable);
    }
    DuderoEntity* element = CreateOwnElement(context, parent, &view->GetTransform());
    element->AddCompositeDisposable(_disposable, true);
    // The name has to reach the presenter, and the children below have to be built, before
    // BindViews, which looks each child up by that name and skips those it can't find.
    _presenter.OnData(element->name().Value);
    for (const auto& drawer : view->UiElements)
        if (Dudero::AUiElementBehaviour* live = drawer.Get()) live->BuildHierarchy(context, element);
    for (const auto& behaviour : view->Elements)
        if (Dudero::AUiElementBehaviour* live = behaviour.Get()) live->BuildHierarchy(context, element);
    // The subscriptions to the presenter outlive the element: an element built again keeps them.
    if (first) {
        BindViews(context);
        BindModels();
    }
    return element;
}

void InventoryPanel::BindViews(DuderoContext&) {
    DuderoEntity* scroll = Child(".ScrollView");
    if (scroll != nullptr && scroll->hasOnVectorSubscribers()) {
        // The callback holds its own copy of the flag and tests it before using the panel, since
        // the element may call it after the panel is disposed of.
        DuderoContextExtensions::SubscribeOnVectorChanged(*scroll, [this, live = _live](DuderoEntity& changed) {
            if (!*live || !changed.hasVector()) return;
            // Above 0.5 the icon points down, the way the next click scrolls; exactly 0.5 counts
            // as the lower half and points up.
            if (DuderoEntity* icon = Child(".ScrollButtonIcon"))
                icon->ReplaceIconId(changed.vector().Value.y > 0.5f ? "UiIcons.ArrowDown" : "UiIcons.ArrowUp");
        });
    }
    DuderoEntity* button = Child(".ScrollButton");
    if (button != nullptr && button->hasOnClickedSubscribers()) {
        DuderoContextExtensions::SubscribeOnClick(*button, [this, live = _live](DuderoEntity&) {
            if (!*live) return;
            DuderoEntity* view = Child(".ScrollView");
            if (view == nullptr) return;
            // A click jumps to the opposite end: from 0.8 to 0, from 0.3 to 1. A view without a
            // vector counts as lower and goes to 1.
            const bool upper = view->hasVector() && view->vector().Value.y > 0.5f;
            view->ReplaceVector(upper ? Platform::Vector3{0.0f, 0.0f, 0.0f} : Platform::Vector3{0.0f, 1.0f, 0.0f});
        });
    }
    DuderoEntity* upgrade = Child(".UpgradeBackpack");
    if (upgrade != nullptr && upgrade->hasOnClickedSubscribers()) {
        DuderoContextExtensions::SubscribeOnClick(*upgrade, [this, live = _live](DuderoEntity&) {
            if (*live) _presenter.OnUpgradeBackpack.Fire();
        });
    }
    // Makes a handler that looks its child up at every change, so it still works after the panel
    // has been moved and renamed. Only the suffix pointer is kept, so the text must outlive the
    // subscription, as string literals do.
    const auto visibility = [this](const char* suffix) {
        return [this, suffix](const bool& visible) {
            if (DuderoEntity* child = Child(suffix)) child->isVisible(visible);
        };
    };
    _presenter.IsCellsScrollVisible.Subscribe(
        Dudero::Delegate<void(const bool&)>::Of(_presenter.IsCellsScrollVisible, visibility(".ScrollButton")), false);
    _presenter.OnChangeActiveWidget.Subscribe(
        Dudero::Delegate<void(const bool&)>::Of(_presenter.OnChangeActiveWidget, visibility(".Widget")), false);
    _presenter.ShowOffer.Subscribe(
        Dudero::Delegate<void(const bool&)>::Of(_presenter.ShowOffer, visibility(".UpgradeBackpack")), false);
}

void InventoryPanel::OnCreateBackpack() {
    _opener.OpenWindow<::Ui::Blueprints::BlueprintsWindow, ::Blueprints::BlueprintId>(
        ::Blueprints::BlueprintId(BackpackBlueprint), Tarvesk::Windows::EOpenWindowType::Default);
}

void InventoryPanel::BindModels() {
    _presenter.PocketsCells.Subscribe(
        Dudero::Delegate<void(const CellList&)>::Of(_presenter.PocketsCells,
                                                    [this](const CellList& cells) {
                                                        // The view is fetched at each change rather than
                                                        // captured; without one the model gets a null parent
                                                        // transform.
                                                        InventoryPanelView* view = PanelView();
                                                        _model.OnCellsChanged(
                                                            cells, EContainerType::Pockets,
                                                            view != nullptr ? view->PocketsContainer.Get() : nullptr);
                                                    }),
        false);
    _presenter.BackpackCells.Subscribe(
        Dudero::Delegate<void(const CellList&)>::Of(_presenter.BackpackCells,
                                                    [this](const CellList& cells) {
                                                        InventoryPanelView* view = PanelView();
                                                        _model.OnCellsChanged(
                                                            cells, EContainerType::Backpack,
                                                            view != nullptr ? view->BackpackContainer.Get() : nullptr);
                                                    }),
        false);
    // Drawing a list only adds widgets, so Changed has to fire before new lists are set, or the
    // old widgets would stay beside the new ones.
    _presenter.Changed.Subscribe(Dudero::Delegate<void()>::Of(_presenter.Changed, [this] { _model.OnClear(); }));
    _presenter.OnUpgradeBackpack.Subscribe(
        Dudero::Delegate<void()>::Of(_presenter.OnUpgradeBackpack, [this] { _model.OnUpgradeBackpack(); }));
    _presenter.OnChangedBackpack.Subscribe(
        Dudero::Delegate<void()>::Of(_presenter.OnChangedBackpack, [this] { _model.OnChangedBackpack(); }));
}

void InventoryPanel::OnShowBegin() {
    _model.SetTossSelfTo(true);
    // Cells are rebuilt only when the panel was inactive; a second show before OnHide keeps the
    // present widgets. The flag is set after this test, otherwise the rebuild would never run.
    if (!_presenter.IsActive.Value()) {
        _slots.Update();
        _presenter.OnChangedBackpack.Fire();
    }
    _presenter.IsActive.Value(true);
}

void InventoryPanel::OnHideBegin() {
    _model.SetTossSelfTo(false);
    // Tried at every hide; the offer opener decides what comes of it.
    _model.TryAutoShowOffer();
}

// The flag falls here and not in OnHideBegin, so a show that arrives while the panel is still
// hiding does not rebuild the cells.
void InventoryPanel::OnHide() { _presenter.IsActive.Value(false); }

} // namespace Ui::Organizers
