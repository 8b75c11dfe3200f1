#pragma once

#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"
#include "ui/controls/DragBehaviour.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/keys/ScreenSignals.h"
#include "ui/hud/keys/TouchEvent.h"

namespace Platform::Di {
class SignalBus;
}

namespace Ui::Hud {

class TapToGoPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
    // The touch surface over the whole screen, under the other panels.
    Platform::Engine::Ref<Ui::Controls::DragBehaviour> Panel;
};

// What TapToGoPanel keeps.
struct TapToGoPanelNeeds {
    Platform::Di::SignalBus& _bus;
};

// The free screen under the HUD: taps, drags and swipes on it reach the scene's bus as screen
// signals, which the camera, turret and tap-to-go handlers take up. The four signal objects are
// made with the panel and overwritten for every touch, so a touch allocates nothing; a subscriber
// reads them during the call and keeps nothing.
class TapToGoPanel final : public Tarvesk::Windows::APanelBuilder, private Platform::Di::Keeps<TapToGoPanelNeeds> {
public:
    explicit TapToGoPanel(const TapToGoPanelNeeds& needs);

    // Once: subscribes to the view's surface, then makes the panel's element, without a transform.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    // A click fires the click signal; a drag's begin and end the drag signal of its own, its moves
    // another; a drag's end fires the swipe first.
    void OnTouch(const TouchEvent& e);

    // Horizontal when it is strictly the larger movement; equal movements count as vertical.
    static ::Behaviours::ESwipeDirection GetSwipeDirection(float dx, float dy);

private:
    Platform::Vector2 _begin;
    OnScreenClickSignal _onScreenClickCached;
    OnScreenDragSignal _onScreenDragCached;
    OnScreenDragSignal _onScreenDraggingCached;
    OnScreenSwipeSignal _onScreenSwipeCached;
};

} // namespace Ui::Hud
