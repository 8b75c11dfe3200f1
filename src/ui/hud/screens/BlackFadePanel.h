#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenTypes.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <functional>
#include <string>

class DeferredMessageEntity;

namespace Platform::Tween {
class TweenManager;
}
namespace Platform::Ui {
class CanvasGroup;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Ui::Hud {

// Nothing of the fade reads it.
class BlackFadePanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::MutableProperty<bool> IsActive{false};

    void Dispose() override { IsActive.Dispose(); }
};

class BlackFadePanelView final : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;

    // Set in the asset: the group that fades and the text over the black.
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> Group;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Text;
};

// What BlackFadePanel keeps.
struct BlackFadePanelNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    Platform::Tween::TweenManager& _tweens;
};

// The cover-up of an action: the screen goes black, the action happens behind it, and with the
// close flag the screen clears and the play screen comes back. The steps run on game time.
class BlackFadePanel final : public Tarvesk::Windows::APanelBuilder,
                             public Platform::Di::IDisposable,
                             private Platform::Di::Keeps<BlackFadePanelNeeds> {
public:
    static constexpr float Step = 0.5f;

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit BlackFadePanel(const BlackFadePanelNeeds& needs);
    ~BlackFadePanel() override;

    // Keeps the request of a message with cover-up data; fails on one without.
    void Open(DeferredMessageEntity& entity);
    void Dispose() override;

    // Kept with the panel; the fade does not use it.
    float Interval = 0.0f;

    bool HasCallback() const { return static_cast<bool>(_callback); }
    const std::string& TextKey() const { return _textKey; }
    bool IsCloseWindow() const { return _isCloseWindow; }
    DeferredMessageEntity* Entity() const { return _entity.Get(); }

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    void Fade(Platform::Tween::SequenceHandle& sequence, float alpha);
    // The covered action, unless an early hide forgot it.
    void Invoke();

    std::function<void()> _callback;
    std::string _textKey;
    bool _isCloseWindow = false;
    Platform::Ecs::EntityRef<DeferredMessageEntity> _entity{"BlackFadePanel", Platform::Ecs::EOnDestroyed::LetGo};
    // The running steps, stopped by the next show so one request's action never runs twice or
    // under another's; they also stop with the panel.
    Platform::Tween::SequenceHandle _sequence;
    Platform::Tween::TweenLifetime _lifetime;
};

} // namespace Ui::Hud
