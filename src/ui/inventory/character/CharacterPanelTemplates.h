#pragma once

// The character panel's code-built view: every field of CharacterPanelView on its own child.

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

namespace Ui::Organizers {

inline constexpr std::string_view CharacterPanelAddress = "Ui/CharacterPanel";
// The bonus-set rows the view carries.
inline constexpr std::size_t CharacterBonusSetRows = 4;

// Without a style the ammunition counts keep their own colour.
void BuildCharacterPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop,
                         const ::Ui::Styles::StyleConfig* styles = nullptr);

void RegisterCharacterPanelTemplate(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                    Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop,
                                    std::shared_ptr<const ::Ui::Styles::StyleConfig> styles = nullptr);

} // namespace Ui::Organizers
