#pragma once

// The station screens' objects as their assets lay them out: the station panel (the station's
// name, icon and level, the upgrade objects, the recipe list and the queue side with five slots),
// a row of four recipe tiles, a level header and the upgrade panel's plain view.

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
namespace Ui::Drawings {
class DrawingPanelView;
}
namespace Ui::Styles {
class StyleConfig;
}

namespace Stations::Ui {

class BlueprintButtonBehaviour;
class BlueprintCraftButtonView;
class BlueprintCraftPanelView;
class BlueprintsPanelView;
class BuildStationPanelView;
class StationAdditionalSlotPanelView;
class UniqueStationPanelView;
class UpgradeItemPanelView;
class UpgradeStationPanelView;

// The addresses the interface's settings assets give the panels under.
inline constexpr std::string_view StationPanelAddress = "Ui/StationPanel";
inline constexpr std::string_view UpgradeStationPanelAddress = "Ui/UpgradeStationPanel";
inline constexpr std::string_view BuildStationPanelAddress = "Ui/BuildStationPanel";
inline constexpr std::string_view StationAdditionalSlotPanelAddress = "Ui/StationAdditionalSlotPanel";
inline constexpr std::string_view UniqueStationPanelAddress = "Ui/UniqueStationPanel";
inline constexpr std::string_view BlueprintsPanelAddress = "Ui/BlueprintsPanel";
inline constexpr std::string_view BlueprintCraftPanelAddress = "Ui/BlueprintCraftPanel";
inline constexpr std::string_view UpgradeItemPanelAddress = "Ui/UpgradeItemPanel";
inline constexpr std::string_view FilterPanelAddress = "Ui/FilterPanel";
// The addresses of the row and header templates.
inline constexpr std::string_view StationBlueprintTilePanelAddress = "Ui/StationBlueprintTilePanel";
inline constexpr std::string_view StationBlueprintLevelPanelAddress = "Ui/StationBlueprintLevelPanel";
// One recipe tile's button, as the gameplay interface asset names it.
inline constexpr std::string_view BlueprintButtonAddress = "Ui/Widgets/BlueprintButton";
// One cell of the blueprints window's grid.
inline constexpr std::string_view BlueprintCraftButtonAddress = "Ui/Widgets/BlueprintCraftButton";
// One ingredient row of the station screens.
inline constexpr std::size_t BlueprintsGridColumns = 4;

inline constexpr std::size_t StationQueueSlots = 5;
inline constexpr std::size_t StationTilesPerRow = 4;
inline constexpr std::size_t BlueprintCraftParameterRows = 7;
inline constexpr std::size_t DrawingParameterRows = 6;
inline constexpr std::size_t BlueprintCraftBonusRows = 2;
inline constexpr std::size_t UpgradeNewBlueprintSlots = 4;

// Builds the station panel's view and its parts on the object; the slots turn on the tweens.
void BuildStationPanelObjects(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler);
// A recipe tile's button on the object: the engine button, the "Label", the "Duration" and the "Icon".
BlueprintButtonBehaviour& BuildBlueprintButton(Platform::Engine::SceneObject& object);
// The row: its picture under it.
// A row of StationTilesPerRow tiles, each a recipe button, hidden until a recipe is laid into them.
void BuildStationBlueprintTilePanel(Platform::Engine::SceneObject& object);
// A level header whose text takes the style's colours.
void BuildStationBlueprintLevelPanel(Platform::Engine::SceneObject& object, const ::Ui::Styles::StyleConfig& style);

// The upgrade panel's view on the object: levels, icon, the upgrade and advert buttons, the time and
// the timer, the ingredient container, four new-blueprint slots, the two views and the state
// elements (Success shows the upgrade button, the refusals their texts).
UpgradeStationPanelView& BuildUpgradeStationPanel(Platform::Engine::SceneObject& object,
                                                  Platform::Tween::TweenManager& tweens,
                                                  Platform::Tasks::MainThreadScheduler& scheduler);
// The build-station panel's view on the object: its three buttons, the widgets of the state texts,
// the station's name, description, icon and repair time, the timer, progress and the two views, and
// the ingredients' container.
BuildStationPanelView& BuildBuildStationPanel(Platform::Engine::SceneObject& object,
                                              Platform::Tween::TweenManager& tweens,
                                              Platform::Tasks::MainThreadScheduler& scheduler);
// The slot offer's view on the object: the description, the icon, the advert button (with its
// advert behaviour), the coin button with its count, and the close button.
StationAdditionalSlotPanelView& BuildStationAdditionalSlotPanel(Platform::Engine::SceneObject& object,
                                                                Platform::Tween::TweenManager& tweens,
                                                                Platform::Tasks::MainThreadScheduler& scheduler);
// The learnt-drawing notice's view on the object: its ".Icon", switched off until shown.
void BuildBlueprintOpenedPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler);
// The unique station panel's view on the object: the queue side with its five slots, the close and
// queue-is-busy buttons and the station's description.
UniqueStationPanelView& BuildUniqueStationPanel(Platform::Engine::SceneObject& object,
                                                Platform::Tween::TweenManager& tweens,
                                                Platform::Tasks::MainThreadScheduler& scheduler);
// The blueprints window's grid on the object: a vertical scroll view whose content lays the cells
// out BlueprintsGridColumns a row, and the recycled list over it.
BlueprintsPanelView& BuildBlueprintsPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                          Platform::Tasks::MainThreadScheduler& scheduler);
// The craft panel's view on the object: the craft, track and buy-resources buttons, the state texts,
// the result's name, description and icon, the ingredients' container, seven parameter rows and the
// bonus set's header and two rows, and the progress bar (hidden, empty).
BlueprintCraftPanelView& BuildBlueprintCraftPanel(Platform::Engine::SceneObject& object,
                                                  Platform::Tween::TweenManager& tweens,
                                                  Platform::Tasks::MainThreadScheduler& scheduler);
// The item-upgrade panel's view on the object: the upgrade and close buttons, the item's icon, the
// two star rows and level numbers, the ingredients' container, the reason text, and the two
// parameter columns ("Before" and "After", seven rows each).
UpgradeItemPanelView& BuildUpgradeItemPanel(Platform::Engine::SceneObject& object,
                                            Platform::Tween::TweenManager& tweens,
                                            Platform::Tasks::MainThreadScheduler& scheduler);
// The drawing tube popup's view on the object: the drawing's icon, name and description, the two
// reroll buttons and the OK button, the scaled container and six parameter rows.
::Ui::Drawings::DrawingPanelView& BuildDrawingPanel(Platform::Engine::SceneObject& object,
                                                    Platform::Tween::TweenManager& tweens,
                                                    Platform::Tasks::MainThreadScheduler& scheduler);
// One grid cell on the object: the button, border, icon, new mark, background, lock with its two
// markers, selection frame, level and name.
BlueprintCraftButtonView& BuildBlueprintCraftButton(Platform::Engine::SceneObject& object);
// The filter buttons' panel: a plain view; its buttons are elements the panel makes.
void BuildFilterPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                      Platform::Tasks::MainThreadScheduler& scheduler);
// Registers the station, build-station, upgrade, slot offer and unique station panels' templates at
// their addresses, and the blueprints window's grid and filter panels'.
void RegisterStationPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                           Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Stations::Ui
