/*
 * Feeds the experience bar, the level label, the reward images and two displays that go away by
 * themselves after some seconds. The model reads the player's character and the blueprints and
 * writes the presenter; the panel's listeners copy those values to named child elements.
 * BuildHierarchy makes all the subscriptions in one place and registers a single disposer that
 * undoes them, whether the element or the panel ends first. The timed displays are ToggleFor
 * coroutines under one cancellation source in the model, which that disposer cancels as well. Data
 * arrives with OnRefresh, fired when the panel begins to show.
 */
#include "ui/hud/panels/ExperiencePanel.h"

#include "character/Character.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/Exception.h"
#include "platform/tasks/Scheduler.h"
#include "ui/elements/DuderoButtonAnimator.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/common/PanelParts.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/HudPanels.h"
#include "ui/hud/feed/HudPresenters.h"
#include "ui/hud/levelup/LevelUpWindow.h"
#include "ui/hud/tracking/HudTrackingPresenter.h"
#include "world/stations/databases/BlueprintDatabase.h"

#include <string>
#include <utility>

namespace Ui::Hud {

namespace {

// The pause between two looks at the flag. A change made elsewhere therefore ends a toggle at the
// next step, not after the full time.
constexpr std::int32_t ToggleStepMilliseconds = 100;
constexpr std::int32_t LevelUpMarkerMilliseconds = 3000;
constexpr std::int32_t NextLevelPreviewMilliseconds = 5000;

// Null if the player, its character component or the reference is missing. The pointer is borrowed
// from the component's reference, so use it within the call and do not store it.
const Ecs::Umpire::Character* Sheet(const UmpireEntity* player) {
    return player != nullptr && player->hasCharacter() ? player->character().Reference.get() : nullptr;
}

} // namespace

// Sets the flag to value, holds it for the time given and then sets the opposite. It serves both
// ways: true shows a marker and later hides it, false closes a panel and later opens it. The flag
// is held by reference, so its owner must outlive the routine, be passed as holder, or have the
// token cancelled before it goes.
Platform::Tasks::Task<> ToggleFor(Platform::Tasks::MainThreadScheduler& scheduler, Dudero::MutableProperty<bool>& flag,
                                  std::int32_t milliseconds, bool value, Platform::Tasks::CancellationToken token,
                                  std::shared_ptr<const void> holder) {
    // Kept in the routine's frame, so a held owner lives as long as the routine.
    const std::shared_ptr<const void> kept = std::move(holder);
    // A cancelled routine leaves the flag alone: here it never sets it, and after a wait it skips
    // the closing write.
    if (token.IsCancelled()) co_return;
    flag.Value(value);
    // Whole steps only: 3000 ms makes 30 waits, 250 ms makes 2, and anything under 100 ms makes
    // none, so the flag flips straight away.
    std::int32_t steps = milliseconds / ToggleStepMilliseconds;
    while (flag.Value() == value && steps >= 1) {
        // Real time: the marker goes on time also while the game is paused.
        co_await scheduler.WaitMilliseconds(ToggleStepMilliseconds, Platform::Tasks::ETimeKind::Real, token);
        // Must come before the loop condition reads the flag again, as the flag's owner may have
        // gone during the wait.
        if (token.IsCancelled()) co_return;
        --steps;
    }
    // After the full time this flips the flag. If the loop ended because someone else changed it,
    // this writes the value it already has.
    flag.Value(!value);
}

// The routines hold references to the scheduler and the presenter's flags, so they are cancelled
// rather than left running after the model.
ExperiencePanelModel::~ExperiencePanelModel() { StopToggles(); }

// Makes the source on first use and again after StopToggles, so toggles started later do not get a
// token that is already cancelled.
Platform::Tasks::CancellationToken ExperiencePanelModel::ToggleToken() {
    if (_toggles == nullptr) _toggles = std::make_unique<Platform::Tasks::CancellationSource>();
    return _toggles->Token();
}

void ExperiencePanelModel::StopToggles() {
    if (_toggles == nullptr) return;
    _toggles->Cancel();
    // Dropped after cancelling, because a cancelled source would make each later ToggleFor return
    // at its first check.
    _toggles.reset();
}

// A missing player or character reads as level 0 with no progress, and the rewards are then those
// of level 0.
void ExperiencePanelModel::OnRefresh() {
    const UmpireEntity* player = _umpire.playerEntity();
    const Ecs::Umpire::Character* sheet = Sheet(player);
    const std::int32_t level = sheet != nullptr ? sheet->Level : 0;
    if (_presenter.Level.Value() != level) _presenter.Level.Value(level);
    const float experience = player != nullptr && player->hasExperience() ? player->experience().Value : 0.0f;
    // 150 experience out of 600 gives a progress of 0.25. Without a character the maximum stays 0,
    // and so does the progress.
    const float maximum = sheet != nullptr ? sheet->ExperienceMaximum : 0.0f;
    // A maximum of 0 or less reads as no progress, never as an infinity or NaN on the bar.
    _presenter.ExperienceProgress.Value(maximum > 0.0f ? experience / maximum : 0.0f);
    RefillRewards(level);
}

// Lists what becomes available at exactly this level: for level 7, a blueprint requiring 6 is left
// out. Two blueprints with the same default item put it in the list twice.
void ExperiencePanelModel::RefillRewards(std::int32_t level) {
    _rewards.clear();
    for (const ::Blueprints::BlueprintRef& blueprint : _blueprints.All()) {
        // The order matters: null is ruled out before the pointer is used, and a blueprint without
        // levels is dropped before its station entry is asked for.
        if (blueprint == nullptr || blueprint->Levels.empty() || blueprint->GetEntryForStation().Result.empty())
            continue;
        if (blueprint->RequiredLevel() == level) _rewards.push_back(blueprint->DefaultResult().Item);
    }
    // Written even when empty, so that ShowRewards can hide the pictures of the level before.
    _presenter.Rewards.Value(_rewards);
}

// Works from the level passed in, without reading the player's character. The level label's number
// and the bar are not written here but in OnRefresh.
void ExperiencePanelModel::OnLevelUp(const std::int32_t& level) {
    RefillRewards(level);
    _presenter.LevelChanged.Fire();
    // Both tokens come from the same source, so one StopToggles reaches the routine and its owner
    // token alike.
    ToggleFor(_scheduler, _presenter.LevelUpShow, LevelUpMarkerMilliseconds, true, ToggleToken()).Own(ToggleToken());
}

// Makes room for the preview: the tracked quest panels are closed for the same five seconds as the
// rewards are shown, and are then set open.
void ExperiencePanelModel::OnShowNextLevel() {
    ToggleFor(_scheduler, _presenter.NextLevelRewardsShow, NextLevelPreviewMilliseconds, true, ToggleToken())
        .Own(ToggleToken());
    for (const std::shared_ptr<Tracking::TrackedQuestPanelPresenter>& quest : _tracking.Presenters) {
        if (quest == nullptr) continue;
        // The quest is handed over as holder because the flag is its member: should it leave the
        // tracking list during the wait, the routine still keeps it alive.
        ToggleFor(_scheduler, quest->IsOpen, NextLevelPreviewMilliseconds, false, ToggleToken(), quest)
            .Own(ToggleToken());
    }
}

void ExperiencePanelModel::OnOpenLevelUp() {
    _windowOpener.OpenWindow<LevelUpWindow>(Tarvesk::Windows::EOpenWindowType::Default);
}

ExperiencePanel::~ExperiencePanel() { Dispose(); }

const std::string& ExperiencePanel::ElementName() const {
    // The method returns a reference, so the case without an element needs a string that outlives
    // the call.
    static const std::string none;
    const DuderoEntity* element = UiElement();
    return element != nullptr ? element->name().Value : none;
}

DuderoEntity* ExperiencePanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A second call stops here, before anything could be subscribed twice.
    if (DuderoEntity* built = UiElement()) return built;
    ExperiencePanelView& view = Detail::LoadedView<ExperiencePanelView>(*this);
    _context = &context;
    // Bound to the view's transform by the view's own build below.
    DuderoEntity* element = CreateOwnElement(context, parent);
    // The element owns the panel's subscriptions: they end with it, or with the panel.
    _disposable = std::make_shared<Platform::CompositeDisposable>();
    element->AddCompositeDisposable(_disposable, true);
    view.BuildHierarchy(*element);
    // Active state is passed down from parent to element and from element to widgets, so a panel
    // built under an inactive parent starts inactive throughout.
    element->isActive(parent->isActive());
    for (const Platform::Engine::Ref<Dudero::AUiElementBehaviour>& widget : view.Widgets()) {
        Dudero::AUiElementBehaviour* live = widget.Get();
        // A widget reference may no longer lead to a live object; such a widget is skipped.
        if (live == nullptr) continue;
        live->BuildHierarchy(context, element)->isActive(element->isActive());
    }

