#pragma once

// The location window's panel template as the map's interface asset ships it: the view with every
// part the window draws into.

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

namespace Map::Ui {

class LocationPanelView;

inline constexpr std::string_view LocationPanelAddress = "Ui/LocationPanel";

// Lays the view out on the object: three trophy slots, two tool slots, the state elements (battle,
// battle or incident, no energy, always), the buttons and one advert button.
LocationPanelView& BuildLocationPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                          Platform::Tasks::MainThreadScheduler& scheduler);

void RegisterLocationPanelTemplate(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                   Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Map::Ui
