#pragma once

// The popup that presents one product before it is bought ("OffersPreview"): prebuilt, opened with
// a product's data by the HUD and the shop, or with a deferred message by the queue (offers,
// scenarios, tutorial steps). Lower code names it by its class, so the class lives here while its
// panels come from above: the bound content adds them in drawing order and takes the window's
// arguments. A scene without the content gets a window with no panels that only records what it
// was opened with.

#include "economy/store/ProductPreviewData.h"
#include "ecs/DeferredMessage/DeferredMessageFwd.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AContentWindow.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <optional>
#include <string>
#include <vector>

namespace TradeImplementation::Ui {

class IProductWindowContent;

class ProductWindow final
    : public Tarvesk::Windows::AContentWindow<Tarvesk::Windows::APrebuildWindow, IProductWindowContent>,
      public Tarvesk::Windows::IPopUp,
      public Tarvesk::Windows::IOpenWindow<ProductPreviewData>,
      public Tarvesk::Windows::IOpenWindow<DeferredMessageEntity*> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPrebuildWindow, Tarvesk::Windows::IPopUp,
                                 Tarvesk::Windows::IOpenWindow<ProductPreviewData>,
                                 Tarvesk::Windows::IOpenWindow<DeferredMessageEntity*>>;

    explicit ProductWindow(const std::vector<IProductWindowContent*>& content) : AContentWindow(content) {}
    ProductWindow() : ProductWindow(std::vector<IProductWindowContent*>{}) {}

    const std::string& Name() const override { return _name; }

    void Open(const ProductPreviewData& data) override;
    void Open(DeferredMessageEntity* const& message) override;

    // What the last open was given, for a scene without the content.
    std::optional<ProductPreviewData> OpenedData;
    bool OpenedByMessage = false;

private:
    std::string _name = "OffersPreview";
};

// What the product window's panels add to it.
class IProductWindowContent {
public:
    virtual ~IProductWindowContent() = default;
    // The window's panels, in drawing order.
    virtual void AddControllers(ProductWindow::Panels& panels) = 0;
    virtual void OnWindowOpen(const ProductPreviewData& data) = 0;
    // The message stays with the window until its product panel hides.
    virtual void OnWindowOpen(DeferredMessageEntity* message) = 0;
};

inline void ProductWindow::Open(const ProductPreviewData& data) {
    OpenedData = data;
    OpenedByMessage = false;
    if (IProductWindowContent* content = Content(); content != nullptr) content->OnWindowOpen(data);
}

inline void ProductWindow::Open(DeferredMessageEntity* const& message) {
    OpenedData.reset();
    OpenedByMessage = true;
    if (IProductWindowContent* content = Content(); content != nullptr) content->OnWindowOpen(message);
}

} // namespace TradeImplementation::Ui
