#pragma once

// The compensation's last step, for a composition to bind: once the location's plan is up, the
// compensation window shows what was given and the update-info entity goes.

#include "platform/di/Injection.h"
#include "world/structures/plan/PlanBehaviours.h"

#include <string_view>

namespace Ecs::Upgrade {
class IUpdateVersionProvider;
}

namespace Shared {
class SharedContextProvider;
}

namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui::Compensation {

// What ShowCompensationPanelSystem keeps.
struct ShowCompensationPanelSystemNeeds {
    const Ecs::Upgrade::IUpdateVersionProvider& _version;
    ::Shared::SharedContextProvider& _shared;
    Tarvesk::Windows::IWindowOpener& _opener;
};

// Not for players coming from a version whose first number is 1: they lost nothing.
class ShowCompensationPanelSystem final : public Ecs::Structures::IOnPlanInitializedListener,
                                          private Platform::Di::Keeps<ShowCompensationPanelSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Structures::IOnPlanInitializedListener>;
    using Keeps::Keeps;

    static constexpr const char* IconId = "Station.Mail";

    void OnPlanInitialized() override;
};

} // namespace Ui::Compensation
