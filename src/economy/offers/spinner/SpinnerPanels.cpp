/*
 * Runs the advert spinner from offer to prize. The offer panel shows the loot box's items; its
 * advert button closes the offer, buys the product and, on success, has SpinnerSlotsController
 * open the spinner window. The spinner panel takes its items through Open, and the next
 * OnShowBegin builds the row, draws and gives the prize, then starts the tween that ends on it.
 * Cells are borrowed from a pool, so both panels hand them back in Clear. Late callbacks check
 * _alive, and the tween's also a generation number, before they touch the panel.
 */
#include "economy/offers/spinner/SpinnerPanels.h"

#include "core/ui/UiReactiveExtension.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "economy/offers/spinner/SlotMachinePanels.h"
#include "economy/offers/spinner/SpinnerSlotsController.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "economy/store/purchase/FreeContainerClaimProcessor.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/core/Exception.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "ui/elements/widgets/AdvertiseButtonBehaviour.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/icons/IIconDatabase.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Ui::Offers {

namespace {

void SetShown(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool active) {
    if (Platform::Engine::SceneObject* live = object.Get()) live->SetActive(active);
}

void SetShown(const Platform::Engine::Ref<Styles::UiButtonBehaviour>& button, bool active) {
    if (Styles::UiButtonBehaviour* live = button.Get()) live->Owner().SetActive(active);
}

// The handler keeps a reference to the panel, so the disposable has to be disposed before the
// panel goes; both panels' destructors see to that. A null button is skipped and simply gets no
// handler.
template <typename TPanel>
void Subscribe(Platform::Ui::Button* button, TPanel& panel, void (TPanel::*action)(),
               Platform::CompositeDisposable& disposable) {
    if (button == nullptr) return;
    Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*button, [&panel, action] {
        (panel.*action)();
    }).AddTo(disposable);
}

// Returns a reference so that callers need no null check: a view that is not loaded, or is of
// another class, ends in the exception.
template <typename TView>
TView& Loaded(const Tarvesk::Windows::APanelBuilder& panel, const char* name) {
    if (TView* view = panel.GetView<TView>()) return *view;
    throw Platform::Exception(std::string("[") + name + "] has no loaded view of its class",
                              "Load the panel first, from its own view asset");
}

Platform::Engine::SceneObject* ObjectOf(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object) {
    return object.Get();
}

Platform::Engine::SceneObject* ObjectOf(const Platform::Engine::Ref<Platform::Ui::RectTransform>& rect) {
    Platform::Ui::RectTransform* live = rect.Get();
    return live != nullptr ? &live->Owner() : nullptr;
}

void Play(::Shared::SoundContextProvider& sound, const char* clip) {
    Ecs::Sound::SoundContextExtensions::Play(sound.Context(), clip, Ecs::Sound::ESoundType::Sound, 0.0f);
}

} // namespace

// The advert spinner's offer -------------------------------------------------------------------------

SpinnerRewardPanel::~SpinnerRewardPanel() { Dispose(); }

std::string SpinnerRewardPanel::PanelName() const { return SpinnerPanelElementName; }

SpinnerRewardPanelView& SpinnerRewardPanel::View() const {
    return Loaded<SpinnerRewardPanelView>(*this, "SpinnerRewardPanel");
}

void SpinnerRewardPanel::AddControllers(SpinnerRewardWindow::Panels& panels) {
    panels.Add<Hud::BackgroundPanel>();
    panels.Add<Hud::BackgroundBackPanel>();
    panels.Add<SpinnerRewardPanel>();
}

DuderoEntity* SpinnerRewardPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A second build returns the first element. Going on would subscribe the buttons again, and
    // one click would then act twice.
    if (DuderoEntity* built = UiElement()) return built;
    SpinnerRewardPanelView& view = View();
    if (Ecs::Duderos::AdvertiseButtonBehaviour* ads = view.AdsButton.Get())
        Subscribe(ads->Button.Get(), *this, &SpinnerRewardPanel::OnShowAdvertise, _disposable);
    Subscribe(view.CloseButton.Get(), *this, &SpinnerRewardPanel::OnClose, _disposable);
    if (Platform::Ui::Image* icon = view.CrateIcon.Get())
        icon->SetSprite(_iconDatabase.Find(std::string(CrateIconName)));
    return CreateOwnElement(context, parent, &view.Owner());
}

void SpinnerRewardPanel::Open(const Trade::ProductId& productId, const Ecs::Lootbox::LootBoxId& lootBoxId) {
    _productId = productId;
    _lootBoxId = lootBoxId;
}

void SpinnerRewardPanel::OnShowBegin() {
    // Two shows without a hide between them would otherwise leave the old cells in the row and add
    // the new ones after them.
    Clear();
    CreateItems();
}

void SpinnerRewardPanel::OnHideBegin() { Clear(); }

