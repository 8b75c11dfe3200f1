#pragma once

// The quest book's layouts: the organizer panel with its list, details and no-quests parts, the tab
// row, and one tab button.

#include <cstddef>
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

namespace Ui::Quests {

inline constexpr std::string_view QuestsOrganizerPanelAddress = "Ui/QuestsOrganizerPanel";
inline constexpr std::string_view QuestTypeSelectorPanelAddress = "Ui/QuestTypeSelectorPanel";
inline constexpr std::string_view QuestTypeButtonAddress = "Ui/Widgets/QuestTypeButton";
// The details show this many reward slots and condition lines.
inline constexpr std::size_t RewardSlotCount = 3;
inline constexpr std::size_t ConditionLineCount = 4;

void BuildQuestsOrganizerPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler);
void BuildQuestTypeSelectorPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                 Platform::Tasks::MainThreadScheduler& scheduler);
// A tab keeps the default white gradients: its selection shows by its size.
void BuildQuestTypeButton(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens);
void RegisterQuestBookScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Quests
