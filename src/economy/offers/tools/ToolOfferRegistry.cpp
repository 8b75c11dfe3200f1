// The tool offer's bindable classes: its window, panel, presenter and model.

#include "economy/offers/tools/ToolOfferPanel.h"
#include "economy/offers/tools/ToolOfferWindow.h"
#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

void RegisterToolOffer(Composition::Registry& registry) {
    Tarvesk::Windows::AddPanel<Ui::Offers::ToolOfferPanel>(registry, "ToolOfferPanel");
    registry.Add<Ui::Offers::ToolOfferPanelModel>("ToolOfferPanelModel");
    registry.Add<Ui::Offers::ToolOfferPanelPresenter>("ToolOfferPanelPresenter");
    registry.Add<Ui::Offers::ToolOfferWindow>("ToolOfferWindow");
}

} // namespace Registries
