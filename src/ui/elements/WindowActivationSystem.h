#pragma once

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <utility>
#include <vector>

namespace Ecs::Duderos {

// What WindowActivationSystem keeps.
struct WindowActivationSystemNeeds {
    DuderoContext& _context;
};

// Copies a window element's Active flag to every element below it, depth first through the
// Parent index, whenever the flag was added to or removed from the window: visible or not, every
// element under the current window is active and every other one is not.
class WindowActivationSystem final : public Ecs::AReactiveSystem<DuderoEntity>,
                                     private Platform::Di::Keeps<WindowActivationSystemNeeds> {
public:
    explicit WindowActivationSystem(const WindowActivationSystemNeeds& needs);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;

private:
    void PushChildren(const DuderoEntity& parent, bool active);

    std::vector<std::pair<DuderoEntity*, bool>> _pending; // reused by every walk
};

} // namespace Ecs::Duderos
