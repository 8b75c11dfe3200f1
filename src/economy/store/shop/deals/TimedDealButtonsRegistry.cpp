// The timed deal buttons' bindable classes: their views, and each kind's factory and pool. The kinds
// themselves are made only by their factories.

#include "economy/store/shop/deals/BackpackDealButton.h"
#include "economy/store/shop/deals/DailyDropDealButton.h"
#include "economy/store/shop/deals/FreeDealButton.h"
#include "economy/store/shop/deals/OfferDealButtons.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Each class is added under a text name that follows its C++ name, with a dot between a button and
// its nested class. The five pools are the timed ones that ShopDealButtonPoolProviderNeeds refers
// to, so a new timed kind needs its view, factory and pool here and a pool reference there.
void RegisterTimedDealButtons(Composition::Registry& registry) {
    using namespace Ui::Store;
    registry.Add<BackpackDealButtonBehaviour>("BackpackDealButtonBehaviour");
    // The view of FreeDealButton, not of the daily drop, whose view is on the next line.
    registry.Add<DailyDealButtonBehaviour>("DailyDealButtonBehaviour");
    registry.Add<DailyDropDealButtonBehaviour>("DailyDropDealButtonBehaviour");
    registry.Add<PetSpecialDealButtonBehaviour>("PetSpecialDealButtonBehaviour");
    registry.Add<SpecialDealButtonBehaviour>("SpecialDealButtonBehaviour");

    // From here on factories and pools go in pairs, one pair for each kind of button.
    registry.Add<BackpackDealButton::BackpackButtonFactory>("BackpackDealButton.BackpackButtonFactory");
    registry.Add<BackpackDealButton::Pool>("BackpackDealButton.Pool");
    registry.Add<DailyDropDealButton::DailyDropButtonFactory>("DailyDropDealButton.DailyDropButtonFactory");
    registry.Add<DailyDropDealButton::Pool>("DailyDropDealButton.Pool");
    registry.Add<FreeDealButton::FreeButtonFactory>("FreeDealButton.FreeButtonFactory");
    registry.Add<FreeDealButton::Pool>("FreeDealButton.Pool");
    registry.Add<PetSpecialDealButton::PetSpecialButtonFactory>("PetSpecialDealButton.PetSpecialButtonFactory");
    registry.Add<PetSpecialDealButton::Pool>("PetSpecialDealButton.Pool");
    registry.Add<SpecialDealButton::SpecialButtonFactory>("SpecialDealButton.SpecialButtonFactory");
    registry.Add<SpecialDealButton::Pool>("SpecialDealButton.Pool");
}

} // namespace Registries
