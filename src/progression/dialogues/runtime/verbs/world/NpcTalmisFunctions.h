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

// "NpcSetState" (NPC name, state): a member's name, case ignored, or a member's decimal value.
class NpcSetStateTalmisFunction final : public ATalmisFunction {
public:
    using Injection = NpcVerbInterfaces;

    explicit NpcSetStateTalmisFunction(Ecs::Npc::NpcContextProvider& npc) : ATalmisFunction("NpcSetState"), _npc(npc) {}

    // None for a text that is neither; a number of no member and a list of members are neither.
    static std::optional<Ecs::Npc::ENpcState> Parse(std::string_view text);

    Orvantis::Languages::Talmis::Value Execute(const NpcVerbValues& values) override;

private:
    Ecs::Npc::NpcContextProvider& _npc;
};

// "NpcGoToPoint" (NPC name, point): another point in the same location.
class NpcGoToPointTalmisFunction final : public ATalmisFunction {
public:
    using Injection = NpcVerbInterfaces;

    explicit NpcGoToPointTalmisFunction(Ecs::Npc::NpcContextProvider& npc)
        : ATalmisFunction("NpcGoToPoint"), _npc(npc) {}

    Orvantis::Languages::Talmis::Value Execute(const NpcVerbValues& values) override;

private:
    Ecs::Npc::NpcContextProvider& _npc;
};

// "NpcGoToScene" (NPC name, location): bare location names are completed.
class NpcGoToSceneTalmisFunction final : public ATalmisFunction {
public:
    using Injection = NpcVerbInterfaces;

    explicit NpcGoToSceneTalmisFunction(Ecs::Npc::NpcContextProvider& npc)
        : ATalmisFunction("NpcGoToScene"), _npc(npc) {}

    Orvantis::Languages::Talmis::Value Execute(const NpcVerbValues& values) override;

private:
    Ecs::Npc::NpcContextProvider& _npc;
};

// "NpcGoToSceneHidden" ([text key,] NPC name, location, ...): moves the NPCs at once, and again
// behind a black fade, where their creatures leave the location.
class NpcGoToSceneHiddenTalmisFunction final : public ATalmisFunction {
public:
    using Injection = NpcVerbInterfaces;

    NpcGoToSceneHiddenTalmisFunction(Ecs::Npc::NpcContextProvider& npc, DeferredMessageContext& deferred,
                                     GameContext& game, UmpireContext& umpire)
        : ATalmisFunction("NpcGoToSceneHidden"), _npc(npc), _deferred(deferred), _game(game), _umpire(umpire) {}

    Orvantis::Languages::Talmis::Value Execute(const NpcVerbValues& values) override;

private:
    using Moves = std::vector<std::pair<std::string, std::string>>;

    // Runs inside the fade: whatever is gone by then is logged and skipped, never thrown into it.
    void CoverUp(const Moves& moves) const;

    Ecs::Npc::NpcContextProvider& _npc;
    DeferredMessageContext& _deferred;
    GameContext& _game;
    UmpireContext& _umpire;
};

// "DogHeal" (healed): the healed dog follows at the base; otherwise the heal dialogue is counted.
class DogHealTalmisFunction final : public ATalmisFunction {
public:
    using Injection = NpcVerbInterfaces;

    DogHealTalmisFunction(Zelk::Statistics::IStatistics& statistics, GameContext& game,
                          Ecs::Npc::NpcContextProvider& npc)
        : ATalmisFunction("DogHeal"), _statistics(statistics), _game(game), _npc(npc) {}

    Orvantis::Languages::Talmis::Value Execute(const NpcVerbValues& values) override;

private:
    Zelk::Statistics::IStatistics& _statistics;
    GameContext& _game;
    Ecs::Npc::NpcContextProvider& _npc;
};

} // namespace Dialogs