    const std::string name = ElementName();
    if (DuderoEntity* button = HudElements::Child(context, name, "LevelUpButton")) {
        Ecs::Duderos::DuderoContextExtensions::SubscribeOnClick(
            *button, [this](DuderoEntity&) { _presenter.OnOpenLevelUp.Fire(); });
    }
    using Float = Dudero::Delegate<void(const float&)>;
    using Int = Dudero::Delegate<void(const std::int32_t&)>;
    using Flag = Dudero::Delegate<void(const bool&)>;
    using Void = Dudero::Delegate<void()>;
    using List = Dudero::Delegate<void(const std::vector<::Zelk::Storekeeper::ItemId>&)>;
    _presenter.ExperienceProgress.Subscribe(Float::Bind<&ExperiencePanel::ShowProgress>(*this), false);
    _presenter.Level.Subscribe(Int::Bind<&ExperiencePanel::ShowLevel>(*this), false);
    _presenter.LevelChanged.Subscribe(Void::Bind<&ExperiencePanel::ShowLevelChanged>(*this));
    _presenter.Rewards.Subscribe(List::Bind<&ExperiencePanel::ShowRewards>(*this), false);
    _presenter.NextLevelRewardsShow.Subscribe(Flag::Bind<&ExperiencePanel::ShowHelp>(*this), false);
    _presenter.LevelUpShow.Subscribe(Flag::Bind<&ExperiencePanel::ShowLevelUp>(*this), false);
    // The model's handlers are subscribed next to the panel's, so that the disposer below can undo
    // both. A subscription added here needs its Unsubscribe there.
    _presenter.OnRefresh.Subscribe(Void::Bind<&ExperiencePanelModel::OnRefresh>(_model));
    _presenter.OnShowNextLevel.Subscribe(Void::Bind<&ExperiencePanelModel::OnShowNextLevel>(_model));
    _presenter.OnOpenLevelUp.Subscribe(Void::Bind<&ExperiencePanelModel::OnOpenLevelUp>(_model));
    _presenter.OnLevelUp.Subscribe(Int::Bind<&ExperiencePanelModel::OnLevelUp>(_model));

