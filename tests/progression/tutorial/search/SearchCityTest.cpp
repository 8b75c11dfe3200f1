// The gameplay scene's container gives the tutorial its navigator and its loot search with all
// eight states, over the City as a new game enters it.

// First: the project's readers name the game's Databases, which Ecs::Databases would hide.
#include "support/startup/CityScene.h"

#include "ecs/ProjectContextProviders.h"
#include "ecs/Tutorial/TutorialContext.h"
#include "ecs/Tutorial/TutorialEntity.h"
#include "progression/tutorial/search/SearchForIngredientsFsm.h"
#include "world/structures/plan/LocationNavigator.h"

#include <gtest/gtest.h>

namespace {

using Ecs::Duderos::Tutorial::ESearchState;

struct SearchCity : Support::Startup::CityScene {};

TEST_F(SearchCity, TheCitysContainerMakesTheNavigatorAndTheSearchWithItsEightStates) {
    Platform::Di::Container* gameplay = EnterCity();
    ASSERT_NE(gameplay, nullptr);

    auto& navigator = gameplay->Resolve<Ecs::Structures::LocationNavigator>();
    // The City's first enemy waits in the tutorial's chapter: no crazy one walks here yet.
    EXPECT_NO_THROW((void)navigator.IsFirstEnemyKilled());
    EXPECT_FALSE(navigator.AreInEnemyZone("Outdoor.NoSuchZone"));

    auto& fsm = gameplay->Resolve<Ecs::Duderos::Tutorial::SearchForIngredientsFsm>();
    for (const ESearchState state :
         {ESearchState::None, ESearchState::SearchForContainer, ESearchState::GotoToStructure, ESearchState::Use,
          ESearchState::CheckConditions, ESearchState::Finish, ESearchState::Wait, ESearchState::TakeAll}) {
        SCOPED_TRACE(static_cast<int>(state));
        ASSERT_NE(fsm.Find(state), nullptr);
        EXPECT_EQ(fsm.Find(state)->State(), state);
    }

    // A search for nothing the player lacks ends at once.
    TutorialContext& tutorial = Project().Resolve<Shared::TutorialContextProvider>().Context();
    TutorialEntity& search = *tutorial.CreateEntity();
    search.AddName("CitySearch");
    search.AddLootSearchListSource({}, {});
    search.AddLootSearchList({}, {});
    search.AddLootSearchCurrent(0, std::nullopt);
    search.AddStepState(Ecs::Duderos::EPathProcessResult::InProgress);
    search.AddFsmState(ESearchState::None);
    fsm.Update(search);
    fsm.Update(search);
    EXPECT_EQ(search.fsmState().Value, ESearchState::Finish);
    EXPECT_EQ(search.stepState().Value, Ecs::Duderos::EPathProcessResult::Success);
    search.Destroy();
}

} // namespace
