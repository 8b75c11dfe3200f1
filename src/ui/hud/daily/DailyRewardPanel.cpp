/*
 * Shows the daily reward window by drawing the presenter's state into panel elements looked up by
 * name. Open stores the message, then BuildHierarchy either builds the panel or, on later
 * openings, only activates it; Activate fills in the container and reward day before it fires
 * OnOpen. Taps and frame ticks travel the other way, through the presenter's events to the model.
 * Refresh runs the model first and then moves the strip to the reward day. Hiding the window
 * completes the message that opened it.
 */
#include "ui/hud/daily/DailyRewardPanel.h"

#include "core/time/Clock.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/Canvas.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/pooledlist/ScrollListParts.h"
#include "ui/framework/simpleui/ICanvasProvider.h"
#include "ui/hud/daily/DailyRewardWidgets.h"
#include "ui/hud/startup/StartupWindows.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace DailyRewards {

using Ecs::Duderos::DuderoContextExtensions;

// --- Presenter ---

DailyRewardPresenter::DailyRewardPresenter() {
    // Both lists exist from the start, empty but with room reserved, so a reader finds a list
    // rather than null before the model has supplied any rows.
    auto rewards = std::make_shared<std::vector<DailyRewardItem>>();
    rewards->reserve(RewardsCapacity);
    Rewards.Value(std::move(rewards));
    auto special = std::make_shared<std::vector<DailyRewardSpecialData>>();
    special->reserve(SpecialRewardsCapacity);
    SpecialRewards.Value(std::move(special));
}

// Disposes here, while the presenter's own properties still exist; from a base destructor the
// virtual call would no longer reach this class's OnDispose.
DailyRewardPresenter::~DailyRewardPresenter() { Dispose(); }

// Every property is released by hand, so one added to the presenter needs its own line here.
void DailyRewardPresenter::OnDispose() {
    OnClaim.Dispose();
    OnTakeVip.Dispose();
    OnClose.Dispose();
    OnTick.Dispose();
    OnDaily.Dispose();
    OnOpen.Dispose();
    Refresh.Dispose();
    RewardDay.Dispose();
    PackIcon.Dispose();
    Timer.Dispose();
    Claimed.Dispose();
    HasVip.Dispose();
    IsActive.Dispose();
    VipBonus.Dispose();
    CoinsLabel.Dispose();
    CoinsColor.Dispose();
    IsBack.Dispose();
    Container.Dispose();
    Message.Dispose();
    Rewards.Dispose();
    SpecialRewards.Dispose();
}

// --- Scroll position ---

DailyRewardScrollPosition DailyRewardScrollPosition::Of(float canvasWidth, float listWidth, std::int32_t count,
                                                        std::int32_t rewardDay, float cellSize) {
    // Example: a 1920 wide canvas, a 1410 wide list, 28 cells of 282 and reward day 10. Six whole
    // cells fit the canvas, the range is 28 - 5 = 23 cells, First is min(10, 22) = 10 and Position
    // is 10 / 23, about 0.43.
    DailyRewardScrollPosition result;
    // Written as a negated comparison so that a NaN cell size is turned away along with zero and
    // negative ones.
    if (count <= 0 || !(cellSize > 0.0f)) return result;
    const auto cells = [cellSize](float width) {
        const float value = std::floor(width / cellSize);
        // The limits keep the later cast to an integer defined, even for an enormous width; a
        // width that is not finite counts as no cells.
        return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0e6f) : 0.0f;
    };
    const std::int32_t visible = static_cast<std::int32_t>(cells(canvasWidth));
    // The scroll range in cells: what of the list lies beyond the strip's own width. A list that
    // fits has none and stays at its start.
    const float range = static_cast<float>(count) - (std::isfinite(listWidth) ? listWidth : 0.0f) / cellSize;
    if (!(range > 0.0f)) return result;
    // The outer max covers a negative day and a list shorter than the canvas: 4 cells with 6
    // visible would give -2, and 0 is used.
    result.First = std::max(0, std::min(rewardDay, count - visible));
    // First can exceed the range when the canvas holds fewer cells than the strip. With 3 visible
    // of 28 and a range of 23, day 27 gives First 25, and 25 / 23 is cut to 1.
    result.Position = std::clamp(static_cast<float>(result.First) / range, 0.0f, 1.0f);
    return result;
}

// --- Panel ---

namespace {

// For elements the panel cannot work without: a missing one fails while binding, with its name in
// the error. Child is the lenient counterpart for drawing.
DuderoEntity& Required(DuderoContext& context, const std::string& name) {
    DuderoEntity* element = DuderoContextExtensions::Find(context, name);
    if (element == nullptr) {
        throw Platform::Exception("[DailyRewardPanel] The panel has no element \"" + name + "\"",
                                  "The panel's view must provide it");
    }
    return *element;
}

// Must yield the names the template gives the strip elements, with indices from 0, after the
// panel's full name.
std::string PackElementName(const std::string& panel, std::int32_t index) {
    return panel + ".PackRewardElement." + std::to_string(index);
}

} // namespace

