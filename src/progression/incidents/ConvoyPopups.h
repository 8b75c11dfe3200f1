#pragma once

// The convoy's notices: in the convoy location when its task can no longer be done or its time ran
// out, and on the map when a convoy starts and when its time runs out there. All wait in the popup
// queue until the player is free.

#include "core/strategies/GenericStrategies.h"
#include "ecs/DeferredMessage/DeferredMessageFwd.h"
#include "ecs/Incident/IncidentFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"

#include <cstdint>

namespace Ecs {
class IClock;
}
namespace Ecs::Quests {
class QuestContextProvider;
}
namespace Platform::Di {
class SignalBus;
}
namespace Shared {
class IncidentContextProvider;
}
namespace Ui::Popup {
class IPopupBuilder;
}
namespace Ui::Styles {
class StyleConfig;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ecs::Incidents {

class ConvoyProvider;

enum class EConvoyPopupType : std::int32_t {
    FailByTask = 0,
    FailByTime = 1,
};

struct ConvoyPopupKeys {
    static constexpr const char* FailHeader = "Ui.Incident.Hud.Fail.Header";
    static constexpr const char* FailDescription = "Ui.Incident.Hud.Fail.Description";
    static constexpr const char* KilledQuestMutants = "Ui.Incident.Convoy.KilledQuestMutants";
    static constexpr const char* Good = "Ui.Buttons.Good";
    static constexpr const char* DefaultIcon = "Incident.Escort";
    static constexpr const char* Sticker = "UiIcons.Sticker";
    static constexpr const char* Name = "Ui.Incident.Convoy.Name";
    static constexpr const char* TimeRemaining = "Ui.Incident.TimeRemaining";
    static constexpr const char* Description = "Ui.Incident.Convoy.Description";
    static constexpr const char* Finish = "Ui.Incident.Finish";
    static constexpr const char* NextIncident = "Ui.Incident.NextIncident.Description";
};

// What ConvoyLocationPopupProcessor keeps.
struct ConvoyLocationPopupProcessorNeeds {
    ConvoyProvider& _provider;
    Quests::QuestContextProvider& _quests;
    Ui::Popup::IPopupBuilder& _popup;
    DeferredMessageContext& _messages;
    Platform::Di::SignalBus& _signals;
};

// The convoy location's failure notice. Its button either sends the player home once the play
// screen is on top (time ran out) or loads the convoy location anew (the task can't be done).
class ConvoyLocationPopupProcessor : private Platform::Di::Keeps<ConvoyLocationPopupProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;

    explicit ConvoyLocationPopupProcessor(const ConvoyLocationPopupProcessorNeeds& needs);
    virtual ~ConvoyLocationPopupProcessor() = default;

    // Another value is an argument error naming "type", and nothing shows.
    virtual void CreatePopup(EConvoyPopupType type);

private:
    // The running task's quest picture, or the escort's own without one.
    std::string IconId() const;
    void SendHome();
    void ReloadConvoy();
};

// What ConvoyDefaultPopupDrawer keeps.
struct ConvoyDefaultPopupDrawerNeeds {
    Ui::Popup::IPopupBuilder& _popup;
    const Ui::Styles::StyleConfig& _style;
    IClock& _clock;
};

// The map's announcement of a convoy that has just started, with its time left.
class ConvoyDefaultPopupDrawer final : public IIncidentPopupDrawer,
                                       private Platform::Di::Keeps<ConvoyDefaultPopupDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IIncidentPopupDrawer>;
    using Keeps::Keeps;

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;
};

// What ConvoyMapFailByTimePopupBuilder keeps.
struct ConvoyMapFailByTimePopupBuilderNeeds {
    Ui::Popup::IPopupBuilder& _popup;
    const Ui::Styles::StyleConfig& _style;
    IClock& _clock;
    Zelk::Localization::ILocalization& _localization;
};

// The map's notice of a convoy whose time ran out, with the time until the next one.
class ConvoyMapFailByTimePopupBuilder : private Platform::Di::Keeps<ConvoyMapFailByTimePopupBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;
    virtual ~ConvoyMapFailByTimePopupBuilder() = default;

    virtual void BuildFailPopup(IncidentEntity& incident);
    // Whole seconds until the cooldown after the failure ends, never below 0.
    static std::int32_t RemainingSeconds(const IncidentEntity& incident, std::int64_t now);
};

// A convoy failed by time while the map shows gets the map's notice.
class ConvoyMapFailByTimePopupSystem final : public AReactiveSystem<IncidentEntity> {
public:
    ConvoyMapFailByTimePopupSystem(::Shared::IncidentContextProvider& incidents,
                                   ConvoyMapFailByTimePopupBuilder& builder);

protected:
    bool Filter(IncidentEntity* entity) override;
    void React(std::vector<IncidentEntity*>& entities) override;

private:
    ConvoyMapFailByTimePopupBuilder& _builder;
};

} // namespace Ecs::Incidents
