#pragma once

// The views of the panels the full-screen windows share, as their shipped files lay them out
// ("<Panel>.json" in the interface folder), registered at the addresses the gameplay and map
// scenes' interface settings give them: the organizer background, the top border, the title, the
// currency panel, the storage button, the background whose button leads to the root window and the
// organiser windows' close buttons, and the options button of the play screen and the map.

#include <filesystem>
#include <memory>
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
namespace Platform::Ui {
class ViewTemplates;
}

namespace Ui::Hud {

inline constexpr std::string_view OrganizerBackgroundPanelAddress = "Ui/OrganizerBackgroundPanel";
inline constexpr std::string_view TopBorderPanelAddress = "Ui/TopBorderPanel";
inline constexpr std::string_view TopLabelPanelAddress = "Ui/TopLabelPanel";
inline constexpr std::string_view CurrencyPanelAddress = "Ui/CurrencyPanel";
inline constexpr std::string_view BackgroundRootPanelAddress = "Ui/BackgroundRootPanel";
inline constexpr std::string_view StorageButtonPanelAddress = "Ui/StorageButtonPanel";
inline constexpr std::string_view BackgroundPanelAddress = "Ui/BackgroundPanel";
inline constexpr std::string_view RootButtonPanelAddress = "Ui/RootButtonPanel";
inline constexpr std::string_view RootButtonSimplePanelAddress = "Ui/RootButtonSimplePanel";
inline constexpr std::string_view BackgroundBackPanelAddress = "Ui/BackgroundBackPanel";
inline constexpr std::string_view AnimatedBackgroundPanelAddress = "Ui/AnimatedBackgroundPanel";
inline constexpr std::string_view TopLabelUnlocalizedPanelAddress = "Ui/TopLabelUnlocalizedPanel";
inline constexpr std::string_view OptionButtonPanelAddress = "Ui/OptionButtonPanel";
inline constexpr std::string_view BackButtonPanelAddress = "Ui/BackButtonPanel";
inline constexpr std::string_view BackButtonSimplePanelAddress = "Ui/BackButtonSimplePanel";

// The panels' view files, each named after its panel's class.
inline constexpr std::string_view CommonPanelViewNames[] = {
    "OrganizerBackgroundPanel", "TopBorderPanel",      "TopLabelPanel",           "CurrencyPanel",
    "BackgroundRootPanel",      "StorageButtonPanel",  "BackgroundPanel",         "RootButtonPanel",
    "RootButtonSimplePanel",    "BackgroundBackPanel", "AnimatedBackgroundPanel", "TopLabelUnlocalizedPanel",
    "OptionButtonPanel",        "BackButtonPanel",     "BackButtonSimplePanel"};

// Reads every file of CommonPanelViewNames from the folder; a missing or bad file throws a data
// error naming it.
std::shared_ptr<const Platform::Ui::ViewTemplates> LoadCommonPanelViews(const std::filesystem::path& folder);

// Builds the panel's file onto the object and puts the panel's view on it, each field set to the
// part of the child named after it; a file without such a child, or a child without the part,
// throws naming the panel and the field.
void BuildCommonPanel(std::string_view name, Platform::Engine::SceneObject& object,
                      const Platform::Ui::ViewTemplates& views, Platform::Tween::TweenManager& tweens,
                      Platform::Tasks::MainThreadScheduler& scheduler);

// Registers the templates at their addresses; the views fade on the tweens and wait on the
// scheduler, which outlive every scene, and the files are kept as long as the registrations.
void RegisterCommonPanels(Platform::Engine::AssetSystem& assets,
                          std::shared_ptr<const Platform::Ui::ViewTemplates> views,
                          Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Hud
