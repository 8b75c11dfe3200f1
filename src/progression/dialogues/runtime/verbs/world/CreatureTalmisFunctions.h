#pragma once

// The verbs over the creatures of the location: teams and hostility, pursuit, operate flags,
// immunity, push force, skin and health. Most take the dialogue partner with one argument and the
// named creature with more, the value they apply last.

#include "platform/di/Injection.h"
#include "progression/dialogues/runtime/verbs/ATalmisFunction.h"

#include <string>
#include <vector>

class GameContext;
class GameEntity;
class UmpireContext;
class UmpireEntity;

namespace Dialogs {

using WorldVerbValues = std::vector<Orvantis::Languages::Talmis::Value>;
using WorldVerbInterfaces = Platform::Di::Interfaces<Orvantis::Languages::Talmis::ITalmisFunction>;

// How the creature verbs find their creature.
struct CreatureArguments {
    // The named creature; a name no creature has is refused.
    static GameEntity& Named(GameContext& game, const std::string& name, const std::string& verb);
    // The dialogue partner with exactly one argument, else the creature the first one names.
    static GameEntity& PartnerOrNamed(GameContext& game, const WorldVerbValues& values, const std::string& verb);
    // The creature's character, the Umpire entity of its id.
    static UmpireEntity& CharacterOf(UmpireContext& umpire, const GameEntity& creature, const std::string& verb);
};

// What AGameTalmisFunction keeps.
struct AGameTalmisFunctionNeeds {
    GameContext& _game;
};

// A verb over the Game context alone.
class AGameTalmisFunction : public ATalmisFunction, protected Platform::Di::Keeps<AGameTalmisFunctionNeeds> {
public:
    using Injection = WorldVerbInterfaces;

protected:
    AGameTalmisFunction(const AGameTalmisFunctionNeeds& needs, std::string name)
        : ATalmisFunction(std::move(name)), Keeps(needs) {}
};

// "NpcAddHostileTeam" (partner-or-named, team): one more entry of the team, even when it is there.
class NpcAddHostileTeamTalmisFunction final : public AGameTalmisFunction {
public:
    explicit NpcAddHostileTeamTalmisFunction(GameContext& game) : AGameTalmisFunction({game}, "NpcAddHostileTeam") {}
    Orvantis::Languages::Talmis::Value Execute(const WorldVerbValues& values) override;
};

// "NpcRemoveHostileTeam" (partner-or-named, team): every entry of the team; a vigilance on a target
// of that team ends.
class NpcRemoveHostileTeamTalmisFunction final : public AGameTalmisFunction {
public:
    explicit NpcRemoveHostileTeamTalmisFunction(GameContext& game)
        : AGameTalmisFunction({game}, "NpcRemoveHostileTeam") {}
    Orvantis::Languages::Talmis::Value Execute(const WorldVerbValues& values) override;
};

// "NpcSetTeam" (partner-or-named, team).
class NpcSetTeamTalmisFunction final : public AGameTalmisFunction {
public:
    explicit NpcSetTeamTalmisFunction(GameContext& game) : AGameTalmisFunction({game}, "NpcSetTeam") {}
    Orvantis::Languages::Talmis::Value Execute(const WorldVerbValues& values) override;
};

// "NpcMoveTo" (partner-or-named, "Player" or "Stop"): follow the player, or stop following.
class NpcMoveToTalmisFunction final : public AGameTalmisFunction {
public:
    explicit NpcMoveToTalmisFunction(GameContext& game) : AGameTalmisFunction({game}, "NpcMoveTo") {}
    Orvantis::Languages::Talmis::Value Execute(const WorldVerbValues& values) override;
};

// "NpcSetOperate" (name, operate flag, on).
class NpcSetOperateTalmisFunction final : public AGameTalmisFunction {
public:
    explicit NpcSetOperateTalmisFunction(GameContext& game) : AGameTalmisFunction({game}, "NpcSetOperate") {}
    Orvantis::Languages::Talmis::Value Execute(const WorldVerbValues& values) override;
};

// "NpcSetPushForce" (name, force).
class NpcSetPushForceTalmisFunction final : public AGameTalmisFunction {
public:
    explicit NpcSetPushForceTalmisFunction(GameContext& game) : AGameTalmisFunction({game}, "NpcSetPushForce") {}
    Orvantis::Languages::Talmis::Value Execute(const WorldVerbValues& values) override;
};

// "IsNpcExist" (name).
class IsNpcExistTalmisFunction final : public AGameTalmisFunction {
public:
    explicit IsNpcExistTalmisFunction(GameContext& game) : AGameTalmisFunction({game}, "IsNpcExist") {}
    Orvantis::Languages::Talmis::Value Execute(const WorldVerbValues& values) override;
};

// "IsNpcState" (name, operate flag): every bit of the flag is set; a creature without operate flags
// has None.
class IsNpcStateTalmisFunction final : public AGameTalmisFunction {
public:
    explicit IsNpcStateTalmisFunction(GameContext& game) : AGameTalmisFunction({game}, "IsNpcState") {}
    Orvantis::Languages::Talmis::Value Execute(const WorldVerbValues& values) override;
};

// "SetSkin" (NPC id, body mask, model): the first creature of the NPC puts the model into every
// person's slot; each holder of its clothes hears of it.
class SetSkinFunction final : public AGameTalmisFunction {
public:
    explicit SetSkinFunction(GameContext& game) : AGameTalmisFunction({game}, "SetSkin") {}
    Orvantis::Languages::Talmis::Value Execute(const WorldVerbValues& values) override;
};

// What ACharacterTalmisFunction keeps.
struct ACharacterTalmisFunctionNeeds {
    GameContext& _game;
    UmpireContext& _umpire;
};

// A verb over the Game context and the characters.
class ACharacterTalmisFunction : public ATalmisFunction, protected Platform::Di::Keeps<ACharacterTalmisFunctionNeeds> {
public:
    using Injection = WorldVerbInterfaces;

protected:
    ACharacterTalmisFunction(const ACharacterTalmisFunctionNeeds& needs, std::string name)
        : ATalmisFunction(std::move(name)), Keeps(needs) {}
};

// "NpcSayData" (partner, or name first): one log line of who the creature is.
class NpcSayDataTalmisFunction final : public ACharacterTalmisFunction {
public:
    NpcSayDataTalmisFunction(GameContext& game, UmpireContext& umpire)
        : ACharacterTalmisFunction({game, umpire}, "NpcSayData") {}
    Orvantis::Languages::Talmis::Value Execute(const WorldVerbValues& values) override;
};

// "NpcSetImmune" (name, death-proof, execution-proof).
class NpcSetImmuneTalmisFunction final : public ACharacterTalmisFunction {
public:
    NpcSetImmuneTalmisFunction(GameContext& game, UmpireContext& umpire)
        : ACharacterTalmisFunction({game, umpire}, "NpcSetImmune") {}
    Orvantis::Languages::Talmis::Value Execute(const WorldVerbValues& values) override;
};

// "GetNpcHealthPercent" (the partner, or name): health over its maximum, 1 at full.
class GetNpcHealthPercentTalmisFunction final : public ACharacterTalmisFunction {
public:
    GetNpcHealthPercentTalmisFunction(GameContext& game, UmpireContext& umpire)
        : ACharacterTalmisFunction({game, umpire}, "GetNpcHealthPercent") {}
    Orvantis::Languages::Talmis::Value Execute(const WorldVerbValues& values) override;
};

// What CheckHealthFunction keeps.
struct CheckHealthFunctionNeeds {
    UmpireContext& _umpire;
};

// "CheckHealthFunction" (name, threshold): the character's health is below the threshold.
class CheckHealthFunction final : public ATalmisFunction, private Platform::Di::Keeps<CheckHealthFunctionNeeds> {
public:
    using Injection = WorldVerbInterfaces;

    explicit CheckHealthFunction(const CheckHealthFunctionNeeds& needs)
        : ATalmisFunction("CheckHealthFunction"), Keeps(needs) {}
    Orvantis::Languages::Talmis::Value Execute(const WorldVerbValues& values) override;
};

// "NpcChangeWeaponTo": kept for old scripts; does nothing.
class NpcChangeWeaponToTalmisFunction final : public ATalmisFunction {
public:
    using Injection = WorldVerbInterfaces;

    NpcChangeWeaponToTalmisFunction() : ATalmisFunction("NpcChangeWeaponTo") {}
    Orvantis::Languages::Talmis::Value Execute(const WorldVerbValues& values) override;
};

// "HideObject": kept for old scripts; hides nothing and says so.
class HideObjectTalmisFunction final : public ATalmisFunction {
public:
    using Injection = WorldVerbInterfaces;

    HideObjectTalmisFunction() : ATalmisFunction("HideObject") {}
    Orvantis::Languages::Talmis::Value Execute(const WorldVerbValues& values) override;
};

} // namespace Dialogs
