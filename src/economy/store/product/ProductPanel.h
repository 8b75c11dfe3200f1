#pragma once

// The product window's buy area and the window's content: the price buttons, the loot-box button,
// the discount badge and the countdown, drawn from the presenter's button data. It adds the window's
// panels, takes its arguments and keeps a queued message until it hides.

#include "economy/store/ProductWindow.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/panels/APanelBuilder.h"

#include <string>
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
namespace Tarvesk::Windows {
class IWindowOpener;
class PanelView;
} // namespace Tarvesk::Windows

namespace TradeImplementation::Ui {

struct ProductButtonData;
class ProductPanelModel;
class ProductPanelPresenter;
class ProductPreviewPanel;

// What ProductPanel keeps.
struct ProductPanelNeeds {
    ProductPanelPresenter& _presenter;
    ProductPanelModel& _model;
    ProductPreviewPanel& _preview;
    DuderoContext& _dudero;
    Shared::OffersContextProvider& _offers;
    Tarvesk::Windows::IWindowOpener& _windows;
};

class ProductPanel final : public Tarvesk::Windows::APanelBuilder,
                           public IProductWindowContent,
                           public Platform::Di::IDisposable,
                           private Platform::Di::Keeps<ProductPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IProductWindowContent, Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~ProductPanel() override;

    void Dispose() override { _disposed = true; }

    // Sets the presenter's data.
    void Open(const ProductPreviewData& data);

    // The content of the window: the preview opens with the data, then this panel.
    void AddControllers(ProductWindow::Panels& panels) override;
    void OnWindowOpen(const ProductPreviewData& data) override;
    // A message naming an offer that is gone, or a type without a current offer, is completed at
    // once and the window closes again.
    void OnWindowOpen(DeferredMessageEntity* message) override;

    // The buy area's redraw, also reached by the presenter's button data.
    void Draw(const ProductButtonData& data);

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    DuderoEntity* Child(std::string_view name) const;
    DuderoEntity& Required(std::string_view name) const;
    void OpenPanels(const ProductPreviewData& data);

    std::string _name;
    bool _disposed = false;
    // Set while the window closes again at once, so its showing chooses no state.
    bool _refused = false;
};

inline constexpr std::string_view ProductPanelAddress = "Ui/ProductPanel";

// The panel's layout: the three buy buttons, the badge and the countdown.
Tarvesk::Windows::PanelView& BuildProductPanelView(Platform::Engine::SceneObject& object,
                                                   Platform::Tween::TweenManager& tweens,
                                                   Platform::Tasks::MainThreadScheduler& scheduler,
                                                   const Ecs::IClock& clock);
void RegisterProductPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                          Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);

} // namespace TradeImplementation::Ui
