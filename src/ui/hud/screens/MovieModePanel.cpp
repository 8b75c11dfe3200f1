/*
 * Animates the two bars of the movie mode by the vertical scale of their objects, and holds the
 * signal accumulator while the panel is shown. Show and Hide of the view both go through ScaleBar,
 * start their tweens and return at once. The panel's own hooks touch only the accumulator.
 */
#include "ui/hud/screens/MovieModePanel.h"

#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/simpleui/SignalAccumulator.h"

#include <functional>

namespace Ui::Hud {

namespace {

using Platform::Engine::Ref;
using Platform::Ui::RectTransform;

// Kills what the bar was doing, so a hide's end never switches off a view shown again meanwhile.
Platform::Tween::TweenHandle ScaleBar(Platform::Tween::TweenManager& tweens, const Ref<RectTransform>& bar, float end,
                                      Platform::Tween::EEase ease) {
    RectTransform* rect = bar.Get();
    if (rect == nullptr) return {};
    Platform::Engine::SceneObject& object = rect->Owner();
    // The scene object is the key for killing as well as the tween's target below; the two must
    // stay the same, or an older tween would go on writing the scale.
    tweens.KillTarget(&object);
    return tweens
        .To<float>([&object] { return object.LocalScale().y; },
                   [&object](const float& y) {
                       // The scale is read again at each step, so only the height changes and the
                       // width stays as it is.
                       Platform::Vector3 scale = object.LocalScale();
                       scale.y = y;
                       object.LocalScale(scale);
                   },
                   end, MovieModePanelView::Duration)
        .SetEase(ease)
        .SetTarget(&object)
        .SetLink(bar);
}

} // namespace

Platform::Tasks::Task<> MovieModePanelView::Show() {
    SetActive(true);
    for (const Ref<RectTransform>* bar : {&_up, &_down}) {
        // Set to zero first, so the bar grows from nothing even when a hide was cut short halfway.
        if (RectTransform* rect = bar->Get()) {
            Platform::Vector3 scale = rect->Owner().LocalScale();
            scale.y = 0.0f;
            rect->Owner().LocalScale(scale);
        }
        ScaleBar(_tweens, *bar, 1.0f, Platform::Tween::EEase::OutSine);
    }
    return {};
}

Platform::Tasks::Task<> MovieModePanelView::Hide() {
    ScaleBar(_tweens, _up, 0.0f, Platform::Tween::EEase::InSine);
    Platform::Tween::TweenHandle lower = ScaleBar(_tweens, _down, 0.0f, Platform::Tween::EEase::InSine);
    // The handle is empty when the lower bar is missing, since ScaleBar then starts no tween.
    if (lower) {
        // The tween is linked to the bar, not to the view, so its end looks the view up through a
        // reference.
        const Ref<MovieModePanelView> self = Owner().GetBehaviourRefTo(*this);
        lower.OnComplete([self] {
            if (MovieModePanelView* view = self.Get()) view->SetActive(false);
        });
    } else {
        // Without a lower bar there is nothing to wait for.
        SetActive(false);
    }
    return {};
}

void MovieModePanel::OnShowBegin() { _signal.Disable(); }

void MovieModePanel::OnHideBegin() { _signal.Enable(true); }

} // namespace Ui::Hud
