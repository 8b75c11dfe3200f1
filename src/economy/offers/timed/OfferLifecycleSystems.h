#pragma once

// When a current offer ends, what an ended offer uses up or blocks, and what comes next. Offers are
// project-level entities: the scene that binds these systems runs them on the same offers.

#include "core/strategies/GenericStrategies.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"

#include <string_view>
#include <vector>

class DeferredMessageContext;
class GameContext;

namespace Ecs {
class IClock;
}
namespace Ecs::Npc {
class NpcContextProvider;
}
namespace Shared {
class OffersContextProvider;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Offers {

class IOfferController;

// What OfferTimeRefuseSystem keeps.
struct OfferTimeRefuseSystemNeeds {
    ::Shared::OffersContextProvider& _offers;
    const IClock& _clock;
};

// A current offer that ends with its time is refused once its end second is reached.
class OfferTimeRefuseSystem final : public AExecuteSystem, private Platform::Di::Keeps<OfferTimeRefuseSystemNeeds> {
public:
    using Keeps::Keeps;

    void Execute() override;

private:
    std::vector<OffersEntity*> _buffer;
};

// What NextOfferSystem keeps.
struct NextOfferSystemNeeds {
    EndOfferStrategy& _strategy;
};

// A current offer whose state was set to anything but Available (again, too) has ended: its end
// listeners react.
class NextOfferSystem final : public AReactiveSystem<OffersEntity>, private Platform::Di::Keeps<NextOfferSystemNeeds> {
public:
    NextOfferSystem(const NextOfferSystemNeeds& needs, ::Shared::OffersContextProvider& offers);

protected:
    bool Filter(OffersEntity* entity) override;
    void React(std::vector<OffersEntity*>& entities) override;
};

// A bought offer that can't be bought again is blocked.
class BlockNotRepurchasableOfferSystem final : public AReactiveSystem<OffersEntity> {
public:
    explicit BlockNotRepurchasableOfferSystem(::Shared::OffersContextProvider& offers);

protected:
    bool Filter(OffersEntity* entity) override;
    void React(std::vector<OffersEntity*>& entities) override;
};

// What StartNextCoinsOfferShowSystem keeps.
struct StartNextCoinsOfferShowSystemNeeds {
    IOfferController& _controller;
};

// The coins offers don't wait for the player's next creation: when one is prepared, the next of
// the group starts at once.
class StartNextCoinsOfferShowSystem final : public AReactiveSystem<OffersEntity>,
                                            private Platform::Di::Keeps<StartNextCoinsOfferShowSystemNeeds> {
public:
    StartNextCoinsOfferShowSystem(const StartNextCoinsOfferShowSystemNeeds& needs,
                                  ::Shared::OffersContextProvider& offers);

protected:
    bool Filter(OffersEntity* entity) override;
    void React(std::vector<OffersEntity*>& entities) override;
};

// What PetShowOfferSystem keeps.
struct PetShowOfferSystemNeeds {
    GameContext& _game;
    ::Shared::OffersContextProvider& _offers;
    DeferredMessageContext& _messages;
    Zelk::Statistics::IStatistics& _statistics;
};

// Every other time the player tells the pet to follow (the 1st, 3rd, ...), the current pet offer
// opens by itself, unless an offer window is waiting already.
class PetShowOfferSystem final : public AReactiveSystem<NpcEntity>,
                                 private Platform::Di::Keeps<PetShowOfferSystemNeeds> {
public:
    static constexpr std::string_view ShowCountCounter = "Offer.Pet.AutoOpen.ShowCount";

    PetShowOfferSystem(const PetShowOfferSystemNeeds& needs, Npc::NpcContextProvider& npcs);

protected:
    bool Filter(NpcEntity* entity) override;
    void React(std::vector<NpcEntity*>& entities) override;
};

// Each ended showing of a Show or ShowWithTime offer uses up one; it is blocked while none remain
// and unblocked otherwise.
class UpdateShowCountOfferListener final : public IEndOfferListeners {
public:
    using Injection = Platform::Di::Interfaces<IEndOfferListeners>;

    bool Accept(OffersEntity& offer) override;
    void Apply(OffersEntity& offer) override;
};

// What the listeners that prepare the group's next offer keep.
struct NextOfferListenerNeeds {
    IOfferController& _controller;
};

// An offer that ends with its time stops being current whatever ended it; the group's next is
// prepared.
class EndTimeOfferListener final : public IEndOfferListeners, private Platform::Di::Keeps<NextOfferListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IEndOfferListeners>;

    using Keeps::Keeps;

    bool Accept(OffersEntity& offer) override;
    void Apply(OffersEntity& offer) override;
};

// A Show offer stops being current once bought or out of showings; the group's next is prepared.
class EndShowOfferListener final : public IEndOfferListeners, private Platform::Di::Keeps<NextOfferListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IEndOfferListeners>;

    using Keeps::Keeps;

    bool Accept(OffersEntity& offer) override;
    void Apply(OffersEntity& offer) override;
};

// What BlockNecrodogOffersListener keeps.
struct BlockNecrodogOffersListenerNeeds {
    ::Shared::OffersContextProvider& _offers;
};

// Buying any Necrodog offer blocks the whole group and cancels its offers waiting to start.
class BlockNecrodogOffersListener final : public IEndOfferListeners,
                                          private Platform::Di::Keeps<BlockNecrodogOffersListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IEndOfferListeners>;

    using Keeps::Keeps;

    bool Accept(OffersEntity& offer) override;
    void Apply(OffersEntity& offer) override;
};

} // namespace Ecs::Offers
