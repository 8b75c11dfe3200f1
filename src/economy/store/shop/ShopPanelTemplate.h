#pragma once

// The shop panel's objects as its asset lays them out: the section title, the grid's place with its
// scroll view (two deal buttons a row) and the mailbox's place.

#include <cstddef>
#include <string_view>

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

namespace Ui::Store {

class ShopPanelView;

// The address the interface's settings assets give the panel under.
inline constexpr std::string_view ShopPanelAddress = "Ui/ShopPanel";
inline constexpr std::size_t ShopGridColumns = 2;

ShopPanelView& BuildShopPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                  Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);
void RegisterShopPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                       Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);

} // namespace Ui::Store
