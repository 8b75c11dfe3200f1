#pragma once

// What follows a revive carried out, in the order the scenes bind it: the revive's currency or the
// free revive spent, the player healed and counted, the revive power-up, analytics and the
// advert's cooldown; raids report the revival as well.

#include "ecs/DeferredMessage/DeferredMessageFwd.h"
#include "ecs/Game/GameFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/revive/IOnReviveSuccessful.h"

namespace Ecs::Abilities {
class AbilitiesDatabase;
}
namespace Ecs::Npc::Ai::BehaviourTrees {
class TreeTable;
} // namespace Ecs::Npc::Ai::BehaviourTrees
namespace Ecs::Analytics {
class IReviveAnalytics;
class RaidAnalytics;
} // namespace Ecs::Analytics
namespace Saves {
class ISaveBridge;
}
namespace Trade {
class IInventory;
}
namespace Ui::Dead {
class HealProcessor;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ui::Revive {

class IAdsReviveProcessor;
class IFreeRevive;

// What SpendReviveCurrencyOnReviveSuccessfulListener keeps.
struct SpendReviveCurrencyOnReviveSuccessfulListenerNeeds {
    ::Trade::IInventory& _inventory;
    IFreeRevive& _freeRevive;
};

// Without a product the free revive is spent (its cooldown starts); with one, what the purchase
// left: all revive currency, else one revive kit of the trade items.
class SpendReviveCurrencyOnReviveSuccessfulListener final
    : public IOnReviveSuccessful,
      private Platform::Di::Keeps<SpendReviveCurrencyOnReviveSuccessfulListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOnReviveSuccessful>;
    using Keeps::Keeps;

    void OnReviveSuccessful(const ::Trade::IProduct* product) override;
};

// What RegularOnReviveSuccessfulListener keeps.
struct RegularOnReviveSuccessfulListenerNeeds {
    Saves::ISaveBridge& _save;
    Zelk::Statistics::IStatistics& _statistics;
    Dead::HealProcessor& _heal;
    DeferredMessageContext& _messages;
};

// The player back at full needs and alive, the revive counted, the message queue let go, a save.
class RegularOnReviveSuccessfulListener final : public IOnReviveSuccessful,
                                                private Platform::Di::Keeps<RegularOnReviveSuccessfulListenerNeeds> {
public:
    static constexpr const char* RevivedKey = "Player.Dead.Revived";

    using Injection = Platform::Di::Interfaces<IOnReviveSuccessful>;
    using Keeps::Keeps;

    void OnReviveSuccessful(const ::Trade::IProduct* product) override;
};

// What PowerUpOnReviveSuccessfulListener keeps.
struct PowerUpOnReviveSuccessfulListenerNeeds {
    const Ecs::Abilities::AbilitiesDatabase& _abilities;
    const Ecs::Npc::Ai::BehaviourTrees::TreeTable& _trees;
    GameContext& _game;
};

// Gives the revived player the revive power-up's tree. The trees' run system steps it like every
// creature's; each frame here only points its "Owner" at the player again, so it is never stepped
// twice a frame.
class PowerUpOnReviveSuccessfulListener final : public IOnReviveSuccessful,
                                                public Platform::Di::ITickable,
                                                private Platform::Di::Keeps<PowerUpOnReviveSuccessfulListenerNeeds> {
public:
    static constexpr const char* PowerUpName = "PlayerPowerRevive";
    static constexpr const char* OwnerKey = "Owner";

    using Injection = Platform::Di::Interfaces<IOnReviveSuccessful, Platform::Di::ITickable>;
    using Keeps::Keeps;

    void OnReviveSuccessful(const ::Trade::IProduct* product) override;
    void Tick() override;
};

// What AnalyticsOnReviveSuccessfulListener keeps.
struct AnalyticsOnReviveSuccessfulListenerNeeds {
    Ecs::Analytics::IReviveAnalytics& _analytics;
};

// A bought revive is reported.
class AnalyticsOnReviveSuccessfulListener final
    : public IOnReviveSuccessful,
      private Platform::Di::Keeps<AnalyticsOnReviveSuccessfulListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOnReviveSuccessful>;
    using Keeps::Keeps;

    void OnReviveSuccessful(const ::Trade::IProduct* product) override;
};

// What AdvertiseOnReviveSuccessfulListener keeps.
struct AdvertiseOnReviveSuccessfulListenerNeeds {
    IAdsReviveProcessor& _ads;
};

// A revive paid with an advert locks the next advert revive for a day.
class AdvertiseOnReviveSuccessfulListener final
    : public IOnReviveSuccessful,
      private Platform::Di::Keeps<AdvertiseOnReviveSuccessfulListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOnReviveSuccessful>;
    using Keeps::Keeps;

    void OnReviveSuccessful(const ::Trade::IProduct* product) override;
};

} // namespace Ui::Revive

namespace Ui::Death {

// What RaidOnReviveSuccessfulListener keeps.
struct RaidOnReviveSuccessfulListenerNeeds {
    Ecs::Analytics::RaidAnalytics& _analytics;
};

// A revival in a raid is reported to the raid's analytics.
class RaidOnReviveSuccessfulListener final : public Revive::IOnReviveSuccessful,
                                             private Platform::Di::Keeps<RaidOnReviveSuccessfulListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Revive::IOnReviveSuccessful>;
    using Keeps::Keeps;

    void OnReviveSuccessful(const ::Trade::IProduct* product) override;
};

} // namespace Ui::Death
