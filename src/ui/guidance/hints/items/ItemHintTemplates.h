#pragma once

// The view templates of the item hint: the panel that hosts a hint body and the resource body. The
// panel starts hidden and transparent and takes no touch until a hint is shown.

#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"

#include <string_view>

namespace Platform::Tween {
class TweenManager;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}

namespace Ui::ItemInformationPanel::Drawers {

class ItemHintPanelView;
class ItemHintDrawerView;

inline constexpr std::string_view ItemHintPanelAddress = "Ui/ItemHintPanel";
inline constexpr std::string_view ItemHintDrawerAddress = "Ui/ItemHintDrawer";

ItemHintPanelView& BuildItemHintPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                      Platform::Tasks::MainThreadScheduler& scheduler);
ItemHintDrawerView& BuildItemHintDrawer(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                        Platform::Tasks::MainThreadScheduler& scheduler);

// Both; the managers outlive every scene.
void RegisterItemHintTemplates(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::ItemInformationPanel::Drawers
