#pragma once

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Systems.h"

#include <vector>

namespace Ecs::Tutorial {

// Each change of a chapter's step checks, once per batch, whether the chapter of the player's
// location is now complete, and marks its entry of the tutorial progress when it is. Nothing
// changes once the whole tutorial is complete, for a location the progress does not track, or for
// one already marked. Over the project's Shared context, where the chapters' progress lives.
class TutorialStepChangedUpdateActiveSystem final : public ::Ecs::AReactiveSystem<SharedEntity> {
public:
    explicit TutorialStepChangedUpdateActiveSystem(::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;

private:
    SharedContext& _shared;
};

// A changed tutorial progress whose every location is complete (none counts as all) completes the
// whole tutorial. Bound before the step system, so the completion follows a frame after the last
// chapter's entry.
class TutorialLocationsProgressUpdatedSystem final : public ::Ecs::AReactiveSystem<SharedEntity> {
public:
    explicit TutorialLocationsProgressUpdatedSystem(::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;
};

} // namespace Ecs::Tutorial
