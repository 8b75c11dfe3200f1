#pragma once

// The stack popup's shipped templates: its panel, with the title, the close button and the row the
// offers are laid out in, and one offer.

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

namespace Ui::Dropboxes {

inline constexpr std::string_view SelectDropboxCountPanelAddress = "Ui/SelectDropboxCountPanel";
inline constexpr std::string_view SelectDropboxCountWidgetAddress = "Ui/Widgets/SelectDropboxCount";

void RegisterSelectDropboxCountPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                     Platform::Tasks::MainThreadScheduler& scheduler);
// An offer with its icon and frame, count, price, former price and the former price's strike.
void BuildSelectDropboxCountWidget(Platform::Engine::SceneObject& object);

} // namespace Ui::Dropboxes
