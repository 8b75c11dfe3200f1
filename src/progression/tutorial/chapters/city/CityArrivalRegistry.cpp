// The City chapter's arrival, first kill and gate as its installer binds them. The weapon pick-up
// step is built but bound by no installer.

#include "platform/di/catalog/Registration.h"
#include "progression/tutorial/chapters/city/CityArrivalTutorialSteps.h"

namespace Registries {

void RegisterCityArrival(Composition::Registry& registry) {
    using namespace Ecs::Tutorial::City;
    registry.Add<CitySendStartTutorialAnalyticsTutorialStep>("CitySendStartTutorialAnalyticsTutorialStep");
    registry.Add<CityCreateFirstQuestTutorialStep>("CityCreateFirstQuestTutorialStep");
}

} // namespace Registries
