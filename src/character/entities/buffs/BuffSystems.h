#pragma once

#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"

#include <cstddef>
#include <vector>

namespace Ecs::Umpire {

// What BuffModificationSystem keeps.
struct BuffModificationSystemNeeds {
    UmpireContext& _umpire;
};

// Moves queued buffs into and out of the creature's buff list at two fixed points of the frame:
// additions in its execute step, removals at the end of the frame. A removal takes out the first
// occurrence of that very object, or cancels the first addition of it still waiting.
class BuffModificationSystem final
    : public ::Ecs::ASystem<Platform::Ecs::IExecuteSystem, Platform::Ecs::ICleanupSystem>,
      private Platform::Di::Keeps<BuffModificationSystemNeeds> {
public:
    explicit BuffModificationSystem(const BuffModificationSystemNeeds& needs);

    void Execute() override;
    void Cleanup() override;

private:
    void AddPass(UmpireEntity& entity);
    void RemovePass(UmpireEntity& entity);
    // Deletes the handled modifications and tells the watching rules, when anything was handled.
    void Commit(UmpireEntity& entity);
    bool IsHandled(std::size_t index) const;

    Platform::Ecs::Group<UmpireEntity>& _group;
    // Reused by every pass, so a frame allocates nothing once they have grown.
    std::vector<UmpireEntity*> _entities;
    std::vector<std::size_t> _handled;
};

// Rebuilds the effective sheet from the base sheet and the buff list whenever either changes.
class BuffsApplySystem final : public Ecs::AReactiveSystem<UmpireEntity> {
public:
    explicit BuffsApplySystem(UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override {
        return entity->hasBaseCharacter() && entity->hasBuffedCharacter() && entity->hasBuffs();
    }
    void React(std::vector<UmpireEntity*>& entities) override;
};

} // namespace Ecs::Umpire
