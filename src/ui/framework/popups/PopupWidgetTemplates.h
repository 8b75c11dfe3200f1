#pragma once

// The block-built popup's views as its interface asset lays them out: the panel, with one place per
// block kind and position, and the template of every popup widget, each carrying the parts its
// widget reads. The panel is registered with the asset system; the widget templates are named by
// address in the popup interface asset's fields.

#include <span>
#include <string_view>

namespace Ecs {
class IClock;
}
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

namespace Ui::Popup {

inline constexpr std::string_view PopupPanelViewAddress = "Ui/PopupPanel";

// What the widget templates hand their widgets; a template that needs one refuses to build
// without it, naming itself and the service.
struct PopupWidgetServices {
    // The button captions' and the texts' colours.
    const Ui::Styles::StyleConfig* Style = nullptr;
    // The timer's countdown start and its font match.
    const Ecs::IClock* Clock = nullptr;
    Platform::Tasks::MainThreadScheduler* Scheduler = nullptr;
};

struct PopupWidgetTemplate {
    // The class the template carries, which is also the last part of its address.
    std::string_view ClassName;
    std::string_view Address;
    void (*Build)(Platform::Engine::SceneObject& object, const PopupWidgetServices& services);
};

// Every popup widget's template, in the popup interface asset's field order.
std::span<const PopupWidgetTemplate> PopupWidgetTemplates();

// The panel's view: the part that pops in, its canvas group and its places, in the order the first
// that accepts a block wins (each place takes only its kind and position, so the order only matters
// for the button rows, whose kinds differ).
void BuildPopupPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);

void RegisterPopupPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                        Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);

} // namespace Ui::Popup
