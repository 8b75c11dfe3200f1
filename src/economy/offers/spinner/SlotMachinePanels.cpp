/*
 * Runs the windows of two slot machines, one fed with ready reels and one that builds its reels
 * from a loot crate. Open fills the shared data and marks a roll as pending; the next OnShow uses
 * up that mark and has the processor clear the reels and start. Closing empties the callback,
 * clears the reels and goes back a window. A panel therefore needs Open before a show that should
 * roll, and a loaded view before it is shown or closed.
 */
#include "economy/offers/spinner/SlotMachinePanels.h"

#include "core/ui/UiReactiveExtension.h"
#include "economy/offers/spinner/SlotMachineProcessor.h"
#include "economy/offers/spinner/SlotMachineProcessorView.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "economy/store/assets/LootCrateDatabase.h"
#include "items/storekeeper/EGrade.h"
#include "platform/core/Exception.h"
#include "services/localization/LocalizedBehaviours.h"
#include "services/logging/D.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <string>
#include <utility>

namespace Ui::Offers {

namespace {

std::string Format(std::string_view format, const std::string& value) {
    std::string text(format);
    // Replaces the first placeholder only: "box_{0}" with "3" gives "box_3". A format without one
    // comes back unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

void SetKey(const Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour>& text, std::string_view key) {
    if (Zelk::Localization::LocalizationBehaviour* live = text.Get()) {
        live->Key(std::string(key));
        live->SetKey(key);
    }
}

} // namespace

// The views ------------------------------------------------------------------------------------------

void AHolderSlotMachinePanelView::Refresh(bool showReward) {
    if (Styles::UiButtonBehaviour* button = GetRewardButton.Get()) button->Owner().SetActive(showReward);
}

void HolderSlotMachinePanelView::SetText(std::string_view headerKey, std::string_view descriptionKey) {
    SetKey(_headerText, headerKey);
    SetKey(_descriptionText, descriptionKey);
}

void FullscreenSlotMachinePanelView::SetTextStart() {
    if (Platform::Engine::SceneObject* search = SearchText.Get()) search->SetActive(true);
}

void FullscreenSlotMachinePanelView::SetTextEnd() {
    if (Platform::Engine::SceneObject* search = SearchText.Get()) search->SetActive(false);
}

// The qualifier is needed: inside this class the plain name finds the one-argument member and
// hides the free function.
void FullscreenSlotMachinePanelView::SetKey(std::string_view key) { Offers::SetKey(_descriptionText, key); }

// What both slot machines share ----------------------------------------------------------------------

AHolderSlotMachinePanelView& ASlotMachinePanel::SlotView() const {
    // Throws instead of returning null, so the callers use the reference without a check.
    if (auto* view = GetView<AHolderSlotMachinePanelView>()) return *view;
    throw Platform::Exception("[" + std::string(WindowName()) + "] The slot machine has no loaded view",
                              "Load the panel first, from its own view asset");
}

DuderoEntity* ASlotMachinePanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A second call returns the element already built; going on would subscribe to the button
    // again and close twice on one click.
    if (DuderoEntity* built = UiElement()) return built;
    AHolderSlotMachinePanelView& view = SlotView();
    if (Styles::UiButtonBehaviour* reward = view.GetRewardButton.Get()) {
        if (Platform::Ui::Button* button = reward->Button.Get()) {
            // The handler captures this, so the subscription is kept in _disposable and ended by
            // Dispose.
            Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*button, [this] {
                OnClose();
            }).AddTo(_disposable);
        }
    }
    return CreateOwnElement(context, parent, &view.Owner());
}

void ASlotMachinePanel::OnShow() {
    // Shown again without a new opening: the last roll stays on screen and nothing more is given.
    if (!_rollPending) return;
    // Dropped before the work starts, so a show that arrives during or after it can't start the
    // same roll again.
    _rollPending = false;
    AHolderSlotMachinePanelView& view = SlotView();
    const std::size_t drawn = SlotMachineProcessorView::DrawnReels(view);
    // Only logged: with 5 reels rolled and 3 drawn, the roll goes on with all 5.
    if (_data.Items.size() > drawn) {
        D::Error("[" + std::string(WindowName()) + "]", "The roll has ", _data.Items.size(), " reels, the view draws ",
                 drawn, ": the others are rolled and given but not shown");
    }
    // Clear comes first, so cells left from an earlier roll are gone before OpenPanel fills the
    // reels.
    _processor.Clear(view, _data);
    _processor.OpenPanel(view, _data);
}

void ASlotMachinePanel::OnClose() {
    // Emptied before Clear, so the data no longer holds a callback while the reels are taken down.
    _data.Callback = {};
    _processor.Clear(SlotView(), _data);
    _windowOpener.BackWindow();
}

