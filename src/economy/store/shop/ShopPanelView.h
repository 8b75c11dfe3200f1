#pragma once

// The shop panel's scene half: the grid of deal buttons in its scroll view, the mailbox container
// beside it, the section titles, and the tab scroll.

#include "economy/store/shop/IShopDealButton.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "ui/framework/pooledlist/APooledScrollRectGridBehaviour.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Ui {
class CanvasGroup;
class RectTransform;
class ScrollRect;
} // namespace Platform::Ui
namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Ui::Store {

enum class EShopPanelContainerType : std::int32_t { Shop = 0, Mailbox = 1 };

// One of the panel's two places: the grid's or the mailbox list's.
struct ShopPanelContainer {
    EShopPanelContainerType Type = EShopPanelContainerType::Shop;
    // Shown or hidden with its tab.
    Platform::Engine::Ref<Platform::Engine::SceneObject> Container;
    // Holds the container's content.
    Platform::Engine::Ref<Platform::Ui::RectTransform> Content;
};

// A panel view with a shelf of deal buttons.
class AOfferShelfPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    // Where deal buttons are placed.
    Platform::Engine::Ref<Platform::Ui::RectTransform> OfferParent;
};

// The shop's grid: two deal buttons a row, one row the element size.
class ShopPooledScrollRectBehaviour final
    : public Zelk::PooledScrollList::APooledScrollRectGridBehaviour<ShopShelfEntry> {
public:
    // The mediator goes with the scene's container, before the scene's objects: the grid lets go
    // of it then and shows nothing more.
    void Release() { _mediator = nullptr; }
};

class ShopPanelView final : public AOfferShelfPanelView {
public:
    ShopPanelView(Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler,
                  Platform::Engine::FrameLoop& loop)
        : AOfferShelfPanelView(tweens, scheduler), _tweens(tweens), _loop(loop) {}

    std::vector<ShopPanelContainer> Containers;
    Platform::Engine::Ref<ShopPooledScrollRectBehaviour> ScrollRect;
    Platform::Engine::Ref<Platform::Ui::ScrollRect> Scroll;
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> ScrollCanvasGroup;
    float FilterScrollDuration = 0.5f;
    Platform::Tween::EEase FilterScrollEase = Platform::Tween::EEase::InOutQuad;
    // The current section's title.
    std::vector<Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour>> Labels;
    // Called once a frame while the view is active; the panel sets it while it shows.
    std::function<void()> OnUpdate;

    // Scrolls the grid to the vertical normalized position less 0.001; onEnd runs when it stands
    // there. Within 0.001 of where it stands, nothing moves. An animated scroll blocks taps on the
    // scroll area until it ends; a new one, or KillScroll, ends the running one without its onEnd.
    void ScrollToNormalizedPosition(float position, bool animate, std::function<void()> onEnd);
    void KillScroll();
    // Taps reach the scroll area (true) or not.
    void LetTapsThrough(bool through);
    void ScrollAlpha(float alpha);
    bool IsScrolling() const { return _scrollTween.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Tween::TweenManager& _tweens;
    Platform::Engine::FrameLoop& _loop;
    Platform::Tween::TweenHandle _scrollTween;
    std::uint64_t _update = 0;
};

} // namespace Ui::Store
