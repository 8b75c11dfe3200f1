#pragma once

// The layouts of the daily reward panel and of its day cell.

#include <string_view>

namespace Ecs {
class IClock;
}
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
namespace Ui::Styles {
class StyleConfig;
}

namespace DailyRewards {

class DailyRewardPanelView;

inline constexpr std::string_view DailyRewardPanelAddress = "Ui/DailyRewardPanel";
inline constexpr std::string_view DailyRewardWidgetAddress = "Ui/Widgets/DailyReward";

// The panel's layout, with every element it draws into; the countdown counts on the clock.
DailyRewardPanelView& BuildDailyRewardPanelView(Platform::Engine::SceneObject& object,
                                                Platform::Tween::TweenManager& tweens,
                                                Platform::Tasks::MainThreadScheduler& scheduler,
                                                const Ecs::IClock& clock);
// One day cell, its colours from the style table.
void BuildDailyRewardWidget(Platform::Engine::SceneObject& object, Platform::Engine::FrameLoop& loop,
                            const Ui::Styles::StyleConfig& style);
// The countdown counts from the current UTC time of the loop's clock.
void RegisterDailyRewardPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);

} // namespace DailyRewards
