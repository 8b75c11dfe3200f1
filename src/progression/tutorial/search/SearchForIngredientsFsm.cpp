/*
 * Looks up the shared state object for the value stored on an entity, runs it, and carries out the
 * move it answers. Progress lives on the entity, so one machine serves several searches; an entity
 * without an FsmState is left alone.
 */
#include "progression/tutorial/search/SearchForIngredientsFsm.h"

#include "ecs/Tutorial/TutorialEntity.h"
#include "services/logging/D.h"

#include <string>

namespace Ecs::Duderos::Tutorial {

SearchForIngredientsFsm::SearchForIngredientsFsm(const SearchForIngredientsFsmNeeds& needs) : Keeps(needs) {
    for (ISearchForIngredientsState* state : _states)
        if (state != nullptr) _byState[state->State()] = state;
}

ISearchForIngredientsState* SearchForIngredientsFsm::Find(ESearchState state) const {
    const auto found = _byState.find(state);
    return found == _byState.end() ? nullptr : found->second;
}

void SearchForIngredientsFsm::Update(TutorialEntity& entity) {
    if (!entity.hasFsmState()) return;
    const ESearchState current = entity.fsmState().Value;
    ISearchForIngredientsState* state = Find(current);
    if (state == nullptr) {
        D::Error("[SearchForIngredientsFsm]", "no state", std::to_string(static_cast<int>(current)));
        return;
    }
    const ESearchState next = state->Update(entity);
    if (next == current) return;
    // The next state is looked up before Exit runs, so an unknown value is logged and the entity
    // stays whole in its present state, not left without a matching Enter.
    ISearchForIngredientsState* following = Find(next);
    if (following == nullptr) {
        D::Error("[SearchForIngredientsFsm]", "no state", std::to_string(static_cast<int>(next)));
        return;
    }
    state->Exit(entity);
    entity.ReplaceFsmState(next);
    following->Enter(entity);
}

} // namespace Ecs::Duderos::Tutorial
