// The product window's bindable classes.

#include "economy/store/ProductWindow.h"
#include "economy/store/product/OfferAnalytics.h"
#include "economy/store/product/ProductModels.h"
#include "economy/store/product/ProductPanel.h"
#include "economy/store/product/ProductPanelStates.h"
#include "economy/store/product/ProductPresenters.h"
#include "economy/store/product/ProductPreviewPanel.h"
#include "economy/store/product/ProductReferencesProvider.h"
#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

// Registers the window, its two panels with their models and presenters, the two panel states, the
// analytics and the sprite provider. Each call names its class twice, as the template argument and
// as text; the compiler checks only the first, so renaming a class leaves its string as it was.
void RegisterProductWindow(Composition::Registry& registry) {
    registry.Add<TradeImplementation::Ui::DefaultProductPanelState>("DefaultProductPanelState");
    registry.Add<TradeImplementation::OfferAnalytics>("OfferAnalytics");
    registry.Add<TradeImplementation::Ui::OfferProductPanelState>("OfferProductPanelState");
    // Panels go through AddPanel, the other classes straight to the registry.
    Tarvesk::Windows::AddPanel<TradeImplementation::Ui::ProductPanel>(registry, "ProductPanel");
    registry.Add<TradeImplementation::Ui::ProductPanelModel>("ProductPanelModel");
    registry.Add<TradeImplementation::Ui::ProductPanelPresenter>("ProductPanelPresenter");
    Tarvesk::Windows::AddPanel<TradeImplementation::Ui::ProductPreviewPanel>(registry, "ProductPreviewPanel");
    registry.Add<TradeImplementation::Ui::ProductPreviewModel>("ProductPreviewModel");
    registry.Add<TradeImplementation::Ui::ProductPreviewPresenter>("ProductPreviewPresenter");
    // Its Injection alias also lists IInitializable: the sprite maps stay empty until Initialize
    // has run.
    registry.Add<TradeImplementation::Ui::ProductReferencesProvider>("ProductReferencesProvider");
    registry.Add<TradeImplementation::Ui::ProductWindow>("ProductWindow");
}

} // namespace Registries
