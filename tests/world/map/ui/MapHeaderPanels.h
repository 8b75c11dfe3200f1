#pragma once

// The map window's top border, title, currency and options button panels as the map scene binds
// them: their views from the shipped view files, the presenters the panels share and the refill
// table the currencies read. The scene gives the inventory, the localization, the icons, the shop
// opener, the product aliases and the window opener.

#include "economy/offers/refilling/RefillingItemDatabase.h"

#include <memory>

namespace Platform::Ui {
class ViewTemplates;
}
namespace Support::Windows {
class PanelScene;
}

namespace MapTests {

struct MapHeaderPanels {
    // Energy refills one every 90 seconds up to 10.
    MapHeaderPanels();

    void Bind(Support::Windows::PanelScene& scene);

    RefillingItems::RefillingItemDatabase refills;
    std::shared_ptr<const Platform::Ui::ViewTemplates> views;
};

} // namespace MapTests
