#pragma once

// The verbs over where the player is in the game: the active tutorial's step, the current scene,
// and the free crafts scripts grant.

#include "platform/di/Injection.h"
#include "progression/dialogues/runtime/verbs/ATalmisFunction.h"

#include <vector>

namespace Shared {
class SharedContextProvider;
}

namespace Stations {
class IFreeBoostDatabase;
}

namespace Dialogs::Quests {

using TutorialVerbValues = std::vector<Orvantis::Languages::Talmis::Value>;
using TutorialVerbInterfaces = Platform::Di::Interfaces<Orvantis::Languages::Talmis::ITalmisFunction>;

// What GetTutorialIndexTalmisFunction keeps.
struct GetTutorialIndexTalmisFunctionNeeds {
    ::Shared::SharedContextProvider& _shared;
};

// "GetTutorialIndex": the highest step the active tutorial reached (not the step it is on, which
// may have gone back); 0 without an active tutorial.
class GetTutorialIndexTalmisFunction final : public ATalmisFunction,
                                             private Platform::Di::Keeps<GetTutorialIndexTalmisFunctionNeeds> {
public:
    using Injection = TutorialVerbInterfaces;

    explicit GetTutorialIndexTalmisFunction(const GetTutorialIndexTalmisFunctionNeeds& needs)
        : ATalmisFunction("GetTutorialIndex"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const TutorialVerbValues& values) override;
};

// What GetTutorialKeyTalmisFunction keeps.
struct GetTutorialKeyTalmisFunctionNeeds {
    ::Shared::SharedContextProvider& _shared;
};

// "GetTutorialKey": the active tutorial's step key; an empty text without an active tutorial.
class GetTutorialKeyTalmisFunction final : public ATalmisFunction,
                                           private Platform::Di::Keeps<GetTutorialKeyTalmisFunctionNeeds> {
public:
    using Injection = TutorialVerbInterfaces;

    explicit GetTutorialKeyTalmisFunction(const GetTutorialKeyTalmisFunctionNeeds& needs)
        : ATalmisFunction("GetTutorialKey"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const TutorialVerbValues& values) override;
};

// What IsSceneTalmisFunction keeps.
struct IsSceneTalmisFunctionNeeds {
    ::Shared::SharedContextProvider& _shared;
};

// "IsScene" (scene id): the current scene's id is exactly that text.
class IsSceneTalmisFunction final : public ATalmisFunction, private Platform::Di::Keeps<IsSceneTalmisFunctionNeeds> {
public:
    using Injection = TutorialVerbInterfaces;

    explicit IsSceneTalmisFunction(const IsSceneTalmisFunctionNeeds& needs)
        : ATalmisFunction("IsScene"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const TutorialVerbValues& values) override;
};

// What AddFreeCraftTalmisFunction keeps.
struct AddFreeCraftTalmisFunctionNeeds {
    ::Stations::IFreeBoostDatabase& _boosts;
};

// "AddFreeCraft" (blueprint id): one more free craft of that blueprint; true.
class AddFreeCraftTalmisFunction final : public ATalmisFunction,
                                         private Platform::Di::Keeps<AddFreeCraftTalmisFunctionNeeds> {
public:
    using Injection = TutorialVerbInterfaces;

    explicit AddFreeCraftTalmisFunction(const AddFreeCraftTalmisFunctionNeeds& needs)
        : ATalmisFunction("AddFreeCraft"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const TutorialVerbValues& values) override;
};

} // namespace Dialogs::Quests
