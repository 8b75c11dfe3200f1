#pragma once

// The motorcycle offer's popup ("MotorcycleOffer"), opened without argument by the queued offer and
// the motorcycle station's action. Those open it by its class from below the offer, so the class
// lives here while its panel comes from above: the bound content adds it. A scene without the
// content gets a window with no panels.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AContentWindow.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <string>
#include <vector>

namespace Ui::Offers {

class IMotorcycleOfferWindowContent;

class MotorcycleOfferWindow final
    : public Tarvesk::Windows::AContentWindow<Tarvesk::Windows::AWindow, IMotorcycleOfferWindowContent>,
      public Tarvesk::Windows::IPopUp {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp>;

    explicit MotorcycleOfferWindow(const std::vector<IMotorcycleOfferWindowContent*>& content)
        : AContentWindow(content) {}
    MotorcycleOfferWindow() : MotorcycleOfferWindow(std::vector<IMotorcycleOfferWindowContent*>{}) {}

    const std::string& Name() const override { return _name; }

private:
    std::string _name = "MotorcycleOffer";
};

// What the motorcycle offer adds to its window.
class IMotorcycleOfferWindowContent {
public:
    virtual ~IMotorcycleOfferWindowContent() = default;
    // The window's panels, in drawing order.
    virtual void AddControllers(MotorcycleOfferWindow::Panels& panels) = 0;
};

} // namespace Ui::Offers
