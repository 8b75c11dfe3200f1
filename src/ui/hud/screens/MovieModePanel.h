#pragma once

#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Task.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

namespace Platform::Ui {
class RectTransform;
}
namespace Ui::Dead {
class SignalAccumulator;
}

namespace Ui::Hud {

// The black bars of the movie mode. They grow in from nothing and shrink away again; the view goes
// inactive once the lower bar is gone.
class MovieModePanelView final : public Ui::UiElementsView {
public:
    static constexpr float Duration = 0.25f;

    MovieModePanelView(Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler)
        : UiElementsView(tweens, scheduler), _tweens(tweens) {}

    // Neither waits for the bars.
    Platform::Tasks::Task<> Show() override;
    Platform::Tasks::Task<> Hide() override;

    // Set in the asset: the upper and the lower bar.
    Platform::Engine::Ref<Platform::Ui::RectTransform> _up;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _down;

private:
    Platform::Tween::TweenManager& _tweens;
};

// What MovieModePanel keeps.
struct MovieModePanelNeeds {
    Ui::Dead::SignalAccumulator& _signal;
};

// While the movie mode is shown the scene's signals are held, and they go out in order once it
// hides.
class MovieModePanel final : public Tarvesk::Windows::APanelBuilder, private Platform::Di::Keeps<MovieModePanelNeeds> {
public:
    using Keeps::Keeps;

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;
};

} // namespace Ui::Hud
