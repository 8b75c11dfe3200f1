#pragma once

// When the incident banner shows and hides: any quest that gets ready while a convoy runs shows
// the convoy's success, and completing a convoy's quest (its reward taken) hides it. The failure
// banner and the hide on a started task are kept ready, though no scene runs them.

#include "ecs/Incident/IncidentFwd.h"
#include "ecs/Quest/QuestFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"

#include <vector>

namespace Ecs::Incidents {
class ConvoyProvider;
}
namespace Ecs::Quests {
class QuestContextProvider;
}
namespace Shared {
class IncidentContextProvider;
}

namespace Ui::IncidentHud {

class IncidentHudPanelModel;

// What ConvoyIncidentHudSuccessSystem keeps.
struct ConvoyIncidentHudSuccessSystemNeeds {
    Ecs::Incidents::ConvoyProvider& _convoy;
};

// ReadyToComplete added to a quest, whichever quest it is: while a convoy is current, the banner
// shows the convoy's success, once per quest.
class ConvoyIncidentHudSuccessSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                             private Platform::Di::Keeps<ConvoyIncidentHudSuccessSystemNeeds> {
public:
    ConvoyIncidentHudSuccessSystem(const ConvoyIncidentHudSuccessSystemNeeds& needs,
                                   Ecs::Quests::QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

// What ConvoyIncidentHideHudSystem keeps.
struct ConvoyIncidentHideHudSystemNeeds {
    IncidentHudPanelModel& _model;
    ::Shared::IncidentContextProvider& _incidents;
};

// Complete added to a quest of a convoy (its Incident names an Escort incident): the banner closes,
// once per quest.
class ConvoyIncidentHideHudSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                          private Platform::Di::Keeps<ConvoyIncidentHideHudSystemNeeds> {
public:
    ConvoyIncidentHideHudSystem(const ConvoyIncidentHideHudSystemNeeds& needs,
                                Ecs::Quests::QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

// What ConvoyIncidentHudFailSystem keeps.
struct ConvoyIncidentHudFailSystemNeeds {
    IncidentHudPanelModel& _model;
    Ecs::Incidents::ConvoyProvider& _convoy;
};

// An incident given the result type Exit while a convoy is current shows the failure banner, and
// so does a location that loads while the current convoy's result type is Exit.
class ConvoyIncidentHudFailSystem final : public Ecs::AReactiveSystem<IncidentEntity, Ui::IOnLocationLoadedListener>,
                                          private Platform::Di::Keeps<ConvoyIncidentHudFailSystemNeeds> {
public:
    ConvoyIncidentHudFailSystem(const ConvoyIncidentHudFailSystemNeeds& needs,
                                ::Shared::IncidentContextProvider& incidents);

    void OnLocationLoaded() override;

protected:
    bool Filter(IncidentEntity* entity) override;
    void React(std::vector<IncidentEntity*>& entities) override;
};

// What ConvoyIncidentQuestStartedHideHudSystem keeps.
struct ConvoyIncidentQuestStartedHideHudSystemNeeds {
    IncidentHudPanelModel& _model;
    Ecs::Incidents::ConvoyProvider& _convoy;
};

// A task chosen (QuestSelectedIndex added or replaced on an incident) while a convoy is current
// closes the banner.
class ConvoyIncidentQuestStartedHideHudSystem final
    : public Ecs::AReactiveSystem<IncidentEntity>,
      private Platform::Di::Keeps<ConvoyIncidentQuestStartedHideHudSystemNeeds> {
public:
    ConvoyIncidentQuestStartedHideHudSystem(const ConvoyIncidentQuestStartedHideHudSystemNeeds& needs,
                                            ::Shared::IncidentContextProvider& incidents);

protected:
    bool Filter(IncidentEntity* entity) override;
    void React(std::vector<IncidentEntity*>& entities) override;
};

} // namespace Ui::IncidentHud
