/*
 * Turns scene events into changes of the arena's shared state, and that state back into marks and
 * guidance. The player's entry into a named trigger goes to ArenaTriggerHandler, which lets the
 * smith speak outside a run or, in battle, has ArenaExitProcessor ask with a popup; confirming it
 * writes the surrender into the shared context. The spawner system polls on each execution, while
 * the reactive systems narrow collected entities in Filter before React changes them.
 */
#include "ui/events/ArenaHooks.h"

#include "ai/npc/entities/NpcContextExtensions.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "core/strings/StringExtensions.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/engine/Time.h"
#include "progression/arena/ArenaModel.h"
#include "progression/arena/IArenaDatabase.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "ui/events/ArenaWindow.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/touch/MoveJoystickPanel.h"
#include "world/structures/keys/EStructureType.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace Ui::Arena {

using Ecs::Shared::EArenaState;
using Ecs::Structures::EStructureType;
using Ecs::Structures::ETriggerState;

namespace {

// A shared context without the state component reads as None, so the trigger and exit code treat
// it as outside a run.
EArenaState StateOf(SharedContext& shared) {
    return shared.hasArenaState() ? shared.arenaState().Value : EArenaState::None;
}

float Distance(const Platform::Vector3& a, const Platform::Vector3& b) {
    const float x = a.x - b.x;
    const float y = a.y - b.y;
    const float z = a.z - b.z;
    return std::sqrt(x * x + y * y + z * z);
}

} // namespace

ClosedSpawnerSystem::ClosedSpawnerSystem(const ClosedSpawnerSystemNeeds& needs, GameContext& game)
    : Keeps(needs), _npcs(game.GetGroup(GameMatcher::Npc())) {
    _buffer.reserve(5);
}

// Writes the door's signal only when it differs from the wanted one, so an unchanged door causes
// no component change. The distance covers all three axes and must be below the limit: an NPC
// offset by (0, 0, 2) is exactly 2 away and does not count.
void ClosedSpawnerSystem::Execute() {
    const auto& spawners = GetEntitiesWithStructure(_structures, EStructureType::ClosedSpawner);
    if (spawners.Empty()) return;
    _npcs.GetEntities(_buffer);
    for (StructureEntity* spawner : spawners) {
        if (!spawner->hasPosition()) continue;
        const Platform::Vector3& at = spawner->position().Vector;
        const bool occupied = std::any_of(_buffer.begin(), _buffer.end(), [&at](GameEntity* npc) {
            return !npc->isDead() && npc->hasPosition() && Distance(npc->position().Vector, at) < OccupiedDistance;
        });
        // A spawner without a signal counts as closed, so it gets its first one only when an NPC
        // stands near.
        const bool open = spawner->hasSignal() && spawner->signal().IsActive();
        if (occupied != open) spawner->ReplaceSignal(occupied ? 1.0 : 0.0);
    }
    // Keeps no entity pointers past this pass, since an entity may be gone by the next; the
    // reserved capacity stays.
    _buffer.clear();
}

ArenaExitProcessor::ArenaExitProcessor(const ArenaExitProcessorNeeds& needs, ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()) {}

// Assembles the popup between Create and Flush. The amount in the text is the one valid when the
// popup opens, and the button's action captures this processor, which must outlive it.
void ArenaExitProcessor::OnExit() {
    using namespace Ui::Popup;
    const std::string text = Zelk::Extensions::StringExtensions::FormatFrom(_localization.Find(DescriptionKey).Str(),
                                                                            _arena.GetPunishmentAmount());
    _popup.Create();
    IconBackgroundPopupBlockBuilderExtension::AddBackgroundIcon(_popup, EIconBackgroundBlockPosition::TopCenter)
        .SetIcon(Icon)
        .SetColor(Platform::Color{0.0f, 0.0f, 0.0f, 1.0f})
        .SetIconSize(EIconPopupIconSize::x280);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption).SetLabel(CaptionKey);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenter).SetString(text);
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, true, ECloseButtonBlockPosition::TopRight);
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel(ExitKey, false)
        .SetAction([this] { DoExit(); });
    _popup.Flush(true, false);
    // The player stops walking on into the trigger while the popup asks.
    _joystick.Release();
}

