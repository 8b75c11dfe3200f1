#pragma once

// A backpack offer opener that answers as the test sets it and writes down each request.

#include "economy/offers/IBackpackOfferOpener.h"

#include <vector>

namespace Support::Offers {

class RecordingBackpackOfferOpener final : public ::Ui::Offers::IBackpackOfferOpener {
public:
    bool CanOpen() override {
        ++CanOpenCalls;
        return canOpen;
    }
    void Open(::Ui::Offers::EBackpackOfferOpenType type) override { Opened.push_back(type); }
    ::Ui::Offers::Database::EBackpackOfferType GetOfferType() override { return offerType; }
    std::pair<::Ui::Offers::Database::EBackpackOfferType, bool> SelectByOffer() override { return {offerType, false}; }

    bool canOpen = false;
    ::Ui::Offers::Database::EBackpackOfferType offerType = ::Ui::Offers::Database::EBackpackOfferType::None;
    int CanOpenCalls = 0;
    std::vector<::Ui::Offers::EBackpackOfferOpenType> Opened;
};

} // namespace Support::Offers
