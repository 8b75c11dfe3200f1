#pragma once

#include "core/text/TimeFormatExtensions.h"
#include "core/time/Clock.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/localization/LocalizedBehaviours.h"

#include <cstdint>
#include <string_view>

namespace Ui::Guidance {

// A label that counts down to an end time: its caption, the time left and an icon. It reads the
// game clock, handed over when its panel's view is made unless the view already gave it one.
class LabelTimerBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Label;
    Platform::Engine::Ref<Platform::Ui::Label> Timer;
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    const Ecs::IClock* _clock = nullptr;

    // Only the first clock is kept.
    void Construct(const Ecs::IClock& clock) {
        if (_clock == nullptr) _clock = &clock;
    }
    void SetKey(std::string_view key) {
        if (auto* label = Label.Get()) label->SetKey(key);
    }
    // The end time, in seconds of the clock's real time.
    void SetValue(double endTimestamp) {
        _endTimestamp = endTimestamp;
        Update();
    }
    double Value() const { return _endTimestamp; }
    void SetVisible(bool visible) { Owner().SetActive(visible); }
    void SetIcon(const Platform::Ui::SpriteRef& sprite) {
        if (auto* icon = Icon.Get()) icon->SetSprite(sprite);
    }

    // The per-frame refresh: the time left, never below zero. Nothing while off or without a clock.
    void Update() {
        if (!IsActiveAndEnabled() || _clock == nullptr) return;
        Platform::Ui::Label* timer = Timer.Get();
        if (timer == nullptr) return;
        const double remaining = _endTimestamp - _clock->RealtimeTimestamp();
        // Whole seconds; a past end (or a NaN) shows zero, a far one stops at the largest count.
        const std::int32_t seconds = !(remaining > 0.0)          ? 0
                                     : remaining >= 2147483647.0 ? 2147483647
                                                                 : static_cast<std::int32_t>(remaining);
        timer->SetCharArray(
            Zelk::Extensions::TimeFormatExtensions::AsTime(seconds, Zelk::Extensions::ETimeFormat::FullDigital));
    }

protected:
    void OnEnable() override { Update(); }

private:
    double _endTimestamp = 0.0;
};

} // namespace Ui::Guidance