void SpinnerRewardPanel::CreateItems() {
    const Trade::LootBoxEntry* entry = _lootBoxDatabase.Get(_lootBoxId);
    // A loot box the database lacks leaves the row empty, since OnShowBegin has just cleared it.
    if (entry == nullptr) return;
    Platform::Engine::SceneObject* parent = ObjectOf(View().ItemContainer);
    _items.reserve(entry->Items.size());
    for (const Trade::LootBoxItem& item : entry->Items) {
        SlotMachineItem& cell = _pool.Get(parent);
        cell.Build(item.Item, item.Quantity);
        _items.push_back(&cell);
    }
}

void SpinnerRewardPanel::Clear() {
    // _items holds borrowed pointers, so the cells go back to the pool before the list that names
    // them is emptied.
    for (SlotMachineItem* cell : _items) _pool.Return(*cell);
    _items.clear();
}

void SpinnerRewardPanel::OnShowAdvertise() {
    // The offer goes first; the advert's answer may come much later.
    OnClose();
    _store.Buy(_productId, [this, alive = std::weak_ptr<int>(_alive)](const Trade::ProductId& product,
                                                                      Trade::EPurchaseResult result) {
        if (!alive.expired()) OnGetReward(product, result);
    });
}

void SpinnerRewardPanel::OnGetReward(const Trade::ProductId&, Trade::EPurchaseResult result) {
    // With any result but Success the timer does not start and no spinner opens.
    if (result != Trade::EPurchaseResult::Success) return;
    _freeContainerClaimProcessor.StartTimer();
    // The controller checks the loot box's keys itself and returns without a window when it cannot
    // be opened.
    _spinnerSlotsController.Open(_lootBoxId);
}

void SpinnerRewardPanel::OnClose() { _windowOpener.BackWindow(); }

// The advert spinner ---------------------------------------------------------------------------------

void SpinnerPanelView::Refresh(bool showReward) {
    SetShown(_arrow, !showReward);
    SetShown(_rewardText, !showReward);
    SetShown(_yourRewardText, showReward);
    SetShown(GetRewardButton, showReward);
}

SpinnerPanel::~SpinnerPanel() {
    // The tween's callbacks hold a plain pointer to the panel and may fire after this; once _alive
    // is gone they do nothing. Killing the tween is left to Dispose.
    _alive.reset();
    _disposable.Dispose();
}

void SpinnerPanel::Dispose() {
    _disposable.Dispose();
    if (_tween.IsActive()) _tween.Kill();
    _tween = {};
}

std::string SpinnerPanel::PanelName() const { return SpinnerPanelElementName; }

SpinnerPanelView& SpinnerPanel::View() const { return Loaded<SpinnerPanelView>(*this, "SpinnerPanel"); }

DuderoEntity* SpinnerPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (DuderoEntity* built = UiElement()) return built;
    SpinnerPanelView& view = View();
    if (Styles::UiButtonBehaviour* reward = view.GetRewardButton.Get())
        Subscribe(reward->Button.Get(), *this, &SpinnerPanel::OnClose, _disposable);
    return CreateOwnElement(context, parent, &view.Owner());
}

// The default 3 seconds give 3 × 0.6 = 1.8, so 2 turns.
std::int32_t SpinnerPanel::Turns(float duration) { return static_cast<std::int32_t>(std::nearbyint(duration * 0.6f)); }

// Ties go to the even number: 5 items give 2.5 and so 2, while 7 give 3.5 and so 4.
std::int32_t SpinnerPanel::Half(std::size_t count) {
    return static_cast<std::int32_t>(std::nearbyint(static_cast<float>(count) * 0.5f));
}

void SpinnerPanel::Open(std::vector<Trade::LootBoxItem> items) {
    _items = std::move(items);
    _rollPending = true;
}

void SpinnerPanel::OnShowBegin() {
    // Shown again without a new opening: the last roll stays on screen and nothing more is given.
    if (!_rollPending) return;
    // Taken down before the roll, so that a later show without a new Open cannot give a second
    // prize.
    _rollPending = false;
    Clear();
    SpinnerPanelView& view = View();
    Platform::Engine::SceneObject* parent = ObjectOf(view.ItemContainer);
    _rewardItems.reserve(_items.size());
    for (const Trade::LootBoxItem& item : _items) {
        SlotMachineItem& cell = _pool.Get(parent);
        cell.Build(item.Item, item.Quantity);
        _rewardItems.push_back(&cell);
    }
    SetShown(view.EmptyElement, _items.size() % 2 == 0);
    OnGetReward();
}

void SpinnerPanel::OnGetReward() {
    // The prize is given before the row moves, so closing the panel early does not lose it. Cells
    // were built in the order of _items, so this index also finds the prize's cell.
    _rewardIndex = _spinnerSlotsController.GiveRandomItem(_items);
    const auto count = static_cast<std::int32_t>(_items.size());
    // Adding whole turns does not change where the row ends. With 5 items, prize 3 and 2 turns
    // this is 2 × 5 + 3 - 2 + 1 = 12 steps; 12 moves bring cell 2 to the front, the order is 2, 3,
    // 4, 0, 1, and the prize stands second.
    StartAnimation(Turns(View().Duration) * count + _rewardIndex - Half(_items.size()) + 1, View().Duration);
    Play(_sound, TickSound);
}

