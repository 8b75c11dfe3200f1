#pragma once

// The dialogue panel's object as its asset lays it out: the photos and name, the node text, four
// reply buttons, the tap-anywhere option, the skip button, the item lists (reward icons, the
// experience icon, ingredient cells and their heading) and the name prompt.

#include <cstddef>
#include <memory>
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

namespace Dialogs {

// The address the interface's settings asset gives the panel under.
inline constexpr std::string_view DialoguePanelAddress = "Ui/Dialogue";
inline constexpr std::size_t DialogueReplyButtons = 4;
inline constexpr std::size_t DialogueRewardIcons = 4;
inline constexpr std::size_t DialogueIngredientCells = 4;
// One ingredient cell, as the base, city and raid interface assets name it.
inline constexpr std::string_view IngredientCellAddress = "Ui/Widgets/BuildStationCell";

class BuildStationCellDrawerView;

// An ingredient cell on the object: its "Icon", the "Amount" held and the "Demand"; hidden until
// the cell is given an item.
BuildStationCellDrawerView& BuildIngredientCell(Platform::Engine::SceneObject& object);

// What the panel's parts run on: the view's transitions, the reply buttons' pause and the buttons'
// and the heading's style. All outlive every scene.
struct DialoguePanelServices {
    Platform::Tween::TweenManager& Tweens;
    Platform::Tasks::MainThreadScheduler& Scheduler;
    Platform::Engine::FrameLoop& Loop;
    const Ui::Styles::StyleConfig& Style;
};

// Builds the panel's view and its parts on the object.
void BuildDialoguePanel(Platform::Engine::SceneObject& object, const DialoguePanelServices& services);

// Registers the panel's template at DialoguePanelAddress; the template keeps the style table.
void RegisterDialoguePanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                           Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop,
                           std::shared_ptr<const Ui::Styles::StyleConfig> style);

} // namespace Dialogs
