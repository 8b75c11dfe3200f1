#pragma once

// The tool offer window ("ToolOffer"), opened as a popup on an offer's entity: the common
// background and the tool offer panel, which shows the offer's product.

#include "ecs/Offers/OffersFwd.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"

#include <string>

namespace Ui::Offers {

class ToolOfferPanel;

class ToolOfferWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IOpenWindow<OffersEntity*> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<OffersEntity*>>;

    const std::string& Name() const override { return _name; }
    // Shows the offer's product; an offer without one, or none, is refused.
    void Open(OffersEntity* const& offer) override;

protected:
    void AddControllers() override;

private:
    std::string _name = "ToolOffer";
    ToolOfferPanel* _panel = nullptr;
};

} // namespace Ui::Offers