void SpinnerPanel::OnStop() {
    const auto count = static_cast<std::int32_t>(_items.size());
    // One turn in place of several, with the same remainder: for 5 items and prize 3 it is 5 + 3 -
    // 2 + 1 = 7 steps, which again leaves cell 2 in front.
    StartAnimation(count + _rewardIndex - Half(_items.size()) + 1, StopDuration);
}

void SpinnerPanel::StartAnimation(std::int32_t steps, float duration) {
    if (_tween.IsActive()) _tween.Kill();
    SpinnerPanelView& view = View();
    // The step count assumes a row that starts at cell 0 in list order. A start in mid-roll finds
    // the cells rotated, so the index, the position and the sibling order are all reset first.
    _currentItem = 0;
    if (Platform::Ui::RectTransform* row = view.ItemContainer.Get()) row->AnchoredPosition({0.0f, 0.0f});
    for (SlotMachineItem* cell : _rewardItems) cell->SetAsLastSibling();
    const Platform::Ui::RectTransform* row = view.ItemContainer.Get();
    _start = row != nullptr ? row->AnchoredPosition() : Platform::Vector2{};
    _stepsDone = 0;
    // A tween that Clear forgot, or that a newer start replaced, no longer drives the row.
    const std::uint64_t generation = ++_generation;
    // The order of the test matters: _generation is read through the panel's pointer, so _alive
    // has to be checked before it.
    const auto current = [this, alive = std::weak_ptr<int>(_alive), generation] {
        return !alive.expired() && generation == _generation;
    };
    // The tweened value counts cells, not pixels: its whole part is the number of cells passed and
    // its fraction the slide of the current one. OutSine starts fast and slows towards the prize.
    _tween = _tweens.To<float>([] { return 0.0f; },
                               [this, current](const float& value) {
                                   if (current()) Advance(value);
                               },
                               static_cast<float>(steps), duration);
    _tween.SetEase(Platform::Tween::EEase::OutSine).OnComplete([this, current] {
        if (current()) Stopped();
    });
}

// One frame may pass several cells. If _stepsDone is 4 and the value reaches 6.2, two cells go to
// the end, _stepsDone becomes 6 and the remaining 0.2 slides the row 0.2 × 295 = 59 to the left.
void SpinnerPanel::Advance(float value) {
    SpinnerPanelView& view = View();
    const auto count = static_cast<std::int32_t>(_rewardItems.size());
    // Each whole step moves the row's first cell to its end, while the row slides one cell and
    // snaps back, so it seems to scroll without end.
    const auto repetitions = static_cast<std::int32_t>(value - static_cast<float>(_stepsDone));
    // The number of passes is fixed before the loop, so setting _stepsDone in the first pass does
    // not cut the others short. An empty row makes no pass, which also keeps the index below
    // valid.
    for (std::int32_t i = 0; i < repetitions && count > 0; ++i) {
        _stepsDone = static_cast<std::int32_t>(value);
        // After the last cell has moved to the end, cell 0 is at the front again.
        if (_currentItem >= count) _currentItem = 0;
        _rewardItems[static_cast<std::size_t>(_currentItem)]->SetAsLastSibling();
        ++_currentItem;
    }
    // With an empty row _stepsDone stays at 0 while the value grows; the clamp then holds the
    // slide to one cell.
    const float slide = std::clamp(value - static_cast<float>(_stepsDone), 0.0f, 1.0f);
    if (Platform::Ui::RectTransform* row = view.ItemContainer.Get())
        row->AnchoredPosition({_start.x - view.PositionMultiplier * slide, _start.y});
}

void SpinnerPanel::Stopped() {
    SpinnerPanelView& view = View();
    if (Platform::Ui::RectTransform* row = view.ItemContainer.Get()) row->AnchoredPosition({0.0f, 0.0f});
    view.Refresh(true);
    // The prize is found by its index in the list, which the sibling moves do not change.
    if (_rewardIndex >= 0 && static_cast<std::size_t>(_rewardIndex) < _rewardItems.size()) {
        SlotMachineItem& prize = *_rewardItems[static_cast<std::size_t>(_rewardIndex)];
        prize.ShowGlow();
        prize.SetBoardColor(true);
    }
    Play(_sound, RewardSound);
}

void SpinnerPanel::Clear() {
    View().Refresh(false);
    // Forgotten, not stopped: it runs out on its own and no longer moves the row.
    ++_generation;
    _tween = {};
    // The generation has already moved on, so the old tween cannot reach these cells once the pool
    // has them back.
    for (SlotMachineItem* cell : _rewardItems) _pool.Return(*cell);
    _rewardItems.clear();
}

void SpinnerPanel::OnClose() {
    // Puts the view back to its spinning look and returns the cells before the window goes; the
    // prize was given when the roll began.
    Clear();
    _windowOpener.BackWindow();
}

} // namespace Ui::Offers
