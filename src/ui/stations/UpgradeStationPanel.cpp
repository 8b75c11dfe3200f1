/*
 * Shows a station's next upgrade: levels, price, duration, newly unlocked items, and the countdown
 * while the upgrade runs. Open picks the station and its upgrade blueprint, and has to come before
 * building and showing, which read that choice. BuildHierarchy hooks up the buttons once;
 * OnShowBegin fills the view and marks the presenter active, which lets Tick update the timer
 * until OnHideBegin. The station is kept by id and looked up again for each use, so a station that
 * has disappeared is met as null.
 */
#include "ui/stations/UpgradeStationPanel.h"

#include "core/text/TimeFormatExtensions.h"
#include "core/ui/UiReactiveExtension.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/ILocalization.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/AdvertiseButtonBehaviour.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/stations/IngredientPanel.h"
#include "ui/stations/UpgradeStationPanelPresenter.h"
#include "world/stations/craft/StationCraft.h"
#include "world/stations/upgrade/UpgradeStationProcessor.h"

#include <algorithm>
#include <cmath>

namespace Stations::Ui {

namespace {

using ::Blueprints::EBlueprintType;
using ::Blueprints::ECanProduce;
using Ecs::Duderos::DuderoContextExtensions;

// A station without a level component counts as level 0, so its next level is 1.
std::int32_t LevelOf(const StructureEntity& station) {
    return station.hasStationLevel() ? station.stationLevel().Value : 0;
}

// Replaces the first {0} and leaves a text without one as it is: "Upgrade to {0}" with 3 gives
// "Upgrade to 3".
std::string WithNumber(std::string text, std::int32_t value) {
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

void ShowObject(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool shown) {
    if (Platform::Engine::SceneObject* live = object.Get()) live->SetActive(shown);
}

template <typename TBehaviour>
void ShowOwner(const Platform::Engine::Ref<TBehaviour>& behaviour, bool shown) {
    if (TBehaviour* live = behaviour.Get()) live->Owner().SetActive(shown);
}

void Write(const Platform::Engine::Ref<Platform::Ui::Label>& label, std::string text) {
    if (Platform::Ui::Label* live = label.Get()) live->Text(std::move(text));
}

// Whole seconds at least 0, in 32 bits.
std::int32_t WholeSeconds(double seconds) {
    // Rounds up, so 0.2 seconds left still reads as 1 and the timer reaches 0 only when the time
    // is over. A negative rest, such as -4.5, becomes 0.
    const double whole = std::max(std::ceil(seconds), 0.0);
    // Limited before the cast, since converting a double beyond the 32-bit range is undefined
    // behaviour.
    return whole >= 2147483647.0 ? 2147483647 : static_cast<std::int32_t>(whole);
}

} // namespace

UpgradeStationPanel::UpgradeStationPanel(const UpgradeStationPanelNeeds& needs) : Keeps(needs) {}

// The click handlers capture this, so their subscriptions must not outlive the panel, even if
// Dispose was never called.
UpgradeStationPanel::~UpgradeStationPanel() { _disposable.Dispose(); }

void UpgradeStationPanel::Dispose() { _disposable.Dispose(); }

StructureEntity* UpgradeStationPanel::Station() const { return GetEntityWithId(_structures, _stationId); }

void UpgradeStationPanel::Open(StructureEntity& station) {
    _stationId = station.hasId() ? station.id().Value : InstanceId::None();
    _presenter.StationId.Value(_stationId);
    _upgradeBlueprint = station.hasBlueprints()
                            ? station.blueprints().FindFirstElement(EBlueprintType::Upgrade, LevelOf(station), false)
                            : nullptr;
    // Points into what the blueprint hands out, so the two fields are set together: no blueprint,
    // no entry. The methods below take a null entry as nothing to draw.
    _entry = _upgradeBlueprint ? &_upgradeBlueprint->GetEntryForStation() : nullptr;
}

void UpgradeStationPanel::Clear() { _ingredients.Clear(); }

DuderoEntity* UpgradeStationPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A second call returns the element already built, which also keeps the click handlers from
    // being subscribed twice.
    if (DuderoEntity* built = UiElement()) return built;
    UpgradeStationPanelView* view = View();
    if (view == nullptr) {
        throw Platform::Exception("[UpgradeStationPanel] The panel's view is not an UpgradeStationPanelView",
                                  "Load the panel first, from an asset whose view is an UpgradeStationPanelView");
    }
    const auto subscribe = [this](::Ui::Styles::UiButtonBehaviour* styled, std::function<void()> onClick) {
        if (styled == nullptr || styled->Button.Get() == nullptr) return;
        const auto click = Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*styled->Button.Get(),
                                                                                             std::move(onClick));
        // The subscription is stored for the panel's lifetime; _disposable ends it in Dispose or
        // the destructor.
        _disposable.Add([click] { click.Dispose(); });
    };
    subscribe(view->UpgradeButton.Get(), [this] { OnUpgrade(); });
    if (Ecs::Duderos::AdvertiseButtonBehaviour* ad = view->AdButton.Get())
        if (Platform::Ui::Button* button = ad->Button.Get()) {
            const auto click =
                Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*button, [this] { OnBoost(); });
            _disposable.Add([click] { click.Dispose(); });
        }
    subscribe(view->WhereToFindButton.Get(), [] {}); // nothing to find yet
    DuderoEntity* element = APanelBuilder::BuildHierarchy(context, parent);
    Platform::Ui::RectTransform* upgradeRect = nullptr;
    if (::Ui::Styles::UiButtonBehaviour* upgrade = view->UpgradeButton.Get())
        upgradeRect = upgrade->Owner().GetBehaviour<Platform::Ui::RectTransform>();
    // Gives the button an entity under the panel's element. The rect stays null when the view has
    // no upgrade button, and the entity is created all the same.
    DuderoContextExtensions::Create(context, *element, "UpgradeButton", Ecs::Duderos::EUiType::Button, {}, upgradeRect);
    // Comes after the base build because it needs the panel's element and that element's name.
    SetUpIngredients();
    return element;
}

