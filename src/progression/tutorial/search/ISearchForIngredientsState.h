#pragma once

#include "ecs/Tutorial/TutorialFwd.h"
#include "progression/tutorial/keys/ESearchState.h"

namespace Ecs::Duderos::Tutorial {

// One state of the loot search. The state objects are shared by every search entity; what belongs
// to one search lives on its entity.
class ISearchForIngredientsState {
public:
    virtual ~ISearchForIngredientsState() = default;

    virtual ESearchState State() const = 0;
    virtual void Enter(TutorialEntity& entity) = 0;
    virtual void Exit(TutorialEntity& entity) = 0;
    // The state to be in next.
    virtual ESearchState Update(TutorialEntity& entity) = 0;
};

} // namespace Ecs::Duderos::Tutorial
