#pragma once

// The view templates of the timed deal buttons, as the scene's editor would lay them out: the
// common deal parts (button, picture, name, ribbon, price, item cells) and each kind's own.

#include "platform/engine/SceneObject.h"

#include <string_view>

namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Ui::Styles {
class StyleConfig;
}

namespace Ui::Store {

inline constexpr std::string_view SpecialDealButtonAddress = "Ui/Widgets/SpecialDealButton";
inline constexpr std::string_view PetSpecialDealButtonAddress = "Ui/Widgets/PetSpecialDealButton";
inline constexpr std::string_view BackpackDealButtonAddress = "Ui/Widgets/BackpackDealButton";
inline constexpr std::string_view DailyDropDealButtonAddress = "Ui/Widgets/DailyDropDealButton";
inline constexpr std::string_view FreeDealButtonAddress = "Ui/Widgets/FreeDealButton";

// The cells of the offer and crate views, and the days of the daily drop calendar.
inline constexpr int TimedDealCellCount = 3;
inline constexpr int DailyDropDayCount = 7;

void BuildSpecialDealButtonView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                Platform::Engine::FrameLoop& loop, const Ui::Styles::StyleConfig& style);
void BuildPetSpecialDealButtonView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                   const Ui::Styles::StyleConfig& style);
void BuildBackpackDealButtonView(Platform::Engine::SceneObject& object, const Ui::Styles::StyleConfig& style);
void BuildDailyDropDealButtonView(Platform::Engine::SceneObject& object, Platform::Engine::FrameLoop& loop,
                                  const Ui::Styles::StyleConfig& style);
void BuildFreeDealButtonView(Platform::Engine::SceneObject& object, Platform::Engine::FrameLoop& loop,
                             const Ui::Styles::StyleConfig& style);

} // namespace Ui::Store
