#pragma once

// A working station's crafting screen, opened on the station's Structure entity.

#include "ui/stations/StationScreenWindow.h"

namespace Stations::Ui {

class StationPanel;

class StationWindow final : public AStationScreenWindow {
public:
    explicit StationWindow(const StationScreenWindowNeeds& needs);
    ~StationWindow() override;

    StationPanel* Panel() const { return _stationPanel; }

protected:
    void AddControllers() override;
    void OpenPanel(StructureEntity& station) override;

private:
    StationPanel* _stationPanel = nullptr;
};

} // namespace Stations::Ui
