#pragma once

#include "progression/tutorial/keys/TutorialStepsData.h"

#include <string_view>
#include <vector>

namespace Ecs::Duderos::Tutorial {

// The chapters' step lists by scene name ("Location.City").
class ITutorialDatabase {
public:
    virtual ~ITutorialDatabase() = default;

    // The records of GetByScene whose own IsActive is set, in order.
    virtual std::vector<TutorialStep> GetActiveSteps(std::string_view scene) const = 0;
    // Every record of the scene's active blocks, in order, each keeping its own IsActive. Throws
    // Platform::Exception when no scene has that name.
    virtual std::vector<TutorialStep> GetByScene(std::string_view scene) const = 0;
    virtual bool Has(std::string_view scene) const = 0;
};

} // namespace Ecs::Duderos::Tutorial
