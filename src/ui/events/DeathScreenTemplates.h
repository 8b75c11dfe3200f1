#pragma once

// The death panel's layout: every element its panel draws into, the director that plays the four
// animations, and the input blocker over the buttons.

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Task.h"
#include "ui/elements/AWidget.h"

#include <cstdint>

namespace Platform::Engine {
class AssetSystem;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Ui::Death {

// Plays the animation its element's Index names and marks the element Changed when it ends; a new
// Index before the end replaces the one playing, and only the newest is reported.
class DeathPanelDirectorWidget final : public Dudero::AWidget, public Ecs::Duderos::IOnIndexChangedListener {
public:
    // Every animation of the panel lasts this long (real time, so a paused game still plays it).
    static constexpr std::int64_t AnimationMilliseconds = 400;

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Widget; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIndexChanged(DuderoEntity& element) override;

    void SetScheduler(Platform::Tasks::MainThreadScheduler& scheduler) { _scheduler = &scheduler; }

private:
    static Platform::Tasks::Task<> Finish(Platform::Engine::Ref<DeathPanelDirectorWidget> self,
                                          Platform::Tasks::MainThreadScheduler& scheduler, std::uint64_t play);

    Platform::Tasks::MainThreadScheduler* _scheduler = nullptr;
    std::uint64_t _play = 0;
};

void BuildDeathPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler);
void RegisterDeathScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                          Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Death
