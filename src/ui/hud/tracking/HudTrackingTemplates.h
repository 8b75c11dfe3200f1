#pragma once

// The quest column as the interface asset lays it out, registered at the address the gameplay and
// map scenes' interface settings give it: a vertical list of card views, each with its button,
// caption, marks, condition rows, resource items and deadline line.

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

namespace Ui::Hud::Tracking {

class TrackedQuestPanelView;

inline constexpr std::string_view HudTrackingPanelAddress = "Ui/HudTrackingPanel";
// The cards the asset holds; quests beyond them are not shown.
inline constexpr int HudTrackingCardCount = 3;

// The card's children by their names under the card (the two buttons take clicks).
inline constexpr std::string_view TrackedQuestCardButtons[] = {"Button", "OpenQuestButton"};
inline constexpr std::string_view TrackedQuestCardParts[] = {"QuestInfo",
                                                             "ArrowExpand",
                                                             "QuestCaption",
                                                             "Icon",
                                                             "CaptionStyle",
                                                             "CaptionUnderlineStyle",
                                                             "ReturnToNpcLabel",
                                                             "Mark",
                                                             "Round",
                                                             "IsReadyToComplete",
                                                             "ResourceContainer",
                                                             "TimerCondition",
                                                             "TimerCondition.Caption",
                                                             "TimerCondition.Progress",
                                                             "TimerCondition.CompleteMark",
                                                             "TimerConditionTime"};

// One card view on the object, named after it.
TrackedQuestPanelView& BuildTrackedQuestPanelView(Platform::Engine::SceneObject& object,
                                                  Platform::Tween::TweenManager& tweens,
                                                  Platform::Tasks::MainThreadScheduler& scheduler);
void BuildHudTrackingPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                           Platform::Tasks::MainThreadScheduler& scheduler);
// The views fade on the tweens and wait on the scheduler; both outlive every scene.
void RegisterHudTrackingPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Hud::Tracking
