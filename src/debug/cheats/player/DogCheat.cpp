/*
 * Builds the cheat panel's dog folder and carries out its buttons on the running game. Each button
 * calls one method, which looks up its entity, checks the components it reads and only then
 * writes, so a failed check leaves everything as it was. The dog is reached as a Game entity for
 * team, hostility and id, as an Npc entity for orders and take count, and as an Umpire entity for
 * health. The timed offer lives in the Offers context and does not depend on the dog being found.
 */
#include "debug/cheats/player/DogCheat.h"

#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/keys/ENpcState.h"
#include "ai/npc/keys/NpcIdConstant.h"
#include "combat/attack/AttackHelper.h"
#include "core/time/Clock.h"
#include "debug/cheats/CheatDrawers.h"
#include "economy/offers/keys/EOfferState.h"
#include "economy/store/keys/TradeImplementation/Assets/OfferId.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Ui::Cheats {

using Ecs::Npc::ENpcState;

namespace DogCheatParts {

constexpr const char* Log = "[DogCheat]";

void Missing(const char* action, const std::string& what) {
    D::Warning(Log, action, "needs", what, ": nothing changed");
}

// Takes the action by value and moves it into the builder, so the drawer ends up owning the
// callback. Apply ends the chain after label and font size are set.
void Button(APanelDrawer& drawer, const char* label, float fontSize, APanelDrawer::Action action) {
    drawer.BuildButton(std::move(action)).SetLabel(label).SetFontSize(fontSize).Apply();
}

} // namespace DogCheatParts

void DogCheat::Create(CheatPanelDrawer& drawer) {
    using DogCheatParts::Button;
    drawer.BeginFolder("DOG", "Cheats.Folder", false);
    drawer.AddButton("Swap teams", [this] { SwapTeams(); });

    drawer.BeginHorizontalGroup("DOG");
    Button(drawer, "GET", 28.0f, [this] { Get(); });
    Button(drawer, "Follow", 28.0f, [this] { Follow(); });
    Button(drawer, "Stay", 28.0f, [this] { Stay(); });
    drawer.EndGroup();

    drawer.BeginHorizontalGroup("DogTeam");
    Button(drawer, "Dog\nEnemy", 22.0f, [this] { MakeEnemy(); });
    Button(drawer, "Dog\nFriend", 22.0f, [this] { MakeFriend(); });
    drawer.EndGroup();

    drawer.AddButton("Make It Dead", [this] { MakeItDead(); });
    drawer.AddButton("Set 1 Health", [this] { SetOneHealth(); });

    drawer.BeginHorizontalGroup("DogOffer");
    Button(drawer, "Available\nDiscount", 22.0f, [this] { AvailableDiscount(); });
    Button(drawer, "Unavailable\nDiscount", 22.0f, [this] { UnavailableDiscount(); });
    Button(drawer, "+Take\ncount", 22.0f, [this] { AddTakeCount(); });
    drawer.EndGroup();
    drawer.EndFolder();
}

GameEntity* DogCheat::FindDog(const char* action) const {
    // The return in the loop body ends the search at the first match; an empty result never enters
    // the body and falls through to the warning.
    for (GameEntity* entity : GetEntitiesWithNpc(_game, Ecs::Npc::NpcIdConstant::Dog())) return entity;
    DogCheatParts::Missing(action, "the dog");
    return nullptr;
}

NpcEntity* DogCheat::DogNpc(const char* action) const {
    NpcEntity* dog = GetEntityWithName(_npc.Context(), std::string(Dog));
    if (dog == nullptr) DogCheatParts::Missing(action, "the Npc entity \"Dog\"");
    return dog;
}

// Builds a typed OfferId from the plain text for the index lookup. The warning names the id, so a
// caller that looks up two offers shows which one was absent.
OffersEntity* DogCheat::FindOffer(std::string_view id, const char* action) const {
    OffersEntity* offer =
        GetEntityWithOfferId(_offers.Context(), TradeImplementation::Assets::OfferId(std::string(id)));
    if (offer == nullptr) DogCheatParts::Missing(action, "the offer \"" + std::string(id) + "\"");
    return offer;
}

void DogCheat::SwapTeams() {
    GameEntity* player = _game.playerEntity();
    GameEntity* dog = FindDog("Swap teams");
    if (dog == nullptr) return;
    if (player == nullptr || !player->hasTeam() || !dog->hasTeam()) {
        DogCheatParts::Missing("Swap teams", "the teams of the player and the dog");
        return;
    }
    // The player's team is copied before the first replace, because the player's component no
    // longer holds it when the dog's turn comes. With player A and dog B, the player gets B and
    // the dog gets the saved A.
    const Ecs::Umpire::ETeam playerTeam = player->team().Value;
    player->ReplaceTeam(dog->team().Value);
    dog->ReplaceTeam(playerTeam);
}

// The log line comes first, so it appears even when the dog or the location is absent. Both
// lookups are finished before the first write, so the dog never gets a new place without the
// Follow state, and the statistic grows only after both have been set.
void DogCheat::Get() {
    D::Error("PLEASE JUST RESTART A SCENE TO GET A DOG!");
    NpcEntity* dog = DogNpc("GET");
    if (dog == nullptr) return;
    SharedEntity* player = _shared.Context().playerEntity();
    if (player == nullptr || !player->hasCurrentLocation()) {
        DogCheatParts::Missing("GET", "the player's location");
        return;
    }
    dog->ReplaceWhereabouts(player->currentLocation().Name, "Follower");
    dog->ReplaceNpcState(ENpcState::Follow);
    _statistics.IncrementValue("DogHealing", 1);
}

