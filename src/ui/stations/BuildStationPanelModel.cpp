/*
 * Works out what the repair screen shows and carries out its actions, with the presenter as the
 * only state kept between calls. OnOpen picks the upgrade blueprint for the station's level and
 * fills in the check, the durations and the texts; StartUpgrade and OnTick then rely on those
 * stored values. The running repair is the front element of the station's blueprint queue, looked
 * up anew on each call. The advert and coin actions finish in purchase callbacks, which find the
 * station and element again before changing them.
 */
#include "ui/stations/BuildStationPanelModel.h"

#include "core/time/Clock.h"
#include "economy/store/IProduct.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "ui/stations/IngredientPanel.h"
#include "world/stations/craft/BlueprintDurations.h"
#include "world/stations/craft/BoostStationBlueprint.h"
#include "world/stations/craft/StationCraft.h"
#include "world/stations/upgrade/UpgradeStationProcessor.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Stations::Ui {

namespace {

using ::Blueprints::ECanProduce;
using Void = Dudero::Delegate<void()>;

constexpr const char* Owner = "[BuildStationPanelModel]";

// Fills in the first "{0}" only: "Level {0}" with 5 becomes "Level 5". A text without the marker
// comes back unchanged.
std::string WithNumber(std::string text, std::int32_t value) {
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

// Finds the queued element that a saved copy stands for. Blueprint and start must both match, so a
// later repair with the same blueprint is not mistaken for it, and neither is one whose start
// OnUnlock has meanwhile set to 0. The pointer leads into the queue itself, so use it before the
// queue changes.
BlueprintQueueElement* FindElement(StructureEntity& station, const BlueprintQueueElement& element) {
    if (!station.hasBlueprintQueue() || !station.blueprintQueue().Queue) return nullptr;
    for (BlueprintQueueElement& each : *station.blueprintQueue().Queue)
        if (each.Blueprint == element.Blueprint && each.Timestamp == element.Timestamp) return &each;
    return nullptr;
}

// Rounds up, so a started second counts as a whole one, and never goes below zero: 12.2 gives 13
// and -3.5 gives 0.
float ClampedCeil(double value) {
    const double whole = std::ceil(value);
    return static_cast<float>(std::max(whole, 0.0));
}

} // namespace

// Members are disposed one by one, so a property added to the presenter needs its own line here.
void BuildStationPanelPresenter::Dispose() {
    OnOpen.Dispose();
    OnTick.Dispose();
    OnUnlock.Dispose();
    OnAds.Dispose();
    OnStartRepair.Dispose();
    StationId.Dispose();
    Blueprint.Dispose();
    StationName.Dispose();
    RepairTime.Dispose();
    Progress.Dispose();
    TimeRemain.Dispose();
    Duration.Dispose();
    InProgress.Dispose();
    AdsAvailable.Dispose();
    AdsVisible.Dispose();
    CanUpgrade.Dispose();
    UnlockCost.Dispose();
    NotEnoughLevel.Dispose();
    ButtonAdLabel.Dispose();
    QuestNotCompleteText.Dispose();
    ResourceContainer.Dispose();
    IsActive.Dispose();
}

void BuildStationPanelModel::Bind() {
    _presenter.OnAds.Subscribe(Void::Of(*this, [this] { OnWatchAd(); }));
    _presenter.OnTick.Subscribe(Void::Of(*this, [this] { OnTick(); }));
    _presenter.OnOpen.Subscribe(
        Dudero::Delegate<void(const std::string&)>::Of(*this, [this](const std::string& name) { OnOpen(name); }));
    _presenter.OnStartRepair.Subscribe(Void::Of(*this, [this] { StartUpgrade(); }));
    _presenter.OnUnlock.Subscribe(Void::Of(*this, [this] { OnUnlock(); }));
}

StructureEntity* BuildStationPanelModel::Station() const {
    return GetEntityWithId(_structures, _presenter.StationId.Value());
}

// Null covers a missing station, a missing or null queue and an empty one, so callers need a
// single test. The pointer leads into the queue, so code that runs later must take a copy, as
// OnWatchAd does.
const BlueprintQueueElement* BuildStationPanelModel::FirstElement() const {
    StructureEntity* station = Station();
    if (station == nullptr || !station->hasBlueprintQueue() || !station->blueprintQueue().Queue ||
        station->blueprintQueue().Queue->empty())
        return nullptr;
    return &station->blueprintQueue().Queue->front();
}

bool BuildStationPanelModel::IsInProgress() const { return FirstElement() != nullptr; }

void BuildStationPanelModel::OnOpen(const std::string& panelName) {
    StructureEntity* station = Station();
    if (station == nullptr || !station->hasBlueprints() || !station->hasStationLevel()) {
        D::Error(Owner, "No station to repair: " + _presenter.StationId.Value().ToString());
        return;
    }
    const ::Blueprints::BlueprintRef blueprint = station->blueprints().FindFirstElement(
        ::Blueprints::EBlueprintType::Upgrade, station->stationLevel().Value, false);
    // Stored even when empty, so a blueprint from an earlier opening can't be used by OnWatchAd,
    // which stops on an empty one.
    _presenter.Blueprint.Value(blueprint);
    if (!blueprint) {
        D::Error(Owner, "The station \"" + station->station().Id.Value() + "\" has no upgrade at its level");
        return;
    }
    const ::Blueprints::BlueprintEntry& entry = blueprint->GetEntryForStation();
    // Initialize takes the rectangle that the panel's Activate put in the presenter, and it comes
    // before Refresh so that the ingredients have their container and name.
    _ingredients.Initialize(_presenter.ResourceContainer.Value(), panelName);
    _ingredients.Refresh(entry.Ingredients);
    _presenter.CanUpgrade.Value(_craft.CanCraft(*station, blueprint->Id));
    const UmpireEntity* player = _umpire.playerEntity();
    // The duration depends on the player's character; with no player entity, the blueprint's own
    // figure is used. The result is stored twice: Duration is the divisor for the progress, while
    // RepairTime is shown and tested by StartUpgrade.
    const float duration =
        player != nullptr ? ::Blueprints::GetDurationForCharacter(entry, *player) : static_cast<float>(entry.Duration);
    _presenter.Duration.Value(duration);
    _presenter.RepairTime.Value(duration);
    _presenter.NotEnoughLevel.Value(
        WithNumber(_localization.Find("Ui.Station.NeedLevel").Str(), blueprint->RequiredLevel()));
    if (_presenter.CanUpgrade.Value() == ECanProduce::FailedQuestNotComplete) {
        const std::string quest =
            station->hasQuestCompleteDependency() ? station->questCompleteDependency().Id.Value() : std::string();
        _presenter.QuestNotCompleteText.Value(_localization.Find("Ui.Tasks.CompleteTheTask").Str() + "\n" +
                                              _localization.Find(quest + ".Name").Str());
    }
}

void BuildStationPanelModel::StartUpgrade() {
    // Relies on the result OnOpen stored, so a click before a successful check starts nothing.
    if (_presenter.CanUpgrade.Value() != ECanProduce::Success) return;
    _upgrades.Upgrade(_presenter.StationId.Value());
    // A repair this short is over before the running view could show it.
    if (_presenter.RepairTime.Value() > 0.01F) _presenter.InProgress.Value(true);
}

void BuildStationPanelModel::OnTick() {
    if (!_presenter.InProgress.Value()) return;
    StructureEntity* station = Station();
    const BlueprintQueueElement* element = FirstElement();
    if (station == nullptr || element == nullptr) return;
    const ::Blueprints::BlueprintRef blueprint = station->blueprints().FindById(element->Blueprint);
    if (!blueprint) return;
    const double now = static_cast<double>(_clock.Timestamp());
    const float left = static_cast<float>(blueprint->GetEntryForStation().Duration - element->BoostedDuration);
    // Planned time less boosts less time already run. With a duration of 600, a boost of 120 and a
    // start 100.5 seconds ago, 480 - 100.5 = 379.5, which becomes 380. The elapsed part is
    // computed in double because a float can't tell single seconds apart in a large timestamp.
    const float timeRemain = ClampedCeil(static_cast<double>(left) - (now - element->Timestamp));
    _presenter.TimeRemain.Value(timeRemain);
    _presenter.AdsAvailable.Value(_upgrades.IsBoostAvailable(_presenter.StationId.Value()));
    // With 380 seconds left of 600 the progress is 1 - 380 / 600, about 0.37.
    const float duration = _presenter.Duration.Value();
    // A repair of no time is done, not a division by zero.
    _presenter.Progress.Value(duration > 0 ? 1.0F - timeRemain / duration : 1.0F);
    // One unit for each started minute: 380 seconds are 6.33 minutes and cost 7, and no time left
    // costs 0. The cap comes before the cast because converting a double beyond the int32 range is
    // undefined.
    _presenter.UnlockCost.Value(
        static_cast<std::int32_t>(std::min(std::ceil(static_cast<double>(timeRemain) / 60.0),
                                           static_cast<double>(std::numeric_limits<std::int32_t>::max()))));
}

void BuildStationPanelModel::OnWatchAd() {
    StructureEntity* station = Station();
    const BlueprintQueueElement* first = FirstElement();
    const ::Blueprints::BlueprintRef& blueprint = _presenter.Blueprint.Value();
    if (station == nullptr || first == nullptr || !blueprint) return;
    // The blueprint names its boost product, and the alias lookup turns that into the variant paid
    // for by an advert. Either step may yield nothing, and both cases end in the same logged error
    // before a purchase begins.
    const ::Blueprints::BlueprintProduct* offer =
        blueprint->GetEntryForStation().GetProduct(::Blueprints::EBlueprintProductType::Boost);
    const ::Trade::IProduct* product =
        offer == nullptr ? nullptr : _aliases.GetProductByType(offer->Id, ::Trade::EPurchaseMethod::Advertise);
    if (product == nullptr) {
        D::Error(Owner, "The repair \"" + blueprint->Id.Value() + "\" has no advert boost");
        return;
    }
    // The id and a copy of the element go into the callback instead of pointers, since the queue
    // may have changed or the station gone by the time the purchase ends.
    const InstanceId stationId = station->id().Value;
    const BlueprintQueueElement element = *first;
    _purchaser.Buy(product->Id(), [this, stationId, element](const ::Trade::IProduct& bought,
                                                             ::Trade::EPurchaseResult result) {
        if (result != ::Trade::EPurchaseResult::Success) return;
        StructureEntity* target = GetEntityWithId(_structures, stationId);
        BlueprintQueueElement* queued = target == nullptr ? nullptr : FindElement(*target, element);
        if (queued == nullptr) {
            D::Error(Owner, "The advert boost's repair of " + stationId.ToString() + " is gone; nothing is boosted");
            return;
        }
        const auto& records = bought.Outcome().List;
        // The outcome stays in the trade inventory on this path.
        if (!records.empty()) _boost.Boost(*target, *queued, records.front().Quantity);
    });
}

void BuildStationPanelModel::OnUnlock() {
    // Tested before buying, so no coins are spent when no repair is queued. The amount bought is
    // the cost the last tick stored.
    if (FirstElement() == nullptr) return;
    _purchaser.Buy(::Trade::ProductId(UnlockProduct), _presenter.UnlockCost.Value(),
                   [this](const ::Trade::IProduct& bought, ::Trade::EPurchaseResult result) {
                       if (result != ::Trade::EPurchaseResult::Success) return;
                       StructureEntity* station = Station();
                       if (station == nullptr || FirstElement() == nullptr) {
                           // Bought after the repair ended: the coins' outcome stays credited.
                           D::Error(Owner, "The repair to finish is gone; the purchase is kept");
                           return;
                       }
                       const auto& records = bought.Outcome().List;
                       // The bought outcome is taken back out of the inventory because its effect
                       // is applied directly on the next line; left in, the player would have both
                       // the finished repair and the item.
                       if (!records.empty()) _inventory.Remove(records.front().Id, records.front().Quantity);
                       // A start of 0 makes the elapsed time equal to the whole clock value, so
                       // once that exceeds the duration the next OnTick clamps the remaining time
                       // to 0.
                       station->blueprintQueue().Queue->front().Timestamp = 0;
                   });
}

} // namespace Stations::Ui
