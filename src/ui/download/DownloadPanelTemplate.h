#pragma once

// The download window's panel as the scenes' interface asset ships it: the layout of
// "DownloadPanel.json" in the interface folder with a widget on each part the panel writes.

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

namespace Ui::Download {

class DownloadPanelView;

inline constexpr std::string_view DownloadPanelAddress = "Ui/DownloadPanel";
inline constexpr std::string_view DownloadPanelViewName = "DownloadPanel";

// Reads "DownloadPanel.json" from the folder; a missing or bad file throws a data error naming it.
std::shared_ptr<const Platform::Ui::ViewTemplates> LoadDownloadPanelView(const std::filesystem::path& folder);

// The layout on the object and the view with its widgets; a part missing from the layout, or
// without the text, image or button its widget shows, throws naming it.
DownloadPanelView& BuildDownloadPanelView(Platform::Engine::SceneObject& object,
                                          const Platform::Ui::ViewTemplates& views,
                                          Platform::Tween::TweenManager& tweens,
                                          Platform::Tasks::MainThreadScheduler& scheduler);

// The download button: its "Button", the status caption ("Connected") and, under "Visible", which
// shows while a download runs, the speed ("SpeedLabel"), the bar ("Progress") and its percentage
// ("ProgressLabel"). Built in code: it has no layout file of its own.
inline constexpr std::string_view DownloadButtonPanelAddress = "Ui/DownloadButtonPanel";
void BuildDownloadButtonPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                  Platform::Tasks::MainThreadScheduler& scheduler);

// Registers the download window's panel and the download button.
void RegisterDownloadPanel(Platform::Engine::AssetSystem& assets,
                           std::shared_ptr<const Platform::Ui::ViewTemplates> views,
                           Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Download
