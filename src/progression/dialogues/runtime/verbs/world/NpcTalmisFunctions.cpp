/*
 * Moves NPCs between locations and sets their states from dialogue scripts. The lasting facts,
 * state and whereabouts, sit on records in the Npc context, while the creature and character of
 * the same NPC are touched when it must vanish from view or be revived. Most verbs check their
 * arguments and find the record before writing. The hidden move works in two stages: the records
 * change at once, and a deferred message later runs CoverUp to hide the creatures.
 */
#include "progression/dialogues/runtime/verbs/world/NpcTalmisFunctions.h"

#include "ai/npc/entities/NpcContextProvider.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "progression/dialogues/runtime/verbs/TalmisFunctionExtensions.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/logging/D.h"
#include "startup/scenes/MapExtensions.h"
#include "ui/hud/screens/ScreenWindows.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace Dialogs {

using Ecs::Npc::ENpcState;
using Orvantis::Languages::Talmis::Value;

namespace {

// The size test comes first because std::equal takes its length from a alone and would otherwise
// read past a shorter b. The casts matter too: tolower is undefined for a negative char.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Demands the exact count, which is what lets callers index values[0] and values[1] directly
// afterwards.
void RefuseCount(const NpcVerbValues& values, std::size_t expected, const std::string& verb) {
    if (values.size() != expected) {
        throw Platform::Exception("[" + verb + "] cant parse with " + std::to_string(values.size()) + " arguments");
    }
}

NpcEntity& NamedNpc(NpcContext& npc, const std::string& name, const std::string& verb) {
    NpcEntity* record = GetEntityWithName(npc, name);
    if (record == nullptr) throw Platform::Exception("[" + verb + "] No NPC with name " + name + "!");
    return *record;
}

} // namespace

// Tries the state names first, ignoring case, then a decimal number. An empty result means neither
// matched, and Execute turns that into an exception.
std::optional<ENpcState> NpcSetStateTalmisFunction::Parse(std::string_view text) {
    for (const Ecs::Npc::NpcStateName& entry : Ecs::Npc::NpcStateNames) {
        if (EqualsIgnoringCase(entry.name, text)) return entry.state;
    }
    std::int32_t number = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, number);
    // The whole text must be consumed: "3x" stops before the end and is refused, as are "+3", " 3"
    // and a number too large for 32 bits.
    if (text.empty() || error != std::errc() || last != end) return std::nullopt;
    for (const Ecs::Npc::NpcStateName& entry : Ecs::Npc::NpcStateNames) {
        // A number is accepted only when a listed state has that value, so no arbitrary integer is
        // cast to the enum.
        if (static_cast<std::int32_t>(entry.state) == number) return entry.state;
    }
    return std::nullopt;
}

Value NpcSetStateTalmisFunction::Execute(const NpcVerbValues& values) {
    RefuseCount(values, 2, Name());
    NpcEntity& record = NamedNpc(_npc.Context(), values[0].AsString(), Name());
    const std::string text = values[1].AsString();
    const std::optional<ENpcState> state = Parse(text);
    // Parsing is settled before the write, so an unknown state leaves the record as it was.
    if (!state) throw Platform::Exception("Can't parse '" + text + "' as ENpcState enum!");
    record.ReplaceNpcState(*state);
    return Value::True();
}

Value NpcGoToPointTalmisFunction::Execute(const NpcVerbValues& values) {
    RefuseCount(values, 2, Name());
    NpcEntity& record = NamedNpc(_npc.Context(), values[0].AsString(), Name());
    if (!record.hasWhereabouts()) throw Platform::Exception("[" + Name() + "] NPC has no 'Whereabouts'!");
    // Copied out before ReplaceWhereabouts rewrites the component it comes from. The location
    // stays; only the point within it changes.
    const Plan::LocationId location = record.whereabouts().Name;
    record.ReplaceWhereabouts(location, values[1].AsString());
    return Value::True();
}

Value NpcGoToSceneTalmisFunction::Execute(const NpcVerbValues& values) {
    RefuseCount(values, 2, Name());
    NpcEntity& record = NamedNpc(_npc.Context(), values[0].AsString(), Name());
    // Writes both parts, so unlike NpcGoToPoint it needs no earlier whereabouts. The point is
    // emptied, since the old one belonged to the previous location.
    record.ReplaceWhereabouts(Plan::LocationId(Ecs::MapExtensions::ConvertLocation(values[1].AsString())),
                              std::string());
    return Value::True();
}

