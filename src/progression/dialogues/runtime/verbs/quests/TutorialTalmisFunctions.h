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

// "GetTutorialIndex": the highest step the active tutorial reached (not the step it is on, which
// may have gone back); 0 without an active tutorial.
class GetTutorialIndexTalmisFunction final : public ATalmisFunction {
public:
    using Injection = TutorialVerbInterfaces;

    explicit GetTutorialIndexTalmisFunction(::Shared::SharedContextProvider& shared)
        : ATalmisFunction("GetTutorialIndex"), _shared(shared) {}

    Orvantis::Languages::Talmis::Value Execute(const TutorialVerbValues& values) override;

private:
    ::Shared::SharedContextProvider& _shared;
};

// "GetTutorialKey": the active tutorial's step key; an empty text without an active tutorial.
class GetTutorialKeyTalmisFunction final : public ATalmisFunction {
public:
    using Injection = TutorialVerbInterfaces;

    explicit GetTutorialKeyTalmisFunction(::Shared::SharedContextProvider& shared)
        : ATalmisFunction("GetTutorialKey"), _shared(shared) {}

    Orvantis::Languages::Talmis::Value Execute(const TutorialVerbValues& values) override;

private:
    ::Shared::SharedContextProvider& _shared;
};

// "IsScene" (scene id): the current scene's id is exactly that text.
class IsSceneTalmisFunction final : public ATalmisFunction {
public:
    using Injection = TutorialVerbInterfaces;

    explicit IsSceneTalmisFunction(::Shared::SharedContextProvider& shared)
        : ATalmisFunction("IsScene"), _shared(shared) {}

    Orvantis::Languages::Talmis::Value Execute(const TutorialVerbValues& values) override;

private:
    ::Shared::SharedContextProvider& _shared;
};

// "AddFreeCraft" (blueprint id): one more free craft of that blueprint; true.
class AddFreeCraftTalmisFunction final : public ATalmisFunction {
public:
    using Injection = TutorialVerbInterfaces;

    explicit AddFreeCraftTalmisFunction(::Stations::IFreeBoostDatabase& boosts)
        : ATalmisFunction("AddFreeCraft"), _boosts(boosts) {}

    Orvantis::Languages::Talmis::Value Execute(const TutorialVerbValues& values) override;

private:
    ::Stations::IFreeBoostDatabase& _boosts;
};

} // namespace Dialogs::Quests
