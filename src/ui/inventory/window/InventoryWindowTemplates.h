#pragma once

// The code-built views of the inventory window's own panels: the organizer panel's two columns, the
// organizer header's tabs and back button, the inventory panel's cell containers and buttons, and
// the locked cells' widgets (a button with a picture and a text, in three sizes).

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

inline constexpr std::string_view OrganizerPanelAddress = "Ui/OrganizerPanel";
inline constexpr std::string_view OrganizerHeaderPanelAddress = "Ui/OrganizerHeaderPanel";
inline constexpr std::string_view InventoryPanelAddress = "Ui/InventoryPanel";
inline constexpr std::string_view OrganizerContextMenuPanelAddress = "Ui/OrganizerContextMenuPanel";
inline constexpr std::string_view UnlockCellAddress = "Ui/Widgets/UnlockCell";
inline constexpr std::string_view UnlockCellBigAddress = "Ui/Widgets/UnlockCellBig";
inline constexpr std::string_view UnlockCellSmallAddress = "Ui/Widgets/UnlockCellSmall";

void BuildOrganizerPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler);
void BuildOrganizerHeaderPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler);
void BuildInventoryPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler);
// The item context menu: its texts, icon, stars, parameter rows, bonus-set block and buttons, each
// button also an element named after its object.
void BuildOrganizerContextMenuPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                    Platform::Tasks::MainThreadScheduler& scheduler);

// A locked cell's widget of that class on the object (the scenes' widget templates at the three
// addresses above).
template <typename TWidget>
void BuildUnlockCell(Platform::Engine::SceneObject& object);

void RegisterInventoryWindowPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                   Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Organizers
