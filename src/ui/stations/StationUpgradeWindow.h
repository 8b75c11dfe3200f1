#pragma once

// A built station's upgrade screen, opened on the station's Structure entity in place of the station
// window.

#include "platform/di/Injection.h"
#include "platform/ecs/EntityRef.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"

#include <string>

class StructureEntity;

namespace Ui::Hud {
class TopLabelPanel;
}

namespace Ui::Organizers {
class InventoryFlipper;
}

namespace Stations::Ui {

class UpgradeStationPanel;

// What StationUpgradeWindow keeps.
struct StationUpgradeWindowNeeds {
    ::Ui::Organizers::InventoryFlipper& _inventoryFlipper;
};

class StationUpgradeWindow final : public Tarvesk::Windows::AWindow,
                                   public Tarvesk::Windows::IOpenWindow<StructureEntity*>,
                                   private Platform::Di::Keeps<StationUpgradeWindowNeeds> {
public:
    static constexpr const char* TopIcon = "UiIcons.Craft";
    static constexpr const char* TopKey = "Ui.TopPanel.Station";

    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<StructureEntity*>>;

    explicit StationUpgradeWindow(const StationUpgradeWindowNeeds& needs);
    ~StationUpgradeWindow() override;

    const std::string& Name() const override { return _name; }
    void Open(StructureEntity* const& station) override;
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    UpgradeStationPanel* Panel() const { return _panel; }

protected:
    void AddControllers() override;
    void Open() override;

private:
    void LinkKeptStation();

    std::string _name = "StationUpgrade";
    Platform::Ecs::EntityRef<StructureEntity> _station{"StationUpgradeWindow"};
    ::Ui::Hud::TopLabelPanel* _topLabelPanel = nullptr;
    UpgradeStationPanel* _panel = nullptr;
};

} // namespace Stations::Ui