void ArenaExitProcessor::DoExit() {
    // Read again here because the state may have changed between the popup's opening and the
    // press.
    const EArenaState state = StateOf(_shared);
    if (state != EArenaState::Battle && state != EArenaState::NextWave) return;
    // Leaving Battle and NextWave first makes a second press stop at the check above, so one
    // surrender is punished once.
    _shared.ReplaceArenaState(EArenaState::Surrender);
    _arena.PunishForSurrender();
}

ArenaTriggerHandler::ArenaTriggerHandler(const ArenaTriggerHandlerNeeds& needs, Ecs::Npc::NpcContextProvider& npcs,
                                         ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _npcs(npcs.Context()), _shared(shared.Context()) {}

void ArenaTriggerHandler::OnTrigger(StructureEntity& trigger, GameEntity& creature, ETriggerState state) {
    if (creature.isPlayer()) DoPlayer(trigger, state);
}

// Only entering counts; staying or leaving does nothing. The exit trigger answers in Battle alone,
// while DoExit also takes NextWave, as a popup opened in battle can be confirmed in the pause that
// follows.
void ArenaTriggerHandler::DoPlayer(StructureEntity& trigger, ETriggerState state) {
    if (state != ETriggerState::Enter || !trigger.hasName()) return;
    const EArenaState arena = StateOf(_shared);
    const std::string& name = trigger.name().Value;
    if (arena == EArenaState::None && name == SmithTrigger) Hint();
    if (arena == EArenaState::Battle && name == ExitTrigger) _exit.OnExit();
}

// Limits the hint by real time: after one at 12.0 seconds, an entry at 17.0 is still silent and
// one at 17.1 speaks. The stored time starts at 0, so the first five seconds after startup are
// silent too.
void ArenaTriggerHandler::Hint() {
    const double now = _time.RealtimeSinceStartup();
    if (now - _smithPause <= SmithPause) return;
    const Ecs::Npc::NpcId smith{std::string(Smith)};
    NpcEntity* record = GetEntityWithNpcId(_npcs, smith);
    const auto& bodies = GetEntitiesWithNpc(_game, smith);
    // The record holds the message index and the body does the speaking, so both are needed.
    // Returning here leaves pause and index untouched, and the next entry tries again.
    if (record == nullptr || bodies.Empty()) {
        D::Warning("[ArenaTriggerHandler]", std::string("No ") + Smith + " in the scene to give the arena hint");
        return;
    }
    using namespace Ecs::Npc::NpcContextExtensions;
    const double index = GetVariable(*record, MessageIndex, ValueType::Number).Number;
    SetNumber(*record, MessageIndex, index + 1.0);
    // The fraction is cut off and the remainder keeps its sign: 3 ends the key in "01", 4 in "00"
    // and -3 in "-01".
    const auto turn = static_cast<std::int64_t>(std::trunc(index)) % 2;
    const std::string key = std::string(HintKey) + (turn < 0 ? "-0" : "0") + std::to_string(turn < 0 ? -turn : turn);
    Ecs::Games::GameContextExtensions::Speak(**bodies.begin(), Ecs::Games::EMessageType::Dialogue, key, false,
                                             HintSeconds);
    _smithPause = now;
}

ArenaCreateTriggersSystem::ArenaCreateTriggersSystem(const ArenaCreateTriggersSystemNeeds& needs,
                                                     StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::Structure())), Keeps(needs) {}

bool ArenaCreateTriggersSystem::Filter(StructureEntity* entity) {
    return entity->hasStructure() && entity->structure().Type == EStructureType::Trigger;
}

// All triggers share the one handler, which tells them apart by name.
void ArenaCreateTriggersSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities)
        Ecs::Structures::StructureContextExtension::AddTriggerListener(*entity, _handler);
}

