#pragma once

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ui::Hud {

// Something that draws the player's portrait and follows the character's gender. The game binds
// none yet.
class IPlayerIconUpdater {
public:
    virtual ~IPlayerIconUpdater() = default;
    virtual void RefreshIcon(bool isFemale) = 0;
};

// What RefreshGenderIconSystem keeps.
struct RefreshGenderIconSystemNeeds {
    std::vector<IPlayerIconUpdater*> _updaters;
};

// Every new or changed skin tells the portrait updaters the character's gender.
class RefreshGenderIconSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                      private Platform::Di::Keeps<RefreshGenderIconSystemNeeds> {
public:
    // Over the project's Shared context, where the player's skin is.
    RefreshGenderIconSystem(const RefreshGenderIconSystemNeeds& needs, ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;
};

} // namespace Ui::Hud
