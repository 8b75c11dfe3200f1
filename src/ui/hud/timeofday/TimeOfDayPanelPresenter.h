#pragma once

// What the time-of-day panel shows: the fraction of the day gone and the whole seconds into it,
// fed from the Shared clock.

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/ReactiveSystem.h"
#include "ui/framework/properties/MutableProperty.h"

#include <cstdint>
#include <vector>

namespace Ui::TimeOfDay {

class TimeOfDayPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::MutableProperty<float> Progress{0.0f};
    Dudero::MutableProperty<std::int32_t> GameTime{0};

    void Dispose() override {
        Progress.Dispose();
        GameTime.Dispose();
    }
};

// The panel keeps no state of its own.
class TimeOfDayPanelModel final {};

} // namespace Ui::TimeOfDay

namespace Ui::TimeOfDay::Systems {

// What ChangeGameTimeSystem keeps.
struct ChangeGameTimeSystemNeeds {
    TimeOfDayPanelPresenter& _presenter;
};

// The clock's game time changed: the presenter takes the fraction of the day and the seconds,
// truncated toward zero.
class ChangeGameTimeSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                   private Platform::Di::Keeps<ChangeGameTimeSystemNeeds> {
public:
    ChangeGameTimeSystem(const ChangeGameTimeSystemNeeds& needs, ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;
};

} // namespace Ui::TimeOfDay::Systems
