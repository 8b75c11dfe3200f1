#pragma once

// The play screen's panels as the interface asset lays them out, registered at the addresses the
// gameplay and map scenes' interface settings give them: the actions panel with its buttons and
// readouts, the movement joystick with its knob, the free screen's touch surface, the world icons
// panel and the action icon it makes, the go-to-exit button, the player's state panels and the
// organizer's buttons.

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

namespace Ui::Hud {

class GraphicStatusPanelView;
class HealthBarPanelView;
class OrganizerHudPanelView;
class PlayerNamePanelView;
class PowerBarPanelView;
namespace Radar {
class RadarPanelView;
}

inline constexpr std::string_view ActionsHudPanelAddress = "Ui/ActionsHudPanel";
inline constexpr std::string_view MoveJoystickPanelAddress = "Ui/MoveJoystickPanel";
inline constexpr std::string_view TapToGoPanelAddress = "Ui/TapToGoPanel";
// The world icons panel: a view over the whole screen, the parent of the action icons.
void BuildWorldIconsPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                          Platform::Tasks::MainThreadScheduler& scheduler);
// An action icon: the background and the icon-only containers with their pictures, the hold and
// craft bars, the highlight, the tap button, the timer and the animator with its clips.
void BuildActionIconDrawer(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                           Platform::Engine::FrameLoop& loop);

// The quick-use button: "UseButton" (tap and count), "ItemIcon", "CounterFrame", "PlaceholderIcon".
void BuildQuickUsePanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                        Platform::Tasks::MainThreadScheduler& scheduler);

// The experience panel: "LevelUpButton", "ExperienceBar", "LevelLabel", "Image.0" to "Image.4" (icons),
// "OverflowCount", "LevelUpHelpContainer" and "LevelUpVisible".
void BuildExperiencePanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                          Platform::Tasks::MainThreadScheduler& scheduler);

// The equipment figure: one marker per slot key ("HeadDurability" to "RangedDurability"), coloured
// from red (worn out) to green (whole).
void BuildEquipmentsStatusPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler);

// The blood overlay: its fading group and the picture over the whole screen ("Blood"), fading along
// an ease-in-out curve for half a second.
void BuildBloodPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                     Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);

// The aura row: the "Container" the icons line up in.
void BuildAuraPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                    Platform::Tasks::MainThreadScheduler& scheduler);
// One aura icon: its coloured "Background", the aura's picture ("Icon") and the tap button.
void BuildAuraIconView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens);

// The pet button: the "Container", the button ("PetButton") and its picture ("PetIcon").
void BuildOpenPetPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                       Platform::Tasks::MainThreadScheduler& scheduler);

// The inactivity pause's overlay, switched off: a dimming picture over the whole screen ("Shade")
// and its caption ("Caption").
void BuildPausePanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                     Platform::Tasks::MainThreadScheduler& scheduler);

// The weapon change button: "ActionButton" (tap, picture), "CanChange", "IconVisible", "Empty".
void BuildChangeWeaponButtonPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                  Platform::Tasks::MainThreadScheduler& scheduler);

// The go-to-exit button ("Button"): the engine button, its element and its colour role.
void BuildPlayerGoToExitPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler);
// The map button ("Button"): the engine button and its element.
void BuildGotoMapPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                       Platform::Tasks::MainThreadScheduler& scheduler);

// The actions panel's children: the buttons (the attack button reports every touch, the others
// clicks) and the readouts, which show and hide with their elements.
inline constexpr std::string_view ActionsHudPanelButtons[] = {"AttackButton", "SwitchTargetButton", "CrouchButton",
                                                              "PrimaryButton"};
inline constexpr std::string_view ActionsHudPanelReadouts[] = {
    "PrimaryIcon",   "PrimaryIconDefault", "PrimaryProgress", "WeaponIcon",       "WeaponDurability",
    "AmmoContainer", "AmmoCurrent",        "AmmoTotal",       "AmmoCurrentColor", "AmmoTotalColor",
    "BulletColor",   "ReloadProgress",     "ExecuteIcon"};

// The templates' builders, each on the object the asset system makes.
void BuildActionsHudPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                          Platform::Tasks::MainThreadScheduler& scheduler);
// The joystick's base ("Joystick") with its knob ("Stick"); the knob springs home at once on release.
void BuildMoveJoystickPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                            Platform::Tasks::MainThreadScheduler& scheduler);
// The touch surface ("Surface") over the whole panel.
void BuildTapToGoPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                       Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);

