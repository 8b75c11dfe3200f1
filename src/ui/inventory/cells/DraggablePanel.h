#pragma once

// The dragged item's icon under the finger: the panel every item window adds, and its view.

#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/inventory/cells/CellDragAndDrop.h"

#include <string_view>

namespace Platform::Engine {
class AssetSystem;
class FrameLoop;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Platform::Ui {
class RectTransform;
}

namespace Ui::InventoryUi {

inline constexpr std::string_view DraggablePanelAddress = "Ui/DraggablePanel";

class DraggablePanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    // Drawn on top of its siblings, with the sprite, and shown.
    void SetIcon(const Platform::Ui::SpriteRef& sprite);
    // The icon at (x, y, 0).
    void SetPosition(Platform::Vector2 position);
    void SetPanel(bool visible);
    // Hidden, and the sprite let go.
    void Clear();
    void SetSplit(bool visible);
    void SetDestructable(bool visible);

    // Set in the asset.
    Platform::Engine::Ref<Platform::Engine::SceneObject> _split;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _destroy;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _panel;
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    // Read by no operation; the asset keeps it for the icon's art.
    float _scaleDown = 0.7875f;
    // The icon's transform, taken when the view wakes.
    Platform::Engine::Ref<Platform::Ui::RectTransform> _transform;

private:
    static void Show(const Platform::Engine::Ref<Platform::Engine::SceneObject>& part, bool visible);
};

// What DraggablePanel keeps.
struct DraggablePanelNeeds {
    DraggablePanelPresenter& _presenter;
};

// Binds the presenter's icon, visibility, position and clear to the view; none is applied when
// subscribed, and the view starts hidden each time the panel shows.
class DraggablePanel final : public Tarvesk::Windows::APanelBuilder, private Platform::Di::Keeps<DraggablePanelNeeds> {
public:
    using Keeps::Keeps;

protected:
    void BindViews(DuderoContext& context) override;
    void OnShow() override;

private:
    DraggablePanelView* PanelView() const { return GetView<DraggablePanelView>(); }

    bool _bound = false;
};

// The view as its asset lays it out: "Panel", "Split" and "Destroy" marks and the "Icon", all hidden.
void BuildDraggablePanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler);

// The two panels' view templates.
void RegisterCellPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                        Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);

} // namespace Ui::InventoryUi
