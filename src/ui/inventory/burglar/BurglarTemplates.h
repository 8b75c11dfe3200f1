#pragma once

// The burglar window's shipped view template.

namespace Platform::Engine {
class AssetSystem;
class FrameLoop;
class SceneObject;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Ui::Inventory {

// The panel's view: four case cells, the crate area, the description, the timer, the price, the
// item preview and the buttons, under one object.
void BuildBurglarPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                           Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);

void RegisterBurglarScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                            Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);

} // namespace Ui::Inventory
