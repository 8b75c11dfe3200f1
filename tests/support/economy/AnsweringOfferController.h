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
    void StartOffer(const TradeImplementation::Assets::OfferId& offerId) override {
        started.push_back(offerId.ToString());
    }

    bool canShow = false;
    std::vector<std::string> asked;
    std::vector<std::string> started;
};

} // namespace Support::Economy
