#pragma once

// The player's flag that some mutation could be bought with the coins held, kept when the held
// mutations or the coins change, and the upgrade screen's notice of changed mutations.

#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <cstdint>
#include <vector>

namespace Trade {
class IInventory;
}

namespace Ecs::Umpire {

class MutationUpgradeProcessor;
class MutationUpgradePanelPresenter;

// What the flag systems keep.
struct MutationsFlagNeeds {
    MutationUpgradeProcessor& _processor;
    const Trade::IInventory& _inventory;
};

class MutationsChangedCheckSystem final : public ::Ecs::AReactiveSystem<UmpireEntity>,
                                          private Platform::Di::Keeps<MutationsFlagNeeds> {
public:
    MutationsChangedCheckSystem(const MutationsFlagNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->hasCurrentMutations() && entity->isPlayer(); }
    void React(std::vector<UmpireEntity*>& entities) override;
};

// What CoinsChangedCheckMutationsSystem keeps.
struct CoinsChangedCheckMutationsSystemNeeds {
    UmpireContext& _umpire;
    MutationUpgradeProcessor& _processor;
    const Trade::IInventory& _inventory;
};

// Sets the flag again whenever the coin count moves from the count it saw last (0 at the start).
// It also hands paid levels that found no player to the player as soon as there is one.
class CoinsChangedCheckMutationsSystem final : public ::Ecs::AExecuteSystem,
                                               private Platform::Di::Keeps<CoinsChangedCheckMutationsSystemNeeds> {
public:
    using Keeps::Keeps;

    void Execute() override;

private:
    std::int32_t _coins = 0;
};

// What MutationUpdateListenersSystem keeps.
struct MutationUpdateListenersSystemNeeds {
    MutationUpgradePanelPresenter& _presenter;
};

// Tells the upgrade screen once per pass that the player's held mutations changed.
class MutationUpdateListenersSystem final : public ::Ecs::AReactiveSystem<UmpireEntity>,
                                            private Platform::Di::Keeps<MutationUpdateListenersSystemNeeds> {
public:
    MutationUpdateListenersSystem(const MutationUpdateListenersSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->hasCurrentMutations() && entity->isPlayer(); }
    void React(std::vector<UmpireEntity*>& entities) override;
};

} // namespace Ecs::Umpire
