#pragma once

// The Base world of the third talk, the first mutation and the way to the House: the player's body
// (level, experience and mutations set by the test), the trade inventory of mutation points, the
// House's Map entity, a save bridge that writes down its requests, the bus hearing OnGotoLocation,
// the walk-to-exit commands and an exit strategy that writes down the locations it was run for.

#include "BaseWorld.h"

#include "character/Character.h"
#include "combat/keys/Umpire/MutationElement.h"
#include "core/strategies/AGenericStrategy.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Tutorial/TutorialContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/di/SignalBus.h"
#include "startup/scenes/keys/LocationId.h"
#include "support/economy/CountingInventory.h"
#include "world/structures/signals/Exits.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <memory>
#include <string>
#include <vector>

namespace Tests::TutorialBase {

// Writes down every save asked for, forced or not.
class RecordingSaves final : public Saves::ISaveBridge {
public:
    void Save(bool force) override { forces.push_back(force); }
    std::vector<bool> forces;
};

// Accepts every location and writes down the name of each it was run for.
class RecordingExit final : public Ecs::Structures::IShowExitCommand {
public:
    bool Accept(MapEntity&) override { return true; }
    void Apply(MapEntity& map) override { shown.push_back(map.name().Value); }
    std::vector<std::string> shown;
};

struct HouseTripWorld : BaseWorld {
    inline static const std::string HouseName = "Location.House";
    inline static const std::string BaseName = "Location.Base";
    static constexpr float ExperienceMaximum = 100.0f;

    // The House's and the Base's Map entities, the player in the Base; the bus hearing OnGotoLocation.
    HouseTripWorld() {
        house = contexts.map().CreateEntity();
        house->AddName(HouseName);
        house->AddPreset(std::string("Default"));
        house->isStartReset(true);
        base = contexts.map().CreateEntity();
        base->AddName(BaseName);
        SharedEntity& account = *shared.CreateEntity();
        account.isPlayer(true);
        account.AddCurrentLocation(Plan::LocationId(BaseName));
        signals.DeclareSignal<Ui::Hud::OnGotoLocation>();
        signals.Subscribe<Ui::Hud::OnGotoLocation>(
            [this](const Ui::Hud::OnGotoLocation& signal) { wentTo.push_back(signal.Location.Value()); });
    }

    // The player's body at the level with 30 experience of the maximum, owning the mutations named.
    UmpireEntity& Body(std::int32_t level, const std::vector<std::string>& mutations = {}) {
        UmpireEntity& body = *contexts.umpire().CreateEntity();
        body.isPlayer(true);
        auto sheet = std::make_shared<Ecs::Umpire::Character>();
        sheet->Level = level;
        sheet->ExperienceMaximum = ExperienceMaximum;
        body.AddCharacter(sheet);
        body.AddExperience(30.0f);
        body.AddExperienceModification(std::make_shared<std::vector<float>>());
        auto held = std::make_shared<std::vector<Ecs::Shared::MutationElement>>();
        for (const std::string& name : mutations) held->push_back({Ecs::Umpire::MutationId(name), 1});
        body.AddCurrentMutations(held);
        return body;
    }
    // The experience the body has queued.
    std::vector<float> QueuedExperience() {
        const UmpireEntity* body = contexts.umpire().playerEntity();
        return *body->experienceModification().List;
    }
    std::int32_t Points() const { return trade.Count(Trade::TradeItemIdKeys::MutationPoint); }
    void DogHealed() { statistics.IncrementValue("DogHealing", 1.0); }
    void WalkToExit() { contexts.command().CreateEntity()->isPlayerGoToExit(true); }

    std::vector<DeferredMessageEntity*> Fades() {
        std::vector<DeferredMessageEntity*> fades;
        for (DeferredMessageEntity* message : contexts.deferredMessage().GetEntities())
            if (message->hasCoverUpActionData()) fades.push_back(message);
        return fades;
    }

    MapEntity* house = nullptr;
    MapEntity* base = nullptr;
    Support::Economy::CountingInventory trade;
    RecordingSaves saves;
    Platform::Di::SignalBus signals{"BaseTutorial"};
    ::Shared::MapContextProvider mapProvider{Platform::Di::byHand, contexts.map()};
    RecordingExit exit;
    Ecs::Structures::ShowExitStrategy exitStrategy{{{&exit}}};
    // The locations OnGotoLocation was fired with.
    std::vector<std::string> wentTo;
};

} // namespace Tests::TutorialBase
