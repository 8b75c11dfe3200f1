#pragma once

// A working station's crafting screen, opened on the station's Structure entity.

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

class StationPanel;

// What StationWindow keeps.
struct StationWindowNeeds {
    ::Ui::Organizers::InventoryFlipper& _inventoryFlipper;
};

class StationWindow final : public Tarvesk::Windows::AWindow,
                            public Tarvesk::Windows::IOpenWindow<StructureEntity*>,
                            private Platform::Di::Keeps<StationWindowNeeds> {
public:
    static constexpr const char* TopIcon = "UiIcons.Craft";
    static constexpr const char* TopKey = "Ui.TopPanel.Station";

    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<StructureEntity*>>;

    explicit StationWindow(const StationWindowNeeds& needs);
    ~StationWindow() override;

    const std::string& Name() const override { return _name; }
    void Open(StructureEntity* const& station) override;
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    StationPanel* Panel() const { return _stationPanel; }

protected:
    void AddControllers() override;
    void Open() override;

private:
    void LinkKeptStation();

    std::string _name = "Station";
    Platform::Ecs::EntityRef<StructureEntity> _station{"StationWindow"};
    StationPanel* _stationPanel = nullptr;
    ::Ui::Hud::TopLabelPanel* _topLabelPanel = nullptr;
};

} // namespace Stations::Ui
