#pragma once

// The crate and body panels' objects as their assets lay them out: the cells' place, take all and
// put all, and for the crate the bonus block (title, controls, cells, the free button, the texts
// before and after, and the objects shown only before).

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

namespace Ui::Organizers {

inline constexpr std::string_view CratePanelAddress = "Ui/CratePanel";
inline constexpr std::string_view CorpseLootPanelAddress = "Ui/CorpseLootPanel";
// The inventory panel's plain view, until the inventory windows lay it out.

// The crate's buttons' elements are "TakeAllButton", "PutAll" and, in its bonus block, "FreeButton";
// the corpse loot panel's are "TakeAll" and "PutAll".
void BuildCratePanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                     Platform::Tasks::MainThreadScheduler& scheduler);
void BuildCorpseLootPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                          Platform::Tasks::MainThreadScheduler& scheduler);

void RegisterCratePanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Organizers
