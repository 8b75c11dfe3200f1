#pragma once

#include "economy/adverts/IAds.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

namespace Advertising {

// What ConsentAdsInitializer keeps.
struct ConsentAdsInitializerNeeds {
    IAds& _ads;
};

// Starts the advert service once when the project container starts. It stands in for the consent
// screen, which starts the service once the player's consent has been applied.
class ConsentAdsInitializer final : public Platform::Di::IInitializable,
                                    private Platform::Di::Keeps<ConsentAdsInitializerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    using Keeps::Keeps;

    void Initialize() override { _ads.Initialize(); }
};

} // namespace Advertising