// Runs at build and again at each show, because Open may have chosen another entry in between.
// With no entry the list is initialized but not refreshed.
void UpgradeStationPanel::SetUpIngredients() {
    DuderoEntity* element = UiElement();
    UpgradeStationPanelView* view = View();
    if (element == nullptr || view == nullptr) return;
    _ingredients.Initialize(view->Container.Get(), element->name().Value);
    if (_entry != nullptr) _ingredients.Refresh(_entry->Ingredients);
}

void UpgradeStationPanel::OnShowBegin() {
    _presenter.IsActive.Value(true);
    // A set blueprint also means that Open found blueprints on this station, which InitializePanel
    // relies on.
    if (StructureEntity* station = Station(); station != nullptr && _upgradeBlueprint) InitializePanel(*station);
    if (UpgradeStationPanelView* view = View())
        if (Ecs::Duderos::AdvertiseButtonBehaviour* ad = view->AdButton.Get())
            if (DuderoEntity* element = UiElement()) ad->BuildHierarchy(_dudero, element);
    // InitializePanel has emptied the list, so the ingredients are filled in again here, after it.
    SetUpIngredients();
}

void UpgradeStationPanel::OnHideBegin() { _presenter.IsActive.Value(false); }

void UpgradeStationPanel::InitializePanel(StructureEntity& station) {
    _ingredients.Clear();
    UpgradeStationPanelView* view = View();
    if (view == nullptr) return;
    const std::int32_t level = LevelOf(station);
    // The highest StationLevel among the station's blueprints of every type serves as the maximum.
    // At level 2 with blueprints for levels 1, 3 and 4, the texts read "2/4", "2" and "3", the
    // last two followed by the localized level word.
    std::int32_t highest = 0;
    if (const auto& all = station.blueprints().List)
        for (const ::Blueprints::BlueprintRef& blueprint : *all)
            if (blueprint) highest = std::max(highest, blueprint->StationLevel);
    const std::string lvl = _localization.Find("Ui.Share.Lvl").Str();
    Write(view->MinMaxLevel, std::to_string(level) + "/" + std::to_string(highest));
    Write(view->CurrentLevel, std::to_string(level) + " " + lvl);
    Write(view->NextLevel, std::to_string(level + 1) + " " + lvl);
    if (Platform::Ui::Image* icon = view->BigIcon.Get(); icon != nullptr && _entry != nullptr)
        icon->SetSprite(_icons.Find(_entry->ResultItem()));
    OnUiRefresh(station);
}

// Switches between the offer and the countdown: exactly one of CraftPanel and TimePanel is on. The
// blueprint's duration shows just with the offer, and not for an instant upgrade with Duration 0.
void UpgradeStationPanel::OnUiRefresh(StructureEntity& station) {
    UpgradeStationPanelView* view = View();
    if (view == nullptr || _entry == nullptr) return;
    const bool upgrading = station.isUpgradeCraft();
    ShowObject(view->CraftPanel, !upgrading);
    ShowObject(view->TimePanel, upgrading);
    ShowObject(view->BlueprintTimeRoot, !upgrading && _entry->Duration > 0);
    if (_entry->Duration > 0)
        Write(view->BlueprintTime,
              Zelk::Extensions::TimeFormatExtensions::AsTimeString(
                  WholeSeconds(_entry->Duration), Zelk::Extensions::ETimeFormat::DigitalMinutesRequired));
    ShowButtons(station);
    ShowNewBlueprints(station);
}

