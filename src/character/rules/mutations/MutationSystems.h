#pragma once

// The pipeline from requested mutation levels to active mutation objects: requests become queued
// additions and removals, additions land in the frame's execute step, removals at its end, and
// the held levels are derived from the active objects.

#include "combat/keys/Umpire/IMutation.h"
#include "combat/keys/Umpire/MutationElement.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Ecs::Umpire {

class IMutations;
class MutationProcessor;

// What MutationSystem keeps.
struct MutationSystemNeeds {
    UmpireContext& _umpire;
    const IMutations& _mutations;
    const MutationProcessor& _processor;
};

// Turns each request into queued changes: a level already held, or one its row lacks, is done at
// once (the latter after taking the held level away); any other takes the held level away and
// queues the requested level's objects, and waits for them to be activated. A second request for a
// mutation changed earlier in the same pass waits for the next frame, when the held level is known
// again; otherwise both levels would be put in force at once.
class MutationSystem final : public ::Ecs::AExecuteSystem, private Platform::Di::Keeps<MutationSystemNeeds> {
public:
    explicit MutationSystem(const MutationSystemNeeds& needs);

    void Execute() override;

private:
    void Process(UmpireEntity& entity);

    Platform::Ecs::Group<UmpireEntity>& _group;
    // Reused every frame, so a frame without requests allocates nothing.
    std::vector<UmpireEntity*> _entities;
    std::vector<Shared::MutationElement> _done;
    std::vector<std::shared_ptr<IMutation>> _created;
    std::vector<MutationId> _changed;
};

// What MutationModificationSystem keeps.
struct MutationModificationSystemNeeds {
    UmpireContext& _umpire;
};

// Activates queued additions in its execute step and takes queued removals out in the clean-up,
// so an upgrade holds both levels for the rest of its frame. Whatever it handled, it sets the
// lists and the effective sheet again, so the rules watching the sheet run.
class MutationModificationSystem final
    : public ::Ecs::ASystem<Platform::Ecs::IExecuteSystem, Platform::Ecs::ICleanupSystem>,
      private Platform::Di::Keeps<MutationModificationSystemNeeds> {
public:
    explicit MutationModificationSystem(const MutationModificationSystemNeeds& needs);

    void Execute() override;
    void Cleanup() override;

private:
    void AddPass(UmpireEntity& entity);
    void RemovePass(UmpireEntity& entity);
    void Collect(UmpireEntity& entity);

    Platform::Ecs::Group<UmpireEntity>& _group;
    std::vector<UmpireEntity*> _entities;
    std::vector<std::size_t> _collected;
};

// Rebuilds the held levels from the active objects: one element per distinct (name, level), in
// the order of each pair's first object.
class UpdateCurrentMutationsSystem final : public ::Ecs::AReactiveSystem<UmpireEntity> {
public:
    explicit UpdateCurrentMutationsSystem(UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->hasMutations(); }
    void React(std::vector<UmpireEntity*>& entities) override;
};

} // namespace Ecs::Umpire
