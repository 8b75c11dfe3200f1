#pragma once

// What the killer gains from a kill: the victim's experience for the player (also through a
// companion the player leads) and a psyche change for whoever struck the last hit.

#include "creatures/death/DeathSystems.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Games {

// The killer is the attacker of the last hit taken; null when the entity took no hit.
const Umpire::DamageApplied* LastHit(const UmpireEntity& entity);

// What AddExperienceAfterPlayerKillSystem keeps.
struct AddExperienceAfterPlayerKillSystemNeeds {
    UmpireContext& _umpire;
};

// A creature the player killed gives the player its full experience.
class AddExperienceAfterPlayerKillSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                                 private Platform::Di::Keeps<AddExperienceAfterPlayerKillSystemNeeds> {
public:
    explicit AddExperienceAfterPlayerKillSystem(const AddExperienceAfterPlayerKillSystemNeeds& needs);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;
};

// What AddExperienceAfterCompanionKillSystem keeps.
struct AddExperienceAfterCompanionKillSystemNeeds {
    UmpireContext& _umpire;
    GameContext& _game;
};

// A creature a follower killed gives its experience to the follower's senior; the follower
// itself gains nothing.
class AddExperienceAfterCompanionKillSystem final
    : public Ecs::AReactiveSystem<UmpireEntity>,
      private Platform::Di::Keeps<AddExperienceAfterCompanionKillSystemNeeds> {
public:
    explicit AddExperienceAfterCompanionKillSystem(const AddExperienceAfterCompanionKillSystemNeeds& needs);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;
};

// What PsycheDamageAfterKillSystem keeps.
struct PsycheDamageAfterKillSystemNeeds {
    UmpireContext& _umpire;
};

// The killer's psyche takes the victim's execution damage when the last hit was an execution,
// else its plain psyche damage; the player's death counts too.
class PsycheDamageAfterKillSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                          private Platform::Di::Keeps<PsycheDamageAfterKillSystemNeeds> {
public:
    explicit PsycheDamageAfterKillSystem(const PsycheDamageAfterKillSystemNeeds& needs);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->isDead() && LastHit(*entity) != nullptr; }
    void React(std::vector<UmpireEntity*>& entities) override;
};

} // namespace Ecs::Games
