#pragma once

// The one-backpack offer window, until its panels come: a window of its name with none, which
// keeps what it was opened with.

#include "economy/offers/backpack/BackpackOfferWindowArguments.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"

namespace Ui::Offers {

class BackpackOfferWindow final : public Tarvesk::Windows::StandInWindow<>,
                                  public Tarvesk::Windows::IOpenWindow<TradeImplementation::Assets::OfferId>,
                                  public Tarvesk::Windows::IOpenWindow<BackpackOfferMessageArgument> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow,
                                               Tarvesk::Windows::IOpenWindow<TradeImplementation::Assets::OfferId>,
                                               Tarvesk::Windows::IOpenWindow<BackpackOfferMessageArgument>>;

    BackpackOfferWindow() : StandInWindow("BackpackOfferPanel") {}

    void Open(const TradeImplementation::Assets::OfferId& id) override { Offer = id; }
    void Open(const BackpackOfferMessageArgument& argument) override {
        Offer = argument.Id;
        Message = argument.Message.Get();
    }

    TradeImplementation::Assets::OfferId Offer;
    DeferredMessageEntity* Message = nullptr;
};

} // namespace Ui::Offers
