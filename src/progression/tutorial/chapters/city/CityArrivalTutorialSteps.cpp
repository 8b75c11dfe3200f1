#include "progression/tutorial/chapters/city/CityArrivalTutorialSteps.h"

#include "progression/quests/IQuestFactory.h"
#include "services/analytics/IAnalytics.h"

namespace Ecs::Tutorial::City {

void CitySendStartTutorialAnalyticsTutorialStep::Enter() {
    _analytics.Create(EventName).SetParameter(ParameterName, ParameterValue).Flush();
}

void CityCreateFirstQuestTutorialStep::Enter() {
    _quests.Create(Quests::CreateQuestEntry(Quests::QuestId(QuestId), true));
}

} // namespace Ecs::Tutorial::City
