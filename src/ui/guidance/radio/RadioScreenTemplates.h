#pragma once

// The radio screens' layouts: the window's body, its task list, details and card bar, a chest of the
// bar, and the chest window's panel, with every element their panels draw into.

#include <memory>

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
namespace Ecs {
class IClock;
}
namespace Ui::Styles {
class StyleConfig;
}

namespace Ui::Radio {

// The task list shows this many task buttons.
inline constexpr int TaskButtonCount = 4;
// The card bar's delimiters (a card each), a chest on every CardsPerChest-th, and their width.
inline constexpr int CardBarDelimiters = 12;
inline constexpr int CardsPerChest = 4;
inline constexpr float CardBarDelimiterWidth = 30.0f;
// Rows of the task details' condition list.
inline constexpr int TaskConditionCount = 3;
// The chest window shows this many reward slots.
inline constexpr int RewardSlotCount = 4;

void BuildRadioPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler);
// The task buttons' header and type icon take their colours from the style; without one they keep
// the colours of their images.
void BuildRadioElementsPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                 Platform::Tasks::MainThreadScheduler& scheduler, const Ecs::IClock& clock,
                                 const Ui::Styles::StyleConfig* style);
void BuildRadioDescriptionPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                    Platform::Tasks::MainThreadScheduler& scheduler, const Ecs::IClock& clock);
void BuildRadioProgressBarPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                    Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);
void BuildRadioChestRewardPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                    Platform::Tasks::MainThreadScheduler& scheduler,
                                    const Ui::Styles::StyleConfig* style);
void BuildRadioChestWidget(Platform::Engine::SceneObject& object, Platform::Engine::FrameLoop& loop);
// The quest reward notice: its panel and one reward's widget.
void BuildQuestRewardNotificationPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                           Platform::Tasks::MainThreadScheduler& scheduler);
void BuildQuestRewardWidget(Platform::Engine::SceneObject& object);
void RegisterRadioScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                          Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop,
                          std::shared_ptr<const Ui::Styles::StyleConfig> style);

} // namespace Ui::Radio
