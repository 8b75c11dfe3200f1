/*
 * Runs one countdown on two clocks. ArenaTimerPanel::BuildHierarchy calls the model's OnOpen,
 * whose write to CountdownSeconds reaches the view through the presenter and starts the digits,
 * which step on real time. The model meanwhile adds up game time in Tick and, at the limit, fires
 * OnClose, which BindModels has tied to the window opener. Neither clock reads the other, so a
 * change to the length or start of the count has to fit both.
 */
#include "ui/events/ArenaTimer.h"

#include "platform/anim/Animator.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/Label.h"
#include "ui/elements/widgets/WidgetParts.h"
#include "ui/events/ArenaPresenters.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <string>

namespace Ui::Arena {

// --- View ---

ArenaTimerPanelView::ArenaTimerPanelView(Platform::Tween::TweenManager& tweens,
                                         Platform::Tasks::MainThreadScheduler& scheduler)
    : UiElementsView(tweens, scheduler), _scheduler(scheduler) {}

// Animate uses this view's members after each wait, so a running count is cancelled before they
// go.
ArenaTimerPanelView::~ArenaTimerPanelView() {
    if (_counting) _counting->Cancel();
}

void ArenaTimerPanelView::SetTimer(std::int32_t seconds) {
    if (Platform::Anim::Animator* animator = _animator.Get()) animator->IsEnabled(true);
    _time = seconds;
    OnCount();
    // Two live counts would both lower _time and skip numbers, so the old one is cancelled before
    // the new one starts.
    if (_counting) _counting->Cancel();
    _counting = std::make_unique<Platform::Tasks::CancellationSource>();
    Platform::Tasks::Task<> counting = Animate(_counting->Token());
    counting.Own(_counting->Token());
}

// A start at 4 writes 4/3 at once, then 3/2, 2/1 and 1/0 a second apart. The trigger goes with
// 1/0, three seconds in, and Animate then ends because _time is 0.
void ArenaTimerPanelView::OnCount() {
    Dudero::WidgetParts::WriteText(_currentSecond, std::to_string(_time));
    Dudero::WidgetParts::WriteText(_nextSecond, std::to_string(_time - 1));
    const bool last = _time == 1;
    --_time;
    if (last)
        if (Platform::Anim::Animator* animator = _animator.Get())
            if (animator->HasParameter(FinishTrigger))
                animator->SetTrigger(Platform::Anim::Animator::StringToHash(FinishTrigger));
}

Platform::Tasks::Task<> ArenaTimerPanelView::Animate(Platform::Tasks::CancellationToken token) {
    while (_time > 0) {
        co_await _scheduler.WaitMilliseconds(1000, Platform::Tasks::ETimeKind::Real, token);
        OnCount();
    }
}

void ArenaTimerPanelView::SetParts(Platform::Ui::Label& currentSecond, Platform::Ui::Label& nextSecond,
                                   Platform::Anim::Animator* animator) {
    _currentSecond = Dudero::WidgetParts::RefTo(currentSecond);
    _nextSecond = Dudero::WidgetParts::RefTo(nextSecond);
    if (animator != nullptr) _animator = Dudero::WidgetParts::RefTo(*animator);
}

// --- Model ---

void ArenaLoadPanelModel::Tick() {
    if (_presenter.IsActive == nullptr || !_presenter.IsActive->Value()) return;
    _time += _gameTime.DeltaTime();
    // From 0.95 with ticks of 0.5 s, the sixth tick reaches 3.95 and the window stays; the seventh
    // reaches 4.45 and closes it.
    if (_time < static_cast<float>(_presenter.CountdownSeconds.Value())) return;
    // Cleared before the event, so later ticks return early and one opening closes the window
    // once.
    _presenter.IsActive->Value(false);
    _presenter.OnClose.Fire();
}

void ArenaLoadPanelModel::OnOpen() {
    _time = StartTime;
    _presenter.CountdownSeconds.Value(Seconds);
    _presenter.IsActive->Value(true);
}

void ArenaLoadPanelModel::OnClose() { _windowOpener.BackWindow(); }

// --- Panel ---

ArenaTimerPanel::~ArenaTimerPanel() { Dispose(); }

DuderoEntity* ArenaTimerPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = UiElement();
    if (element == nullptr) element = APanelBuilder::BuildHierarchy(context, parent);
    if (!_disposed) _model.OnOpen();
    return element;
}

void ArenaTimerPanel::BindViews(DuderoContext&) {
    _presenter.CountdownSeconds.Subscribe(
        Dudero::Delegate<void(const std::int32_t&)>::Of(_presenter.CountdownSeconds,
                                                        [this](std::int32_t seconds) {
                                                            if (auto* view = GetView<ArenaTimerPanelView>())
                                                                if (!_disposed) view->SetTimer(seconds);
                                                        }),
        false);
}

void ArenaTimerPanel::BindModels() {
    _presenter.OnClose.Subscribe(Dudero::Delegate<void()>::Bind<&ArenaLoadPanelModel::OnClose>(_model));
}

// --- Window ---

void ArenaTimerWindow::AddControllers() { AddController<ArenaTimerPanel>(); }

} // namespace Ui::Arena
