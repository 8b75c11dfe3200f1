#pragma once

// The shipped templates of the hint bodies: the quest body (condition rows, timer, button, ready
// mark), the item body, the label body and the aura body. Every part only shows: none takes touches
// but the quest and aura buttons.

#include <memory>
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
namespace Ui::Styles {
class StyleConfig;
}

namespace Ui::Hints {

class HintDrawerView;

inline constexpr std::string_view CellHintDrawerAddress = "Ui/CellHintDrawer";
inline constexpr std::string_view EquipmentHintDrawerAddress = "Ui/EquipmentHintDrawer";
inline constexpr std::string_view LabelHintDrawerAddress = "Ui/LabelHintDrawer";
inline constexpr std::string_view TaskHintDrawerAddress = "Ui/TaskHintDrawer";
inline constexpr std::string_view TrackingHintDrawerAddress = "Ui/TrackingHintDrawer";
inline constexpr std::string_view AuraHintDrawerAddress = "Ui/AuraHintDrawer";

// The condition rows a quest body holds.
inline constexpr int HintConditionRows = 4;

// The style colours the quest bodies; none leaves them uncoloured until a window gives one.
void RegisterHintDrawers(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler,
                         std::shared_ptr<const Ui::Styles::StyleConfig> style);

// The quest body of the kind (TaskHintDrawerView or TrackingHintDrawerView) on the object.
template <typename TView>
TView& BuildQuestHintDrawerView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler, const Ui::Styles::StyleConfig* style);

} // namespace Ui::Hints
