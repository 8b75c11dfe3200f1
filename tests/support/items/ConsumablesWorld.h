#pragma once

// Hand-wired: it drives the consumables' evaluator alone, on a clock the caller moves.

// The consumables' evaluator over one character, on a clock the caller drives, with the pending
// lists emptied after each tick as the character rules do.

#include "character/Character.h"
#include "character/entities/UmpireContextExtension.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/consumables/ConsumableEvaluators.h"
#include "platform/engine/Time.h"

namespace Support::Items {

struct ConsumablesWorld {
    ConsumablesWorld() {
        umpire.InitializeEntityIndices();
        Ecs::Umpire::Character sheet;
        sheet.StaminaCostMultiplier = 1;
        player = &Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
        player->AddId(Player);
    }
    ConsumablesWorld(const ConsumablesWorld&) = delete;
    ConsumablesWorld& operator=(const ConsumablesWorld&) = delete;

    void Frame(double seconds = 0.02) {
        time.BeginFrame(seconds);
        evaluator.Tick();
        for (auto* list : {&player->healthModification().List, &player->hungerModification().List,
                           &player->thirstModification().List, &player->staminaModification().List,
                           &player->psycheModification().List})
            (*list)->clear();
    }

    static constexpr InstanceId Player{1};
    UmpireContext umpire;
    Platform::Engine::EngineTime time;
    ::Storekeeper::ConsumableTickTime tick;
    ::Storekeeper::ConsumableParametersEvaluator evaluator{umpire, time, tick};
    UmpireEntity* player = nullptr;
};

} // namespace Support::Items
