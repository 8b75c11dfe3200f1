#pragma once

// The Base's ingredient search: the search family's step with its own Id, Index and HUD rule, whose
// leaving keeps the path and the arrow as the search left them. The Forest's tree search derives
// from it too.

#include "progression/tutorial/families/LootTutorialSteps.h"

#include <cstdint>
#include <string>

namespace Ecs::Tutorial::Base {

// Searches the location for the items listed under Id(): a subclass gives its own Id, Index and
// FailAtNotHud. The search entity is stripped on leaving and at disposal alike, so a scene that ends
// mid-search leaves no entity current behind it.
class BaseSearchLootTutorialStep : public Interfaces::ASearchLootTutorialStep {
public:
    static inline const std::string StepId = "BaseSearchLootTutorialStep";

    using ASearchLootTutorialStep::ASearchLootTutorialStep;

    const std::string& Id() const override { return StepId; }
    std::int32_t Index() const override { return 0; }
    bool FailAtNotHud() const override { return true; }

    // Strips the search entity; the UI path and the scene arrow stay.
    void Exit() override;
};

} // namespace Ecs::Tutorial::Base
