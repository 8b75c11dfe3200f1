/*
 * Answers script questions about the active tutorial and the current scene from the shared
 * context, and grants free crafts through the boost database. The context is asked for anew on
 * each call, so the answers follow the game's present state.
 */
#include "progression/dialogues/runtime/verbs/quests/TutorialTalmisFunctions.h"

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "progression/dialogues/runtime/verbs/TalmisFunctionExtensions.h"
#include "world/stations/databases/FreeBoostDatabase.h"

#include <string>

namespace Dialogs::Quests {

using Orvantis::Languages::Talmis::Value;

// No active tutorial is an ordinary case here and does not throw.
Value GetTutorialIndexTalmisFunction::Execute(const TutorialVerbValues&) {
    const SharedEntity* tutorial = Ecs::Shared::SharedContextExtensions::GetActiveTutorial(_shared.Context());
    return Value(tutorial != nullptr ? tutorial->tutorial().HighestIndex : 0);
}

Value GetTutorialKeyTalmisFunction::Execute(const TutorialVerbValues&) {
    const SharedEntity* tutorial = Ecs::Shared::SharedContextExtensions::GetActiveTutorial(_shared.Context());
    return Value(tutorial != nullptr ? tutorial->tutorial().Step : std::string());
}

Value IsSceneTalmisFunction::Execute(const TutorialVerbValues& values) {
    const std::string scene = ArgumentAt(values, 0).AsString();
    // The comparison is case-sensitive, so "base" does not match a scene called "Base".
    return Value(_shared.Context().scene().Current.Value() == scene);
}

Value AddFreeCraftTalmisFunction::Execute(const TutorialVerbValues& values) {
    // The result is a fixed true once Add returns; it carries no count.
    _boosts.Add(Blueprints::BlueprintId(ArgumentAt(values, 0).AsString()));
    return Value::True();
}

} // namespace Dialogs::Quests