void UpgradeStationPanel::ShowButtons(StructureEntity& station) {
    UpgradeStationPanelView* view = View();
    if (view == nullptr || !_upgradeBlueprint) return;
    const ECanProduce check = _craft.CanCraft(station, _upgradeBlueprint->Id);
    _presenter.CanCraft.Value(check);
    // Each state element lists the results it stands for and shows when the current one is among
    // them. A result listed nowhere hides them all.
    for (const StateElement& state : view->StateButtons)
        ShowObject(state.Element, std::find(state.Types.begin(), state.Types.end(), check) != state.Types.end());
    // The two texts below are written just for their own result; for other results they keep their
    // former words.
    if (check == ECanProduce::FailedDuePlayerLevel)
        Write(view->NotEnoughLevel, WithNumber(_localization.Find("Ui.Blueprint.NeedLevel.Player").Str(),
                                               _upgradeBlueprint->RequiredLevel()));
    if (check == ECanProduce::Success)
        Write(view->UpgradeButtonText,
              WithNumber(_localization.Find("Ui.Station.UpgradeTo").Str(), LevelOf(station) + 1));
}

void UpgradeStationPanel::ShowNewBlueprints(StructureEntity& station) {
    UpgradeStationPanelView* view = View();
    if (view == nullptr) return;
    std::vector<::Blueprints::BlueprintRef> next;
    // Items of the level the upgrade leads to: a station at level 2 lists the item blueprints of
    // level 3.
    for (const ::Blueprints::BlueprintRef& blueprint :
         station.blueprints().GetBlueprints(EBlueprintType::Item, LevelOf(station) + 1, false))
        next.push_back(blueprint);
    // Walks the slots, not the blueprints. With 3 slots, 5 blueprints show the first 3, while 1
    // blueprint fills the first slot and hides the other two, which may still hold sprites from an
    // earlier station.
    for (std::size_t i = 0; i < view->NewItemBlueprints.size(); ++i) {
        Platform::Ui::Image* slot = view->NewItemBlueprints[i].Get();
        if (slot == nullptr) continue;
        if (i < next.size()) {
            slot->SetSprite(_icons.Find(next[i]->DefaultResult().Item));
            slot->Owner().SetActive(true);
        } else {
            slot->Owner().SetActive(false);
        }
    }
}

// Checks again at the click, since the buttons reflect the last refresh. Success alone passes
// here, unlike the item upgrade, which also goes ahead on FailedDueTheSpace.
void UpgradeStationPanel::OnUpgrade() {
    StructureEntity* station = Station();
    if (station == nullptr || !_upgradeBlueprint ||
        _craft.CanCraft(*station, _upgradeBlueprint->Id) != ECanProduce::Success)
        throw Platform::Exception(RefusedMessage);
    // The callback captures this and is run by the upgrade processor, so the panel has to be alive
    // whenever that happens.
    _upgrades.Upgrade(_stationId, [this] { _windowOpener.RootWindow(); });
}

void UpgradeStationPanel::OnBoost() { _upgrades.OnBoost(_stationId); }

void UpgradeStationPanel::Tick() {
    if (!_presenter.IsActive.Value()) return;
    const std::int64_t now = _clock.Timestamp();
    // Limits the work to once per clock step, however often Tick runs. The time is noted before
    // the checks below, so a pass that stops early is tried again at the next step.
    if (_lastUpdate == now) return;
    _lastUpdate = now;
    StructureEntity* station = Station();
    if (station == nullptr || !station->hasBlueprintQueue() || !station->blueprintQueue().Queue ||
        station->blueprintQueue().Queue->empty())
        return;
    UpgradeStationPanelView* view = View();
    if (view == nullptr) return;
    // The countdown follows the front of the queue; entries behind it are not shown.
    const auto& element = station->blueprintQueue().Queue->front();
    const ::Blueprints::BlueprintRef blueprint = station->blueprints().FindById(element.Blueprint);
    if (!blueprint) return;
    const float left = static_cast<float>(blueprint->GetEntryForStation().Duration - element.BoostedDuration);
    // With a duration of 600, a boost of 120, a start at 1000 and now at 1100, 480 - 100 leaves
    // 380 seconds. The clock values are subtracted as doubles because a float near 1.7 billion
    // moves in steps of 128.
    const std::int32_t t = WholeSeconds(static_cast<double>(left) - (static_cast<double>(now) - element.Timestamp));
    Write(view->Timer, Zelk::Extensions::TimeFormatExtensions::AsTimeString(
                           t, Zelk::Extensions::ETimeFormat::DigitalMinutesRequired));
    // Asked at every step, so the ad button gives way to its unavailable twin, or returns, while
    // the panel is open.
    const bool available = _upgrades.IsBoostAvailable(_stationId);
    ShowOwner(view->WatchAdButton, available);
    ShowOwner(view->CantWatchAdButton, !available);
}

} // namespace Stations::Ui
