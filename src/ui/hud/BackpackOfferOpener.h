#pragma once

// The way to the backpack offers, from the inventory panel and the start-up queue. The offers
// themselves come later; until then the least opener below answers that no offer can open and
// keeps what it was asked.

#include "economy/offers/keys/EBackpackOfferOpenType.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Ui::Offers {

class IBackpackOfferOpener {
public:
    virtual ~IBackpackOfferOpener() = default;
    // Whether an offer would open now.
    virtual bool CanOpen() = 0;
    // Opens the offer due for that occasion, if any.
    virtual void Open(EBackpackOfferOpenType type) = 0;
};

// The least opener: no offer is ever due; each request is kept.
class BackpackOfferOpener final : public IBackpackOfferOpener {
public:
    using Injection = Platform::Di::Interfaces<IBackpackOfferOpener>;

    bool CanOpen() override {
        ++CanOpenCalls;
        return false;
    }
    void Open(EBackpackOfferOpenType type) override { Opened.push_back(type); }

    int CanOpenCalls = 0;
    std::vector<EBackpackOfferOpenType> Opened;
};

} // namespace Ui::Offers
