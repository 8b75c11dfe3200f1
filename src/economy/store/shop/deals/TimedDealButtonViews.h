#pragma once

// The views of the deal buttons that run against the clock: the running offers (set, pet,
// backpack) and the free advert crate; the daily drop calendar's is beside its button. Scene assets set their parts;
// any part may be missing from a layout.

#include "economy/store/shop/deals/ADealButtonBehaviour.h"
#include "platform/di/Injection.h"
#include "platform/tween/Gradient.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/FrameStep.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Ui::Styles {
class StyleConfig;
}
namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Ui::Store {

class FreeDealButton;

// The timer of an offer that has run out pulses: a value going 0 to 1 and back over a second
// without end colours the text by the gradient; a still timer takes the gradient's colour at 0.
class TimerPulse {
public:
    explicit TimerPulse(Platform::Tween::TweenManager& tweens) : _tweens(tweens) {}
    TimerPulse(const TimerPulse&) = delete;
    TimerPulse& operator=(const TimerPulse&) = delete;
    ~TimerPulse() { _tween.Kill(false); }

    // Asking for the state it is in does nothing.
    void Activate(bool active, const Platform::Engine::Ref<Platform::Ui::Label>& timer,
                  const Platform::Tween::Gradient& gradient,
                  const Platform::Engine::Ref<Platform::Engine::ABehaviour>& link);
    bool IsActive() const { return _active; }
    bool IsRunning() const { return _tween.IsActive(); }

private:
    Platform::Tween::TweenManager& _tweens;
    bool _active = false;
    Platform::Tween::TweenHandle _tween;
};

// What SpecialDealButtonBehaviour keeps.
struct SpecialDealButtonBehaviourNeeds {
    Platform::Engine::FrameLoop& _loop;
};

// The running set offer.
class SpecialDealButtonBehaviour final : public ADealButtonBehaviour,
                                         private Platform::Di::Keeps<SpecialDealButtonBehaviourNeeds> {
public:
    SpecialDealButtonBehaviour(const SpecialDealButtonBehaviourNeeds& needs, Platform::Tween::TweenManager& tweens)
        : Keeps(needs), _pulse(tweens) {}

    Platform::Engine::Ref<Platform::Ui::Label> _fakePrice;
    Platform::Engine::Ref<Platform::Ui::Image> DiscountImage;
    Platform::Engine::Ref<Platform::Ui::Label> Timer;
    Platform::Tween::Gradient _timerGradient;

    // Hides every item cell.
    void Clear();
    // The fake price shows unless it is "0".
    void SetPrices(std::string_view price, std::string_view fakePrice);
    void ActivateAnimation(bool active);
    bool IsActiveAnimation() const { return _pulse.IsActive(); }
    bool IsAnimationRunning() const { return _pulse.IsRunning(); }
    // Called once a frame while the view shows; one callback at a time.
    void Subscribe(std::function<void()> callback) { _callback = std::move(callback); }
    void Unsubscribe() { _callback = nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    TimerPulse _pulse;
    Platform::Ui::FrameStep _step;
    std::function<void()> _callback;
};

// The running pet offer.
class PetSpecialDealButtonBehaviour final : public ADealButtonBehaviour {
public:
    explicit PetSpecialDealButtonBehaviour(Platform::Tween::TweenManager& tweens) : _pulse(tweens) {}

    Platform::Engine::Ref<Platform::Ui::Label> _fakePrice;
    Platform::Engine::Ref<Platform::Ui::Image> DiscountImage;
    Platform::Engine::Ref<Platform::Ui::Label> Timer;
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> DiscountElements;
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> NonDiscountElements;
    Platform::Engine::Ref<Platform::Ui::Label> NonDiscountPrice;
    Platform::Engine::Ref<Platform::Ui::Label> CoinsLabel;
    Platform::Tween::Gradient _timerGradient;

    void Clear();
    // Writes both texts; whether the fake price shows is SetFakePrice's.
    void SetPrices(std::string_view price, std::string_view fakePrice);
    void SetFakePrice(bool shown);
    void ActivateAnimation(bool active);
    bool IsActiveAnimation() const { return _pulse.IsActive(); }

private:
    TimerPulse _pulse;
};

// The running backpack offer.
class BackpackDealButtonBehaviour final : public ADealButtonBehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Label> Timer;
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> DiscountElements;
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> NonDiscountElements;
    Platform::Engine::Ref<Platform::Ui::Image> DiscountImage;

    void Clear();
};

// What DailyDealButtonBehaviour keeps.
struct DailyDealButtonBehaviourNeeds {
    const Ui::Styles::StyleConfig& _styles;
    Platform::Engine::FrameLoop& _loop;
};

// The free advert crate (the view of FreeDealButton).
class DailyDealButtonBehaviour final : public ADealButtonBehaviour,
                                       private Platform::Di::Keeps<DailyDealButtonBehaviourNeeds> {
public:
    using Keeps::Keeps;

    Platform::Engine::Ref<Platform::Engine::SceneObject> _timer;
    Platform::Engine::Ref<Platform::Ui::Label> TimerText;
    Platform::Engine::Ref<Platform::Ui::Image> ButtonImage;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> ClaimText;
    // Refreshed every frame while the view shows.
    FreeDealButton* _panel = nullptr;

    // The button's picture while the crate can be claimed, the timer while it cannot.
    void SetClaimButton(bool canClaim);
    // Orange while an advert is ready, solid grey otherwise.
    void SetClaimAvailable(bool advertReady);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Ui::FrameStep _step;
};

} // namespace Ui::Store
