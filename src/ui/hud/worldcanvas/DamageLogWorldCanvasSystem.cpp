/*
 * Turns applied damage into floating numbers on the world canvas. The collector wakes React for
 * Umpire entities with new AppliedDamage; React looks up the same id in the Game context, works
 * out the way from attacker to target, and writes position, label and numbers into a message
 * element. Elements go round: TakeMessage clears the recycle flag of a waiting one, and
 * MakeMessage builds another only when none waits. The text strings and the entity buffer are
 * members shared by these methods and reused from hit to hit.
 */
#include "ui/hud/worldcanvas/DamageLogWorldCanvasSystem.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasMatcher.h"
#include "services/localization/IBbCodeFormatter.h"
#include "services/logging/NumberText.h"
#include "ui/hud/keys/WorldCanvas/ELayer.h"

#include <cmath>
#include <memory>

namespace Ecs::WorldCanvas {

DamageLogWorldCanvasSystem::DamageLogWorldCanvasSystem(const DamageLogWorldCanvasSystemNeeds& needs,
                                                       UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::AppliedDamage())), Keeps(needs),
      _recycled(needs._worldCanvas.GetGroup(WorldCanvasMatcher::Recycle())) {
    _buffer.reserve(BufferCapacity);
    _text.reserve(TextCapacity);
    _label.reserve(LabelCapacity);
}

Platform::Vector3 DamageLogWorldCanvasSystem::Direction(const Platform::Vector3& attacker,
                                                        const Platform::Vector3& target) {
    // Normalised never from nothing: a zero way would put NaN into the number's world point.
    const Platform::Vector3 way = target - attacker;
    // Positions that are infinite or NaN, or so far apart that the subtraction overflows, end here
    // as zero, so the number starts right above its target.
    if (!std::isfinite(way.x) || !std::isfinite(way.y) || !std::isfinite(way.z)) return Platform::Vector3::Zero();
    return way.Normalized();
}

void DamageLogWorldCanvasSystem::Initialize() {
    if (!_prefabs.Has(Prefab)) return;
    // MakeMessage is called directly because TakeMessage would hand back the element recycled one
    // turn earlier, and the loop would end with one element instead of 24.
    for (std::size_t i = 0; i < MadeAhead; ++i) MakeMessage().isRecycle(true);
}

WorldCanvasEntity& DamageLogWorldCanvasSystem::MakeMessage() {
    WorldCanvasEntity& created = *_worldCanvas.CreateEntity();
    created.AddLayer(ELayer::First);
    created.AddPrefab(Prefab);
    created.AddIcon(::Ecs::Duderos::SpriteRef());
    created.AddNumbers(std::make_shared<std::vector<double>>(3, 0.0));
    // Blank but as long as the widest style's text: the label and its element's text keep that room.
    created.AddLabel(std::string(LabelCapacity, ' '));
    return created;
}

WorldCanvasEntity& DamageLogWorldCanvasSystem::TakeMessage() {
    WorldCanvasEntity* found = nullptr;
    // The group holds recycled elements of other prefabs too, so the name decides. The flag is
    // cleared only after the walk, as that takes the element out of the group.
    for (WorldCanvasEntity* message : _recycled.GetEntities(_buffer)) {
        if (message->hasPrefab() && message->prefab().Name == Prefab) {
            found = message;
            break;
        }
    }
    _buffer.clear();
    if (found != nullptr) {
        found->isRecycle(false);
        return *found;
    }
    return MakeMessage();
}

void DamageLogWorldCanvasSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        const auto& list = entity->appliedDamage().List;
        if (!list || list->empty() || !entity->hasId()) continue;
        GameEntity* target = GetEntityWithId(_game, entity->id().Value);
        if (target == nullptr || !target->hasPosition()) continue;
        // The immunity flag is read from the Umpire entity, while the structure flag comes from
        // its Game counterpart.
        if (target->isStructure() && entity->isImmunityToNegativeEffect()) continue;

        // One number per creature and run, however many hits the list holds.
        const Umpire::DamageApplied& hit = list->back();
        const Platform::Vector3& at = target->position().Vector;
        const GameEntity* attacker = GetEntityWithId(_game, hit.Applicator);
        const Platform::Vector3 direction = attacker != nullptr && attacker->hasPosition()
                                                ? Direction(attacker->position().Vector, at)
                                                : Platform::Vector3::Zero();

        WorldCanvasEntity& message = TakeMessage();
        // Only x and z of the way push the number aside. With the attacker at (0, 0, 0) and the
        // target at (3, 0, 4) the way is (0.6, 0, 0.8), so the number starts at (3.15, 1.3, 4.2).
        // An attacker straight above gives no push.
        message.ReplaceWorldPosition({at.x + direction.x * Aside, at.y + Height, at.z + direction.z * Aside});

        // A critical hit outranks the kind of target: a critical 12 on a player becomes
        // "[Critical]12[/Critical]", a plain one "[Damage]12[/Damage]".
        const char* tag = hit.IsCritical ? "Critical" : target->isPlayer() ? "Damage" : "DamageEnemy";
        _text.append("[").append(tag).append("]");
        Logging::AppendFixed(_text, static_cast<double>(hit.Damage), 0);
        _text.append("[/").append(tag).append("]");
        _formatter.ParseInto(_text, _label);
        message.ReplaceLabel(_label);
        _text.clear();

        // A reused element keeps its vector, which is overwritten in place; a new one is allocated
        // only if it is absent or too short for the three slots: critical flag, way x, way z.
        std::shared_ptr<std::vector<double>> numbers = message.hasNumbers() ? message.numbers().Values : nullptr;
        if (!numbers || numbers->size() < 3) numbers = std::make_shared<std::vector<double>>(3, 0.0);
        (*numbers)[0] = hit.IsCritical ? 1.0 : 0.0;
        (*numbers)[1] = direction.x;
        (*numbers)[2] = direction.z;
        message.ReplaceNumbers(numbers);
        message.isVisible(true);
    }
}

} // namespace Ecs::WorldCanvas
