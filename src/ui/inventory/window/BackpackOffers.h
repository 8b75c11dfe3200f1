#pragma once

// The way from the inventory panel to the backpack offers. The offers themselves come later; until
// then the least opener below answers that no offer can open and keeps what it was asked.

#include "economy/offers/keys/EBackpackOfferOpenType.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Ui::Organizers {

class IBackpackOfferOpener {
public:
    virtual ~IBackpackOfferOpener() = default;
    // Whether an offer would open now.
    virtual bool CanOpen() = 0;
    // Opens the offer due for that occasion, if any.
    virtual void Open(Ui::Offers::EBackpackOfferOpenType type) = 0;
};

// The least opener: no offer is ever due; each request is kept.
class BackpackOfferOpener final : public IBackpackOfferOpener {
public:
    using Injection = Platform::Di::Interfaces<IBackpackOfferOpener>;

    bool CanOpen() override {
        ++CanOpenCalls;
        return false;
    }
    void Open(Ui::Offers::EBackpackOfferOpenType type) override { Opened.push_back(type); }

    int CanOpenCalls = 0;
    std::vector<Ui::Offers::EBackpackOfferOpenType> Opened;
};

} // namespace Ui::Organizers
