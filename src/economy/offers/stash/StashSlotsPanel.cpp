/*
 * Draws one stash's screen in spin or reward mode, and carries the stash from the advert through
 * the roll to the claim. Open stores only the stash's id, and later steps look the entity up again
 * by it, so it has to run before the panel shows. RefreshUi picks the mode and points the take-all
 * controller at the stash's container. A finished advert opens the slot machine window, whose
 * answer returns through OnResult. ShowSpin and ShowReward share one path: fill _buffer, let
 * ShowItems draw it, then clear it.
 */
#include "economy/offers/stash/StashSlotsPanel.h"

#include "core/strings/StringExtensions.h"
#include "core/ui/UiReactiveExtension.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/entities/transfer/TakeAll.h"
#include "items/storekeeper/ICell.h"
#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/localization/LocalizedBehaviours.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/AdvertiseButtonBehaviour.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/shared/IconCountableViewBehaviour.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/inventory/crate/HolderSlotMachineWindow.h"

#include <string>

namespace Ui::Offers {

namespace {

using ::Ecs::Duderos::DuderoContextExtensions;
using ::Zelk::Extensions::StringExtensions::FormatFrom;

constexpr const char* Owner = "[StashSlotsPanel]";

// Switches the whole object the behaviour sits on, so its picture and text go with it. A reference
// with nothing behind it is skipped, so a view may leave a part out.
template <typename T>
void ShowObject(const Platform::Engine::Ref<T>& behaviour, bool active) {
    if (T* live = behaviour.Get()) live->Owner().SetActive(active);
}

std::string StashName(const StructureEntity& stash) {
    return stash.hasStash() ? stash.stash().Id.ToString() : std::string();
}

} // namespace

void StashSlotsPanelView::Show(bool isSpin, Platform::Ui::SpriteRef icon) {
    ShowObject(SpinButton, isSpin);
    ShowObject(CloseButton, isSpin);
    ShowObject(ClaimButton, !isSpin);
    // Hidden in both modes, so the error of an earlier failed claim does not stay on the next
    // redraw.
    ShowObject(ErrorDescription, false);
    if (Platform::Ui::Image* image = Icon.Get()) image->SetSprite(std::move(icon));
}

void StashSlotsPanelView::SetText(std::string_view headerKey, std::string_view descriptionKey) {
    if (Zelk::Localization::LocalizationBehaviour* header = ItemsHeader.Get()) header->SetKey(headerKey);
    if (Zelk::Localization::LocalizationBehaviour* description = Description.Get()) description->SetKey(descriptionKey);
}

StashSlotsPanel::StashSlotsPanel(const StashSlotsPanelNeeds& needs) : Keeps(needs) {}

StashSlotsPanel::~StashSlotsPanel() { _disposable.Dispose(); }

// Throws instead of returning null, so callers use the view without a check.
StashSlotsPanelView& StashSlotsPanel::View() const {
    StashSlotsPanelView* view = GetView<StashSlotsPanelView>();
    if (view == nullptr) {
        throw Platform::Exception("[StashSlotsPanel] The panel's view is not a StashSlotsPanelView",
                                  "Load the panel first, from an asset whose view is a StashSlotsPanelView");
    }
    return *view;
}

void StashSlotsPanel::Initialize(StashSlotsPanelView& view) {
    // Wires the buttons once. Without the guard a second build of the hierarchy would subscribe
    // the clicks again, and one press would claim or close twice.
    if (_initialized) return;
    _initialized = true;
    if (::Ecs::Duderos::AdvertiseButtonBehaviour* spin = view.SpinButton.Get())
        spin->SetAdAction([this](::Advertising::EShowResult result) { OnComplete(result); });
    // The click handlers capture this panel, so their subscriptions go into _disposable and end
    // with it.
    if (Platform::Ui::Button* claim = view.ClaimButton.Get())
        Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*claim, [this] {
            OnClaim();
        }).AddTo(_disposable);
    if (Platform::Ui::Button* close = view.CloseButton.Get())
        Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*close, [this] {
            OnClose();
        }).AddTo(_disposable);
}

