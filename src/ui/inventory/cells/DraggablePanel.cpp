/*
 * Shows the dragged item's icon and moves it with the pointer. DraggablePanel subscribes to its
 * presenter once and passes each change on to DraggablePanelView, which changes the scene objects.
 * An icon change brings the view up and a clear takes it down, while the presenter's visibility
 * switches just the "Panel" part inside it. The build function lays out the view's parts and fills
 * its references, and RegisterCellPanels ties that function to the panel's address.
 */
#include "ui/inventory/cells/DraggablePanel.h"

#include "platform/engine/AssetSystem.h"
#include "platform/engine/WorldPose.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/framework/properties/Delegate.h"
#include "ui/inventory/cells/TemporaryMessagePanel.h"

#include <string>

namespace Ui::InventoryUi {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::RefTo;

// Moving to the last sibling comes on every call, as other panels may have been added on top since
// the last drag. The view is activated after the sprite is set, so it does not appear with the
// previous picture.
void DraggablePanelView::SetIcon(const Platform::Ui::SpriteRef& sprite) {
    SetAsLastSibling();
    if (Platform::Ui::Image* icon = _icon.Get()) icon->SetSprite(sprite);
    SetActive(true);
}

// Moves the icon's own object in world space, not the whole view, so the marks outside the icon
// stay where they are.
void DraggablePanelView::SetPosition(Platform::Vector2 position) {
    if (Platform::Ui::RectTransform* transform = _transform.Get())
        Platform::Engine::SetWorldPosition(transform->Owner(), {position.x, position.y, 0.0f});
}

void DraggablePanelView::SetPanel(bool visible) { Show(_panel, visible); }

// Hidden before the sprite is dropped, so no empty image is seen; dropping it also releases the
// view's hold on the sprite.
void DraggablePanelView::Clear() {
    SetActive(false);
    if (Platform::Ui::Image* icon = _icon.Get()) icon->SetSprite(nullptr);
}

void DraggablePanelView::SetSplit(bool visible) { Show(_split, visible); }

void DraggablePanelView::SetDestructable(bool visible) { Show(_destroy, visible); }

// A part missing from the asset is skipped, so a view without one of the marks still works.
void DraggablePanelView::Show(const Platform::Engine::Ref<SceneObject>& part, bool visible) {
    if (SceneObject* object = part.Get()) object->SetActive(visible);
}

void DraggablePanel::BindViews(DuderoContext&) {
    // The presenter lives as long as the scene's panel; a second build keeps the first subscriptions.
    if (_bound) return;
    // Set before subscribing. Without this guard a second build would double each subscription and
    // every change would be applied twice.
    _bound = true;
    // The view is looked up on each change: it reads as gone once the scene destroyed it.
    _presenter.Visible.Subscribe(Dudero::Delegate<void(const bool&)>::Of(*this,
                                                                         [this](const bool& visible) {
                                                                             if (auto* view = PanelView())
                                                                                 view->SetPanel(visible);
                                                                         }),
                                 false);
    // The false argument matters most here: applying the current value on subscribing would call
    // SetIcon, which activates the view before any drag.
    _presenter.Icon.Subscribe(
        Dudero::Delegate<void(const Platform::Ui::SpriteRef&)>::Of(*this,
                                                                   [this](const Platform::Ui::SpriteRef& sprite) {
                                                                       if (auto* view = PanelView())
                                                                           view->SetIcon(sprite);
                                                                   }),
        false);
    _presenter.Position.Subscribe(
        Dudero::Delegate<void(const Platform::Vector2&)>::Of(*this,
                                                             [this](const Platform::Vector2& position) {
                                                                 if (auto* view = PanelView())
                                                                     view->SetPosition(position);
                                                             }),
        false);
    // A plain event with no stored value, hence no argument about applying a current one.
    _presenter.OnClear.Subscribe(Dudero::Delegate<void()>::Of(*this, [this] {
        if (auto* view = PanelView()) view->Clear();
    }));
}

// Showing the panel must not show the view yet; it waits here until SetIcon activates it for a
// drag.
void DraggablePanel::OnShow() {
    if (auto* view = PanelView()) view->SetActive(false);
}

void BuildDraggablePanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<DraggablePanelView>(tweens, scheduler);
    // Switches the named part off and returns a reference to it, so each mark stays hidden until
    // its setter turns it on.
    const auto hidden = [&object](const char* name) {
        SceneObject& part = Child(object, name);
        part.SetActive(false);
        return part.GetRef();
    };
    view._panel = hidden("Panel");
    view._split = hidden("Split");
    view._destroy = hidden("Destroy");
    Platform::Ui::RectTransform& iconRect = Platform::Ui::TemplateParts::ChildRect(object, "Icon");
    SceneObject& icon = iconRect.Owner();
    // SetPosition moves this transform; pointing it at the root's transform would drag the marks
    // along with the icon.
    view._transform = RefTo(iconRect);
    auto& image = icon.AddBehaviour<Platform::Ui::Image>();
    // The icon follows the finger: it must not catch the drop meant for the cell beneath.
    image.RaycastTarget(false);
    view._icon = RefTo(image);
}

// The templates run later, whenever a view is built, and capture the tween manager, the scheduler
// and the frame loop by reference, so these must outlive the registrations in the asset system.
void RegisterCellPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                        Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    assets.RegisterTemplate(std::string(DraggablePanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildDraggablePanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(TemporaryMessagePanelAddress),
                            [&tweens, &scheduler, &loop](SceneObject& object) {
                                BuildTemporaryMessagePanel(object, tweens, scheduler, loop);
                            });
}

} // namespace Ui::InventoryUi
