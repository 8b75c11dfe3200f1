#pragma once

#include "platform/di/Injection.h"
#include "ui/guidance/keys/IRadioOpener.h"

class DeferredMessageContext;

namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Zelk::Localization {
class ILocalization;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ui::Radio {

// What RadioOpener keeps.
struct RadioOpenerNeeds {
    const Zelk::Statistics::IStatistics& _statistics;
    Tarvesk::Windows::IWindowOpener& _windows;
    DeferredMessageContext& _deferredMessage;
    const Zelk::Localization::ILocalization& _localization;
};

// The radio opens once the quest that unlocks it was completed; before that its popup names that
// quest.
class RadioOpener final : public IRadioOpener, private Platform::Di::Keeps<RadioOpenerNeeds> {
public:
    static constexpr const char* UnlockStatistic = "Quest.Complete.Quest.8";

    using Injection = Platform::Di::Interfaces<IRadioOpener>;
    using Keeps::Keeps;

    void Open() override;
};

} // namespace Ui::Radio
