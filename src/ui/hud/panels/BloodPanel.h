#pragma once

// The blood overlay under the play screen's controls ("Root.Hud.BloodPanel"): each hit on the
// player flashes it with a random intensity, and it fades along its curve on game time.

#include "ecs/Dudero/DuderoListeners.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/FrameStep.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string>
#include <vector>

class DuderoContext;
class DuderoEntity;

namespace Platform {
class IRandom;
}
namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Ui {
class CanvasGroup;
}

namespace Ui::Hud {

class BloodPanelView : public Ui::UiElementsView {
public:
    // The shortest fade the overlay takes.
    static constexpr float MinimumDuration = 0.1f;

    BloodPanelView(Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler,
                   Platform::Engine::FrameLoop& loop)
        : UiElementsView(tweens, scheduler), _loop(loop) {}

    // The fading group whose alpha is the overlay's opacity.
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> Group;

    // The fade's shape over 0..1 and its length, raised to the minimum as the template loads.
    void Curve(Platform::Tween::AnimationCurve curve) { _curve = std::move(curve); }
    void Duration(float seconds) { _duration = seconds < MinimumDuration ? MinimumDuration : seconds; }
    float Duration() const { return _duration; }
    float Current() const { return _current; }
    float Timeout() const { return _timeout; }
    bool IsFading() const { return _step.IsRunning(); }

    // Raises the running flash to the value (at most 1) and starts its fade again.
    void Increase(float value);
    // Shows the value at once and stops the fade.
    void SetImmediately(float value);

protected:
    void OnDisable() override;

private:
    void Step();
    void Alpha(float alpha);

    Platform::Engine::FrameLoop& _loop;
    Platform::Ui::FrameStep _step;
    Platform::Tween::AnimationCurve _curve = Platform::Tween::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    float _duration = 1.0f;
    float _current = 0.0f;
    float _timeout = 0.0f;
};

// Builds its own element with a float of 0 and hands every new float of it to the view's flash.
class BloodPanel final : public Tarvesk::Windows::APanelBuilder,
                         public Ecs::Duderos::IOnFloatChangedListener,
                         public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    BloodPanel() = default;
    ~BloodPanel() override;

    std::string PanelName() const override { return "BloodPanel"; }
    // Builds once; a second call returns the element.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnFloatChanged(DuderoEntity& element) override;
    // Stops listening to the element.
    void Dispose() override;
};

// What BloodPanelSystem keeps.
struct BloodPanelSystemNeeds {
    DuderoContext& _dudero;
    Platform::IRandom& _random;
};

// Every hit on the player asks the overlay for a flash between 0.25 and 1; how much damage it did
// does not matter. Other creatures' hits show nothing.
class BloodPanelSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                               private Platform::Di::Keeps<BloodPanelSystemNeeds> {
public:
    static constexpr const char* ElementName = "Root.Hud.BloodPanel";

    BloodPanelSystem(const BloodPanelSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;

private:
    // The look-up takes a string: made with the system, not at the first hit in a fight.
    std::string _name;
};

} // namespace Ui::Hud
