#pragma once

// The scene behaviours that the HUD's action button templates carry: the animated tap button with
// its icon and progress fill, and the press-and-hold button that reports its finger going down and
// up.

#include "core/ui/UiReactiveExtension.h"
#include "platform/anim/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"

#include <cstdint>
#include <functional>

namespace Ui::Hud::Behaviours {

// The animator parameters of the action buttons, looked up once by name.
struct ActionButtonParameters final {
    std::int32_t Active;
    std::int32_t Hidden;
    std::int32_t Tapped;

    static const ActionButtonParameters& Get();
};

// An action button: its icon, a filled progress image and an animator with the "Active" and
// "Hidden" states and the "Tapped" trigger. The two states are written only while the animator is
// active and enabled; the hidden state is kept regardless and applied again whenever the button is
// enabled. A part that is gone is skipped.
class ActionButtonBehaviour final : public Platform::Engine::ABehaviour {
public:
    void SetParts(Platform::Engine::Ref<Platform::Ui::Button> button, Platform::Engine::Ref<Platform::Ui::Image> icon,
                  Platform::Engine::Ref<Platform::Ui::Image> progress,
                  Platform::Engine::Ref<Platform::Anim::Animator> animator);

    // Subscribes to the button's clicks; disposing the subscription takes the callback off.
    [[nodiscard]] Zelk::Extensions::ClickSubscription Subscribe(std::function<void()> callback);
    void SetActive(bool value);
    void SetHidden(bool value);
    void Tap();
    void Fill(Platform::Ui::SpriteRef icon, float amount);
    void SetProgress(float amount);
    // Active and shown again.
    void Restore();

    bool IsHidden() const { return _isHidden; }

protected:
    void OnEnable() override;

private:
    // The animator when it is active and enabled, else null.
    Platform::Anim::Animator* RunningAnimator() const;

    Platform::Engine::Ref<Platform::Ui::Button> _button;
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Engine::Ref<Platform::Ui::Image> _progress;
    Platform::Engine::Ref<Platform::Anim::Animator> _animator;
    bool _isHidden = false;
};

// A press-and-hold action button: the same icon, fill and animator parameters, written whatever
// the animator's state, and the finger reported to one callback: true when it goes down, false
// when it comes up.
class ActionPressButtonBehaviour final : public Platform::Engine::ABehaviour,
                                         public Platform::Ui::IPointerDownHandler,
                                         public Platform::Ui::IPointerUpHandler {
public:
    void SetParts(Platform::Engine::Ref<Platform::Ui::Image> icon, Platform::Engine::Ref<Platform::Ui::Image> progress,
                  Platform::Engine::Ref<Platform::Anim::Animator> animator);

    void Subscribe(std::function<void(bool)> onPressed) { _onPressed = std::move(onPressed); }
    void Unsubscribe() { _onPressed = nullptr; }
    void SetActive(bool value);
    void SetHidden(bool value);
    void Tap();
    void Fill(Platform::Ui::SpriteRef icon, float amount);
    void SetProgress(float amount);
    void Restore();

    void OnPointerDown(Platform::Ui::PointerEventData& data) override;
    void OnPointerUp(Platform::Ui::PointerEventData& data) override;

    bool IsHidden() const { return _isHidden; }

protected:
    void OnEnable() override;

private:
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Engine::Ref<Platform::Ui::Image> _progress;
    Platform::Engine::Ref<Platform::Anim::Animator> _animator;
    bool _isHidden = false;
    std::function<void(bool)> _onPressed;
};

} // namespace Ui::Hud::Behaviours
