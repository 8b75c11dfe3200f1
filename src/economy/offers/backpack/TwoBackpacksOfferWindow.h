#pragma once

// The two-backpacks offer window ("TwoBackpacksOffer"): opened by the offer window open processor
// with the two offers' ids, and with the deferred message when the queue opened it.

#include "economy/offers/backpack/BackpackOfferPresenters.h"
#include "economy/offers/backpack/BackpackOfferWindowArguments.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"

#include <string>

namespace Ui::Hud {
class TopLabelPanel;
}

namespace Ui::Offers {

// What TwoBackpacksOfferWindow keeps.
struct TwoBackpacksOfferWindowNeeds {
    TwoBackpacksOfferPanelPresenter& _presenter;
};

class TwoBackpacksOfferWindow final : public Tarvesk::Windows::APrebuildWindow,
                                      public Tarvesk::Windows::IOpenWindow<TwoBackpacksOfferIds>,
                                      public Tarvesk::Windows::IOpenWindow<TwoBackpacksOfferMessageArgument>,
                                      private Platform::Di::Keeps<TwoBackpacksOfferWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPrebuildWindow,
                                               Tarvesk::Windows::IOpenWindow<TwoBackpacksOfferIds>,
                                               Tarvesk::Windows::IOpenWindow<TwoBackpacksOfferMessageArgument>>;
    using Keeps::Keeps;

    const std::string& Name() const override { return _name; }
    // The ids go in without telling the presenter's listeners: the panel's activation does.
    void Open(const TwoBackpacksOfferIds& ids) override;
    void Open(const TwoBackpacksOfferMessageArgument& argument) override;

protected:
    void AddControllers() override;
    void Open() override;

private:
    std::string _name = "TwoBackpacksOffer";
    ::Ui::Hud::TopLabelPanel* _topLabel = nullptr;
};

} // namespace Ui::Offers
