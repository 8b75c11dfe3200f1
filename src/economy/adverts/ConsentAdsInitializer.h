#pragma once

#include "economy/adverts/IAds.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

namespace Advertising {

// Starts the advert service once when the project container starts. It stands in for the consent
// screen, which starts the service once the player's consent has been applied.
class ConsentAdsInitializer final : public Platform::Di::IInitializable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    explicit ConsentAdsInitializer(IAds& ads) : _ads(ads) {}

    void Initialize() override { _ads.Initialize(); }

private:
    IAds& _ads;
};

} // namespace Advertising
