#include "composition/validation/ContentCheck.h"

#include "composition/validation/ContentValidator.h"
#include "composition/validation/GameplayVerbs.h"
#include "services/logging/D.h"

namespace Ecs::Bootstrap::Validation {

std::string CheckContentAtStart(const std::filesystem::path& content, const std::filesystem::path& resources) {
    const std::vector<ContentProblem> problems = ContentValidator(GameplayVerbs()).Check(content, resources);
    for (const ContentProblem& problem : problems) D::Error("[ContentValidator]", problem.ToString());
    if (problems.empty()) return "content check passed";
    return "content check: " + std::to_string(problems.size()) + (problems.size() == 1 ? " problem" : " problems");
}

} // namespace Ecs::Bootstrap::Validation
