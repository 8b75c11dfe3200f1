#pragma once

// The one-backpack offer window ("BackpackOfferPanel"): opened by the offer window open processor
// with the offer's id, and with the deferred message when the queue opened it.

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

// The title both backpack offer windows show.
inline constexpr const char* BackpackOfferTitleIcon = "Penalty.MiddleWeight";
inline constexpr const char* BackpackOfferTitleKey = "Ui.BackpackOffer.Caption";

// What BackpackOfferWindow keeps.
struct BackpackOfferWindowNeeds {
    BackpackOfferPanelPresenter& _presenter;
};

class BackpackOfferWindow final : public Tarvesk::Windows::APrebuildWindow,
                                  public Tarvesk::Windows::IOpenWindow<OfferId>,
                                  public Tarvesk::Windows::IOpenWindow<BackpackOfferMessageArgument>,
                                  private Platform::Di::Keeps<BackpackOfferWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPrebuildWindow,
                                               Tarvesk::Windows::IOpenWindow<OfferId>,
                                               Tarvesk::Windows::IOpenWindow<BackpackOfferMessageArgument>>;
    using Keeps::Keeps;

    const std::string& Name() const override { return _name; }
    void Open(const OfferId& id) override;
    void Open(const BackpackOfferMessageArgument& argument) override;

protected:
    void AddControllers() override;
    void Open() override;

private:
    std::string _name = "BackpackOfferPanel";
    ::Ui::Hud::TopLabelPanel* _topLabel = nullptr;
};

} // namespace Ui::Offers
