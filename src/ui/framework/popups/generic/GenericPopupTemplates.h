#pragma once

// The fixed-layout popups' views as their assets lay them out: the centred popup's close button and,
// in both the centred and the fullscreen popup, one slot per popup part, each carrying that part's
// view; and the message box's two texts and its OK button. The task list's rows are condition
// behaviours that the guidance screens bring; the slot built here has none.

#include "ui/framework/popups/generic/PopupPartInterfaces.h"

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
namespace Ui::Styles {
class StyleConfig;
}

namespace Ui::Windows {

inline constexpr std::string_view PopupGenericPanelAddress = "Ui/PopupGenericPanel";
inline constexpr std::string_view FullscreenGenericPanelAddress = "Ui/FullscreenGenericPanel";
inline constexpr std::string_view PopUpPanelAddress = "Ui/PopUpPanel";

// Gives the slot's object the view of the part of that kind, with the objects the view points at
// as its children. Returns the object that carries the view: the slot itself, except for the timer,
// which sits on a child of its own that it moves between its places.
Platform::Engine::SceneObject& BuildPopupSlot(Platform::Engine::SceneObject& slot, PopupDrawers::EPopupItemType type,
                                              const Ui::Styles::StyleConfig& style);

// The centred and the fullscreen popup's views: every part kind, one slot each, in the kinds' order.
void BuildPopupGenericPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                            Platform::Tasks::MainThreadScheduler& scheduler, const Ui::Styles::StyleConfig& style);
void BuildFullscreenGenericPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                 Platform::Tasks::MainThreadScheduler& scheduler, const Ui::Styles::StyleConfig& style);
void BuildPopUpPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                     Platform::Tasks::MainThreadScheduler& scheduler);

// Throws when the style table is not given.
void RegisterGenericPopupPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler,
                                std::shared_ptr<const Ui::Styles::StyleConfig> style);

} // namespace Ui::Windows
