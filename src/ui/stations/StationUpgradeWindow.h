#pragma once

// A built station's upgrade screen, opened on the station's Structure entity in place of the station
// window.

#include "ui/stations/StationScreenWindow.h"

namespace Stations::Ui {

class UpgradeStationPanel;

class StationUpgradeWindow final : public AStationScreenWindow {
public:
    explicit StationUpgradeWindow(const StationScreenWindowNeeds& needs);
    ~StationUpgradeWindow() override;

    UpgradeStationPanel* Panel() const { return _panel; }

protected:
    void AddControllers() override;
    void OpenPanel(StructureEntity& station) override;

private:
    UpgradeStationPanel* _panel = nullptr;
};

} // namespace Stations::Ui
