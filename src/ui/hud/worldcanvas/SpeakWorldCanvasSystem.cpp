/*
 * Turns the queued speech and loot messages of creatures into lines and flying icons on the world
 * canvas. Each Execute walks the creatures that have either queue, loot first, and hands the order
 * count from LootStep to SpeechStep, so that speech is staggered behind the loot. For every
 * message FreeSlot picks a row, TakeElement supplies a recycled or new element, and Wrap makes the
 * formatted label. The queues are emptied in the same step, except for loot that waits for the
 * HUD.
 */
#include "ui/hud/worldcanvas/SpeakWorldCanvasSystem.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "services/localization/IBbCodeFormatter.h"
#include "ui/icons/IIconDatabase.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace Ecs::WorldCanvas {

using Ecs::Games::EMessageType;
using Ecs::Games::SpeakLootMessage;
using Ecs::Games::SpeakMessage;

namespace {

// Indexed by the value of EMessageType, so the names must stay in the enum's order.
constexpr std::array<std::string_view, 13> MessageTypeNames{"None",     "Info",   "Warning",  "Error",  "Debug",
                                                            "Dialogue", "Scream", "FreeLoot", "Damage", "Experience",
                                                            "Messages", "Heal",   "Reward"};

constexpr std::size_t BuilderCapacity = 128;
constexpr std::size_t BufferCapacity = 5;

} // namespace

std::string_view MessageTypeName(EMessageType type) {
    // A value past the table gives an empty name, which Wrap replaces with the number.
    const auto index = static_cast<std::size_t>(type);
    return index < MessageTypeNames.size() ? MessageTypeNames[index] : std::string_view();
}

SpeakWorldCanvasSystem::SpeakWorldCanvasSystem(const SpeakWorldCanvasSystemNeeds& needs)
    : Keeps(needs), _recycled(needs._worldCanvas.GetGroup(WorldCanvasMatcher::Recycle())),
      _speakers(needs._game.GetGroup(
          Platform::Ecs::Matcher().AnyOf({GameComponentsLookup::Speak, GameComponentsLookup::SpeakLoot}))) {
    _elements.reserve(BufferCapacity);
    _slots.reserve(BufferCapacity);
    _deferred.reserve(BufferCapacity);
    _entities.reserve(BufferCapacity);
    _builder.reserve(BuilderCapacity);
    _text.reserve(BuilderCapacity);
}

// One icon element is made ahead and left recycled, ready for the first loot message to take.
void SpeakWorldCanvasSystem::Initialize() { TakeElement(_lootMessage).isRecycle(true); }

void SpeakWorldCanvasSystem::Execute() {
    for (GameEntity* creature : _speakers.GetEntities(_entities)) {
        std::int32_t order = 0;
        if (creature->hasSpeakLoot() && !creature->speakLoot().Messages.empty()) order = LootStep(*creature, order);
        if (creature->hasSpeak() && !creature->speak().Messages.empty()) SpeechStep(*creature, order);
    }
}

std::int32_t SpeakWorldCanvasSystem::LootStep(GameEntity& creature, std::int32_t order) {
    const InstanceId id = creature.id().Value;
    auto& messages = creature.speakLoot().Messages;
    for (SpeakLootMessage& message : messages) {
        // Such a message waits for a later run. It is moved aside here and put back once the queue
        // is cleared.
        if (message.OnlyRoot && !HudShown()) {
            _deferred.push_back(std::move(message));
            continue;
        }
        // Asked before the line is taken: a reused element still carries its former owner and
        // offset and, no longer marked recycled, could be counted as filling a row.
        const std::int32_t slot = FreeSlot(id, true);
        const float delay = static_cast<float>(order) * Stagger;

        WorldCanvasEntity& line = TakeElement(_speakMessage);
        line.ReplaceLabel(Wrap(message.Type, message.LocalizedValue));
        line.ReplaceOwner(id);
        line.ReplaceOffset(Platform::Vector3(0.0f, LootHeight, 0.0f));
        line.ReplaceUiOffset(Platform::Vector2(LootSide, static_cast<float>(slot) * SlotHeight));
        line.ReplaceDelay(delay);
        line.isVisible(true);

        if (message.Target != InstanceId::None()) {
            // The canvas target is one shared element, so it follows the creature named by the
            // latest message that has a Target.
            if (WorldCanvasEntity* target = _worldCanvas.canvasTargetEntity()) target->ReplaceOwner(message.Target);
        }

        WorldCanvasEntity& icon = TakeElement(_lootMessage);
        icon.ReplaceIcon(_icons.Find(message.Item));
        icon.ReplaceDelay(delay);
        const std::string& button = LootTarget(message);
        icon.ReplaceDuderoTarget(button);
        // The count rises only when the named element exists. With two such items the lines start
        // at 0 and 1 times Stagger, and the bounces at 1 and 2 times BounceStep.
        if (DuderoEntity* element = GetEntityWithName(_dudero, button)) {
            ++order;
            element->ReplaceButtonAnimationId(::Ui::Styles::EButtonAnimationType::Spring,
                                              static_cast<float>(order) * BounceStep, BounceDuration);
        }
    }
    // Clearing drops the handled messages and the moved-from shells; the waiting ones return in
    // their old order.
    messages.clear();
    for (SpeakLootMessage& kept : _deferred) messages.push_back(std::move(kept));
    _deferred.clear();
    return order;
}

