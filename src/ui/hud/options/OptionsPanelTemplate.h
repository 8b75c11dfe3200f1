#pragma once

// The options panel's view as the scenes' interface asset ships it: the layout of
// "OptionsPanel.json" in the interface folder, its parts on the view's fields and the two toggle
// groups as element widgets.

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

namespace Ui::Windows {

class OptionsPanelView;

inline constexpr std::string_view OptionsPanelAddress = "Ui/OptionsPanel";
inline constexpr std::string_view OptionsPanelViewName = "OptionsPanel";

// Reads "OptionsPanel.json" from the folder; a missing or bad file throws a data error naming it.
std::shared_ptr<const Platform::Ui::ViewTemplates> LoadOptionsPanelView(const std::filesystem::path& folder);

// The layout on the object and the view on its parts; a part missing from the layout, or without
// the text, image or button its field needs, throws naming it.
OptionsPanelView& BuildOptionsPanelView(Platform::Engine::SceneObject& object, const Platform::Ui::ViewTemplates& views,
                                        Platform::Tween::TweenManager& tweens,
                                        Platform::Tasks::MainThreadScheduler& scheduler);

void RegisterOptionsPanel(Platform::Engine::AssetSystem& assets,
                          std::shared_ptr<const Platform::Ui::ViewTemplates> views,
                          Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Windows
