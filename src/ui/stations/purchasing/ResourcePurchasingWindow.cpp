/*
 * Assembles the window's controllers and opens it for one blueprint entry. AddControllers must run
 * first, since it stores the two controllers that Open drives: the top label and the purchasing
 * panel. Both Open overloads end in the request form, which checks the data, sets the title and
 * then hands the data and callback to the panel.
 */
#include "ui/stations/purchasing/ResourcePurchasingWindow.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "ui/framework/windows/common/BackButtonPanels.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/stations/purchasing/ResourcePurchasingPanel.h"

namespace Ui::ResourcePurchasing {

void ResourcePurchasingWindow::AddControllers() {
    AddController<::Ui::Store::OrganizerBackgroundPanel>();
    AddController<::Ui::Hud::TopBorderPanel>();
    _topLabel = &AddController<::Ui::Hud::TopLabelPanel>();
    AddController<::Ui::Organizers::BackButtonPanel>();
    AddController<::Ui::Hud::StorageButtonPanel>();
    AddController<::Ui::Hud::CurrencyPanel>();
    _panel = &AddController<ResourcePurchasingPanel>();
}

// Opening with data alone is a request whose callback is empty.
void ResourcePurchasingWindow::Open(const ResourcePurchasingData& data) { Open(ResourcePurchasingRequest{data, {}}); }

void ResourcePurchasingWindow::Open(const ResourcePurchasingRequest& request) {
    const ResourcePurchasingData& data = request.first;
    // Both checks come before the label or panel is touched, so refused data leaves them as they
    // were.
    if (data.Blueprint == nullptr || data.Entry.Result.empty())
        throw Platform::Exception("[ResourcePurchasingWindow] opened with no blueprint or an entry without a result");
    if (_panel == nullptr || _topLabel == nullptr) {
        throw Platform::Exception("[ResourcePurchasingWindow] opened before its panels were added",
                                  "Open it through the window opener, which initializes it first");
    }
    const StructureEntity* station = data.Station();
    // The title key prefers the station: an id "Forge" gives "Forge.Name". With no station entity,
    // or one without the station component, the entry's result item supplies the name.
    const std::string name =
        station != nullptr && station->hasStation() ? station->station().Id.Value() : data.Entry.ResultItem().Value();
    _topLabel->Set(TopIcon, name + ".Name");
    _panel->Open(data, request.second);
}

} // namespace Ui::ResourcePurchasing