    // Each subscription ends with the element; a presenter disposed first has let them go already.
    _disposable->Add([this] {
        // The timers stop first, so none of them writes to a flag while the listeners are being
        // taken off.
        _model.StopToggles();
        if (_presenter.ExperienceProgress.ListenerCount() > 0)
            _presenter.ExperienceProgress.Unsubscribe(Float::Bind<&ExperiencePanel::ShowProgress>(*this));
        if (_presenter.Level.ListenerCount() > 0)
            _presenter.Level.Unsubscribe(Int::Bind<&ExperiencePanel::ShowLevel>(*this));
        if (_presenter.LevelChanged.ListenerCount() > 0)
            _presenter.LevelChanged.Unsubscribe(Void::Bind<&ExperiencePanel::ShowLevelChanged>(*this));
        if (_presenter.Rewards.ListenerCount() > 0)
            _presenter.Rewards.Unsubscribe(List::Bind<&ExperiencePanel::ShowRewards>(*this));
        if (_presenter.NextLevelRewardsShow.ListenerCount() > 0)
            _presenter.NextLevelRewardsShow.Unsubscribe(Flag::Bind<&ExperiencePanel::ShowHelp>(*this));
        if (_presenter.LevelUpShow.ListenerCount() > 0)
            _presenter.LevelUpShow.Unsubscribe(Flag::Bind<&ExperiencePanel::ShowLevelUp>(*this));
        if (_presenter.OnRefresh.ListenerCount() > 0)
            _presenter.OnRefresh.Unsubscribe(Void::Bind<&ExperiencePanelModel::OnRefresh>(_model));
        if (_presenter.OnShowNextLevel.ListenerCount() > 0)
            _presenter.OnShowNextLevel.Unsubscribe(Void::Bind<&ExperiencePanelModel::OnShowNextLevel>(_model));
        if (_presenter.OnOpenLevelUp.ListenerCount() > 0)
            _presenter.OnOpenLevelUp.Unsubscribe(Void::Bind<&ExperiencePanelModel::OnOpenLevelUp>(_model));
        if (_presenter.OnLevelUp.ListenerCount() > 0)
            _presenter.OnLevelUp.Unsubscribe(Int::Bind<&ExperiencePanelModel::OnLevelUp>(_model));
        // Cleared last; a Show method called after this does nothing.
        _context = nullptr;
    });

