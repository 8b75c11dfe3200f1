#pragma once

namespace Platform::Engine {
class AssetSystem;
class SceneObject;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Ui::Offers {

class StashSlotsPanelView;

// The stash panel's view on a fresh object.
StashSlotsPanelView& BuildStashSlotsPanelView(Platform::Engine::SceneObject& object,
                                              Platform::Tween::TweenManager& tweens,
                                              Platform::Tasks::MainThreadScheduler& scheduler);
// Serves the view at its address.
void RegisterStashSlotsPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                             Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Offers
