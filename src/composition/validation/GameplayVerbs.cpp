/*
 * Joins the manifest's rows to the verb classes by class name and returns the names scripts use
 * for the verbs that are bound.
 */
#include "composition/validation/GameplayVerbs.h"

#include "composition/GameplayInstaller.h"
#include "progression/dialogues/runtime/verbs/VerbClasses.h"

#include <string_view>
#include <vector>

namespace Ecs::Bootstrap::Validation {

std::set<std::string, std::less<>> BoundVerbs(const Composition::InstallerManifest& manifest) {
    // These views borrow the rows' text, while names below holds copies, so the result outlives
    // the manifest.
    std::set<std::string_view> bound;
    for (const Composition::ManifestRow& row : manifest.rows)
        if (row.bound != nullptr) bound.insert(row.className);
    std::set<std::string, std::less<>> names;
    for (const Dialogs::Verbs::VerbClass& verb : Dialogs::Verbs::AllVerbClasses())
        if (bound.contains(verb.ClassName)) names.emplace(verb.Name);
    return names;
}

std::set<std::string, std::less<>> GameplayVerbs() { return BoundVerbs(GameplayInstallerManifest()); }

} // namespace Ecs::Bootstrap::Validation
