#pragma once

// The base of a built station's two screens opened on its Structure entity: the crafting screen and
// the upgrade screen.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/stations/StructureLink.h"

#include <string>

class DuderoEntity;
class StructureEntity;

namespace Ui::Hud {
class TopLabelPanel;
}
namespace Ui::Organizers {
class InventoryFlipper;
}

namespace Stations::Ui {

// What AStationScreenWindow keeps.
struct StationScreenWindowNeeds {
    ::Ui::Organizers::InventoryFlipper& _inventoryFlipper;
};

// A station screen: the station's title above its panel, the inventory turned to its left side
// when shown, and the window's element linked to the station it was opened on once both exist.
class AStationScreenWindow : public Tarvesk::Windows::AWindow,
                             public Tarvesk::Windows::IOpenWindow<StructureEntity*>,
                             protected Platform::Di::Keeps<StationScreenWindowNeeds> {
public:
    static constexpr const char* TopIcon = "UiIcons.Craft";
    static constexpr const char* TopKey = "Ui.TopPanel.Station";

    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<StructureEntity*>>;

    // When an element that exists already is linked to the station: as the window is opened on it,
    // or as it is next shown. A window whose element is built later is linked as it is built.
    enum class ELink { OnOpen, OnShow };

    ~AStationScreenWindow() override;

    const std::string& Name() const final { return _name; }
    // Throws on no station, and before the station's panel was added.
    void Open(StructureEntity* const& station) final;
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) final;

protected:
    // owner: the class, which starts the messages and names the kept station's reference.
    AStationScreenWindow(const StationScreenWindowNeeds& needs, std::string name, const char* owner, ELink link);

    // The background, the top border and the title, which go before the station's panel.
    void AddTitle();
    // The station's own panel, which Open then checks for.
    template <typename TPanel>
    TPanel& AddStationPanel() {
        TPanel& panel = AddController<TPanel>();
        _panel = &panel;
        return panel;
    }
    // The currencies and the storage button, which go after it.
    void AddWallet();
    // Hands the station to the panel.
    virtual void OpenPanel(StructureEntity& station) = 0;

    void Open() final;

private:
    std::string _name;
    const char* _owner;
    ELink _link;
    StructureLink _station;
    ::Ui::Hud::TopLabelPanel* _topLabelPanel = nullptr;
    Tarvesk::Windows::IPanelBuilder* _panel = nullptr;
};

} // namespace Stations::Ui
