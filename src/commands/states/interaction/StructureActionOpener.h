#pragma once

// What a structure's action opens: its window by the structure's type, and for a station by the
// station's kind and whether it is built or broken.

#include "commands/listeners/ActionOpeners.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"

namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Stations {
class ISleepPanelFiller;
}
namespace Ui::Subscriptions {
class ISubscriptionProvider;
}
namespace Ui::Radio {
class IRadioOpener;
}
namespace Map {
class IRaidOpener;
}

namespace Ecs::Handlers {

// What StructureActionOpener keeps.
struct StructureActionOpenerNeeds {
    Tarvesk::Windows::IWindowOpener& _windows;
    StructureContext& _structures;
    ::Stations::ISleepPanelFiller& _sleep;
    ::Ui::Subscriptions::ISubscriptionProvider& _subscriptions;
    ::Ui::Radio::IRadioOpener& _radio;
    ::Map::IRaidOpener& _raid;
    Zelk::Analytics::IAnalytics& _analytics;
};

class StructureActionOpener final : public IActionOpener, private Platform::Di::Keeps<StructureActionOpenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IActionOpener>;

    // The action id of the structures that open the mail shop.
    static constexpr const char* MailboxId = "Mailbox";

    using Keeps::Keeps;

    // Actions that belong to a structure.
    bool Accepts(ActionsEntity& action) override;
    // A structure of a type without a window is a programming error: an argument-out-of-range
    // exception.
    void Open(ActionsEntity& action) override;

private:
    void OpenStation(StructureEntity& station);
};

} // namespace Ecs::Handlers
