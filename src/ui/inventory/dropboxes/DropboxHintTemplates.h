#pragma once

// The drop box hints' shipped templates: the info hint with a chance line per grade, the item-info
// hint with its two reward rows, and the drop box window's hint element.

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
namespace Ui::Hints {
class DropboxInfoDrawerView;
}
namespace Ui::ItemInformationPanel::Drawers {
class DropboxHintDrawerView;
}

namespace Ui::Dropboxes {

class DropboxHintWidget;

inline constexpr std::string_view DropboxHintDrawerAddress = "Ui/DropboxHintDrawer";
inline constexpr std::string_view DropboxItemInfoHintDrawerAddress = "Ui/DropboxItemInfoHintDrawer";

void RegisterDropboxHintDrawers(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler);

// The captions, then one line per grade, each in a container of its own.
Ui::ItemInformationPanel::Drawers::DropboxHintDrawerView&
BuildDropboxHintDrawerView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                           Platform::Tasks::MainThreadScheduler& scheduler);
// The header, the description, the guaranteed row with its caption and the possible row.
Ui::Hints::DropboxInfoDrawerView& BuildDropboxInfoDrawerView(Platform::Engine::SceneObject& object,
                                                             Platform::Tween::TweenManager& tweens,
                                                             Platform::Tasks::MainThreadScheduler& scheduler);
// The element ".DropboxHint" under the parent, asking for the drop box info hint.
DropboxHintWidget& BuildDropboxHintWidget(Platform::Engine::SceneObject& parent);

} // namespace Ui::Dropboxes
