/*
 * Reacts to a creature's lifesteal component by applying each queued amount to its health and
 * showing it as a message in the world. React walks the amounts, ShowHeal fills in a message, and
 * TakeMessage supplies its entity, reusing a recycled one before creating another. ShowHeal builds
 * the label in the shared _text, which has to be empty between messages.
 */
#include "character/auras/LifestealSystem.h"

#include "character/entities/UmpireContextExtension.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasMatcher.h"
#include "services/logging/D.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace Ecs::Umpire {

namespace {

constexpr const char* MessagePrefab = "DamageMessage";
constexpr std::size_t TextCapacity = 24;
const Platform::Vector3 MessageOffset{0.25f, 1.3f, 0.25f};

// "F0": no decimals, halves away from zero.
void AppendWhole(std::string& out, float amount) {
    char digits[64];
    // Rounded first because "%.0f" alone normally takes exact halves to the even number: 2.5 would
    // print as 2, here it prints as 3. The largest float has 39 digits, so the buffer holds every
    // finite amount.
    const int written = std::snprintf(digits, sizeof digits, "%.0f", std::round(static_cast<double>(amount)));
    if (written > 0)
        out.append(digits, static_cast<std::size_t>(written) < sizeof digits ? written : sizeof digits - 1);
}

} // namespace

LifestealSystem::LifestealSystem(const LifestealSystemNeeds& needs, UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(Platform::Ecs::Matcher()
                                                 .AllOf({UmpireComponentsLookup::Lifesteal})
                                                 .WithComponentNames(&UmpireComponentsLookup::componentNames()))),
      Keeps(needs), _recycled(needs._worldCanvas.GetGroup(WorldCanvasMatcher::Recycle())) {
    _text.reserve(TextCapacity);
}

// React relies on this test: it uses the list without checking it for null.
bool LifestealSystem::Filter(UmpireEntity* entity) {
    return entity->hasLifesteal() && entity->lifesteal().List && !entity->lifesteal().List->empty() &&
           entity->hasCharacter();
}

void LifestealSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        const auto amounts = entity->lifesteal().List;
        const GameEntity* body = entity->hasId() ? GetEntityWithId(_game, entity->id().Value) : nullptr;
        if (body == nullptr || !body->hasPosition())
            D::Warning("[LifestealSystem]", "A creature without a body heals without heal messages");
        // The loop holds iterators into the list, so nothing it calls may append to that same
        // list.
        for (const float amount : *amounts) {
            UmpireContextExtension::ApplyHealth(*entity, amount);
            if (body != nullptr && body->hasPosition()) ShowHeal(*body, amount);
        }
        // Emptied in place, without replacing the component, so the clearing itself does not set
        // off another reaction.
        amounts->clear();
    }
}

WorldCanvasEntity& LifestealSystem::TakeMessage() {
    WorldCanvasEntity* found = nullptr;
    for (WorldCanvasEntity* message : _recycled.GetEntities(_buffer)) {
        // Recycled messages of other prefabs are passed over, since only this one is sure to suit
        // a heal label.
        if (message->hasPrefab() && message->prefab().Name == MessagePrefab) {
            found = message;
            break;
        }
    }
    _buffer.clear();
    if (found != nullptr) {
        // Takes the entity out of the recycled group, so the next amount cannot pick the same
        // message while this one is showing.
        found->isRecycle(false);
        return *found;
    }
    WorldCanvasEntity& created = *_worldCanvas.CreateEntity();
    created.AddLayer(::Ecs::WorldCanvas::ELayer::First);
    // The name TakeMessage looks for, which lets this entity be found again once it is recycled.
    created.AddPrefab(MessagePrefab);
    created.AddIcon(::Ecs::Duderos::SpriteRef());
    created.AddNumbers(std::make_shared<std::vector<double>>(3, 0.0));
    created.AddLabel(std::string());
    return created;
}

void LifestealSystem::ShowHeal(const GameEntity& body, float amount) {
    WorldCanvasEntity& message = TakeMessage();
    message.ReplaceWorldPosition(body.position().Vector + MessageOffset);
    // An amount of 12.4 becomes "[Heal]12[/Heal]" before the formatter parses it.
    _text.append("[Heal]");
    AppendWhole(_text, amount);
    _text.append("[/Heal]");
    message.ReplaceLabel(_formatter.Parse(_text));
    _text.clear();
    auto numbers = message.hasNumbers() ? message.numbers().Values : std::make_shared<std::vector<double>>(3, 0.0);
    message.ReplaceNumbers(numbers);
    // Shown last, when the position and label already belong to this heal and not to the message's
    // previous use.
    message.isVisible(true);
}

} // namespace Ecs::Umpire
