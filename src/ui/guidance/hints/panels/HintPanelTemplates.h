#pragma once

// The view templates of the hint panels: the plain hint panel and the two label hint panels the HUD
// windows hold. Each starts hidden and transparent and takes no touch until a hint is shown.

#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"

#include <string_view>

namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}

namespace Ui::Hints {

inline constexpr std::string_view HintPanelAddress = "Ui/HintPanel";
inline constexpr std::string_view HorizontalHintPanelAddress = "Ui/HorizontalHintPanel";
inline constexpr std::string_view TrackingHorizontalHintPanelAddress = "Ui/TrackingHorizontalHintPanel";

void BuildHintPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                    Platform::Tasks::MainThreadScheduler& scheduler);
// The label panels' element names are the HUD's: "HorizontalHint" and "TrackingHorizontalHint".
void BuildHorizontalHintPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);
void BuildTrackingHorizontalHintPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                      Platform::Tasks::MainThreadScheduler& scheduler,
                                      Platform::Engine::FrameLoop& loop);

// All three; the managers and the loop outlive every scene.
void RegisterHintPanelTemplates(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);

} // namespace Ui::Hints
