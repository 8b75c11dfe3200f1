#pragma once

// The guide of the steps that send the player to fetch a list of items from the location's
// containers: an arrow to the nearest container that still holds something missing, the
// interaction button when the player stands at it, the take-all button when its window is open,
// and success once nothing is missing or no container holds anything more.

#include "platform/di/Injection.h"
#include "progression/tutorial/search/ISearchForIngredientsState.h"

#include <map>
#include <vector>

namespace Ecs::Duderos::Tutorial {

// What SearchForIngredientsFsm keeps.
struct SearchForIngredientsFsmNeeds {
    std::vector<ISearchForIngredientsState*> _states;
};

// The machine over the search entity's FsmState; main thread only.
class SearchForIngredientsFsm final : private Platform::Di::Keeps<SearchForIngredientsFsmNeeds> {
public:
    // The states by their State; a later one with the same State replaces an earlier one.
    explicit SearchForIngredientsFsm(const SearchForIngredientsFsmNeeds& needs);

    // Runs the entity's state and moves to the state it answers: at most one move per call.
    void Update(TutorialEntity& entity);

    ISearchForIngredientsState* Find(ESearchState state) const;

private:
    std::map<ESearchState, ISearchForIngredientsState*> _byState;
};

} // namespace Ecs::Duderos::Tutorial
