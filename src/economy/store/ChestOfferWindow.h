#pragma once

// The VIP chest offer's popup ("ChestOfferPanel"), opened with the chest's station id by the HUD,
// the shop, the chest panel and the queued offer. Those open it by its class from below the offer,
// so the class lives here while its panel comes from above: the bound content adds it and takes
// the station. A scene without the content gets a window with no panels that only records the
// station it was opened with.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AContentWindow.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "world/stations/keys/StationId.h"

#include <string>
#include <vector>

namespace Ui::Store {

class IChestOfferWindowContent;

class ChestOfferWindow final
    : public Tarvesk::Windows::AContentWindow<Tarvesk::Windows::AWindow, IChestOfferWindowContent>,
      public Tarvesk::Windows::IPopUp,
      public Tarvesk::Windows::IOpenWindow<Stations::StationId> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp,
                                               Tarvesk::Windows::IOpenWindow<Stations::StationId>>;

    explicit ChestOfferWindow(const std::vector<IChestOfferWindowContent*>& content) : AContentWindow(content) {}
    ChestOfferWindow() : ChestOfferWindow(std::vector<IChestOfferWindowContent*>{}) {}

    const std::string& Name() const override { return _name; }

    void Open(const Stations::StationId& station) override;

    // The station the last open asked for.
    Stations::StationId Opened;

private:
    std::string _name = "ChestOfferPanel";
};

// What the chest offer adds to its window.
class IChestOfferWindowContent {
public:
    virtual ~IChestOfferWindowContent() = default;
    // The window's panels, in drawing order.
    virtual void AddControllers(ChestOfferWindow::Panels& panels) = 0;
    // Before the window shows.
    virtual void OnWindowOpen(const Stations::StationId& station) = 0;
};

inline void ChestOfferWindow::Open(const Stations::StationId& station) {
    Opened = station;
    if (IChestOfferWindowContent* content = Content(); content != nullptr) content->OnWindowOpen(station);
}

} // namespace Ui::Store
