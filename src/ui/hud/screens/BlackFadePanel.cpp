/*
 * Runs one cover-up request from a deferred message as a chain of timed tweens. Open copies the
 * request's action, text key and close flag, and OnShowBegin turns them into a sequence, so Open
 * has to come before the show. OnHideBegin reports the message as complete and forgets the action.
 */
#include "ui/hud/screens/BlackFadePanel.h"

#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "platform/core/Exception.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

namespace Ui::Hud {

BlackFadePanel::BlackFadePanel(const BlackFadePanelNeeds& needs) : Keeps(needs) {}

BlackFadePanel::~BlackFadePanel() = default;

void BlackFadePanel::Open(DeferredMessageEntity& entity) {
    // Checked before anything is stored, so a refused message leaves the fields as they were.
    if (!entity.hasCoverUpActionData()) throw Platform::Exception("Inconsistent data! 'CoverUpActionData' expected");
    const auto& data = entity.coverUpActionData();
    _callback = data.Callback;
    _textKey = data.TextKey;
    _isCloseWindow = data.IsCloseWindow;
    _entity.Reset(&entity);
}

void BlackFadePanel::Fade(Platform::Tween::SequenceHandle& sequence, float alpha) {
    BlackFadePanelView* view = GetView<BlackFadePanelView>();
    const Platform::Engine::Ref<Platform::Ui::CanvasGroup> group =
        view != nullptr ? view->Group : Platform::Engine::Ref<Platform::Ui::CanvasGroup>{};
    // Both functions hold the reference and look the group up on each call, so a view destroyed in
    // mid-fade reads as 0 and is no longer written to.
    sequence.Append(_tweens.To<float>(
        [group] {
            const Platform::Ui::CanvasGroup* live = group.Get();
            return live != nullptr ? live->Alpha() : 0.0f;
        },
        [group](const float& value) {
            if (Platform::Ui::CanvasGroup* live = group.Get()) live->Alpha(value);
        },
        alpha, Step));
}

void BlackFadePanel::Invoke() {
    if (!_callback) return;
    // Copied first: the action may open a window whose hide forgets the callback under it.
    const std::function<void()> callback = _callback;
    callback();
}

void BlackFadePanel::OnShowBegin() {
    if (BlackFadePanelView* view = GetView<BlackFadePanelView>()) {
        if (Platform::Ui::CanvasGroup* group = view->Group.Get()) group->Alpha(0.0f);
        if (Zelk::Localization::LocalizationBehaviour* text = view->Text.Get()) {
            // Without a key the text object is switched off, so a text left from an earlier
            // request does not show.
            text->Owner().SetActive(!_textKey.empty());
            if (!_textKey.empty()) text->SetKey(_textKey);
        }
    }
    _sequence.Kill();
    _sequence = _tweens.Sequence();
    Fade(_sequence, 1.0f);
    // With a Step of 0.5 the screen is black at 0.5 s and the action runs at 1.5 s; with the close
    // flag the screen is clear at 2.0 s and the root window is asked for at 2.5 s.
    _sequence.AppendInterval(Step).AppendInterval(Step).AppendCallback([this] { Invoke(); });
    if (_isCloseWindow) {
        Fade(_sequence, 0.0f);
        _sequence.AppendInterval(Step).AppendCallback([this] { _windowOpener.RootWindow(); });
    }
    // The callbacks hold a bare pointer to the panel, so the sequence must not outlive it.
    _sequence.SetLink(_lifetime);
}

void BlackFadePanel::OnHideBegin() {
    // A message destroyed meanwhile is only let go.
    if (DeferredMessageEntity* message = _entity.Get()) {
        if (message->isEnabled()) message->isComplete(true);
    }
    _entity.Reset();
    _callback = nullptr;
}

void BlackFadePanel::Dispose() { _callback = nullptr; }

} // namespace Ui::Hud
