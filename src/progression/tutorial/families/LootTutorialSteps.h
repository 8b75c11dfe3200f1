#pragma once

// The step families that have the player take things out of containers: empty one opened container
// (the crate window's buttons fixed by its sub-family), and search the location for a list of items
// through the loot search's state machine.

#include "ecs/ProjectContextProviders.h"
#include "ecs/Tutorial/TutorialFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "progression/tutorial/DuderoUiElements.h"
#include "progression/tutorial/ITutorialStep.h"

#include <cstdint>
#include <string>
#include <vector>

class DuderoContext;
class StorekeeperContext;
class StructureContext;

namespace Zelk::Storekeeper {
class IContainerManipulator;
}
namespace Ui::Repair {
class OrganizerContextMenuPresenter;
}

namespace Ecs::Duderos::Tutorial {

class SearchForIngredientsFsm;
class TutorialData;
struct LootSearchList;

// What APickUpAllTutorialStep keeps.
struct APickUpAllTutorialStepNeeds {
    DuderoContext& _dudero;
    StorekeeperContext& _storekeeper;
    ::Zelk::Storekeeper::IContainerManipulator& _containers;
    StructureContext& _structures;
    ::Ui::Repair::OrganizerContextMenuPresenter& _contextMenu;
};

// Take everything out of the opened container of the structure Name, then close its window. The
// pointer rests on the take-all button, moves to the close button once the container is empty, and
// to an item panel's close button while one is open on top. Closing with items left fails.
class APickUpAllTutorialStep : public ITutorialStep, protected Platform::Di::Keeps<APickUpAllTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;
    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

    // The structure whose container is emptied.
    virtual const std::string& Name() const = 0;
    virtual const std::string& TakeAllButton() const = 0;
    virtual const std::string& CloseButton() const = 0;
    std::vector<std::string> PointsAt() const override { return {TakeAllButton()}; }

private:
    // Replaces the path with [name] when a path is laid and does not start with it.
    void KeepPathOn(const std::string& name);
};

// The crate window's take-all and close buttons.
class ACratePickUpAllTutorialStep : public APickUpAllTutorialStep {
public:
    static inline const std::string CrateTakeAllButton = DuderoUiElements::CrateTakeAll;
    static inline const std::string CrateCloseButton = DuderoUiElements::CrateCloseButton;

    using APickUpAllTutorialStep::APickUpAllTutorialStep;

    const std::string& TakeAllButton() const override { return CrateTakeAllButton; }
    const std::string& CloseButton() const override { return CrateCloseButton; }
};

// The search entity of a search step, in the Tutorial context: made ready on entering and stripped
// on leaving. Every search step family calls these.
struct SearchLootEntity final {
    SearchLootEntity() = delete;

    // The entity named id (made when there is none) with a fresh search of the list: its name and
    // id, empty working lists, the list to search for, no current ingredient, Current, InProgress,
    // no target and the machine's None state.
    static TutorialEntity& Prepare(TutorialContext& tutorial, const std::string& id, std::int32_t index,
                                   const LootSearchList& list);
    // Clears Current, sets Destroyed and removes every component of the search.
    static void Strip(TutorialEntity& entity);
    // Strips the current entity when it is the one named id; whether it did.
    static bool StripCurrent(TutorialContext& tutorial, const std::string& id);
};

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Tutorial::Interfaces {

// What ASearchLootTutorialStep keeps.
struct ASearchLootTutorialStepNeeds {
    ::Ecs::Duderos::Tutorial::SearchForIngredientsFsm& _fsm;
    ::Shared::TutorialContextProvider& _tutorial;
    DuderoContext& _dudero;
    const ::Ecs::Duderos::Tutorial::TutorialData& _data;
};

// Search the location for the items listed for the step's Id. The state lives on a Tutorial entity,
// which outlives the scene: a step whose scene ends while it runs strips its entity at disposal, as
// on leaving, so the next search starts alone.
class ASearchLootTutorialStep : public ::Ecs::Duderos::Tutorial::ITutorialStep,
                                public Platform::Di::IDisposable,
                                protected Platform::Di::Keeps<ASearchLootTutorialStepNeeds> {
public:
    // A concrete step keeps this list, so that its scene's container disposes it.
    using Injection = Platform::Di::Interfaces<::Ecs::Duderos::Tutorial::ITutorialStep, Platform::Di::IDisposable>;
    using Keeps::Keeps;

    // Whether the step fails whenever the HUD is not shown.
    virtual bool FailAtNotHud() const = 0;

    // Throws Platform::Exception "No list for [" + Id + "]!" when the step has no search list.
    void Enter() override;
    void Exit() override;
    // InProgress while no search entity is current.
    ::Ecs::Duderos::EPathProcessResult Execute() override;
    void Dispose() override;
};

} // namespace Ecs::Tutorial::Interfaces