RemoveAllLootArenaSystem::RemoveAllLootArenaSystem(GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Loot())) {}

bool RemoveAllLootArenaSystem::Filter(GameEntity* entity) { return entity->hasLoot(); }

// Takes off the loot component and leaves the entity itself in place; Filter has already dropped
// entities that no longer carry loot.
void RemoveAllLootArenaSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) entity->RemoveLoot();
}

bool EllieArenaNpcAction::Accepts(NpcEntity& npc) { return npc.hasName() && npc.name().Value == Keeper; }

void EllieArenaNpcAction::Run(GameEntity&, NpcEntity&) {
    _windows.OpenWindow<ArenaWindow>(Tarvesk::Windows::EOpenWindowType::Default);
}

ArenaEllieRewardsAvailableSystem::ArenaEllieRewardsAvailableSystem(const ArenaEllieRewardsAvailableSystemNeeds& needs,
                                                                   ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::Arena())), Keeps(needs) {}

bool ArenaEllieRewardsAvailableSystem::Filter(SharedEntity* entity) { return entity->hasArena(); }

// Each early return leaves the mark's icon as it is. With levels 1 and 2 available and only 1
// received, the backward walk meets 2 first and shows its first reward; with both received, the
// loop runs out and the quest mark is set.
void ArenaEllieRewardsAvailableSystem::React(std::vector<SharedEntity*>& entities) {
    if (entities.empty()) return;
    const auto& keepers = GetEntitiesWithNpc(_game, Ecs::Npc::NpcId(std::string(EllieArenaNpcAction::Keeper)));
    if (keepers.Empty()) return;
    GameEntity& keeper = **keepers.begin();
    if (!keeper.hasId()) return;
    const auto& marks = GetEntitiesWithActionTarget(_actions, keeper.id().Value);
    if (marks.Empty()) return;
    ActionsEntity& mark = **marks.begin();
    const auto& arena = entities.front()->arena();
    const auto& received = arena.RewardsReceived;
    for (auto it = arena.RewardsAvailable.rbegin(); it != arena.RewardsAvailable.rend(); ++it) {
        if (std::find(received.begin(), received.end(), *it) != received.end()) continue;
        // The item shown is the first reward of the last level that became available.
        const std::int32_t level = arena.RewardsAvailable.back();
        // A level without a database row and one with an empty reward list end alike: an error is
        // logged and the quest mark is shown.
        if (_database.HasLevel(level)) {
            const ArenaLevelEntry& entry = _database.GetLevel(level);
            if (!entry.Rewards.empty()) {
                mark.ReplaceIconId(entry.Rewards.front().Item.Value());
                return;
            }
        }
        D::Error("[ArenaEllieRewardsAvailableSystem]",
                 "No reward row for arena level " + std::to_string(level) + ": the keeper shows the quest mark");
        break;
    }
    mark.ReplaceIconId(QuestIcon);
}

ArenaAddedRemoveQuestArrowSystem::ArenaAddedRemoveQuestArrowSystem(const ArenaAddedRemoveQuestArrowSystemNeeds& needs,
                                                                   ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::ArenaState())), Keeps(needs),
      _shared(shared.Context()) {}

// Lets through just the two states that switch guidance: WaitForPlayer turns it off and None turns
// it on again. Other states are dropped, so both flags hold their value through the run until None
// returns.
bool ArenaAddedRemoveQuestArrowSystem::Filter(SharedEntity* entity) {
    if (!entity->hasArenaState()) return false;
    const EArenaState state = entity->arenaState().Value;
    return state == EArenaState::None || state == EArenaState::WaitForPlayer;
}

void ArenaAddedRemoveQuestArrowSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) {
        const bool fighting = entity->arenaState().Value != EArenaState::None;
        _shared.isDisableArrowDestinationAddress(fighting);
        _dudero.isBlockQuestUiPath(fighting);
    }
}

} // namespace Ui::Arena
