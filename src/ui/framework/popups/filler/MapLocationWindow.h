#pragma once

// The map's location window ("Root.MapLocation"), a popup opened with the location's project-wide
// map entity. It sits below the map's screens because the map's model and the popups open it; its
// location panel, which the map's screens build, is reached through ALocationPanel.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "ui/framework/windows/panels/APanelBuilder.h"

#include <string>

class MapEntity;

namespace Map::Ui {

// What the window asks of its location panel.
class ALocationPanel : public Tarvesk::Windows::APanelBuilder {
public:
    // The location the next showing draws.
    virtual void Open(MapEntity& location) = 0;
};

// Panels in order: the background, the location panel.
class MapLocationWindow final : public Tarvesk::Windows::AWindow,
                                public Tarvesk::Windows::IPopUp,
                                public Tarvesk::Windows::IOpenWindow<MapEntity*> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<MapEntity*>>;

    const std::string& Name() const override { return _name; }
    // Throws for no location, or before the window added its panels.
    void Open(MapEntity* const& location) override;

    ALocationPanel* Panel() const { return _panel; }

protected:
    void AddControllers() override;

private:
    std::string _name = "MapLocation";
    ALocationPanel* _panel = nullptr;
};

} // namespace Map::Ui
