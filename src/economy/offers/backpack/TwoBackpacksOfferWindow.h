#pragma once

// The two-backpacks offer window, until its panels come: a window of its name with none, which
// keeps what it was opened with.

#include "economy/offers/backpack/BackpackOfferWindowArguments.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"

#include <vector>

namespace Ui::Offers {

class TwoBackpacksOfferWindow final : public Tarvesk::Windows::StandInWindow<>,
                                      public Tarvesk::Windows::IOpenWindow<TwoBackpacksOfferIds>,
                                      public Tarvesk::Windows::IOpenWindow<TwoBackpacksOfferMessageArgument> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<TwoBackpacksOfferIds>,
                                 Tarvesk::Windows::IOpenWindow<TwoBackpacksOfferMessageArgument>>;

    TwoBackpacksOfferWindow() : StandInWindow("TwoBackpacksOffer") {}

    void Open(const TwoBackpacksOfferIds& ids) override { OfferIds = {ids.first, ids.second}; }
    void Open(const TwoBackpacksOfferMessageArgument& argument) override {
        OfferIds = {argument.First, argument.Second};
        Message = argument.Message.Get();
    }

    std::vector<TradeImplementation::Assets::OfferId> OfferIds;
    DeferredMessageEntity* Message = nullptr;
};

} // namespace Ui::Offers