void DogCheat::Follow() {
    NpcEntity* dog = DogNpc("Follow");
    if (dog == nullptr) return;
    dog->ReplaceNpcState(ENpcState::Follow);
    D::Error("Changed to Follow");
}

void DogCheat::Stay() {
    NpcEntity* dog = DogNpc("Stay");
    if (dog == nullptr) return;
    dog->ReplaceNpcState(ENpcState::Stay);
    D::Error("Changed to Stay");
}

void DogCheat::MakeEnemy() { ChangeHostility(true); }

void DogCheat::MakeFriend() { ChangeHostility(false); }

// Shared by both hostility buttons; the flag picks the label used in warnings and the edit made to
// the lists. Both entities are checked in full first, so hostility is never changed on one side
// only.
void DogCheat::ChangeHostility(bool hostile) {
    const char* action = hostile ? "Dog Enemy" : "Dog Friend";
    GameEntity* dog = FindDog(action);
    if (dog == nullptr) return;
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasTeam() || !player->hasHostileTeams() || !dog->hasTeam() ||
        !dog->hasHostileTeams()) {
        DogCheatParts::Missing(action, "the teams and hostile teams of the player and the dog");
        return;
    }
    // Copies, not references: the edits stay local until the two replace calls below put the
    // finished lists on the entities.
    std::vector<Ecs::Umpire::ETeam> playerList = player->hostileTeams().List;
    std::vector<Ecs::Umpire::ETeam> dogList = dog->hostileTeams().List;
    const auto change = [hostile](std::vector<Ecs::Umpire::ETeam>& list, Ecs::Umpire::ETeam team) {
        if (hostile) {
            list.push_back(team);
            return;
        }
        // Erases one matching entry and leaves the list alone when there is none. Two presses of
        // Enemy followed by one of Friend therefore still leave one added entry, and a second
        // Friend removes it.
        const auto found = std::find(list.begin(), list.end(), team);
        if (found != list.end()) list.erase(found);
    };
    // Crosswise: the player's list gets the dog's team and the dog's list gets the player's team.
    change(playerList, dog->team().Value);
    change(dogList, player->team().Value);
    player->ReplaceHostileTeams(playerList);
    dog->ReplaceHostileTeams(dogList);
}

void DogCheat::MakeItDead() {
    GameEntity* dog = FindDog("Make It Dead");
    if (dog == nullptr) return;
    if (!dog->hasId()) {
        DogCheatParts::Missing("Make It Dead", "the dog's id");
        return;
    }
    // The damage goes through the attack helper by id, not by entity, which is why a dog without
    // an id is turned away above.
    _attackHelper.DealTrueDamage(dog->id().Value, TrueDamage);
    D::Error("You executed a puppy! What a cruel lord of evil! Shame on you! Even mutants don't like you and condemn "
             "your deeds!");
}

void DogCheat::SetOneHealth() {
    GameEntity* dog = FindDog("Set 1 Health");
    if (dog == nullptr) return;
    // Health sits on the Umpire entity that carries the same id as the Game entity. A dog without
    // an id and an id without a character both end as null here and share one warning.
    UmpireEntity* character = dog->hasId() ? GetEntityWithId(_umpire, dog->id().Value) : nullptr;
    if (character == nullptr || !character->hasHealth()) {
        DogCheatParts::Missing("Set 1 Health", "the dog's character");
        return;
    }
    character->ReplaceHealth(1.0f);
}

void DogCheat::AvailableDiscount() {
    // Both offers are looked up before either is tested, so when both are absent both are logged.
    OffersEntity* original = FindOffer(OriginalOffer, "Available Discount");
    OffersEntity* offer = FindOffer(Offer, "Available Discount");
    if (original == nullptr || offer == nullptr) return;
    // The current flag leaves the original offer and passes to the timed one last, after its end
    // time and state are set. At timestamp 1000 the end time becomes 1060.
    original->isCurrentOffer(false);
    offer->ReplaceOfferEndTime(_clock.Timestamp() + 60);
    offer->ReplaceOfferState(Ecs::Offers::EOfferState::Available);
    offer->isCurrentOffer(true);
}

void DogCheat::UnavailableDiscount() {
    // Only the end time moves, to 10 past the present timestamp; state and current flag stay as
    // they are, so the offer is not closed by this call itself.
    if (OffersEntity* offer = FindOffer(Offer, "Unavailable Discount"))
        offer->ReplaceOfferEndTime(_clock.Timestamp() + 10);
}

void DogCheat::AddTakeCount() {
    // Looks the dog up by NPC id, while DogNpc goes by entity name, so the warning here names the
    // id.
    NpcEntity* dog = GetEntityWithNpcId(_npc.Context(), Ecs::Npc::NpcIdConstant::Dog());
    if (dog == nullptr || !dog->hasPetTakeCount()) {
        DogCheatParts::Missing("+Take count", "the Npc entity with the id \"Dog\" and its take count");
        return;
    }
    const std::int32_t count = dog->petTakeCount().Value;
    if (count == std::numeric_limits<std::int32_t>::max()) return; // already as high as the count goes
    dog->ReplacePetTakeCount(count + 1);
}

} // namespace Ui::Cheats
