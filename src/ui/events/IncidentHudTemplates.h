#pragma once

// The incident banner's layout as the interface asset ships it.

namespace Platform::Engine {
class AssetSystem;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Ui::IncidentHud {

void RegisterIncidentHudScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::IncidentHud
