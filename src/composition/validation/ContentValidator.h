#pragma once

#include "composition/validation/ContentProblem.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Ecs::Bootstrap::Validation {

// Checks what the content's tables name in one another: the items of shelves, blueprints, loot,
// quests and starting sets; the stations' blueprints; the creatures of spawn points and scripts; the
// quests' claimers and follow-ups, that a dialogue of the claimer (or its incident's window) hands
// each quest in, and that each statistic a quest counts is one the game raises; the open-dialogue entries against the
// compiled scripts and their nodes; every verb a script calls against the scene library's verbs; the locations of the
// map, the plans' exits and the quests' arrows, and the locations' scenes; the travel currency; and the text keys the
// screens show. Every table is read by the game's own loader; one that does not load is a problem of its file, and the
// checks that need it are left out.
class ContentValidator {
public:
    // The verbs the scripts may call (GameplayVerbs() for the game's gameplay scenes).
    explicit ContentValidator(std::set<std::string, std::less<>> verbs);

    // The content folder and the resources folder holding the compiled scripts and the text tables.
    std::vector<ContentProblem> Check(const std::filesystem::path& content,
                                      const std::filesystem::path& resources) const;

private:
    std::set<std::string, std::less<>> _verbs;
};

} // namespace Ecs::Bootstrap::Validation
