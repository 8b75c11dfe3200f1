#pragma once

#include "ecs/ProjectContextProviders.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Systems.h"

#include <cstddef>
#include <vector>

class SoundContext;

namespace Ecs::Umpire {

// What AuraModificationSystem keeps.
struct AuraModificationSystemNeeds {
    UmpireContext& _umpire;
};

// Moves queued auras into and out of the character's aura list: additions in its execute step
// (calling OnAdd), removals at the end of the frame (calling OnRemove and taking out the first
// occurrence of that very object). A modification an OnAdd or OnRemove queues while the queue is
// walked waits for the next pass.
class AuraModificationSystem final
    : public ::Ecs::ASystem<Platform::Ecs::IExecuteSystem, Platform::Ecs::ICleanupSystem>,
      private Platform::Di::Keeps<AuraModificationSystemNeeds> {
public:
    explicit AuraModificationSystem(const AuraModificationSystemNeeds& needs);

    void Execute() override;
    void Cleanup() override;

private:
    void AddPass(UmpireEntity& entity);
    void RemovePass(UmpireEntity& entity);
    // Deletes the handled modifications and replaces the three components, when anything was handled.
    void Commit(UmpireEntity& entity);

    Platform::Ecs::Group<UmpireEntity>& _group;
    // Reused by every pass, so a frame allocates nothing once they have grown.
    std::vector<UmpireEntity*> _entities;
    std::vector<std::size_t> _handled;
};

// Calls OnRefresh of every active aura of every character once a frame, in list order.
class AuraRefreshSystem final : public ::Ecs::AExecuteSystem {
public:
    explicit AuraRefreshSystem(UmpireContext& umpire);

    void Execute() override;

private:
    Platform::Ecs::Group<UmpireEntity>& _group;
    std::vector<UmpireEntity*> _entities;
};

// What AuraModificationSoundSystem keeps.
struct AuraModificationSoundSystemNeeds {
    UmpireContext& _umpire;
};

// Tells the player of each new aura: at the end of the frame, "Penalty" once for every addition
// still waiting in the player's queue. Bound before the aura queue, so additions its execute step
// has taken are already gone and make no sound.
class AuraModificationSoundSystem final : public ::Ecs::ASystem<Platform::Ecs::ICleanupSystem>,
                                          private Platform::Di::Keeps<AuraModificationSoundSystemNeeds> {
public:
    AuraModificationSoundSystem(const AuraModificationSoundSystemNeeds& needs, ::Shared::SoundContextProvider& sound);

    void Cleanup() override;

private:
    SoundContext& _sound;
    Platform::Ecs::Group<UmpireEntity>& _group;
    std::vector<UmpireEntity*> _entities;
};

} // namespace Ecs::Umpire
