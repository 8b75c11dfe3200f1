/*
 * Runs the content validator with the gameplay verbs and turns its list of problems into a log, a
 * refusal or a summary line for the start.
 */
#include "composition/validation/ContentCheck.h"

#include "composition/validation/ContentValidator.h"
#include "composition/validation/GameplayVerbs.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

namespace Ecs::Bootstrap::Validation {

std::string CheckContentAtStart(const std::filesystem::path& content, const std::filesystem::path& resources) {
    const std::vector<ContentProblem> problems = ContentValidator(GameplayVerbs()).Check(content, resources);
    // Logging is a loop of its own, ahead of the one that can throw, so the log holds the whole
    // list even when the first refusing problem ends the start.
    for (const ContentProblem& problem : problems) D::Error("[ContentValidator]", problem.ToString());
    for (const ContentProblem& problem : problems) {
        if (problem.TextKey) continue;
        // Named with the whole path, as the content load names what it refuses.
        ContentProblem named = problem;
        named.File = (content / std::filesystem::path(problem.File)).generic_string();
        throw Platform::DataException("the content check refuses the content: " + named.ToString());
    }
    // Reached only when the list is empty or holds nothing but text keys.
    if (problems.empty()) return "content check passed";
    return "content check: " + std::to_string(problems.size()) + (problems.size() == 1 ? " problem" : " problems");
}

} // namespace Ecs::Bootstrap::Validation
