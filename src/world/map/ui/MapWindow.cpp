/*
 * Builds the map window from a fixed table of panels and titles it when it opens. Each row pairs a
 * name with a function that adds one panel type; AddControllers walks the rows in order, and Open
 * looks for the title panel among the resulting builders.
 */
#include "world/map/ui/MapWindow.h"

#include "ui/download/DownloadButtonPanel.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/OptionButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/hud/hints/TutorialMessagePanel.h"
#include "ui/hud/tracking/HudTrackingPanel.h"
#include "ui/hud/worldcanvas/WorldCanvasPanel.h"
#include "world/map/ui/MapIconsPanel.h"
#include "world/map/ui/MapTouchPanel.h"

namespace Map::Ui {

// Gives each panel type a function of the same signature, so the table can hold them as plain
// function pointers.
template <typename TPanel>
void MapWindow::Add(MapWindow& window) {
    window.AddController<TPanel>();
}

const std::array<MapPanelRow, MapWindow::RowCount>& MapWindow::Rows() {
    // Built on the first call, then shared. An eleventh row would not compile; removing one
    // without lowering RowCount leaves an empty last row, which AddControllers skips and
    // MissingPanels lists under an empty name.
    static const std::array<MapPanelRow, RowCount> rows{{
        {"MapIconsPanel", &Add<MapIconsPanel>},
        {"WorldCanvasPanel", &Add<Ecs::WorldCanvas::WorldCanvasPanel>},
        {"MapTouchPanel", &Add<MapTouchPanel>},
        {"TopBorderPanel", &Add<::Ui::Hud::TopBorderPanel>},
        {"TopLabelPanel", &Add<::Ui::Hud::TopLabelPanel>},
        {"HudTrackingPanel", &Add<::Ui::Hud::Tracking::HudTrackingPanel>},
        {"CurrencyPanel", &Add<::Ui::Hud::CurrencyPanel>},
        {"OptionButtonPanel", &Add<::Ui::Hud::OptionButtonPanel>},
        {"TutorialMessagePanel", &Add<::Ui::Hints::TutorialMessagePanel>},
        {"DownloadButtonPanel", &Add<::Ui::Download::DownloadButtonPanel>},
    }};
    return rows;
}

std::vector<std::string_view> MapWindow::MissingPanels() {
    std::vector<std::string_view> missing;
    for (const MapPanelRow& row : Rows())
        if (row.Add == nullptr) missing.push_back(row.Panel);
    return missing;
}

void MapWindow::AddControllers() {
    for (const MapPanelRow& row : Rows())
        if (row.Add != nullptr) row.Add(*this);
}

void MapWindow::Open() {
    for (Tarvesk::Windows::IPanelBuilder* builder : Builders()) {
        // Found by type, so the title does not depend on the row's position.
        if (auto* top = dynamic_cast<::Ui::Hud::TopLabelPanel*>(builder)) top->Set(TopIcon, TopKey);
    }
}

} // namespace Map::Ui