// Takes name and location pairs with an optional key in front, told apart by parity: five
// arguments are a key and two pairs, four are two pairs and no key.
Value NpcGoToSceneHiddenTalmisFunction::Execute(const NpcVerbValues& values) {
    const bool hasKey = values.size() % 2 == 1;
    const std::string key = hasKey ? values[0].AsString() : std::string();
    Moves moves;
    // Starts past the key, if there is one, and steps by pairs; with five arguments i is 1, then
    // 3.
    for (std::size_t i = hasKey ? 1 : 0; i + 1 < values.size(); i += 2) {
        std::string name = values[i].AsString();
        // A repeated name would give one NPC two destinations, so it is refused while nothing has
        // been moved yet.
        const bool listed =
            std::any_of(moves.begin(), moves.end(), [&](const auto& move) { return move.first == name; });
        if (listed) throw Platform::Exception("[" + Name() + "] NPC " + name + " is listed twice!");
        moves.emplace_back(std::move(name), values[i + 1].AsString());
    }
    // Every name is checked before any record moves.
    for (const auto& [name, location] : moves) (void)NamedNpc(_npc.Context(), name, Name());
    for (const auto& [name, location] : moves) {
        NamedNpc(_npc.Context(), name, Name()).ReplaceWhereabouts(Plan::LocationId(location), std::string());
    }

    DeferredMessageEntity* message = nullptr;
    // When no message can be queued the verb still answers true: the records have already moved,
    // but CoverUp will not run. The lambda added below holds this, so the verb object must outlive
    // the message.
    if (!Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(
            _deferred, Ecs::DeferredMessage::EDeferredMessageType::CoverUpData, message, false)) {
        return Value::True();
    }
    // Names and locations by value: the creatures may be gone by the time the screen is black.
    message->AddCoverUpActionData([this, moves] { CoverUp(moves); }, key, true, false);
    message->AddWindowType(::Ui::WindowTypeKey::Of<Ui::BlackFadeWindow>());
    message->isSelfSufficient(true);
    return Value::True();
}

// Runs later than Execute, so every entity is looked up again by name. A missing one is skipped or
// logged instead of throwing, and the remaining NPCs are still handled.
void NpcGoToSceneHiddenTalmisFunction::CoverUp(const Moves& moves) const {
    const std::string tag = "[NpcGoToSceneHiddenTalmisFunction]";
    NpcContext& npc = _npc.Context();
    for (const auto& [name, location] : moves) {
        NpcEntity* record = GetEntityWithName(npc, name);
        if (record == nullptr) continue; // logged below with the rest of what is gone
        // Set a second time, which overrides any change made to the whereabouts since the script
        // call.
        record->ReplaceWhereabouts(Plan::LocationId(location), std::string());
    }
    for (const auto& [name, location] : moves) {
        GameEntity* creature = GetEntityWithName(_game, name);
        // The creature's id leads to its character; a creature without an id counts as gone.
        UmpireEntity* character =
            creature != nullptr && creature->hasId() ? GetEntityWithId(_umpire, creature->id().Value) : nullptr;
        if (GetEntityWithName(npc, name) == nullptr || creature == nullptr || character == nullptr) {
            D::Error(tag, "NPC " + name + " is gone; it was not moved to " + location);
            continue;
        }
        // From here the creature is taken out of play: no team, not visible, its character marked
        // dead and the InBattle flag added to its operate flags.
        if (creature->hasTeam()) creature->RemoveTeam();
        creature->isVisible(false);
        character->isDead(true);
        Ecs::Games::GameContextExtensions::SetOperate(*creature, Ecs::Games::EGameOperate::InBattle, true);
    }
}

Value DogHealTalmisFunction::Execute(const NpcVerbValues& values) {
    // False means the dialogue was merely opened: that is counted and the dog is left alone.
    if (!ArgumentAt(values, 0).AsBool()) {
        _statistics.IncrementValue("DogOpenHealDialogue", 1);
        return Value::Null();
    }
    _statistics.IncrementValue("DogHealing", 1);
    NpcEntity* dog = GetEntityWithNpcId(_npc.Context(), Ecs::Npc::NpcId("Dog"));
    if (dog == nullptr) throw Platform::Exception("[" + Name() + "] No NPC Dog!");
    dog->ReplaceWhereabouts(Plan::LocationId("Location.Base"), "Follower");
    dog->ReplaceNpcState(ENpcState::Stay);
    // The creature is optional: without one the record still gets its new whereabouts and state.
    if (GameEntity* creature = GetEntityWithName(_game, "Dog")) {
        creature->ReplaceAnimationClip("Revive", nullptr);
        // Replaces the whole operate value, so flags held before are dropped, whereas CoverUp's
        // SetOperate call names one flag to switch on.
        creature->ReplaceOperate(Ecs::Games::EGameOperate::Injured);
    }
    return Value::Null();
}

} // namespace Dialogs
