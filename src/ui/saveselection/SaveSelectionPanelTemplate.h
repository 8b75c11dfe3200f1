#pragma once

// The save selection panel's view as the scenes' interface asset ships it: the two cards, each
// with its four texts, and the two buttons. It starts hidden, as every panel view does.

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

namespace Ui::SaveSelectionUi {

class SaveSelectionPanelView;

inline constexpr std::string_view SaveSelectionPanelAddress = "Ui/SaveSelectionPanel";

SaveSelectionPanelView& BuildSaveSelectionPanelView(Platform::Engine::SceneObject& object,
                                                    Platform::Tween::TweenManager& tweens,
                                                    Platform::Tasks::MainThreadScheduler& scheduler);

void RegisterSaveSelectionPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::SaveSelectionUi
