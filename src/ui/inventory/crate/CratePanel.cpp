/*
 * Runs the right column of the crate screen, from opening a crate to taking its bonus. OnOpen must
 * come before the panel shows: it binds the crate's container and stores the crate's id, from
 * which SetCrate finds the bonus at each show. The bonus's watched count decides what its block
 * displays: possible loot at zero, the real cells above it. A successful purchase raises that
 * count and refreshes the block. The toss flag on the container entities tells take-all which of
 * them take part, so showing, refreshing and hiding keep it up to date.
 */
#include "ui/inventory/crate/CratePanel.h"

#include "core/ui/UiReactiveExtension.h"
#include "economy/store/IProduct.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/storekeeper/CellFilters.h"
#include "items/storekeeper/ICell.h"
#include "items/storekeeper/ITakeAllContainer.h"
#include "platform/core/Exception.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/inventory/crate/CrateAnalytics.h"
#include "ui/inventory/crate/HolderSlotMachineWindow.h"

#include <algorithm>

namespace Ui::Organizers {

using Zelk::Storekeeper::ContainerId;
using Zelk::Storekeeper::ETossSide;

namespace {

void ShowObject(Platform::Engine::SceneObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// Switches the whole object that owns the behaviour, and passes over a reference that has nothing
// live behind it.
template <typename T>
void ShowObject(const Platform::Engine::Ref<T>& behaviour, bool active) {
    if (T* live = behaviour.Get()) live->Owner().SetActive(active);
}

// Null cells are skipped and a container without visible cells counts as empty. Quantities 0, 0
// and 3 give false.
bool AllEmpty(const StorekeeperEntity& container) {
    for (const auto& cell : Zelk::Storekeeper::ContainerCells::Visible(container))
        if (cell && cell->Quantity() > 0) return false;
    return true;
}

// A bonus without the component reads as 0, the same as one never watched.
std::int32_t WatchedAmount(const StorekeeperEntity& container) {
    return container.hasAdvertiseWatched() ? container.advertiseWatched().Amount : 0;
}

} // namespace

void CratePanelView::ShowAdvertiseContainer(bool show) {
    ShowObject(AdvertiseTitle, show);
    ShowObject(AdvertiseControls, show);
}

// The bonus gets two panels, one for its real cells and one, from CreateSlots, for the possible
// contents of its loot boxes.
CratePanel::CratePanel(const CratePanelNeeds& needs)
    : Keeps(needs), _container(needs._drawers.Create()), _advertiseContainer(needs._drawers.Create()),
      _lootBoxContainer(needs._drawers.CreateSlots()) {}

CratePanel::~CratePanel() { _disposable.Dispose(); }

void CratePanel::Dispose() { _disposable.Dispose(); }

CratePanelView& CratePanel::View() const {
    CratePanelView* view = GetView<CratePanelView>();
    if (view == nullptr) {
        throw Platform::Exception("[CratePanel] The panel's view is not a CratePanelView",
                                  "Load the panel first, from an asset whose view is a CratePanelView");
    }
    return *view;
}

// Both checks throw before anything is changed, so a failed call leaves the earlier crate in
// place.
void CratePanel::OnOpen(StructureEntity& crate) {
    if (!crate.hasContainer())
        throw Platform::Exception("[CratePanel] the crate " + crate.id().Value.ToString() + " has no container");
    StorekeeperEntity* container = GetEntityWithContainer(_storekeeper, crate.container().Id);
    if (container == nullptr) {
        throw Platform::Exception("[CratePanel] the container " + crate.container().Id.ToString() + " of the crate " +
                                  crate.id().Value.ToString() + " does not exist");
    }
    // Only the id is kept. SetCrate looks the structure up again, so a crate that is gone by then
    // simply has no bonus.
    _target = crate.id().Value;
    container->isOpened(true);
    _container->SetContainer(container);
    // A new container's drawers stand in the context once the panel's element is built again.
    if (DuderoEntity* element = UiElement(); element != nullptr && _container->Context() != nullptr)
        _container->BuildHierarchy(*_container->Context(), element);
}

void CratePanel::Initialize(CratePanelView& view) {
    if (_initialized) return;
    _initialized = true;
    using Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable;
    // Skips a button the view does not have. The handler copies the member pointer, because it
    // outlives this call.
    const auto subscribe = [this](const Platform::Engine::Ref<Platform::Ui::Button>& button,
                                  void (CratePanel::*click)()) {
        if (Platform::Ui::Button* live = button.Get())
            OnClickSubscribeDisposable(*live, [this, click] { (this->*click)(); }).AddTo(_disposable);
    };
    subscribe(view.TakeAll, &CratePanel::TakeAll);
    subscribe(view.PutAll, &CratePanel::PutAll);
    subscribe(view.FreeButton, &CratePanel::TakeAdvertise);
    _container->Attach(view.Container.Get());
    // The real cells and the loot box slots share one parent, so RefreshAdvertise fills one panel
    // only after emptying the other.
    _advertiseContainer->Attach(view.AdvertiseContainer.Get());
    _lootBoxContainer->Attach(view.AdvertiseContainer.Get());
    _container->Subscribe();
    _advertiseContainer->Subscribe();
    _lootBoxContainer->Subscribe();
}

DuderoEntity* CratePanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (DuderoEntity* built = UiElement()) return built;
    // Runs first because it attaches the container panel to its transform, which that panel needs
    // when its own element is built below.
    Initialize(View());
    DuderoEntity* element = APanelBuilder::BuildHierarchy(context, parent);
    _container->BuildHierarchy(context, element);
    return element;
}

// Looks the bonus up by id at each call, so an entity that is gone gives null. The flag is tested
// first because the id of an earlier crate's bonus stays stored when the next crate has none.
StorekeeperEntity* CratePanel::AdvertiseEntity() const {
    if (!_hasAdvertiseContainer) return nullptr;
    return GetEntityWithContainer(_storekeeper, _advertiseContainerId);
}

void CratePanel::OnShowBegin() {
    _presenter.IsActive->Value(true);
    // Must precede the toss flags below: AdvertiseEntity relies on the flag and the id that
    // SetCrate sets.
    SetCrate();
    if (StorekeeperEntity* container = _container->Container()) container->isTossOther(true);
    // A bonus not taken yet stays out of take-all, also when it was never watched at all.
    if (StorekeeperEntity* bonus = AdvertiseEntity()) bonus->isTossOther(WatchedAmount(*bonus) > 0);
}

// Hides the bonus block first and shows it again only once there is a bonus to display, so no path
// leaves an earlier crate's block visible.
void CratePanel::SetCrate() {
    CratePanelView& view = View();
    view.ShowAdvertiseContainer(false);
    StructureEntity* crate = GetEntityWithId(_structures, _target);
    _hasAdvertiseContainer = crate != nullptr && crate->hasAdvertiseContainer();
    StorekeeperEntity* bonus =
        _hasAdvertiseContainer ? GetEntityWithContainer(_storekeeper, crate->advertiseContainer().Id) : nullptr;
    if (bonus != nullptr) {
        // With a count of 0 the bonus is shown even if its cells are empty. With a count of 1 it
        // is shown while an item is left and dropped once all cells are empty.
        _advertiseActive = WatchedAmount(*bonus) == 0;
        // A bonus taken and emptied leaves nothing to show.
        if (!_advertiseActive && AllEmpty(*bonus)) bonus = nullptr;
    }
    if (bonus == nullptr) {
        // The drawers let go of a bonus an earlier crate showed.
        _hasAdvertiseContainer = false;
        _advertiseContainer->SetContainer(nullptr);
        _lootBoxContainer->SetContainer(nullptr);
        return;
    }
    _advertiseContainerId = bonus->container().Id;
    view.ShowAdvertiseContainer(true);
    _blocked.Register(_advertiseContainerId);
    RefreshAdvertise(*bonus);
    ShowObject(view.FreeButton, true);
}

// Derives the whole state of the block from the watched count, so it serves both a fresh show and
// the moment after a purchase.
void CratePanel::RefreshAdvertise(StorekeeperEntity& bonus) {
    CratePanelView& view = View();
    _advertiseActive = WatchedAmount(bonus) == 0;
    if (_advertiseActive) {
        _advertiseContainer->SetContainer(nullptr);
        _lootBoxContainer->SetContainer(&bonus);
    } else {
        _lootBoxContainer->SetContainer(nullptr);
        _advertiseContainer->SetContainer(&bonus);
    }
    // Possible loot is only a preview: until the bonus is taken, its group neither reacts to input
    // nor stops raycasts from reaching what lies behind.
    if (Platform::Ui::CanvasGroup* group = view.AdvertiseGroup.Get()) {
        group->Interactable(!_advertiseActive);
        group->BlocksRaycasts(!_advertiseActive);
    }
    // A count of 0 keeps the bonus out of take-all, and a count of 1 lets it in.
    bonus.isTossOther(!_advertiseActive);
    ShowObject(view.CanBeFoundText, _advertiseActive);
    ShowObject(view.FoundText, !_advertiseActive);
    for (const auto& object : view.AdvertiseUIElements) ShowObject(object.Get(), _advertiseActive);
}

void CratePanel::TakeAll() {
    _takeAll.TakeFrom(ETossSide::Self);
    for (StorekeeperEntity* container : _storekeeper.GetGroup(StorekeeperMatcher::TossOther())) {
        // Whatever is left in a container that took part is read as a lack of space. The first
        // such container ends the loop, so two with leftovers still give one notice.
        if (AllEmpty(*container)) continue;
        DeferredMessageEntity* message = nullptr;
        // Refused only while the same notice already waits, which says the same.
        static_cast<void>(Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(
            _deferred, Ecs::DeferredMessage::EDeferredMessageType::InventoryNoFreeSpace, message, true));
        break;
    }
}

void CratePanel::PutAll() { _takeAll.TakeFrom(ETossSide::Other); }

void CratePanel::TakeAdvertise() {
    // The purchase may answer late, so the callback holds a weak pointer and tests it before it
    // touches this panel. A shared pointer would keep the token alive and the test would always
    // pass.
    std::weak_ptr<int> alive = _alive;
    _purchaser.Buy(
        Trade::ProductIdKeys::AdsLootFree,
        [this, alive](const Trade::IProduct& product, Trade::EPurchaseResult result) {
            if (!alive.expired()) OnPurchased(product, result);
        },
        nullptr);
}

void CratePanel::OnPurchased(const Trade::IProduct& product, Trade::EPurchaseResult result) {
    if (result != Trade::EPurchaseResult::Success) return;
    // Fetched anew, since the panel may have moved to another crate or lost its bonus while the
    // purchase ran.
    StorekeeperEntity* bonus = AdvertiseEntity();
    if (bonus == nullptr) return;
    // The slot machine rolls the bonus from its loot boxes' item lists, in the slots' order.
    ::Ui::Offers::HolderSlotMachineArguments arguments;
    arguments.Container = bonus->container().Id;
    if (bonus->hasSlots() && bonus->slots().List) {
        for (const Ecs::Lootbox::LootBoxId& box : *bonus->slots().List) {
            const Trade::LootBoxEntry* entry = _lootBoxes.Find(box);
            // An unknown box adds an empty list instead of being skipped, so that reward i still
            // belongs to slot i. Three boxes with an unknown second one give three lists, the
            // middle one empty.
            arguments.Rewards.push_back(entry != nullptr ? entry->Items : std::vector<Trade::LootBoxItem>{});
        }
    }
    // Nothing waits for the machine to finish: the count is raised below as soon as the window has
    // been asked to open.
    arguments.OnComplete = [](const std::vector<Trade::LootBoxItem>&, bool) {};
    _windowOpener.OpenWindow<::Ui::Offers::HolderSlotMachineWindow, ::Ui::Offers::HolderSlotMachineArguments>(
        arguments, Tarvesk::Windows::EOpenWindowType::Default);
    // A missing or negative count becomes 1, and 2 becomes 3. The count has to be stored before
    // RefreshAdvertise, which reads it back to switch to the real cells.
    const std::int32_t watched = bonus->hasAdvertiseWatched() ? std::max(bonus->advertiseWatched().Amount, 0) + 1 : 1;
    bonus->ReplaceAdvertiseWatched(watched);
    RefreshAdvertise(*bonus);
    // A purchase by the free method is not reported.
    if (product.Price().PurchaseMethod() != Trade::EPurchaseMethod::Free) _analytics.BonusLoot(*bonus);
}

void CratePanel::OnHideBegin() {
    StorekeeperEntity* container = _container->Container();
    // Counts a close only while the view is active in the hierarchy, and tests that before the
    // presenter below turns inactive.
    if (container != nullptr && View().Owner().ActiveInHierarchy()) _analytics.HolderClosedStatistics(*container);
    _presenter.IsActive->Value(false);
    if (container != nullptr) container->isTossOther(false);
    // Cleared whatever the watched count is, since OnShowBegin works the flag out again from that
    // count.
    if (StorekeeperEntity* bonus = AdvertiseEntity()) bonus->isTossOther(false);
}

} // namespace Ui::Organizers
