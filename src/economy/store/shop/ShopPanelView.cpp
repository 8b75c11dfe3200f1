/*
 * Moves the grid's scroll, at once or with a tween, and passes the frame loop's ticks on to
 * OnUpdate while the view is enabled. A single tween handle is kept, so each scroll request first
 * kills the one before it. The frame subscription is made in OnEnable and dropped in OnDisable or
 * OnDestroy; a token of 0 means there is none.
 */
#include "economy/store/shop/ShopPanelView.h"

#include "platform/engine/FrameLoop.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"

#include <cmath>
#include <utility>

namespace Ui::Store {

namespace {
constexpr float PositionShift = 0.001f;
constexpr float StandingTolerance = 0.001f;
} // namespace

void ShopPanelView::ScrollToNormalizedPosition(float position, bool animate, std::function<void()> onEnd) {
    KillScroll();
    position -= PositionShift;
    Platform::Ui::ScrollRect* scroll = Scroll.Get();
    // Shared by all three ways out, so taps are open again before onEnd runs, whichever way is
    // taken.
    const auto end = [this, onEnd = std::move(onEnd)] {
        LetTapsThrough(true);
        if (onEnd) onEnd();
    };
    // Standing at 0.999, a request for 1 aims at 0.999 and ends here. A missing scroll ends here
    // too, so a caller waiting for onEnd is not left hanging.
    if (scroll == nullptr || std::fabs(position - scroll->VerticalNormalizedPosition()) <= StandingTolerance) {
        end();
        return;
    }
    if (animate) {
        LetTapsThrough(false);
        // The tween's accessors hold a reference that is checked on each use, so a scroll rect
        // that has gone is skipped, not dereferenced.
        const Platform::Engine::Ref<Platform::Ui::ScrollRect> target = Scroll;
        _scrollTween = _tweens
                           .To<float>(
                               [target] {
                                   const Platform::Ui::ScrollRect* live = target.Get();
                                   return live != nullptr ? live->VerticalNormalizedPosition() : 0.0f;
                               },
                               [target](const float& value) {
                                   if (Platform::Ui::ScrollRect* live = target.Get())
                                       live->VerticalNormalizedPosition(value);
                               },
                               position, FilterScrollDuration)
                           .SetEase(FilterScrollEase)
                           .SetLink(Owner().GetRef())
                           .OnComplete(end);
        return;
    }
    LetTapsThrough(true);
    if (ShopPooledScrollRectBehaviour* list = ScrollRect.Get())
        list->OffsetBy(0, position);
    else
        scroll->VerticalNormalizedPosition(position);
    end();
}

void ShopPanelView::KillScroll() {
    if (_scrollTween.IsActive()) _scrollTween.Kill();
    _scrollTween = {};
}

void ShopPanelView::LetTapsThrough(bool through) {
    if (Platform::Ui::CanvasGroup* group = ScrollCanvasGroup.Get()) group->BlocksRaycasts(through);
}

void ShopPanelView::ScrollAlpha(float alpha) {
    if (Platform::Ui::CanvasGroup* group = ScrollCanvasGroup.Get()) group->Alpha(alpha);
}

void ShopPanelView::OnEnable() {
    AOfferShelfPanelView::OnEnable();
    // The token guards against a second subscription, which would call OnUpdate twice a frame.
    if (_update == 0)
        _update = _loop.OnUpdate().Subscribe([this] {
            // Tested at each tick, because the callback may be set or cleared while the
            // subscription stands.
            if (OnUpdate) OnUpdate();
        });
}

void ShopPanelView::OnDisable() {
    if (_update != 0) _loop.OnUpdate().Unsubscribe(_update);
    _update = 0;
    AOfferShelfPanelView::OnDisable();
}

void ShopPanelView::OnDestroy() {
    if (_update != 0) _loop.OnUpdate().Unsubscribe(_update);
    _update = 0;
    // The tween is linked to this object and stops with it; its manager may be gone already.
    _scrollTween = {};
    // Lets go of whatever the callback captured.
    OnUpdate = nullptr;
    AOfferShelfPanelView::OnDestroy();
}

} // namespace Ui::Store
