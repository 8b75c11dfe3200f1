/*
 * Lets dialogue scripts read and change creatures of the Game context and their characters in the
 * Umpire context. A verb first resolves its target through CreatureArguments or a direct lookup,
 * then reads its values, then writes components on the entity it found. A creature and its
 * character are two entities joined by id, so health and immunity go through CharacterOf, while
 * teams, pursuit and operate flags stay on the creature. Lookups that fail mostly throw with the
 * verb's name in brackets, which points to the script call at fault.
 */
#include "progression/dialogues/runtime/verbs/world/CreatureTalmisFunctions.h"

#include "character/entities/UmpireContextExtension.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "progression/dialogues/runtime/verbs/TalmisFunctionExtensions.h"
#include "services/logging/D.h"

#include <algorithm>

namespace Dialogs {

using Ecs::Games::EGameOperate;
using Ecs::Games::GameContextExtensions;
using Ecs::Umpire::ETeam;
using Orvantis::Languages::Talmis::Value;

// Turns the lookup's null into an exception, so callers may use the reference without a check.
GameEntity& CreatureArguments::Named(GameContext& game, const std::string& name, const std::string& verb) {
    GameEntity* creature = GetEntityWithName(game, name);
    if (creature == nullptr) throw Platform::Exception("[" + verb + "] No creature with name " + name + "!");
    return *creature;
}

// The argument count decides the target: NpcSetTeam with ("Wolves") changes the partner's team,
// and with ("Rex", "Wolves") changes Rex's. Verbs that go on to read values.back() depend on this
// call coming first, because back() on an empty vector is undefined.
GameEntity& CreatureArguments::PartnerOrNamed(GameContext& game, const WorldVerbValues& values,
                                              const std::string& verb) {
    // Only checks that the first argument is there: it throws when it is not.
    (void)ArgumentAt(values, 0);
    // With a single argument that text is the value to apply, so it is not looked up as a name.
    if (values.size() > 1) return Named(game, values[0].AsString(), verb);
    GameEntity* partner = game.currentDialogueEntity();
    if (partner == nullptr) throw Platform::Exception("[" + verb + "] No dialogue partner!");
    return *partner;
}

// The id links the two contexts. A creature without an id is treated like one whose character is
// not found, and hasId is tested before id() is read.
UmpireEntity& CreatureArguments::CharacterOf(UmpireContext& umpire, const GameEntity& creature,
                                             const std::string& verb) {
    UmpireEntity* character = creature.hasId() ? GetEntityWithId(umpire, creature.id().Value) : nullptr;
    if (character == nullptr) {
        throw Platform::Exception("[" + verb + "] No character for " + GameContextExtensions::GetAgentId(&creature) +
                                  "!");
    }
    return *character;
}

namespace {

// The team a script names last.
ETeam LastTeam(const GameContext& game, const WorldVerbValues& values) {
    // Call it after PartnerOrNamed, which has by then refused an empty argument list.
    return GameContextExtensions::GetTeam(game, values.back().AsString());
}

// A creature with no list yet starts from an empty one.
std::vector<ETeam> HostileTeamsOf(const GameEntity& creature) {
    // Returns a copy: editing it changes nothing on the creature until the caller hands it back
    // through ReplaceHostileTeams.
    return creature.hasHostileTeams() ? creature.hostileTeams().List : std::vector<ETeam>{};
}

} // namespace

Value NpcAddHostileTeamTalmisFunction::Execute(const WorldVerbValues& values) {
    GameEntity& creature = CreatureArguments::PartnerOrNamed(_game, values, Name());
    const ETeam team = LastTeam(_game, values);
    std::vector<ETeam> teams = HostileTeamsOf(creature);
    // Duplicates are kept. Adding a team twice leaves two entries, and one NpcRemoveHostileTeam
    // call clears both.
    teams.push_back(team);
    creature.ReplaceHostileTeams(std::move(teams));
    return Value::Null();
}

Value NpcRemoveHostileTeamTalmisFunction::Execute(const WorldVerbValues& values) {
    GameEntity& creature = CreatureArguments::PartnerOrNamed(_game, values, Name());
    const ETeam team = LastTeam(_game, values);
    std::vector<ETeam> teams = HostileTeamsOf(creature);
    std::erase(teams, team);
    creature.ReplaceHostileTeams(std::move(teams));
    // Dropping the team from the list does not by itself end a vigilance already under way, so the
    // target is checked too. It is the target's present team that counts, and a target without a
    // team leaves the vigilance on.
    if (creature.isVigilant() && creature.hasVigilantTarget()) {
        // A target that is gone leaves the vigilance alone.
        const GameEntity* target = GetEntityWithId(_game, creature.vigilantTarget().Id);
        if (target != nullptr && target->hasTeam() && target->team().Value == team) creature.isVigilant(false);
    }
    return Value::Null();
}

Value NpcSetTeamTalmisFunction::Execute(const WorldVerbValues& values) {
    GameEntity& creature = CreatureArguments::PartnerOrNamed(_game, values, Name());
    // Changes the creature's own team and leaves its list of hostile teams alone.
    creature.ReplaceTeam(LastTeam(_game, values));
    return Value::Null();
}

// The last argument is the order and is matched exactly, including case. With one argument it
// applies to the dialogue partner.
Value NpcMoveToTalmisFunction::Execute(const WorldVerbValues& values) {
    GameEntity& creature = CreatureArguments::PartnerOrNamed(_game, values, Name());
    const std::string target = values.back().AsString();
    if (target == "Player") {
        GameEntity* player = _game.playerEntity();
        if (player == nullptr) throw Platform::Exception("[" + Name() + "] The player does not exist!");
        // Stores the player's id, not a pointer to the entity.
        creature.ReplaceNpcPursueTarget(player->id().Value);
    } else if (target == "Stop" && creature.hasNpcPursueTarget()) {
        creature.RemoveNpcPursueTarget();
    } else {
        // "Stop" also lands here when the creature pursues nothing. Nothing is changed and the
        // script carries on.
        D::Log("[NpcMoveToTalmisFunction]", "No implemented...");
    }
    return Value::Null();
}

Value NpcSetOperateTalmisFunction::Execute(const WorldVerbValues& values) {
    GameEntity& creature = CreatureArguments::Named(_game, ArgumentAt(values, 0).AsString(), Name());
    const EGameOperate operate = GameContextExtensions::GetOperateType(_game, ArgumentAt(values, 1).AsString());
    // The arguments are read before SetOperate runs, so a missing third one throws with the flags
    // untouched.
    const bool on = ArgumentAt(values, 2).AsBool();
    GameContextExtensions::SetOperate(creature, operate, on);
    return Value::Null();
}

Value NpcSetPushForceTalmisFunction::Execute(const WorldVerbValues& values) {
    GameEntity& creature = CreatureArguments::Named(_game, ArgumentAt(values, 0).AsString(), Name());
    // The script's double is narrowed to float, so fine decimals may be rounded.
    creature.ReplacePushForce(static_cast<float>(ArgumentAt(values, 1).AsNumber()));
    return Value::Null();
}

// Answers false for an unknown name where the other name-based verbs throw, so a script can ask
// this before it calls them.
Value IsNpcExistTalmisFunction::Execute(const WorldVerbValues& values) {
    return Value(GetEntityWithName(_game, ArgumentAt(values, 0).AsString()) != nullptr);
}

Value IsNpcStateTalmisFunction::Execute(const WorldVerbValues& values) {
    const GameEntity& creature = CreatureArguments::Named(_game, ArgumentAt(values, 0).AsString(), Name());
    const auto bits =
        static_cast<std::int32_t>(GameContextExtensions::GetOperateType(_game, ArgumentAt(values, 1).AsString()));
    const std::int32_t held = creature.hasOperate() ? static_cast<std::int32_t>(creature.operate().Type) : 0;
    // Tests for the whole mask, not for an overlap. With bits 6, held 4 gives 4 & 6 = 4 and false,
    // while held 7 gives 6 and true.
    return Value((held & bits) == bits);
}

// Arguments are parsed and the creature and its clothes are checked before anything is written, so
// a refusal leaves the skin unchanged.
Value SetSkinFunction::Execute(const WorldVerbValues& values) {
    const std::string npc = ArgumentAt(values, 0).AsString();
    const std::int32_t mask = IntegerAt(values, 1);
    const std::int32_t model = IntegerAt(values, 2);
    GameEntity* creature = GameContextExtensions::GetFirstNpc(_game, Ecs::Npc::NpcId(npc));
    if (creature == nullptr) throw Platform::Exception("[" + Name() + "] No creature of NPC " + npc + "!");
    if (!creature->hasClothes()) throw Platform::Exception("[" + Name() + "] NPC " + npc + " has no 'Clothes'!");
    // Must stay a reference: the writes below go straight into the shared object, and its address
    // is later used to find the other holders.
    auto& clothes = creature->clothes();
    clothes.BodyMask = static_cast<Ecs::Shared::EBodyMask>(mask);
    for (Ecs::Shared::ECloth slot :
         {Ecs::Shared::ECloth::Head, Ecs::Shared::ECloth::Body, Ecs::Shared::ECloth::Legs, Ecs::Shared::ECloth::Foot}) {
        clothes.SetCloth(slot, model);
    }
    // The clothes are one object shared by their holders: each is told, the creature first.
    std::vector<GameEntity*> holders{creature};
    // Compares addresses, not contents, so a creature with equal but separate clothes is left out.
    // Holders are gathered first and refreshed afterwards, which keeps the refreshes out of the
    // walk over the entities.
    for (GameEntity* other : _game.GetEntities()) {
        if (other != creature && other->hasClothes() && &other->clothes() == &clothes) holders.push_back(other);
    }
    for (GameEntity* holder : holders) {
        Ecs::Shared::SharedContextExtensions::RefreshComponent(*holder, GameComponentsLookup::Clothes);
    }
    return Value::Null();
}

Value NpcSayDataTalmisFunction::Execute(const WorldVerbValues& values) {
    // One argument means the partner, and its text is not used. With none, ArgumentAt throws.
    GameEntity& creature = values.size() == 1
                               ? CreatureArguments::PartnerOrNamed(_game, values, Name())
                               : CreatureArguments::Named(_game, ArgumentAt(values, 0).AsString(), Name());
    // A creature without a character throws here, before any log line is written.
    const UmpireEntity& character = CreatureArguments::CharacterOf(_umpire, creature, Name());
    const std::string id = creature.hasId() ? "Id[" + creature.id().Value.ToString() + "]" : "";
    const std::string npc = creature.hasNpc() ? creature.npc().Id.Value() : "";
    const std::string team = creature.hasTeam() ? Ecs::Umpire::ToString(creature.team().Value) : "";
    // The flag on the character says it can be executed, so the label appears when the flag is
    // off.
    const std::string executionProof = character.isExecutable() ? "" : "Execution-proof,";
    const std::string deathProof = character.isImmunityToNegativeEffect() ? "Death-proof" : "";
    // For id 7, NPC Rex, team Wolves and both protections the line reads "[Id[7]] Rex, Wolves,
    // Execution-proof, Death-proof". Absent parts stay empty, but the brackets and commas remain.
    D::Log("[NpcSayData]", "[" + id + "] " + npc + ", " + team + ", " + executionProof + " " + deathProof);
    return Value::Null();
}

Value NpcSetImmuneTalmisFunction::Execute(const WorldVerbValues& values) {
    GameEntity& creature = CreatureArguments::Named(_game, ArgumentAt(values, 0).AsString(), Name());
    const bool deathProof = ArgumentAt(values, 1).AsBool();
    const bool executionProof = ArgumentAt(values, 2).AsBool();
    // Found before either flag is set, so a creature without a character is refused with nothing
    // half applied.
    UmpireEntity& character = CreatureArguments::CharacterOf(_umpire, creature, Name());
    // Stored inverted: ("Rex", true, false) makes Rex immune to negative effects but still
    // executable.
    character.isExecutable(!executionProof);
    character.isImmunityToNegativeEffect(deathProof);
    return Value::Null();
}

// Unlike PartnerOrNamed, a single argument here is a creature's name; the partner is used when
// there are no arguments at all.
Value GetNpcHealthPercentTalmisFunction::Execute(const WorldVerbValues& values) {
    GameEntity* creature = nullptr;
    if (values.empty()) {
        creature = _game.currentDialogueEntity();
        if (creature == nullptr) throw Platform::Exception("[" + Name() + "] No dialogue partner!");
    } else {
        creature = &CreatureArguments::Named(_game, values[0].AsString(), Name());
    }
    const UmpireEntity& character = CreatureArguments::CharacterOf(_umpire, *creature, Name());
    return Value(static_cast<double>(Ecs::Umpire::UmpireContextExtension::GetParameterPercentage(
        character, ::Storekeeper::EConsumableParameter::Health)));
}

// Looks the name up directly among the characters, so no creature of the Game context is needed.
// The value compared is the health itself, not the fraction GetNpcHealthPercent gives.
Value CheckHealthFunction::Execute(const WorldVerbValues& values) {
    const std::string name = ArgumentAt(values, 0).AsString();
    const double threshold = ArgumentAt(values, 1).AsNumber();
    const UmpireEntity* character = GetEntityWithName(_umpire, name);
    if (character == nullptr) throw Platform::Exception("Entity with name " + name + " does not exist");
    const float health =
        Ecs::Umpire::UmpireContextExtension::GetParameter(*character, ::Storekeeper::EConsumableParameter::Health);
    // Strictly below: health 30 against threshold 30 gives false, against 30.5 true.
    return Value(threshold > static_cast<double>(health));
}

// The arguments are not read, so no argument list makes it throw.
Value NpcChangeWeaponToTalmisFunction::Execute(const WorldVerbValues&) { return Value::Null(); }

// Returns true so that the script goes on; the error log is the call's one visible effect.
Value HideObjectTalmisFunction::Execute(const WorldVerbValues&) {
    D::Error("[HideObjectTalmisFunction.Execute]");
    return Value::True();
}

} // namespace Dialogs