DailyRewardPanel::~DailyRewardPanel() { Dispose(); }

// Returns null before BindViews has run and after Dispose, so callers test the result and skip the
// drawing.
DuderoEntity* DailyRewardPanel::Child(const std::string& fullName) const {
    if (_name.empty() || _disposed || _dudero == nullptr) return nullptr;
    return DuderoContextExtensions::Find(*_dudero, fullName);
}

DuderoEntity* DailyRewardPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // An element that already exists means the bindings are in place. Building again would
    // subscribe the buttons and properties a second time, and one tap would fire its event twice.
    if (DuderoEntity* built = UiElement()) {
        Activate();
        return built;
    }
    return APanelBuilder::BuildHierarchy(context, parent);
}

void DailyRewardPanel::BindViews(DuderoContext& context) {
    DuderoEntity* panel = UiElement();
    if (panel == nullptr) throw Platform::Exception("[DailyRewardPanel] Views bound before the panel's element exists");
    // The full name is the prefix for each later lookup, which is why the element has to exist
    // before anything is bound.
    _name = panel->name().Value;
    _dudero = &context;
    auto* view = GetView<DailyRewardPanelView>();
    DailyRewardPooledScrollRectBehaviour* scroll = view != nullptr ? view->ScrollRect.Get() : nullptr;
    _mediator.SetParent(context, *panel, scroll);
    if (scroll != nullptr) scroll->Initialize(_mediator);

    // The handler keeps a reference to the presenter's event, so the presenter must outlive the
    // buttons. The disposed flag is read at the tap, not at binding, so a late tap does nothing.
    const auto click = [this, &context](const char* suffix, Dudero::EventProperty<void>& event) {
        DuderoContextExtensions::SubscribeOnClick(Required(context, _name + suffix), [this, &event](DuderoEntity&) {
            if (!_disposed) event.Fire();
        });
    };
    click(".ClaimButton", _presenter.OnClaim);
    click(".TakeVipButton", _presenter.OnTakeVip);
    click(".CloseButton", _presenter.OnClose);

    // Every element is looked up when drawn, so a listener never holds an element that is gone.
    const auto on = [this]<typename T>(Dudero::MutableProperty<T>& property, auto draw) {
        property.Subscribe(Dudero::Delegate<void(const T&)>::Of(*this, std::move(draw)), false);
    };
    const auto visible = [this](const std::string& name, bool shown) {
        if (DuderoEntity* element = Child(name)) element->isVisible(shown);
    };
    // The claim button and the countdown container swap places: one is shown exactly when the
    // other is hidden.
    on(_presenter.Claimed, [this, visible](const bool& claimed) {
        visible(_name + ".ClaimButton", !claimed);
        visible(_name + ".TimerContainer", claimed);
    });
    on(_presenter.HasVip, [this, visible](const bool& vip) {
        visible(_name + ".TakeVipButton", !vip);
        visible(_name + ".VipCoinsRewardContainer", vip);
    });
    // The value is the time remaining, so it is paired with the clock's present timestamp rather
    // than with the moment the wait began.
    on(_presenter.Timer, [this](const float& seconds) {
        if (DuderoEntity* timer = Child(_name + ".Timer"))
            timer->ReplaceTimer(_clock.RealtimeTimestamp(), static_cast<double>(seconds), true);
    });
    on(_presenter.PackIcon, [this](const Platform::Ui::SpriteRef& sprite) {
        if (DuderoEntity* icon = Child(_name + ".PackIcon")) icon->ReplaceIcon(sprite);
    });
    on(_presenter.VipBonus, [this](const std::string& text) {
        if (DuderoEntity* label = Child(_name + ".VipBonusLabel")) label->ReplaceLabel(text);
    });
    on(_presenter.CoinsLabel, [this](const std::string& text) {
        if (DuderoEntity* label = Child(_name + ".CoinsLabel")) label->ReplaceLabel(text);
    });
    on(_presenter.CoinsColor, [this](const Ui::Styles::ETextType& color) {
        if (DuderoEntity* label = Child(_name + ".CoinsLabel")) label->ReplaceColorId(color);
    });
    on(_presenter.SpecialRewards, [this](const SpecialRewardList& rewards) { DrawPackStrip(rewards); });
    on(_presenter.Rewards, [this](const RewardList&) {
        auto* panelView = GetView<DailyRewardPanelView>();
        if (panelView == nullptr || _disposed) return;
        if (DailyRewardPooledScrollRectBehaviour* list = panelView->ScrollRect.Get()) list->FullRefresh();
    });
    _presenter.Message.Subscribe(Dudero::Delegate<void(DeferredMessageEntity* const&)>::Of(
                                     *this, [this](DeferredMessageEntity* const& message) { _message = message; }),
                                 false);
}