    // A toggle cancelled in an earlier teardown may have left its flag at true. Setting both to
    // false after subscribing starts a new element with the preview and the level-up marker off.
    _presenter.NextLevelRewardsShow.Value(false);
    _presenter.LevelUpShow.Value(false);
    return element;
}

// BuildHierarchy fires no refresh itself, so level, progress and rewards are brought up to date
// here.
void ExperiencePanel::OnShowBegin() { _presenter.OnRefresh.Fire(); }

void ExperiencePanel::Dispose() {
    if (_disposable == nullptr) return;
    // Reset first: the disposers may end the element, which disposes the collection again.
    std::shared_ptr<Platform::CompositeDisposable> disposable = std::move(_disposable);
    // The local pointer keeps the collection alive while its disposers run, even if the element
    // lets go of its share meanwhile.
    disposable->Dispose();
}

void ExperiencePanel::ShowProgress(const float& progress) {
    if (_context != nullptr) HudElements::SetFloat(*_context, ElementName(), "ExperienceBar", progress);
}

void ExperiencePanel::ShowLevel(const std::int32_t& level) {
    if (_context != nullptr) HudElements::SetString(*_context, ElementName(), "LevelLabel", std::to_string(level));
}

// The spring belongs to LevelChanged, which OnLevelUp fires; a new number arriving through
// ShowLevel does not play it.
void ExperiencePanel::ShowLevelChanged() {
    if (_context == nullptr) return;
    if (DuderoEntity* label = HudElements::Child(*_context, ElementName(), "LevelLabel"))
        _animator.AddAnimationById(*label, Ui::Styles::EButtonAnimationType::Spring, 0.0f, 0.5f);
}

// With 5 rewards, five images show and no overflow. With 7, shown is 4, "Image.4" is hidden and
// the label reads "+3".
void ExperiencePanel::ShowRewards(const std::vector<::Zelk::Storekeeper::ItemId>& rewards) {
    if (_context == nullptr) return;
    const std::string name = ElementName();
    const auto count = static_cast<std::int32_t>(rewards.size());
    // Up to five show as they are; six or more show four and the number of the rest.
    const std::int32_t shown = count <= ImageCount ? count : ImageCount - 1;
    // Runs over all the images, not just the filled ones, so that those left from a longer list
    // are hidden.
    for (std::int32_t i = 0; i < ImageCount; ++i) {
        DuderoEntity* image = HudElements::Child(*_context, name, "Image." + std::to_string(i));
        if (image == nullptr) continue;
        image->isVisible(i < shown);
        if (i < shown) image->ReplaceIconId(rewards[static_cast<std::size_t>(i)].Value());
    }
    if (DuderoEntity* overflow = HudElements::Child(*_context, name, "OverflowCount")) {
        overflow->isVisible(count > ImageCount);
        // When nothing overflows, the label is hidden and keeps its old text.
        if (count > ImageCount)
            HudElements::SetString(*_context, name, "OverflowCount", "+" + std::to_string(count - shown));
    }
}

// Follows NextLevelRewardsShow, which OnShowNextLevel holds at true for up to five seconds.
void ExperiencePanel::ShowHelp(const bool& shown) {
    if (_context == nullptr) return;
    if (DuderoEntity* help = HudElements::Child(*_context, ElementName(), "LevelUpHelpContainer"))
        help->isVisible(shown);
}

// Follows LevelUpShow, which OnLevelUp holds at true for up to three seconds.
void ExperiencePanel::ShowLevelUp(const bool& shown) {
    if (_context == nullptr) return;
    if (DuderoEntity* marker = HudElements::Child(*_context, ElementName(), "LevelUpVisible")) marker->isVisible(shown);
}

} // namespace Ui::Hud