inline constexpr std::string_view WorldIconsPanelAddress = "Ui/WorldIconsPanel";
// The world-canvas panel: a view over the whole screen with one parent per drawing layer ("First",
// "Second", "Third", drawn in that order).
inline constexpr std::string_view WorldCanvasPanelAddress = "Ui/WorldCanvasPanel";
void BuildWorldCanvasPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                           Platform::Tasks::MainThreadScheduler& scheduler);
// The tutorial's message line: the tap button and canvas group over the whole line, the "Message"
// text with its fading group and localization, and the "Icon".
inline constexpr std::string_view TutorialMessagePanelAddress = "Ui/TutorialMessagePanel";
void BuildTutorialMessagePanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler);
// The action icon's template, which the scenes' template lists name "ActionIconDrawer".
inline constexpr std::string_view ActionIconDrawerAddress = "Prefabs/Ui/ActionIconDrawer";
inline constexpr std::string_view PlayerGoToExitPanelAddress = "Ui/PlayerGoToExitPanel";
inline constexpr std::string_view GotoMapPanelAddress = "Ui/GotoMapPanel";

// The player's state panels, each with the children its panel writes by name.
inline constexpr std::string_view HealthBarPanelAddress = "Ui/HealthBarPanel";
inline constexpr std::string_view PlayerNamePanelAddress = "Ui/StatePanel";
inline constexpr std::string_view PowerBarPanelAddress = "Ui/PowerBarPanel";
// The radar: its round face and the icons' three containers over it ("Background", "Container",
// "Foreground").
inline constexpr std::string_view RadarPanelAddress = "Ui/RadarPanel";
inline constexpr std::string_view QuickUsePanelAddress = "Ui/QuickUsePanel";
inline constexpr std::string_view ExperiencePanelAddress = "Ui/ExperiencePanel";
// A scene widget: its copies are made through the widget templates of the scene settings.
inline constexpr std::string_view AuraIconViewAddress = "Ui/Widgets/AuraIcon";
inline constexpr std::string_view AuraPanelAddress = "Ui/AuraPanel";
inline constexpr std::string_view OpenPetPanelAddress = "Ui/OpenPetPanel";
inline constexpr std::string_view PausePanelAddress = "Ui/PausePanel";
inline constexpr std::string_view BloodPanelAddress = "Ui/BloodPanel";
inline constexpr std::string_view EquipmentsStatusPanelAddress = "Ui/EquipmentsStatusPanel";
inline constexpr std::string_view ChangeWeaponButtonPanelAddress = "Ui/ChangeWeaponButtonPanel";
inline constexpr std::string_view GraphicStatusPanelAddress = "Ui/GraphicStatusPanel";
inline constexpr std::string_view OrganizerHudPanelAddress = "Ui/OrganizersPanel";
// The bar ("HealthProgress"), the two numbers ("HealthCurrent", "HealthMaximum") and the "Container"
// the panel moves.
HealthBarPanelView& BuildHealthBarPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                        Platform::Tasks::MainThreadScheduler& scheduler);
// The name ("PlayerName"), the rename button ("ChangeNameButton") and the "Container".
PlayerNamePanelView& BuildPlayerNamePanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                          Platform::Tasks::MainThreadScheduler& scheduler);
// The power ("Power"), its upgrade arrow ("UpgradeArrow", "ArrowScale") and the window's button.
PowerBarPanelView& BuildPowerBarPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                      Platform::Tasks::MainThreadScheduler& scheduler);
// The radar's three containers of icons, back to front.
Radar::RadarPanelView& BuildRadarPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                       Platform::Tasks::MainThreadScheduler& scheduler);
// The four needs' icons ("Hunger", "Thirst", "Immunity", "Psyche"), each with its "Value", coloured
// from red (empty) to green (full), and the "Container" the panel moves.
GraphicStatusPanelView& BuildGraphicStatusPanel(Platform::Engine::SceneObject& object,
                                                Platform::Tween::TweenManager& tweens,
                                                Platform::Tasks::MainThreadScheduler& scheduler);
// One button per organizer kind, named after the kind, and its mark ("<Kind>Mark").
OrganizerHudPanelView& BuildOrganizerHudPanel(Platform::Engine::SceneObject& object,
                                              Platform::Tween::TweenManager& tweens,
                                              Platform::Tasks::MainThreadScheduler& scheduler);

// Registers the play screen's templates; the views fade on the tweens and wait on the scheduler,
// the touch surface hands its touches over in the loop's frames. All outlive every scene.
void RegisterHudPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                       Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);

} // namespace Ui::Hud
