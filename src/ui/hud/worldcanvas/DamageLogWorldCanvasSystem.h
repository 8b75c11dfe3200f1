#pragma once

// Damage numbers: each creature or structure that took damage this frame gets one number over it,
// for its last hit, styled by whether the hit was critical and whom it hit.

#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/math/Vector3.h"
#include "startup/pools/IPrefabProvider.h"

#include <cstddef>

#include <string>
#include <vector>

namespace Zelk::BbCode {
class IBbCodeFormatter;
}

namespace Ecs::WorldCanvas {

// What DamageLogWorldCanvasSystem keeps.
struct DamageLogWorldCanvasSystemNeeds {
    GameContext& _game;
    WorldCanvasContext& _worldCanvas;
    ::Zelk::BbCode::IBbCodeFormatter& _formatter;
    IPrefabProvider& _prefabs;
};

// A creature's applied damage added or replaced: a "DamageMessage" number of its last hit, taken
// from the recycled ones or made, starts 1.3 units above it and a quarter unit away from the
// attacker, and drifts on that way. A structure immune to negative effects shows none. A hit whose
// attacker is not in the Game context, or stands on the target's point, has no way to drift: the
// number rises in place.
//
// At start, where the scene has the template (the world map has none), it makes as many recycled
// numbers as a crowd's fight shows at once: their objects are made and linked then, so that a new
// peak of hits takes them instead of building an element in the frame of the hit.
class DamageLogWorldCanvasSystem final : public ::Ecs::AReactiveSystem<UmpireEntity, Platform::Ecs::IInitializeSystem>,
                                         private Platform::Di::Keeps<DamageLogWorldCanvasSystemNeeds> {
public:
    static constexpr const char* Prefab = "DamageMessage";
    static constexpr std::size_t MadeAhead = 24;
    static constexpr float Height = 1.3f;
    static constexpr float Aside = 0.25f;
    static constexpr std::size_t BufferCapacity = 5;
    static constexpr std::size_t TextCapacity = 24;
    // Room for the widest style's rich text around a number.
    static constexpr std::size_t LabelCapacity = 64;

    DamageLogWorldCanvasSystem(const DamageLogWorldCanvasSystemNeeds& needs, UmpireContext& umpire);

    // The unit way from the attacker to the target; none for a zero (or not finite) distance.
    static Platform::Vector3 Direction(const Platform::Vector3& attacker, const Platform::Vector3& target);

    void Initialize() override;

protected:
    bool Filter(UmpireEntity* entity) override { return entity->hasAppliedDamage(); }
    void React(std::vector<UmpireEntity*>& entities) override;

private:
    WorldCanvasEntity& TakeMessage();
    // A new number.
    WorldCanvasEntity& MakeMessage();

    Platform::Ecs::Group<WorldCanvasEntity>& _recycled;
    std::vector<WorldCanvasEntity*> _buffer;
    std::string _text;
    // The formatted number, copied into each message's label in place.
    std::string _label;
};

} // namespace Ecs::WorldCanvas
