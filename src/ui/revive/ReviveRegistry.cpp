// The revive: its processor, price, advert limit, the listeners of a revive carried out and the heal
// of the player, as the gameplay and raid scenes bind them.

#include "platform/di/catalog/Registration.h"
#include "ui/revive/AdsReviveProcessor.h"
#include "ui/revive/HealProcessor.h"
#include "ui/revive/ReviveListeners.h"
#include "ui/revive/RevivePriceCalculator.h"
#include "ui/revive/ReviveProcessor.h"

namespace Registries {

void RegisterRevive(Composition::Registry& registry) {
    registry.Add<Ui::Dead::HealProcessor>("HealProcessor");
    registry.Add<Ui::Revive::ReviveProcessor>("ReviveProcessor");
    registry.Add<Ui::Revive::RevivePriceCalculator>("RevivePriceCalculator");
    registry.Add<Ui::Revive::SpendReviveCurrencyOnReviveSuccessfulListener>(
        "SpendReviveCurrencyOnReviveSuccessfulListener");
    registry.Add<Ui::Revive::RegularOnReviveSuccessfulListener>("RegularOnReviveSuccessfulListener");
    registry.Add<Ui::Revive::PowerUpOnReviveSuccessfulListener>("PowerUpOnReviveSuccessfulListener");
    registry.Add<Ui::Revive::AnalyticsOnReviveSuccessfulListener>("AnalyticsOnReviveSuccessfulListener");
    registry.Add<Ui::Revive::AdvertiseOnReviveSuccessfulListener>("AdvertiseOnReviveSuccessfulListener");
    registry.Add<Ui::Revive::AdsReviveProcessor>("AdsReviveProcessor");
    registry.Add<Ui::Death::RaidOnReviveSuccessfulListener>("RaidOnReviveSuccessfulListener");
}

} // namespace Registries