// Returns the element already built under this parent, if there is one, found by the parent's name
// joined with the panel's. With no parent there is nothing to search by, so it builds. The view
// has to be loaded by then, or View throws.
DuderoEntity* StashSlotsPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (parent != nullptr)
        if (DuderoEntity* built =
                DuderoContextExtensions::Find(context, DuderoContextExtensions::ChildName(*parent, PanelName())))
            return built;
    StashSlotsPanelView& view = View();
    Initialize(view);
    DuderoEntity* element = APanelBuilder::BuildHierarchy(context, parent);
    if (::Ecs::Duderos::AdvertiseButtonBehaviour* spin = view.SpinButton.Get())
        if (DuderoEntity* button = spin->BuildHierarchy(context, element)) {
            // The guidance arrow points down at the spin button from above.
            button->ReplaceQuadrant(Zelk::Extensions::EQuadrant::Forward, -90.0f);
            button->ReplaceJoint("Root.Hud");
            button->ReplacePointerType(::Ecs::Duderos::EPointerType::Arrow);
        }
    return element;
}

// Keeps the id and not the entity, so a stash removed while the screen is up is found missing
// instead of being reached through a stale pointer.
void StashSlotsPanel::Open(StructureEntity& stash) { _id = stash.id().Value; }

void StashSlotsPanel::OnShowBegin() { RefreshUi(); }

// The controller is shared, so it must not go on pointing at this stash's container once the panel
// hides. RefreshUi sets the containers again at the next show.
void StashSlotsPanel::OnHideBegin() { _takeAll.Clear(); }

// The step is the caller's name for the log. The answer may be null, and callers give up their
// step then.
StructureEntity* StashSlotsPanel::FindStash(const char* step) const {
    StructureEntity* stash = GetEntityWithId(_structures, _id);
    if (stash == nullptr) D::Error(Owner, step, "found no stash of", _id.ToString());
    return stash;
}

void StashSlotsPanel::RefreshUi() {
    StructureEntity* stash = FindStash("RefreshUi");
    // With no stash or no container nothing is redrawn, and the panel keeps its last look.
    if (stash == nullptr || !stash->hasContainer()) return;
    GameEntity* player = _game.playerEntity();
    // The claim's targets are the player's pockets and backpack, its source the stash's container.
    // Without a player the mode and list are still drawn.
    if (player != nullptr)
        _takeAll.SetContainers(player->id().Value, _containerTypes, stash->container().Id);
    else
        D::Error(Owner, "RefreshUi found no player to claim into");
    StorekeeperEntity* container = GetEntityWithContainer(_storekeeper, stash->container().Id);
    // A container id with no storekeeper entity behind it counts as empty.
    const bool isEmpty = container == nullptr || container->isEmpty();
    // Spin needs both an empty container and a locked stash. A locked stash that already holds
    // items goes to reward mode, and so does an unlocked one that was emptied, which then lists
    // nothing and cannot be spun again.
    ShowMode(*stash, isEmpty && !stash->isStashUnlocked());
}

void StashSlotsPanel::ShowMode(StructureEntity& stash, bool isSpin) {
    const std::string icon = stash.hasIconId() ? stash.iconId().Value : std::string();
    View().Show(isSpin, _icons.Find(icon));
    if (isSpin)
        ShowSpin(stash);
    else
        ShowReward(stash);
}

void StashSlotsPanel::ShowSpin(StructureEntity& stash) {
    // The stash's id takes the place of {0} in the key: an id "Barn" gives
    // "Ui.LootBox.Spin.Barn.Description".
    View().SetText(CanBeFoundKey, FormatFrom(SpinDescriptionKey, StashName(stash)));
    // Lists the possible prizes of all the stash's loot boxes one after another. An item found in
    // two boxes is listed twice, and a box the database does not know adds nothing.
    if (stash.hasLootBoxSlots() && stash.lootBoxSlots().List)
        for (const Ecs::Lootbox::LootBoxId& box : *stash.lootBoxSlots().List)
            if (const ::Trade::LootBoxEntry* entry = _lootBoxes.Get(box))
                for (const ::Trade::LootBoxItem& item : entry->Items) _buffer.push_back({item.Item, item.Quantity});
    ShowItems();
    // Emptied right after drawing, as the next listing appends to the same buffer.
    _buffer.clear();
}

// Lists what the container holds now, not what the roll reported, so after a claim that took only
// a part it shows the rest.
void StashSlotsPanel::ShowReward(StructureEntity& stash) {
    View().SetText(YouFoundKey, FormatFrom(RewardDescriptionKey, StashName(stash)));
    if (StorekeeperEntity* container = GetEntityWithContainer(_storekeeper, stash.container().Id))
        for (const auto& cell : Zelk::Storekeeper::ContainerCells::Visible(*container))
            if (cell && !cell->IsEmpty())
                _buffer.push_back({::Trade::TradeItemId(cell->Item().Target.Value()), cell->Quantity()});
    ShowItems();
    _buffer.clear();
}

