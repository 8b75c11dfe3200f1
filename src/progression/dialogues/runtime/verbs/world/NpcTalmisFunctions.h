#pragma once

// The verbs over the NPCs' records: their state, where they are, moving them between locations
// openly or behind a black fade, and the dog's healing.

#include "ai/npc/keys/ENpcState.h"
#include "platform/di/Injection.h"
#include "progression/dialogues/runtime/verbs/ATalmisFunction.h"
#include "services/analytics/statistics/IStatistics.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class DeferredMessageContext;
class GameContext;
class UmpireContext;

namespace Ecs::Npc {
class NpcContextProvider;
}

namespace Dialogs {

using NpcVerbValues = std::vector<Orvantis::Languages::Talmis::Value>;
using NpcVerbInterfaces = Platform::Di::Interfaces<Orvantis::Languages::Talmis::ITalmisFunction>;

// What NpcSetStateTalmisFunction keeps.
struct NpcSetStateTalmisFunctionNeeds {
    Ecs::Npc::NpcContextProvider& _npc;
};

// "NpcSetState" (NPC name, state): a member's name, case ignored, or a member's decimal value.
class NpcSetStateTalmisFunction final : public ATalmisFunction,
                                        private Platform::Di::Keeps<NpcSetStateTalmisFunctionNeeds> {
public:
    using Injection = NpcVerbInterfaces;

    explicit NpcSetStateTalmisFunction(const NpcSetStateTalmisFunctionNeeds& needs)
        : ATalmisFunction("NpcSetState"), Keeps(needs) {}

    // None for a text that is neither; a number of no member and a list of members are neither.
    static std::optional<Ecs::Npc::ENpcState> Parse(std::string_view text);

    Orvantis::Languages::Talmis::Value Execute(const NpcVerbValues& values) override;
};

// What NpcGoToPointTalmisFunction keeps.
struct NpcGoToPointTalmisFunctionNeeds {
    Ecs::Npc::NpcContextProvider& _npc;
};

// "NpcGoToPoint" (NPC name, point): another point in the same location.
class NpcGoToPointTalmisFunction final : public ATalmisFunction,
                                         private Platform::Di::Keeps<NpcGoToPointTalmisFunctionNeeds> {
public:
    using Injection = NpcVerbInterfaces;

    explicit NpcGoToPointTalmisFunction(const NpcGoToPointTalmisFunctionNeeds& needs)
        : ATalmisFunction("NpcGoToPoint"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const NpcVerbValues& values) override;
};

// What NpcGoToSceneTalmisFunction keeps.
struct NpcGoToSceneTalmisFunctionNeeds {
    Ecs::Npc::NpcContextProvider& _npc;
};

// "NpcGoToScene" (NPC name, location): bare location names are completed.
class NpcGoToSceneTalmisFunction final : public ATalmisFunction,
                                         private Platform::Di::Keeps<NpcGoToSceneTalmisFunctionNeeds> {
public:
    using Injection = NpcVerbInterfaces;

    explicit NpcGoToSceneTalmisFunction(const NpcGoToSceneTalmisFunctionNeeds& needs)
        : ATalmisFunction("NpcGoToScene"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const NpcVerbValues& values) override;
};

// What NpcGoToSceneHiddenTalmisFunction keeps.
struct NpcGoToSceneHiddenTalmisFunctionNeeds {
    Ecs::Npc::NpcContextProvider& _npc;
    DeferredMessageContext& _deferred;
    GameContext& _game;
    UmpireContext& _umpire;
};

// "NpcGoToSceneHidden" ([text key,] NPC name, location, ...): moves the NPCs at once, and again
// behind a black fade, where their creatures leave the location.
class NpcGoToSceneHiddenTalmisFunction final : public ATalmisFunction,
                                               private Platform::Di::Keeps<NpcGoToSceneHiddenTalmisFunctionNeeds> {
public:
    using Injection = NpcVerbInterfaces;

    explicit NpcGoToSceneHiddenTalmisFunction(const NpcGoToSceneHiddenTalmisFunctionNeeds& needs)
        : ATalmisFunction("NpcGoToSceneHidden"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const NpcVerbValues& values) override;

private:
    using Moves = std::vector<std::pair<std::string, std::string>>;

    // Runs inside the fade: whatever is gone by then is logged and skipped, never thrown into it.
    void CoverUp(const Moves& moves) const;
};

// What DogHealTalmisFunction keeps.
struct DogHealTalmisFunctionNeeds {
    Zelk::Statistics::IStatistics& _statistics;
    GameContext& _game;
    Ecs::Npc::NpcContextProvider& _npc;
};

// "DogHeal" (healed): the healed dog follows at the base; otherwise the heal dialogue is counted.
class DogHealTalmisFunction final : public ATalmisFunction, private Platform::Di::Keeps<DogHealTalmisFunctionNeeds> {
public:
    using Injection = NpcVerbInterfaces;

    explicit DogHealTalmisFunction(const DogHealTalmisFunctionNeeds& needs)
        : ATalmisFunction("DogHeal"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const NpcVerbValues& values) override;
};

} // namespace Dialogs
