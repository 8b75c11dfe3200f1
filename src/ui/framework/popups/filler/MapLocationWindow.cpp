/*
 * Adds the background and then the location panel to the map's location window, keeps a pointer to
 * that panel, and hands it the location on opening, so AddControllers has to run before Open.
 */
#include "ui/framework/popups/filler/MapLocationWindow.h"

#include "platform/core/Exception.h"
#include "ui/framework/windows/common/BackgroundPanels.h"

namespace Map::Ui {

void MapLocationWindow::AddControllers() {
    AddController<::Ui::Hud::BackgroundPanel>();
    _panel = &AddController<ALocationPanel>();
}

void MapLocationWindow::Open(MapEntity* const& location) {
    if (location == nullptr) throw Platform::Exception("[MapLocationWindow] opened with no location");
    if (_panel == nullptr) {
        throw Platform::Exception("[MapLocationWindow] opened before its panels were added",
                                  "Open it through the window opener, which initializes it first");
    }
    _panel->Open(*location);
}

} // namespace Map::Ui
