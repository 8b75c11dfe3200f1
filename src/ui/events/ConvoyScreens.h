#pragma once

// The convoy screens' panel views, as the interface asset ships them: the convoy window's panel and
// the convoy death window's. The task widget's template goes with the scene's pooled widgets.

#include <memory>

namespace Platform::Engine {
class AssetSystem;
class FrameLoop;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Ui::Styles {
class StyleConfig;
}

namespace Ui::Convoy {

struct ConvoyScreens {
    // The rewards row has this many cells.
    static constexpr int RewardCells = 4;
};

// The style colours the rewards; the frame loop's clock runs the timer.
void RegisterConvoyScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                           Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop,
                           std::shared_ptr<const Ui::Styles::StyleConfig> style);

} // namespace Ui::Convoy