// The panel reaches the model only through these events and never calls it directly.
void DailyRewardPanel::BindModels() {
    _presenter.OnClaim.Subscribe(Dudero::Delegate<void()>::Bind<&IDailyRewardModel::Claim>(_model));
    _presenter.OnTakeVip.Subscribe(Dudero::Delegate<void()>::Bind<&IDailyRewardModel::TakeVip>(_model));
    _presenter.OnTick.Subscribe(Dudero::Delegate<void()>::Bind<&IDailyRewardModel::Tick>(_model));
    _presenter.OnClose.Subscribe(Dudero::Delegate<void()>::Bind<&IDailyRewardModel::OnClose>(_model));
    _presenter.OnOpen.Subscribe(Dudero::Delegate<void()>::Bind<&IDailyRewardModel::OnOpen>(_model));
    _presenter.Refresh.Subscribe(Dudero::Delegate<void()>::Bind<&IDailyRewardModel::Refresh>(_model));
    // After the model has rebuilt the rows, so the position is taken over the list drawn.
    _presenter.Refresh.Subscribe(Dudero::Delegate<void()>::Of(*this, [this] { ScrollToRewardDay(); }));
}

void DailyRewardPanel::Activate() {
    if (_disposed) return;
    if (auto* view = GetView<DailyRewardPanelView>()) _presenter.Container.Value(view->DailyRewardsContainer.Get());
    // Set before OnOpen fires, so the model's handler already finds the current day;
    // ScrollToRewardDay reads the same value later.
    _presenter.RewardDay.Value(_helper.RewardDay());
    _presenter.OnOpen.Fire();
}

// A null message, or one without a boolean, counts as an ordinary opening. IsBack is set before
// Message so that a listener to Message reads the value for this opening.
void DailyRewardPanel::Open(DeferredMessageEntity* message) {
    _presenter.IsBack.Value(message != nullptr && message->hasBoolean() && message->boolean().Value);
    // Held here too: the first opening comes before the panel listens to its presenter.
    _message = message;
    _presenter.Message.Value(message);
}

void DailyRewardPanel::OnHide() {
    DeferredMessageEntity* message = _message.Get();
    // There may be no message at all, and one whose entity is no longer enabled must not be
    // written to.
    if (message != nullptr && message->isEnabled()) message->isComplete(true);
    // Done with: the queue takes the completed message away.
    _message.Reset();
}

void DailyRewardPanel::Tick() {
    // IsActive follows OnShowBegin and OnHideBegin, so the model gets no ticks once hiding has
    // begun.
    if (!_disposed && _presenter.IsActive.Value()) _presenter.OnTick.Fire();
}

void DailyRewardPanel::DrawPackStrip(const SpecialRewardList& rewards) {
    // A null list is drawn like an empty one. All four components are rewritten on each pass, so
    // nothing from an earlier calendar stays behind; entries past the fourth are not drawn.
    const std::size_t count = rewards ? rewards->size() : 0;
    for (std::int32_t i = 0; i < PackRewardElements; ++i) {
        DuderoEntity* element = Child(PackElementName(_name, i));
        if (element == nullptr) continue;
        const auto index = static_cast<std::size_t>(i);
        // A calendar with fewer special days leaves the remaining elements empty.
        const DailyRewardSpecialData* entry = index < count ? &(*rewards)[index] : nullptr;
        element->ReplaceBoolean(entry != nullptr && entry->Claimed);
        element->ReplaceLabel(entry != nullptr ? entry->Day : std::string());
        element->ReplaceColorId(Ui::Styles::ETextType::Orange);
        element->ReplaceIconId(entry != nullptr ? entry->Item.Value() : std::string());
    }
}

void DailyRewardPanel::ScrollToRewardDay() {
    auto* view = GetView<DailyRewardPanelView>();
    DailyRewardPooledScrollRectBehaviour* scroll = view != nullptr ? view->ScrollRect.Get() : nullptr;
    Platform::Ui::ScrollRect* rect = scroll != nullptr ? scroll->ScrollRectOf() : nullptr;
    if (_disposed || rect == nullptr) return;
    const Platform::Ui::Canvas* canvas = _canvas.Canvas();
    // Without a canvas the width is 0, so no cell counts as visible and First is limited by the
    // full row count.
    const float canvasWidth = canvas != nullptr ? canvas->PixelRect().width : 0.0f;
    const RewardList& rewards = _presenter.Rewards.Value();
    const auto count = static_cast<std::int32_t>(rewards ? rewards->size() : 0);
    const DailyRewardScrollPosition where =
        DailyRewardScrollPosition::Of(canvasWidth, Zelk::PooledScrollList::Parts::ViewSize(*rect), count,
                                      _presenter.RewardDay.Value(), RewardElementSize);
    scroll->OffsetBy(where.First, where.Position);
}

} // namespace DailyRewards
