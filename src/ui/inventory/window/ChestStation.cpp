/*
 * Runs the chest screen: finds the container owned by the current station, publishes its cells and
 * description through presenters, and on closing decides whether the chest's offer is due. The
 * models start from the Station value; a refresh derives Container from it, hands the cell entries
 * to the items presenter and fires the description's refresh. The free cells counted at refresh
 * are compared again at close, so a close relies on a refresh before it. The offer's show count
 * lives on the chest entity, and both the automatic offer and the upgrade button raise it.
 */
#include "ui/inventory/window/ChestStation.h"

#include "economy/store/ChestOfferWindow.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/storekeeper/ICell.h"
#include "items/storekeeper/ITakeAllContainer.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/input/InputFullscreenWindow.h"
#include "ui/inventory/window/StationCells.h"

namespace Ui::Organizers {

using Ecs::Structures::EStructureStage;
using Zelk::Storekeeper::ContainerId;
using Zelk::Storekeeper::ETossSide;

namespace {

// A missing cell counts as empty: with ten visible cells, one null and three empty, the result is
// 4.
std::int32_t EmptyCells(const StorekeeperEntity& container) {
    std::int32_t empty = 0;
    for (const auto& cell : Zelk::Storekeeper::ContainerCells::Visible(container))
        if (!cell || cell->IsEmpty()) ++empty;
    return empty;
}

// Any stage other than Vip gives "Default"; the text becomes part of the icon and name keys.
const char* StageName(EStructureStage stage) { return stage == EStructureStage::Vip ? "Vip" : "Default"; }

// A chest that has no OfferShow yet counts as shown 0 times, so callers can add 1 without a check.
std::int32_t OfferShowCount(const StructureEntity& chest) { return chest.hasOfferShow() ? chest.offerShow().Count : 0; }

} // namespace

void ChestStationPresenter::Dispose() {
    PutAll.Dispose();
    TakeAll.Dispose();
    OnClose.Dispose();
    OnRefresh.Dispose();
    IsActive.Dispose();
    Panel.Dispose();
    Station.Dispose();
    Container.Dispose();
}

void ChestDescriptionPresenter::Dispose() {
    OnRefresh.Dispose();
    OnUpgrade.Dispose();
    OnRename.Dispose();
    Icon.Dispose();
    Name.Dispose();
    PersonalName.Dispose();
    Stage.Dispose();
    IsPlayerChest.Dispose();
}

void ChestItemsPresenter::Dispose() {
    OnClearEvent.Dispose();
    OnScrollClick.Dispose();
    Vector.Dispose();
    CellsList.Dispose();
    CellEntries.Dispose();
    ContainerId.Dispose();
}

// Queues the offer for the player's chest if it was filled, is not Vip and has a show count of 0.
// _isShowed is set only after the checks, so a refused call, such as one before the tutorial is
// complete, does not use up the chance.
bool ChestVipOfferOpenProcessor::TryShow(bool filled, const InstanceId& station) {
    StructureEntity* chest = GetEntityWithId(_structure, station);
    if (chest == nullptr || !chest->hasStation() || chest->station().Id.Value() != PlayerChest) return false;
    if (_isShowed || !filled || OfferShowCount(*chest) != 0) return false;
    if (chest->hasStage() && chest->stage().Value == EStructureStage::Vip) return false;
    if (!Ecs::Shared::SharedContextExtensions::IsCurrentLocationTutorialComplete(_shared.Context())) return false;
    _isShowed = true;
    _statistics.IncrementValue(ShowCount, 1.0);
    _analytics.StoreValue(OfferKey, std::string("AutoOpen"));
    // Read after the increment, so the stored number includes this showing: a former count of 2 is
    // stored as 3.
    _analytics.StoreValue(OfferValueKey, _statistics.GetEntry(ShowCount).Count);
    DeferredMessageEntity* message = nullptr;
    if (Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(
            _deferredMessage, Ecs::DeferredMessage::EDeferredMessageType::ChestOffer, message, true) &&
        message != nullptr)
        message->AddStation(chest->station().Id);
    // Counted also when a waiting offer already stands for it.
    chest->ReplaceOfferShow(OfferShowCount(*chest) + 1);
    return true;
}

// The station may own several entities; the first with cell settings is taken as its container.
// Gives null when no station is set or none matches.
StorekeeperEntity* ChestStationModel::ChestContainer() const {
    const InstanceId station = _presenter.Station.Value();
    if (station == InstanceId::None()) return nullptr;
    for (StorekeeperEntity* container : GetEntitiesWithOwner(_storekeeper, station))
        if (container->hasCellSettings()) return container;
    return nullptr;
}

void ChestStationModel::OnActive(bool active) {
    if (active) OnRefresh();
}

void ChestStationModel::OnRefresh() {
    StorekeeperEntity* container = ChestContainer();
    if (container == nullptr || !container->hasContainer()) return;
    container->isOpened(true);
    container->isTossOther(true);
    // The starting point for OnClose. Each refresh takes it anew, so only cells filled since the
    // last refresh count towards the offer.
    _freeCells = EmptyCells(*container);
    _presenter.Container.Value(container->container().Id);
    _itemsPresenter.OnClearEvent.Fire();
    _cells.clear();
    _settingsBuilder.BuildCellsAndButtonsSettings(container->container().Id, _cells);
    // Set before the entries, because ChestItemsModel::OnUpdateCells ignores cells while this id
    // differs from the station's container.
    _itemsPresenter.ContainerId.Value(_presenter.Container.Value());
    _itemsPresenter.CellEntries.Value(_cells);
    _descriptionPresenter.OnRefresh.Fire();
}

void ChestStationModel::OnTakeAll() { _takeAllContainer.TakeFrom(ETossSide::Self); }

void ChestStationModel::OnPutAll() { _takeAllContainer.TakeFrom(ETossSide::Other); }

// The entity is looked up before Container is reset to None, as the reset loses the id. The reset
// happens even when the entity is gone.
void ChestStationModel::OnClose() {
    StorekeeperEntity* container = GetEntityWithContainer(_storekeeper, _presenter.Container.Value());
    _presenter.Container.Value(ContainerId::None());
    if (container == nullptr) return;
    container->isTossOther(false);
    // Fewer empty cells than at the refresh means the chest was filled: 12 then and 9 now passes
    // true, while 12 and 12 passes false.
    const std::int32_t now = EmptyCells(*container);
    // Whether the offer showed is the offer's own state.
    static_cast<void>(_offerOpen.TryShow(now < _freeCells, _presenter.Station.Value()));
}

StructureEntity* ChestDescriptionModel::Chest() const {
    const InstanceId station = _stationPresenter.Station.Value();
    if (station == InstanceId::None()) return nullptr;
    return GetEntityWithId(_structure, station);
}

// Leaves the description as it was when there is no chest or it has no station id.
void ChestDescriptionModel::OnRefresh() {
    StructureEntity* chest = Chest();
    if (chest == nullptr || !chest->hasStation()) return;
    const std::string id = chest->station().Id.Value();
    const EStructureStage stage = chest->hasStage() ? chest->stage().Value : EStructureStage::Default;
    // For a station id "A" at the Vip stage the icon key is "A.Vip" and the name key "A.Vip.Name".
    _presenter.Icon.Value(id + "." + StageName(stage));
    _presenter.Name.Value(id + "." + StageName(stage) + ".Name");
    _presenter.Stage.Value(stage);
    // An empty string is written for a chest without an alias, so the name of a chest shown
    // earlier does not stay.
    _presenter.PersonalName.Value(chest->hasAlias() ? chest->alias().Id : std::string());
    _presenter.IsPlayerChest.Value(id == ChestVipOfferOpenProcessor::PlayerChest);
}

void ChestDescriptionModel::OnUpgrade() {
    StructureEntity* chest = Chest();
    if (chest == nullptr || !chest->hasStation()) return;
    _analytics.StoreValue(ChestVipOfferOpenProcessor::OfferKey, std::string("ChestButton"));
    _analytics.StoreValue(ChestVipOfferOpenProcessor::OfferValueKey, std::string("ChestButton"));
    _windowOpener.OpenWindow<::Ui::Store::ChestOfferWindow, Stations::StationId>(
        chest->station().Id, Tarvesk::Windows::EOpenWindowType::Default);
    // Opening the offer by hand counts as a showing, so TryShow, which wants a count of 0, no
    // longer queues it for this chest.
    chest->ReplaceOfferShow(OfferShowCount(*chest) + 1);
}

void ChestDescriptionModel::OnRename() {
    StructureEntity* chest = Chest();
    std::string alias = chest != nullptr && chest->hasAlias() ? chest->alias().Id : std::string();
    // The callback holds this model's pointer, so the model must outlive the input window's use of
    // it.
    _windowOpener.OpenWindow<::Ui::InputFullscreen::InputFullscreenWindow>(
        ::Ui::InputFullscreen::InputFullscreenArgument{[this](const std::string& name) { Rename(name); },
                                                       "Ui.ChestName.Header", "Ui.ChestName.Description",
                                                       std::move(alias)},
        Tarvesk::Windows::EOpenWindowType::Default);
}

void ChestDescriptionModel::Rename(const std::string& name) {
    // Looked up again when the name arrives, since the station may have changed since the window
    // opened; without a chest the name is dropped.
    StructureEntity* chest = Chest();
    if (chest == nullptr) return;
    chest->ReplaceAlias(name);
    _presenter.PersonalName.Value(name);
}

// Ignores cells that arrive while the panel is inactive, has no station, or shows another
// container than the one they were built for.
void ChestItemsModel::OnUpdateCells(const CellList& cells) {
    if (!_station.IsActive.Value() || _station.Station.Value() == InstanceId::None()) return;
    if (_station.Container.Value() != _presenter.ContainerId.Value()) return;
    // Works on a copy and publishes it once at the end, so listeners get the finished list.
    std::vector<InstanceId> list = _presenter.CellsList.Value();
    _facade.Create(_station.Panel.Value(), _station.Station.Value(), ItemsContainer, cells, list);
    _presenter.CellsList.Value(list);
}

void ChestItemsModel::Clear() {
    std::vector<InstanceId> list = _presenter.CellsList.Value();
    _facade.Clear(list);
    _presenter.CellsList.Value(list);
}

// Puts the unlock icon on elements whose type is not a plain cell; ids whose element is gone or
// has no cell type are skipped.
void ChestItemsModel::OnChangeCellList(const std::vector<InstanceId>& cells) {
    for (const InstanceId& id : cells) {
        DuderoEntity* element = GetEntityWithId(_dudero, id);
        if (element == nullptr || !element->hasContainerCellType()) continue;
        if (element->containerCellType().Type != EContainerCellType::Cell) element->ReplaceIconId(UnlockIcon);
    }
}

} // namespace Ui::Organizers
