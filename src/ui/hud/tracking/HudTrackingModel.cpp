#include "ui/hud/tracking/HudTrackingModel.h"

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

namespace Ui::Hud::Tracking {

HudTrackingModel::HudTrackingModel(const HudTrackingModelNeeds& needs)
    : Keeps(needs),
      _onScreen(needs._quests.Context().GetGroup(
          Platform::Ecs::Matcher()
              .AllOf({QuestComponentsLookup::QuestId, QuestComponentsLookup::OnScreen, QuestComponentsLookup::Active})
              .WithComponentNames(&QuestComponentsLookup::componentNames()))) {}

void HudTrackingModel::Refresh() {
    std::vector<TrackedQuest> tracking;
    tracking.reserve(static_cast<std::size_t>(_onScreen.count()));
    for (QuestEntity* quest : _onScreen) tracking.push_back(_factory.Create(*quest));
    // Stable, though the kinds promise no order among their own: the same quests give the same cards.
    std::stable_sort(tracking.begin(), tracking.end(),
                     [](const TrackedQuest& a, const TrackedQuest& b) { return a.Type < b.Type; });
    _presenter.Tracking.Value(std::move(tracking));
}

void HudTrackingModel::OnChange(const std::vector<TrackedQuest>& quests) {
    // The list is the presenter's own: a card's handler that refreshed again would replace it under
    // this loop, so the cards read a copy.
    const std::vector<TrackedQuest> shown = quests;
    const std::vector<std::shared_ptr<TrackedQuestPanelPresenter>> cards = _presenter.Presenters;
    for (std::size_t index = 0; index < cards.size(); ++index) {
        std::optional<TrackedQuest> quest;
        if (index < shown.size()) quest = shown[index];
        cards[index]->Quest.Value(std::move(quest));
    }
}

} // namespace Ui::Hud::Tracking
