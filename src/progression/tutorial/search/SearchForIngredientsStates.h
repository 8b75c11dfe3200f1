#pragma once

// The eight states of the loot search, by the order they run in: None, CheckConditions,
// SearchForContainer, GotoToStructure, Use, TakeAll, Wait and Finish.

#include "core/ids/InstanceId.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Tutorial/TutorialFieldTypes.h"
#include "items/storekeeper/ContainerId.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "progression/tutorial/search/ISearchForIngredientsState.h"

#include <string>
#include <vector>

namespace Extensions {
class NavGraphPathExtensions;
}
namespace Platform::Engine {
class ITime;
}
namespace Platform::Nav {
class ActiveNavigation;
}
namespace Zelk::Storekeeper {
class IContainerManipulator;
class IStackManipulator;
} // namespace Zelk::Storekeeper
namespace Ecs::Storekeeper {
class IPlayerInventory;
}

namespace Ecs::Duderos::Tutorial {

// The elements the search points at and watches.
struct SearchElements {
    static inline const std::string Hud = "Root.Hud";
    static inline const std::string Crate = "Root.Crate";
    static inline const std::string PrimaryButton = "Root.Hud.ActionsHudPanel.PrimaryButton";
    static inline const std::string TakeAllButton = "Root.Crate.CratePanel.TakeAllButton";
};

// A state that does nothing on entering and leaving.
template <ESearchState Kind>
class ASearchForIngredientsState : public ISearchForIngredientsState {
public:
    using Injection = Platform::Di::Interfaces<ISearchForIngredientsState>;