// Item i goes into cell i, and cells past the last item hide: three items in eight cells fill
// three and hide five. When the items outnumber the cells, the last cell is drawn and then turned
// into a label. Ten items in eight cells give 10 - 8 + 1 = 3, the two without a cell and the one
// the label covers.
void StashSlotsPanel::ShowItems() {
    const auto& cells = View().Items;
    const std::size_t count = _buffer.size();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        ::Ui::Hud::IconCountableViewBehaviour* cell = cells[i].Get();
        if (cell == nullptr) continue;
        if (i >= count) {
            cell->Hide();
            continue;
        }
        ::Ui::Hud::IconCountableExtensions::SetCell(*cell, true, _buffer[i].Quantity, _icons.Find(_buffer[i].Item));
    }
    // A view without cells has no last cell to turn into the "+N" label.
    if (count > cells.size() && !cells.empty())
        if (::Ui::Hud::IconCountableViewBehaviour* last = cells.back().Get())
            ::Ui::Hud::IconCountableExtensions::SetLabelCell(*last,
                                                             static_cast<std::int32_t>(count - cells.size() + 1));
}

void StashSlotsPanel::OnComplete(::Advertising::EShowResult result) {
    // Any other answer changes nothing, so the spin button stays and the player can try again.
    if (result != ::Advertising::EShowResult::Finished) return;
    StructureEntity* stash = FindStash("OnComplete");
    if (stash == nullptr || !stash->hasContainer()) return;
    HolderSlotMachineArguments arguments;
    arguments.Container = stash->container().Id;
    if (stash->hasLootBoxSlots() && stash->lootBoxSlots().List)
        for (const Ecs::Lootbox::LootBoxId& box : *stash->lootBoxSlots().List) {
            // An unknown box still adds an empty list, so Rewards keeps one entry for each slot,
            // in the slots' order.
            const ::Trade::LootBoxEntry* entry = _lootBoxes.Get(box);
            arguments.Rewards.push_back(entry != nullptr ? entry->Items : std::vector<::Trade::LootBoxItem>{});
        }
    // The callback holds this panel by pointer, so the panel has to be alive when the slot machine
    // answers.
    arguments.OnComplete = [this](const std::vector<::Trade::LootBoxItem>& items, bool isComplete) {
        OnResult(items, isComplete);
    };
    _windowOpener.OpenWindow<HolderSlotMachineWindow, HolderSlotMachineArguments>(
        std::move(arguments), Tarvesk::Windows::EOpenWindowType::Default);
}

void StashSlotsPanel::OnResult(const std::vector<::Trade::LootBoxItem>&, bool isComplete) {
    StructureEntity* stash = FindStash("OnResult");
    if (stash == nullptr) return;
    // An unfinished roll leaves the stash locked and lists the possible prizes again.
    if (!isComplete) {
        ShowSpin(*stash);
        return;
    }
    // This flag keeps the stash in reward mode once its container has been emptied.
    stash->isStashUnlocked(true);
    // Changes only the texts and cells. The buttons follow at the next RefreshUi, which runs when
    // the window is returned to.
    ShowReward(*stash);
    const std::string scene = _analytics.GetValue("SceneName");
    const std::string counter = scene + ".Stash.Open";
    // Counted before the events are sent, so the "Ads" event includes this opening. A scene
    // "Forest" counts under "Forest.Stash.Open" and reports as "SceneForest".
    _statistics.IncrementValue(counter, 1);
    _analytics.Create("Scene" + scene).SubEvent("Stash").SetParameter("Found", std::string("yes")).Flush();
    _analytics.Create("Ads").SubEvent("Stash").SetParameter(scene, _statistics.GetEntry(counter).Count).Flush();
}

void StashSlotsPanel::OnClaim() {
    if (_takeAll.Take(Zelk::Storekeeper::ETossSide::Self)) {
        OnClose();
        return;
    }
    // A failed claim keeps the screen open, with the error shown and the close button in place of
    // the claim button, since reward mode has no other way out. ShowReward does not touch the
    // buttons, so this state lasts until the next RefreshUi.
    StashSlotsPanelView& view = View();
    ShowObject(view.ErrorDescription, true);
    ShowObject(view.CloseButton, true);
    ShowObject(view.ClaimButton, false);
    if (StructureEntity* stash = FindStash("OnClaim")) ShowReward(*stash);
}

void StashSlotsPanel::OnClose() { _windowOpener.BackWindow(); }

} // namespace Ui::Offers