void SpeakWorldCanvasSystem::SpeechStep(GameEntity& creature, std::int32_t order) {
    const InstanceId id = creature.id().Value;
    auto& messages = creature.speak().Messages;
    for (const SpeakMessage& message : messages) {
        const std::int32_t slot = FreeSlot(id, false);
        // The text refers to the buffer that Wrap reuses, so it has to reach the label before the
        // next Wrap call.
        const std::string& text = message.Localized ? Wrap(message.Type, message.Value)
                                                    : Wrap(message.Type, _formatter.Localize(message.Value));
        // The line sits at the other height while at least one action has this creature as its
        // target.
        const float height = GetEntitiesWithActionTarget(_actions, id).Empty() ? Height : HeightWithActions;

        WorldCanvasEntity& line = TakeElement(_speakMessage);
        line.ReplaceLabel(text);
        line.ReplaceOwner(id);
        line.ReplaceOffset(Platform::Vector3(0.0f, height, 0.0f));
        line.ReplaceUiOffset(Platform::Vector2(0.0f, static_cast<float>(slot) * SlotHeight));
        line.ReplaceDelay(static_cast<float>(order) * Stagger);
        line.ReplaceFloat(message.Duration);
        line.isVisible(true);
        ++order;
    }
    messages.clear();
}

// Finds the lowest free row over a creature, counted separately for loot lines and speech lines.
std::int32_t SpeakWorldCanvasSystem::FreeSlot(InstanceId creature, bool lootSide) {
    _elements.clear();
    for (WorldCanvasEntity* element : GetEntitiesWithOwner(_worldCanvas, creature)) _elements.push_back(element);
    _slots.clear();
    for (const WorldCanvasEntity* element : _elements) {
        // Recycled lines keep their owner and would otherwise go on blocking their rows; flying
        // icons have another prefab and take no row.
        if (element->isRecycle() || !element->hasPrefab() || element->prefab().Name != _speakMessage) continue;
        const Platform::Vector2 offset = element->hasUiOffset() ? element->uiOffset().Vector : Platform::Vector2();
        // Speech lines are written with x at 0, so a positive x marks a loot line.
        if ((offset.x > 0.0f) != lootSide) continue;
        // Reverses the offset written for the line, slot times SlotHeight; rounding absorbs the
        // float error.
        _slots.push_back(static_cast<std::int32_t>(std::lround(offset.y / SlotHeight)));
    }
    _elements.clear();
    if (_slots.empty()) return 0;
    // Sorted so that the first gap shows: rows 0 and 2 raise the candidate to 1 and stop at 2,
    // giving 1, while rows 0 and 1 give 2.
    std::sort(_slots.begin(), _slots.end());
    std::int32_t candidate = 0;
    for (const std::int32_t slot : _slots) {
        if (slot > candidate) break;
        ++candidate;
    }
    return candidate;
}

// Reuses a recycled element of the same prefab or creates one. The group is walked directly, so
// the flag is cleared only after the loop, since that removes the element from the group.
WorldCanvasEntity& SpeakWorldCanvasSystem::TakeElement(const std::string& prefab) {
    WorldCanvasEntity* free = nullptr;
    for (WorldCanvasEntity* element : _recycled) {
        if (element->hasPrefab() && element->prefab().Name == prefab) {
            free = element;
            break;
        }
    }
    if (free != nullptr) {
        free->isRecycle(false);
        return *free;
    }
    WorldCanvasEntity& element = *_worldCanvas.CreateEntity();
    element.AddContext(EEcsContext::Game);
    element.AddLayer(ELayer::Third);
    // Speech and loot lines share one prefab and get a label; the other prefab gets an empty icon.
    if (prefab == _speakMessage) {
        element.AddElementType(EWorldCanvasUiType::SpeakMessage);
        element.AddLabel(std::string());
    } else {
        element.AddIcon(::Ecs::Duderos::SpriteRef());
    }
    element.AddPrefab(prefab);
    return element;
}

bool SpeakWorldCanvasSystem::HudShown() {
    const DuderoEntity* hud = GetEntityWithName(_dudero, _hud);
    // A HUD element that does not exist counts as hidden, so OnlyRoot loot keeps waiting.
    return hud != nullptr && hud->isActive();
}

const std::string& SpeakWorldCanvasSystem::Wrap(EMessageType type, std::string_view body) {
    const std::string_view name = MessageTypeName(type);
    // Twelve characters hold the longest 32-bit number, the 11 of "-2147483648".
    std::array<char, 12> number{};
    std::string_view tag = name;
    if (tag.empty()) {
        // A type of a newer version: its number names the tag.
        const auto written =
            std::to_chars(number.data(), number.data() + number.size(), static_cast<std::int32_t>(type));
        tag = std::string_view(number.data(), static_cast<std::size_t>(written.ptr - number.data()));
    }
    _builder.clear();
    // A Warning with body "Low" becomes "[Warning]Low[/Warning]", and an unnamed type 13 gives
    // "[13]Low[/13]".
    _builder.append("[").append(tag).append("]").append(body).append("[/").append(tag).append("]");
    _formatter.ParseInto(_builder, _text);
    _builder.clear();
    return _text;
}

const std::string& SpeakWorldCanvasSystem::LootTarget(const SpeakLootMessage& message) const {
    // A message with a Target goes to the pet target whatever its type; the type chooses only
    // between inventory and storage.
    if (message.Target != InstanceId::None()) return _petTarget;
    return message.Type == EMessageType::FreeLoot ? _inventoryTarget : _storageTarget;
}

} // namespace Ecs::WorldCanvas
