#pragma once

// The scene views of the HUD store buttons: one per button slot, the offer button's with its timer
// pulse, and the column's view with its slot groups.

#include "economy/store/keys/EHudPaidButton.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Gradient.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/exit/PlayerGoToExitPanel.h"

#include <string_view>
#include <vector>

namespace Platform::Tween {
class TweenManager;
}

namespace Ui::Hud {

using Hints::UiButtonElement;

class HudPaidButtonPanelView : public Platform::Engine::ABehaviour {
public:
    // Shown or hidden as the button is; holds the button.
    Platform::Engine::Ref<Platform::Engine::SceneObject> Visual;
    Platform::Engine::Ref<UiButtonElement> Button;
    Platform::Engine::Ref<Platform::Ui::Label> Text;
    Platform::Engine::Ref<Ui::Styles::UiColoredBehaviour> TextColoredBehaviour;
    Platform::Engine::Ref<Platform::Ui::Image> Image;
    EHudPaidButton Type = EHudPaidButton::Shop;

    // The visual's own active state.
    bool IsActive() const;
    // Changes the visual only when the state differs; the button's element is brought to the same
    // state.
    void SetActiveVisual(bool active);

    // The label's text, copied; a view without a label has nothing to write.
    void SetText(std::string_view text) const;
    void SetTextStyle(Ui::Styles::ETextType type) const;
    // None clears the picture.
    void SetPicture(Platform::Ui::SpriteRef sprite) const;
    // The clickable button on the button element's object, none without one.
    Platform::Engine::Ref<Platform::Ui::Button> ClickButton() const;
};

// The offer button's view: its clock pulses through the timer gradient once time is up.
class HudPaidImageButtonPanelView final : public HudPaidButtonPanelView {
public:
    explicit HudPaidImageButtonPanelView(Platform::Tween::TweenManager& tweens) : _tweens(tweens) {}

    Platform::Tween::Gradient TimerGradient;

    bool IsActiveAnimation() const { return _isActiveAnimation; }
    // On: the text colour runs the gradient from 0 to 1 in a second and back, without end; off:
    // the gradient's colour at 0. The same state again changes nothing.
    void ActivateAnimation(bool on);

private:
    void ColourText(float at) const;

    Platform::Tween::TweenManager& _tweens;
    Platform::Tween::TweenHandle _timerTween;
    bool _isActiveAnimation = false;
};

// The column: groups of button slots, each group in display order.
class HudPaidButtonsPanelView final : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;

    std::vector<std::vector<Platform::Engine::Ref<HudPaidButtonPanelView>>> Groups;

    // The first slot of that kind over the groups in order; fails with "No button for [{0}]!".
    HudPaidButtonPanelView& GetButton(EHudPaidButton type) const;
};

} // namespace Ui::Hud
