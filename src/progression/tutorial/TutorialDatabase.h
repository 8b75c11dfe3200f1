#pragma once

#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialDatabase.h"
#include "progression/tutorial/keys/TutorialStepsData.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Duderos::Tutorial {

// The step data's scenes by name, built once. A scene name given twice is logged as an error and
// the later scene's blocks replace the earlier ones.
class TutorialDatabase final : public ITutorialDatabase {
public:
    using Injection = Platform::Di::Interfaces<ITutorialDatabase>;

    explicit TutorialDatabase(const TutorialStepsData& data);

    std::vector<TutorialStep> GetActiveSteps(std::string_view scene) const override;
    std::vector<TutorialStep> GetByScene(std::string_view scene) const override;
    bool Has(std::string_view scene) const override;

private:
    std::map<std::string, std::vector<TutorialBlock>, std::less<>> _scenes;
};

} // namespace Ecs::Duderos::Tutorial
