#pragma once

// The layouts of the daily reward panel and of its day cell.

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
namespace Ui::Styles {
class StyleConfig;
}

namespace DailyRewards {

class DailyRewardPanelView;

inline constexpr std::string_view DailyRewardPanelAddress = "Ui/DailyRewardPanel";
inline constexpr std::string_view DailyRewardWidgetAddress = "Ui/Widgets/DailyReward";

// The panel's layout, with every element it draws into.
DailyRewardPanelView& BuildDailyRewardPanelView(Platform::Engine::SceneObject& object,
                                                Platform::Tween::TweenManager& tweens,
                                                Platform::Tasks::MainThreadScheduler& scheduler);
// One day cell, its colours from the style table.
void BuildDailyRewardWidget(Platform::Engine::SceneObject& object, Platform::Engine::FrameLoop& loop,
                            const Ui::Styles::StyleConfig& style);
void RegisterDailyRewardPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace DailyRewards
