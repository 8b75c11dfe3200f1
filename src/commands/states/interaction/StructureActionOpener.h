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
class SleepPanelFiller;
}
namespace Trade {
class ISubscriptionProvider;
}
namespace Ui::Guidance {
class RadioOpener;
}
namespace Map {
class RaidOpener;
}

namespace Ecs::Handlers {

class StructureActionOpener final : public IActionOpener {
public:
    using Injection = Platform::Di::Interfaces<IActionOpener>;

    // The action id of the structures that open the mail shop.
    static constexpr const char* MailboxId = "Mailbox";

    StructureActionOpener(Tarvesk::Windows::IWindowOpener& windows, StructureContext& structures,
                          ::Stations::SleepPanelFiller& sleep, ::Trade::ISubscriptionProvider& subscriptions,
                          ::Ui::Guidance::RadioOpener& radio, ::Map::RaidOpener& raid,
                          Zelk::Analytics::IAnalytics& analytics)
        : _windows(windows), _structures(structures), _sleep(sleep), _subscriptions(subscriptions), _radio(radio),
          _raid(raid), _analytics(analytics) {}

    // Actions that belong to a structure.
    bool Accepts(ActionsEntity& action) override;
    // A structure of a type without a window is a programming error: an argument-out-of-range
    // exception.
    void Open(ActionsEntity& action) override;

private:
    void OpenStation(StructureEntity& station);

    Tarvesk::Windows::IWindowOpener& _windows;
    StructureContext& _structures;
    ::Stations::SleepPanelFiller& _sleep;
    ::Trade::ISubscriptionProvider& _subscriptions;
    ::Ui::Guidance::RadioOpener& _radio;
    ::Map::RaidOpener& _raid;
    Zelk::Analytics::IAnalytics& _analytics;
};

} // namespace Ecs::Handlers
