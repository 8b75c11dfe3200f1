#pragma once

// The drop box window's shipped templates: its panel, with the picture, texts, buttons, the hint and
// the three rows the reward elements are laid out in, and one reward element.

#include <string_view>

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
namespace Zelk::TweenEditor {
class TweenAnimationAssets;
}

namespace Ui::Dropboxes {

inline constexpr std::string_view DropboxPanelAddress = "Ui/DropboxPanel";
inline constexpr std::string_view DropboxRewardWidgetAddress = "Ui/Widgets/DropboxReward";
// The stars a reward element can light.
inline constexpr int DropboxRewardStars = 5;

void RegisterDropboxPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                          Platform::Tasks::MainThreadScheduler& scheduler);
// The panel's view and elements on the object.
void BuildDropboxPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                       Platform::Tasks::MainThreadScheduler& scheduler);
// A reward element: its group, icon, grade frame, quantity, stars and five animations, the
// content's "DropboxReward.Show", ".Hide", ".Pick", ".Select" and ".Rewarded" (a missing one throws).
void BuildDropboxRewardWidget(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                              const Zelk::TweenEditor::TweenAnimationAssets& animations);

} // namespace Ui::Dropboxes
