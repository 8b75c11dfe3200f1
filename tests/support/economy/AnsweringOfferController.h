#pragma once

#include "economy/offers/keys/IOfferController.h"

#include <string>
#include <vector>

namespace Support::Economy {

// Gives one answer to every offer asked about and writes down what it was asked and told to start.
class AnsweringOfferController final : public Ecs::Offers::IOfferController {
public:
    bool CanShowOffer(const TradeImplementation::Assets::OfferId& offerId) override {
        asked.push_back(offerId.ToString());
        return canShow;
    }
    OffersEntity* StartOffer(const TradeImplementation::Assets::OfferId& offerId) override {
        started.push_back(offerId.ToString());
        return nullptr;
    }
    OffersEntity* StartNextOffer(Ecs::Offers::EOfferGroup) override { return nullptr; }
    OffersEntity* PreparingToStartNextOffer(Ecs::Offers::EOfferGroup) override { return nullptr; }
    void StartReadyOffers() override {}

    bool canShow = false;
    std::vector<std::string> asked;
    std::vector<std::string> started;
};

} // namespace Support::Economy
