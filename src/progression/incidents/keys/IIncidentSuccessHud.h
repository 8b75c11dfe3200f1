#pragma once

namespace Ecs::Incidents {

// What the incidents ask of the play screen's incident panel: show that the running incident's task
// is done and whom to go to for the reward. The HUD's incident panel model answers it.
class IIncidentSuccessHud {
public:
    virtual ~IIncidentSuccessHud() = default;
    virtual void OnIncidentComplete() = 0;
};

} // namespace Ecs::Incidents