void ASlotMachinePanel::Dispose() {
    _data.Callback = {};
    _disposable.Dispose();
}

// The crate's slot machine ---------------------------------------------------------------------------

void HolderSlotMachinePanel::AddControllers(HolderSlotMachineWindow::Panels& panels) {
    panels.Add<Hud::BackgroundPanel>();
    panels.Add<HolderSlotMachinePanel>();
}

void HolderSlotMachinePanel::OnWindowOpen(const HolderSlotMachineArguments& arguments) {
    SpinResult callback;
    // Wrapped only when set, because an empty callback is how the data says that nobody wants the
    // result.
    if (arguments.OnComplete) {
        // Copies the handler, since the arguments are only borrowed for this call while the
        // callback runs later. The receiver gets true for Complete and false for any other result.
        callback = [onComplete = arguments.OnComplete](const std::vector<Trade::LootBoxItem>& items,
                                                       ESpinResult result) {
            onComplete(items, result == ESpinResult::Complete);
        };
    }
    Open(arguments.Container, arguments.Rewards, std::move(callback));
}

void HolderSlotMachinePanel::Open(Zelk::Storekeeper::ContainerId container,
                                  std::vector<std::vector<Trade::LootBoxItem>> reels, SpinResult callback) {
    _data.ContainerId = container;
    _data.Items = std::move(reels);
    _data.Callback = std::move(callback);
    // Set once the data is complete, as OnShow reads the reels straight away.
    _rollPending = true;
}

// The loot crate's slot machine ----------------------------------------------------------------------

void FullscreenSlotMachinePanel::Open(Zelk::Storekeeper::ContainerId container, const Ecs::Lootbox::LootCrateId& crate,
                                      SpinResult callback, std::function<void()> onClose) {
    _containerId = container;
    _crateId = crate;
    _spinResult = std::move(callback);
    _onClose = std::move(onClose);
    _data.ContainerId = container;
    _data.Items = GetItems(crate);
    // Copied from the member, because the parameter was moved from above.
    _data.Callback = _spinResult;
    _rollPending = true;
}

std::vector<std::vector<Trade::LootBoxItem>>
FullscreenSlotMachinePanel::GetItems(const Ecs::Lootbox::LootCrateId& crate) const {
    std::vector<std::vector<Trade::LootBoxItem>> reels;
    const Trade::LootCrateEntry* entry = _lootCrates.Get(crate);
    // An unknown crate gives no reels at all, unlike an unknown box, which gives an empty one.
    if (entry == nullptr) return reels;
    reels.reserve(entry->Content.size());
    for (const Ecs::Lootbox::LootBoxId& box : entry->Content) {
        const Trade::LootBoxEntry* lootBox = _lootBoxes.Get(box);
        // The empty list keeps reel numbers in step with the crate's content: if box 1 of 3 is
        // unknown, box 2 is still reel 2.
        reels.push_back(lootBox != nullptr ? lootBox->Items : std::vector<Trade::LootBoxItem>{});
    }
    return reels;
}

// Dresses the view for the crate given to Open: name and colour by grade, search text by size. It
// leaves the view as it was when the crate or the view is missing.
void FullscreenSlotMachinePanel::OnShowBegin() {
    const Trade::LootCrateEntry* crate = _lootCrates.Get(_crateId);
    if (crate == nullptr) return;
    auto* view = GetView<FullscreenSlotMachinePanelView>();
    if (view == nullptr) return;
    const Styles::LootCrateStyle& style = _style.GetLootCrateStyle(crate->Grade);
    if (Zelk::Localization::LocalizationBehaviour* label = view->CaseNameLabel.Get()) {
        const std::string key = Format(GradeKeyFormat, Zelk::Storekeeper::ToString(crate->Grade));
        label->Key(key);
        label->SetKey(key);
    }
    if (Platform::Ui::Label* name = view->CaseNameText.Get()) name->SetColor(style.Color);
    // The number of boxes selects the text: a crate of 3 puts "3" into the key.
    view->SetKey(Format(SearchKeyFormat, std::to_string(crate->Content.size())));
}

void FullscreenSlotMachinePanel::OnClose() {
    _data.Callback = {};
    if (_onClose) {
        // Moved to a local and the member emptied before the call, so a handler that closes the
        // panel again isn't run twice, and one that opens it anew can store its own handler
        // without destroying the one running.
        std::function<void()> onClose = std::move(_onClose);
        _onClose = {};
        onClose();
    }
    _processor.Clear(SlotView(), _data);
    _windowOpener.BackWindow();
}

void FullscreenSlotMachinePanel::Dispose() {
    _data.Callback = {};
    // Released without being called; only OnClose runs it.
    _onClose = {};
    ASlotMachinePanel::Dispose();
}

} // namespace Ui::Offers
