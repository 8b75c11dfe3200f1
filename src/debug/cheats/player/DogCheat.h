#pragma once

// The pet dog from the panel: its team, its orders, its health and its timed offer.

#include "debug/cheats/CheatConfig.h"
#include "platform/di/Injection.h"

#include <string_view>

class GameContext;
class GameEntity;
class NpcEntity;
class OffersEntity;
class UmpireContext;

namespace Ecs::Combat {
class AttackHelper;
}
namespace Ecs::Npc {
class NpcContextProvider;
}
namespace Shared {
class OffersContextProvider;
class SharedContextProvider;
} // namespace Shared
namespace Zelk::Statistics {
class IStatistics;
}
namespace Ecs {
class IClock;
}

namespace Ui::Cheats {

// What DogCheat keeps.
struct DogCheatNeeds {
    Ecs::Npc::NpcContextProvider& _npc;
    ::Shared::SharedContextProvider& _shared;
    Zelk::Statistics::IStatistics& _statistics;
    GameContext& _game;
    Ecs::Combat::AttackHelper& _attackHelper;
    ::Shared::OffersContextProvider& _offers;
    Ecs::IClock& _clock;
    UmpireContext& _umpire;
};

// Each action needs the dog (or its Npc entity, or its offers) in the location: without it the
// action logs what is missing and changes nothing.
class DogCheat final : public ICheat, private Platform::Di::Keeps<DogCheatNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.DogCheat";
    static constexpr std::string_view Dog = "Dog";
    static constexpr std::string_view Offer = "Necrodog";
    static constexpr std::string_view OriginalOffer = "NecrodogOriginal";
    static constexpr float TrueDamage = 1000.0f;

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    void SwapTeams();
    void Get();
    void Follow();
    void Stay();
    // Each press adds one entry of the other's team to both lists; each Friend removes one.
    void MakeEnemy();
    void MakeFriend();
    void MakeItDead();
    void SetOneHealth();
    void AvailableDiscount();
    void UnavailableDiscount();
    void AddTakeCount();

    // The first Game entity with the dog's NPC id; none, logged with the action, without one.
    GameEntity* FindDog(const char* action) const;

private:
    NpcEntity* DogNpc(const char* action) const;
    OffersEntity* FindOffer(std::string_view id, const char* action) const;
    void ChangeHostility(bool hostile);
};

} // namespace Ui::Cheats
