/*
 * Fills the location panel according to the state of the chosen place: open to travel, short of
 * energy, or not available. The IsAccept methods test which state applies, and the draw methods
 * switch on a group of panel elements and then set texts, icons and buttons from the entity, the
 * player and the shop products. The Tick methods watch the travel model and reopen the window once
 * the state they were drawn for has ended. Panel parts are held by references that may be empty,
 * and an empty one is skipped.
 */
#include "world/map/ui/LocationDrawers.h"

#include "core/text/TimeFormatExtensions.h"
#include "core/time/Clock.h"
#include "economy/store/IProduct.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/ui/Label.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/localization/ILocalization.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/framework/popups/filler/MapLocationWindow.h"
#include "ui/framework/popups/filler/PopupFiller.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/shared/SharedWidgets.h"
#include "ui/hud/widgets/StatusWidgets.h"
#include "ui/icons/IIconDatabase.h"
#include "world/map/MapLocationDataModel.h"
#include "world/map/RunController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Map::Ui {

namespace {

using Ecs::Maps::EMapPointType;
using Trade::EPurchaseMethod;

// A value rounded up to an integer; no number reads 0, beyond the 32-bit range saturates.
std::int32_t CeilToInt(double value) {
    // NaN fails every comparison below and would reach the cast, where its conversion is
    // undefined.
    if (std::isnan(value)) return 0;
    const double up = std::ceil(value);
    // Compared as doubles, which hold every 32-bit integer exactly, before the cast that would be
    // undefined out of range. Infinities end here too. In range, 2.1 gives 3 and -2.1 gives -2.
    if (up >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (up <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(up);
}

// A price as the integer it is shown as: the fraction dropped, saturating, no number reads 0.
std::int32_t WholeAmount(double value) {
    if (std::isnan(value)) return 0;
    // Once the fraction is gone the rounding up has nothing to raise, so 4.9 gives 4; the call
    // remains for its saturation.
    return CeilToInt(std::trunc(value));
}

std::string Percent(std::int32_t value) { return std::to_string(value) + "%"; }

void SetText(const Platform::Engine::Ref<Platform::Ui::Label>& label, std::string text) {
    if (Platform::Ui::Label* found = label.Get()) found->Text(std::move(text));
}

std::int32_t PlayerLevel(SharedContext& shared) {
    const SharedEntity* player = shared.playerEntity();
    // Without a saved character the level is 0, which still satisfies a location that requires
    // none.
    return player != nullptr && player->hasSaveCharacter() ? player->saveCharacter().Level : 0;
}

std::int32_t RequiredLevel(MapEntity& location) {
    return location.hasLevelRequired() ? location.levelRequired().Level : 0;
}

void ShowDanger(MapEntity& location, LocationPanelView& view) {
    // Level 0 is written when the location has no danger, so the meter does not keep the level of
    // the place drawn before.
    if (auto* meter = view.Dangerous.Get()) meter->SetLevel(location.hasDanger() ? location.danger().Level : 0);
}

void ShowTools(MapEntity& location, LocationPanelView& view, const ::Ui::IIconDatabase& icons) {
    // All slots are hidden first, because the loop below fills only as many as there are tools.
    for (const auto& slot : view.Tools)
        if (auto* found = slot.Get()) found->Hide();
    if (!location.hasRequirement()) return;
    const auto& tools = location.requirement().Tools;
    // Tools beyond the number of slots are not shown.
    const std::size_t count = std::min(tools.size(), view.Tools.size());
    for (std::size_t i = 0; i < count; ++i)
        if (auto* slot = view.Tools[i].Get()) slot->Set(icons.Find(tools[i]));
}

void ShowProgress(MapEntity& location, LocationPanelView& view) {
    SetText(view.TrophiesAtLocation,
            Percent(TrophiesLeftPercent(location.hasCollected() ? location.collected().Current : 0.0f)));
    SetText(
        view.EnemyAlive,
        Percent(location.hasEnemies() ? EnemiesAlivePercent(location.enemies().Alive, location.enemies().Total) : 0));
}

void ShowButton(const Platform::Engine::Ref<::Ui::Styles::UiButtonBehaviour>& button, bool show) {
    ShowPart(button, show);
}

void SetCount(const Platform::Engine::Ref<::Ui::Styles::UiButtonBehaviour>& button, std::int32_t count) {
    if (auto* found = button.Get()) found->SetCountAsText(std::to_string(count));
}

std::int32_t FirstQuantity(const Trade::IProduct& product) {
    // Only the first entry of the outcome counts; an empty outcome reads 0.
    const auto& list = product.Outcome().List;
    return list.empty() ? 0 : list.front().Quantity;
}

// Ticks repeat, so the caller's flag limits this to one opening per draw; Redraw clears it. It is
// set before the window call, so a tick arriving during that call does nothing.
void Reopen(Tarvesk::Windows::IWindowOpener& windows, MapEntity& location, bool& reopened) {
    if (reopened) return;
    reopened = true;
    windows.OpenWindow<MapLocationWindow>(&location, Tarvesk::Windows::EOpenWindowType::Default);
}

} // namespace

IncidentEntity* FindIncident(IncidentContext& incidents, MapEntity& location) {
    if (!location.hasIncident()) return nullptr;
    return ::GetEntityWithIncidentId(incidents, location.incident().Id);
}

std::int32_t TrophiesLeftPercent(float collected) {
    // Without this line NaN would round to 0 collected and read as 100 percent left.
    if (std::isnan(collected)) return 0;
    // The collected share is rounded up, so the remainder leans down: 0.255 becomes 26 and leaves
    // 74. The clamp keeps the result between 0 and 100.
    return 100 - CeilToInt(std::clamp(static_cast<double>(collected) * 100.0, 0.0, 100.0));
}

std::int32_t EnemiesAlivePercent(std::int32_t alive, std::int32_t total) {
    // Avoids a division by zero; a place without enemies reads 0.
    if (total == 0) return 0;
    // Rounded up so that a single survivor still shows: 1 of 1000 gives 1, and 3 of 7 gives 43.
    // There is no clamp, so alive must not exceed total if the result is to stay within 100.
    return CeilToInt(static_cast<double>(alive) / static_cast<double>(total) * 100.0);
}

// A started minute counts as a whole one: 61 seconds give 2. Time already past gives 0.
std::int32_t MinutesLeft(double seconds) { return std::max(CeilToInt(seconds / 60.0), 0); }

// Reads which buttons are active at this moment, so it must run after the last one has been shown
// or hidden.
void FitButtons(LocationPanelView& view) {
    const auto shown = std::count_if(view.buttons.begin(), view.buttons.end(), [](const auto& button) {
        const auto* found = button.Get();
        return found != nullptr && found->Owner().ActiveSelf();
    });
    for (const auto& button : view.buttons) {
        if (auto* found = button.Get()) {
            // The size goes to every present button, hidden ones included. One visible button
            // takes the double size; none, or two and more, take the single size.
            if (shown == 1) {
                found->SetAsDoubleSize();
            } else {
                found->SetAsSingleSize();
            }
        }
    }
}

// ---- battle and incident

bool ABattleDrawer::IsReachable(MapEntity& location) {
    // Needs both the entity's own flag and the model's consent to travel. MapNoEnergyDrawer tests
    // only the second and MapUpdateDrawer only the first, so those two can both accept the same
    // location.
    return location.isAvailable() && _model.CanTravel(location.name().Value);
}

void ABattleDrawer::Draw(MapEntity& location, LocationPanelView& view, ELocationElementType type) {
    // Comes first, so that the calls below have the last word on single parts of the group.
    view.SetElementsActive(type);
    ShowDanger(location, view);

    for (const auto& slot : view.Trophies)
        if (auto* found = slot.Get()) found->Hide();
    if (location.hasRewardsExtended()) {
        std::size_t i = 0;
        for (const auto& [item, amount] : location.rewardsExtended().Dictionary.Entries()) {
            // Rewards beyond the number of slots are dropped. The index also moves on past an
            // empty slot reference, so the reward meant for that slot is not shown.
            if (i == view.Trophies.size()) break;
            // Amounts are rounded up, so an expected 1.2 shows as 2.
            if (auto* slot = view.Trophies[i].Get()) slot->Set(_icons.Find(item), CeilToInt(amount));
            ++i;
        }
    }
    ShowTools(location, view, _icons);

    const SharedEntity* player = _shared.playerEntity();
    // Compares the text of the player's location id with the entity's name, which
    // CreateLocationsSystem sets from the same kind of id.
    const bool standsHere =
        player != nullptr && player->hasLocation() && player->location().Name.Value() == location.name().Value;
    const std::int32_t required = RequiredLevel(location);
    const std::int32_t level = PlayerLevel(_shared);
    // A location without a required quest counts as done and the statistics are not asked.
    // Otherwise one recorded completion is enough.
    const bool questDone = !location.hasQuestRequired() ||
                           _statistics.GetEntry(QuestCompleteKey + location.questRequired().Value.Value()).Count > 0;
    ShowProgress(location, view);

    // Level, quest and place must all allow the run; the place where the player already stands
    // offers none.
    const bool canGo = questDone && level >= required && !standsHere;
    const EPurchaseMethod method = _aliases.GetProduct(Trade::ProductAliasIdKeys::MapMovement).Price().PurchaseMethod();
    // Both buttons are set on each draw, so at most one is visible and the other is hidden. A
    // purchase method other than these two hides both.
    ShowButton(view.RunButton, method == EPurchaseMethod::Currency && canGo);
    ShowButton(view.RunFreeButton, method == EPurchaseMethod::Free && canGo);

    SetText(view.NeedLevel, std::to_string(required));
    ShowPart(view.NeedLevel, level < required);
    SetText(view.RunEnergyCostText,
            std::to_string(Ecs::Shared::SharedContextExtensions::GetTravelCostToLocation(_shared, location)));
    // The quest hint waits until the level suffices, so it never appears beside the level hint.
    // With level 5 required, a player at level 3 sees only the level, and at level 5 the
    // unfinished quest.
    ShowPart(view.NeedQuest, !questDone && level >= required);
    if (location.hasQuestRequired()) ShowKey(view.NeedQuest, location.questRequired().Value.Value() + ".Name");
}

bool MapBattleDrawer::IsAccept(MapEntity& location) {
    // A location without a point type is refused, as is one of any other type.
    return IsReachable(location) && location.hasMapPointType() &&
           location.mapPointType().Type == EMapPointType::Location;
}

bool MapIncidentDrawer::IsAccept(MapEntity& location) {
    if (!IsReachable(location)) return false;
    IncidentEntity* incident = FindIncident(_incidents, location);
    // An incident id that finds no entity, or an incident without a type, is refused, and so is an
    // escort.
    return incident != nullptr && incident->hasIncidentType() &&
           incident->incidentType().Type != Ecs::Incidents::EIncidentType::Escort;
}

// ---- no energy

bool MapNoEnergyDrawer::IsAccept(MapEntity& location) { return !_model.CanTravel(location.name().Value); }

void MapNoEnergyDrawer::Redraw(MapEntity& location, LocationPanelView& view) {
    // Each draw allows one more reopening from Tick.
    _reopened = false;
    view.SetElementsActive(ELocationElementType::NoEnergyZone);
    ShowDanger(location, view);
    ShowTools(location, view, _icons);
    ShowProgress(location, view);

    // Lets the advert's description win whatever the product order: an advert met later overwrites
    // the payer text, and one met earlier keeps that text from being written.
    bool advertMet = false;
    for (const Trade::IProduct* product : _aliases.GetProducts(Trade::ProductAliasIdKeys::EnergyAliasId)) {
        switch (product->Price().PurchaseMethod()) {
        case EPurchaseMethod::Currency:
            SetCount(view.BuyEnergyButton, WholeAmount(product->Price().Amount()));
            ShowButton(view.BuyEnergyButton, true);
            SetText(view.BuyEnergyCount, std::to_string(FirstQuantity(*product)));
            if (!advertMet) SetText(view.NoEnergyDescription, _localization.Find(PayerKey).Str());
            break;
        case EPurchaseMethod::Advertise: {
            // The button depends on the run controller, but the description below is written even
            // when the button stays hidden.
            ShowButton(view.FreeEnergyButton, _run.CanFree());
            const std::string quantity = std::to_string(FirstQuantity(*product));
            SetText(view.NoEnergyDescription,
                    ::Ui::Windows::FormatIndexed(_localization.Find(DefaultKey).View(), {quantity}));
            advertMet = true;
            break;
        }
        default:
            break;
        }
    }
    FitButtons(view);
}

void MapNoEnergyDrawer::Tick(MapEntity& location, LocationPanelView&) {
    // Nothing happens while travel remains impossible. Once it becomes possible this drawer no
    // longer accepts the location, so the window is opened anew.
    if (_model.CanTravel(location.name().Value)) Reopen(_windows, location, _reopened);
}

// ---- not available

bool MapUpdateDrawer::IsAccept(MapEntity& location) { return !location.isAvailable(); }

void MapUpdateDrawer::Redraw(MapEntity& location, LocationPanelView& view) {
    _reopened = false;
    view.SetElementsActive(ELocationElementType::UpdatingZone);
    ShowDanger(location, view);
    // The difference is in seconds: 150 left gives 2.5 and shows as 3 minutes. Without a timer the
    // count is 0.
    const std::int32_t minutes =
        location.hasTimerTimestamp()
            ? MinutesLeft(location.timerTimestamp().Timestamp - static_cast<double>(_clock.Timestamp()))
            : 0;
    SetCount(view.ResetLocationButton, minutes);

    // Guards both offers below: neither the paid nor the advert reset is shown to a player under
    // the required level.
    const bool levelReached = PlayerLevel(_shared) >= RequiredLevel(location);
    for (const Trade::IProduct* product : _aliases.GetProducts(Trade::ProductAliasIdKeys::LocationBoostAliasId)) {
        switch (product->Price().PurchaseMethod()) {
        case EPurchaseMethod::Currency:
            ShowButton(view.ResetLocationButton, levelReached);
            break;
        case EPurchaseMethod::Advertise:
            ShowButton(view.ResetAdsLocationButton, levelReached);
            break;
        default:
            break;
        }
    }
    FitButtons(view);
}

void MapUpdateDrawer::Tick(MapEntity& location, LocationPanelView& view) {
    const std::string& name = location.name().Value;
    // Asks the model, not the entity's flag that IsAccept reads.
    if (_model.IsAvailable(name)) Reopen(_windows, location, _reopened);
    // The countdown is written only while a timer exists and the place is still closed; otherwise
    // the label keeps its last text.
    if (_model.HasTimer(name) && !_model.IsAvailable(name)) {
        SetText(view.TimeToUpdate, Zelk::Extensions::TimeFormatExtensions::AsTimeString(
                                       _model.TimeToUpdate(name), Zelk::Extensions::ETimeFormat::FullDigital));
    }
}

} // namespace Map::Ui
