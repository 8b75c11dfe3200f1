#pragma once

// The mutation screens' panel views as the interface asset ships them: the tree's and the upgrade
// screen's, both with the description of the selected mutation.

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
namespace Tarvesk::Windows {
class PanelView;
}

namespace Ui::Mutations {

class MutationDescriptionBehaviour;
class MutationUpgradePanelView;
class PlayerMutationPanelView;

inline constexpr std::string_view PlayerMutationPanelAddress = "Ui/PlayerMutationPanel";
inline constexpr std::string_view MutationUpgradePanelAddress = "Ui/MutationUpgradePanel";

// The description under parent, its three state views' buttons listed in the view so that they
// build under the panel's element: "LockButton", "ImproveMutationButton" and "FullUpgradeButton".
MutationDescriptionBehaviour& BuildMutationDescription(Tarvesk::Windows::PanelView& view,
                                                       Platform::Engine::SceneObject& parent);

// The tree's view: the branch sample, the two line samples (one and two parents) and the
// description.
PlayerMutationPanelView& BuildPlayerMutationPanelView(Platform::Engine::SceneObject& object,
                                                      Platform::Tween::TweenManager& tweens,
                                                      Platform::Tasks::MainThreadScheduler& scheduler);
MutationUpgradePanelView& BuildMutationUpgradePanelView(Platform::Engine::SceneObject& object,
                                                        Platform::Tween::TweenManager& tweens,
                                                        Platform::Tasks::MainThreadScheduler& scheduler);

void RegisterMutationScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                             Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Mutations