    ESearchState State() const override { return Kind; }
    void Enter(TutorialEntity&) override {}
    void Exit(TutorialEntity&) override {}
};

// Where every search begins: straight on to checking what is missing.
class NoneSearchForIngredientsState final : public ASearchForIngredientsState<ESearchState::None> {
public:
    ESearchState Update(TutorialEntity&) override { return ESearchState::CheckConditions; }
};

// What CheckConditionSearchForIngredientsState keeps.
struct CheckConditionSearchForIngredientsStateNeeds {
    ::Ecs::Storekeeper::IPlayerInventory& _inventory;
};

// Rebuilds what is still missing from the inventory; Finish when nothing is.
class CheckConditionSearchForIngredientsState final
    : public ASearchForIngredientsState<ESearchState::CheckConditions>,
      private Platform::Di::Keeps<CheckConditionSearchForIngredientsStateNeeds> {
public:
    using Keeps::Keeps;

    ESearchState Update(TutorialEntity& entity) override;
};

// What SearchForContainerSearchForIngredientsState keeps.
struct SearchForContainerSearchForIngredientsStateNeeds {
    ::Shared::TutorialContextProvider& _tutorial;
    StorekeeperContext& _storekeeper;
    ::Zelk::Storekeeper::IStackManipulator& _stacks;
};

// Collects the containers of the listed kinds that hold any missing item. Every search entity that
// holds a container list is given the new one: the list belongs to this state, not to a search.
class SearchForContainerSearchForIngredientsState final
    : public ASearchForIngredientsState<ESearchState::SearchForContainer>,
      private Platform::Di::Keeps<SearchForContainerSearchForIngredientsStateNeeds> {
public:
    using Keeps::Keeps;

    ESearchState Update(TutorialEntity& entity) override;

private:
    std::vector<::Zelk::Storekeeper::ItemId> _items;
    std::vector<::Zelk::Storekeeper::ContainerId> _containers;
};

// What GotoToStructureSearchForIngredientsState keeps.
struct GotoToStructureSearchForIngredientsStateNeeds {
    StructureContext& _structures;
    StorekeeperContext& _storekeeper;
    ActionsContext& _actions;
    GameContext& _game;
    DuderoContext& _dudero;
    ::Extensions::NavGraphPathExtensions& _navigation;
    Platform::Nav::ActiveNavigation& _active;
    Platform::Engine::ITime& _time;
};

// Leads the player to the nearest reachable container that holds a missing item, re-choosing about
// every half second and re-checking the inventory as often; Use once the player stands at it. The
// cooldowns are the state's own and carry over from one search to the next.
class GotoToStructureSearchForIngredientsState final
    : public ASearchForIngredientsState<ESearchState::GotoToStructure>,
      private Platform::Di::Keeps<GotoToStructureSearchForIngredientsStateNeeds> {
public:
    static constexpr float Cooldown = 0.5f;

    using Keeps::Keeps;

    void Enter(TutorialEntity& entity) override;
    ESearchState Update(TutorialEntity& entity) override;

    // The container structure nearest to the point that the player can walk to, the first of
    // equally near ones; null when none qualifies.
    StorekeeperEntity* NearestReachable(const std::vector<::Zelk::Storekeeper::ContainerId>& containers,
                                        const Platform::Vector3& from, InstanceId& structure);

    float RetargetCooldown() const { return _retargetCooldown; }
    float ResetCooldown() const { return _resetCooldown; }

private:
    struct Choice {
        bool found = true;
        InstanceId structure{};
        ::Ecs::Tutorial::OptionalIngredient ingredient{};
    };
    Choice ChooseTarget(TutorialEntity& entity, float time);
    void UpdateTarget(TutorialEntity& entity, const StructureEntity& structure,
                      const ::Ecs::Tutorial::OptionalIngredient& ingredient);
    void UpdateArrow(StructureEntity& structure);

    float _retargetCooldown = -1.0f;
    float _resetCooldown = -1.0f;
    // The creation index of the last search warned about having no reachable container.
    int _warnedSearch = -1;
};

// What UseSearchForIngredientsState and TakeAllSearchForIngredientsState keep.
struct UseSearchForIngredientsStateNeeds {
    StructureContext& _structures;
    ActionsContext& _actions;
    DuderoContext& _dudero;
    ::Zelk::Storekeeper::IContainerManipulator& _containers;
};

// The player stands at the target: points at the interaction button until the container window
// opens, or until the searched structure has been used.
class UseSearchForIngredientsState final : public ASearchForIngredientsState<ESearchState::Use>,
                                           private Platform::Di::Keeps<UseSearchForIngredientsStateNeeds> {
public:
    using Keeps::Keeps;

    void Enter(TutorialEntity& entity) override;
    void Exit(TutorialEntity& entity) override;
    ESearchState Update(TutorialEntity& entity) override;
};

using TakeAllSearchForIngredientsStateNeeds = UseSearchForIngredientsStateNeeds;

// The container window is open: points at its take-all button until the item is taken.
class TakeAllSearchForIngredientsState final : public ASearchForIngredientsState<ESearchState::TakeAll>,
                                               private Platform::Di::Keeps<TakeAllSearchForIngredientsStateNeeds> {
public:
    using Keeps::Keeps;

    void Enter(TutorialEntity& entity) override;
    void Exit(TutorialEntity& entity) override;
    ESearchState Update(TutorialEntity& entity) override;
};

// What WaitForNextSearchForIngredientsState keeps.
struct WaitForNextSearchForIngredientsStateNeeds {
    Platform::Engine::ITime& _time;
};

// A pause before the next check; entered with no time to wait, so it leaves on its first update.
class WaitForNextSearchForIngredientsState final
    : public ASearchForIngredientsState<ESearchState::Wait>,
      private Platform::Di::Keeps<WaitForNextSearchForIngredientsStateNeeds> {
public:
    using Keeps::Keeps;

    void Enter(TutorialEntity& entity) override;
    ESearchState Update(TutorialEntity& entity) override;

private:
    float _cooldown = 0.0f;
};

// What FinishSearchForIngredientsState keeps.
struct FinishSearchForIngredientsStateNeeds {
    DuderoContext& _dudero;
};

// The search is over: the step succeeds from now on.
class FinishSearchForIngredientsState final : public ASearchForIngredientsState<ESearchState::Finish>,
                                              private Platform::Di::Keeps<FinishSearchForIngredientsStateNeeds> {
public:
    using Keeps::Keeps;

    void Enter(TutorialEntity& entity) override;
    void Exit(TutorialEntity& entity) override;
    ESearchState Update(TutorialEntity&) override { return ESearchState::Finish; }
};

} // namespace Ecs::Duderos::Tutorial
