#pragma once

#include "platform/di/Installer.h"

#include <cstdint>

class UmpireContext;

namespace Ecs::Handlers {
class AttackWithMagazineListener;
}
namespace Ecs::Combat {
class IVisualEffectsSettings;
class ProjectileDatabase;
} // namespace Ecs::Combat

namespace Ecs::Npc::Ai::BehaviourTrees {

// What the game's tree tasks reach of the running scene. Tree nodes come from content, not from
// the container, so they get this object, which lives for the whole run in the project container;
// the newest scene's provider fills it and empties it again. An empty value reads as null.
class BehaviourTreeDependencies final : public Platform::Di::ASettingsInstaller<BehaviourTreeDependencies> {
public:
    Handlers::AttackWithMagazineListener* AttackWithMagazine = nullptr;
    Combat::IVisualEffectsSettings* VisualEffectsSettings = nullptr;
    Combat::ProjectileDatabase* ProjectileDatabase = nullptr;
    UmpireContext* Umpire = nullptr;

    // Fills the values; the number names the filler for Empty.
    std::uint64_t Fill(Handlers::AttackWithMagazineListener* attack, Combat::IVisualEffectsSettings* effects,
                       Combat::ProjectileDatabase* projectiles, UmpireContext* umpire) {
        AttackWithMagazine = attack;
        VisualEffectsSettings = effects;
        ProjectileDatabase = projectiles;
        Umpire = umpire;
        _filledBy = _nextFiller++;
        return _filledBy;
    }
    // Empties the values only while they are the filler's own: an older scene's provider disposed
    // after a newer one filled them leaves them alone.
    void Empty(std::uint64_t filler) {
        if (filler != _filledBy) return;
        AttackWithMagazine = nullptr;
        VisualEffectsSettings = nullptr;
        ProjectileDatabase = nullptr;
        Umpire = nullptr;
        _filledBy = 0;
    }

private:
    std::uint64_t _filledBy = 0; // 0 while nobody's
    std::uint64_t _nextFiller = 1;
};

} // namespace Ecs::Npc::Ai::BehaviourTrees
