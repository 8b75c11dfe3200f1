#pragma once

// The Base world for the first mission's steps: the creatures of the wave with their spawn points,
// the player's pockets and backpack with what they hold, the recipes window's elements, the filter
// and craft presenters, and every step of the mission built from them.

#include "BaseWorld.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "progression/tutorial/chapters/base/BaseMissionTutorialSteps.h"
#include "support/items/NullStacks.h"
#include "ui/stations/BlueprintElement.h"
#include "ui/stations/FilterPanelPresenter.h"

#include <memory>
#include <set>
#include <string>
#include <utility>

namespace Tests::TutorialBase {

// Containers that hold exactly the items a test puts in them.
class HeldStacks final : public Support::Items::NullStacks {
public:
    bool Contains(ContainerId container, const ItemId& id) override {
        return held.contains({container.Value(), id.Value()});
    }

    std::set<std::pair<std::int32_t, std::string>> held;
};

struct MissionWorld : BaseWorld {
    using Mission = Ecs::Tutorial::Base::BaseMission;

    // A creature spawned from the point, dead or alive.
    GameEntity& Mutant(const std::string& point, bool dead = false) {
        GameEntity& mutant = Creature("Mutant" + std::to_string(++mutants), {});
        mutant.AddSpawnPoint(point);
        mutant.isDead(dead);
        return mutant;
    }

    // The player's container of that type, holding the item when one is given.
    Zelk::Storekeeper::ContainerId PlayerContainer(Ecs::Storekeeper::EContainerType type,
                                                   const std::string& item = {}) {
        const Zelk::Storekeeper::ContainerId id(nextContainer++);
        StorekeeperEntity& container = *storekeeper.CreateEntity();
        container.AddContainer(id);
        container.AddContainerType(type);
        container.AddOwner(player->id().Value);
        if (!item.empty()) stacks.held.insert({id.Value(), item});
        return id;
    }

    // The recipes window, open or closed.
    DuderoEntity& Recipes(bool open = true) { return Element(Mission::RecipesWindow, open); }

    // The backpack's entry of the blueprint list.
    DuderoEntity& BackpackEntry(bool visible, bool selected) {
        DuderoEntity& entry = Element(Mission::BackpackBlueprint);
        entry.isVisible(visible);
        entry.isSelected(selected);
        return entry;
    }

    // The craft panel showing a blueprint that makes the item; an empty item shows a blueprint
    // without a level.
    void ShowBlueprint(const std::string& item) {
        auto blueprint = std::make_shared<Blueprints::Blueprint>();
        if (!item.empty()) {
            Blueprints::BlueprintEntry level;
            Blueprints::RangeIngredient result;
            result.Item = Zelk::Storekeeper::ItemId(item);
            result.Quantity = 1;
            level.Result.push_back(result);
            blueprint->Levels.push_back(level);
        }
        auto element = std::make_shared<Stations::Ui::BlueprintElement>();
        element->Blueprint = blueprint;
        craft.Blueprint.Value(element);
    }

    void BackpackCrafted() { statistics.IncrementValue(Mission::BackpackCrafted, 1.0); }

    StorekeeperContext& storekeeper = contexts.storekeeper();
    ItemsContext& items = contexts.items();
    HeldStacks stacks;
    Stations::Ui::FilterPanelPresenter filters;
    Stations::Ui::BlueprintCraftPresenter craft;
    std::int32_t nextContainer = 500;
    int mutants = 0;

    Ecs::Duderos::Tutorial::BaseAcceptFirstMissionTutorialStep acceptMission{{dudero}, {game}};
    Ecs::Tutorial::Base::UnlockSpawnMutantsTutorialStep unlockSpawn{structures};
    Ecs::Tutorial::Base::BaseWaitSpawnMutantsTutorialSteps waitSpawn{game};
    Ecs::Tutorial::Base::BaseKillAllMutantsTutorialStep killAll{game};
    Ecs::Tutorial::Base::BaseCraftBackpackOpenRecipesTutorialStep openRecipes{dudero, statistics};
    Ecs::Tutorial::Base::BaseChooseAllFilterTutorialStep chooseFilter{{dudero, statistics}, {filters}};
    Ecs::Tutorial::Base::BaseSelectBackpackTutorialStep selectBackpack{dudero, statistics};
    Ecs::Tutorial::Base::BaseCraftBackpackTutorialStep craftBackpack{dudero, game,   storekeeper,
                                                                     craft,  stacks, statistics};
    Ecs::Tutorial::Base::BaseRemoveUnbreakableItemsAfterCraftBackpackTutorialStep lift{items};
    Ecs::Tutorial::Base::BaseWaitBeforeCloseInventoryTutorialStep waitHud{dudero};
    Ecs::Tutorial::Base::BaseCloseInventoryAfterBackpackCraftTutorialStep closeRecipes{dudero};
};

} // namespace Tests::TutorialBase
