/*
 * Decides how a location appears on the map and passes that to its view. The factory makes a view
 * and puts the marker on the same object; Link then names, subscribes and links the view and
 * builds its element, which has to come before the first refresh. OnRefresh reads the location
 * together with shared, statistics and incident data, picks an icon and a state by two separate
 * priority orders, and looks up the state's style. The view applies the style first and the
 * state's own action after it. The marker holds its view by a handle that can go empty, so it is
 * tested before use.
 */
#include "world/map/BuildingMapElement.h"

#include "core/text/TimeFormatExtensions.h"
#include "economy/store/PlaceKeys.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "platform/di/Container.h"
#include "platform/engine/WorldPose.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/localization/LocalizedBehaviours.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/hud/widgets/StatusWidgets.h"
#include "ui/icons/IIconDatabase.h"

#include <string>

namespace Ecs::Maps {

namespace {

void Show(const Platform::Engine::Ref<Platform::Engine::SceneObject>& part, bool shown) {
    if (Platform::Engine::SceneObject* object = part.Get()) {
        // SetActive is called only on a change, so repeated refreshes do not switch an object that
        // is already right.
        if (object->ActiveSelf() != shown) object->SetActive(shown);
    }
}

template <typename T>
void ShowOwner(const Platform::Engine::Ref<T>& part, bool shown) {
    // The same for a part held by one of its behaviours: the whole object is switched, not the
    // behaviour.
    if (T* behaviour = part.Get()) {
        if (behaviour->Owner().ActiveSelf() != shown) behaviour->Owner().SetActive(shown);
    }
}

// The location component wins over the name; with neither the id is empty, which never equals the
// base location.
std::string LocationIdOf(const MapEntity& location) {
    if (location.hasLocation()) return location.location().Name.Value();
    return location.hasName() ? location.name().Value : std::string();
}

} // namespace

// View ---------------------------------------------------------------------------------------------

void BuildingMapElementBehaviour::SetName(const Plan::LocationId& id) {
    Zelk::Localization::LocalizationBehaviour* caption = Caption.Get();
    if (caption == nullptr) return;
    // The id "Location.Base" gives the key "Map.Location.Base".
    const std::string key = "Map." + id.Value();
    caption->Key(key);
    caption->SetKey(key);
}

void BuildingMapElementBehaviour::Subscribe() {
    // emplace keeps an entry that is already there, so the map is emptied before it is filled. The
    // actions capture this view's address and are valid only as long as the view is. Until this
    // has run, Refresh finds no action and applies the style alone.
    _actions.clear();
    _actions.emplace(ELocationState::Open, [this](MapEntity& entity) { SetAsOpen(entity); });
    _actions.emplace(ELocationState::Current, [this](MapEntity& entity) { SetAsCurrent(entity); });
    _actions.emplace(ELocationState::CloseByLevel, [this](MapEntity& entity) { SetAsCloseByLevel(entity); });
    _actions.emplace(ELocationState::CloseByUpdate, [this](MapEntity& entity) { SetAsCloseByUpdate(entity); });
    _actions.emplace(ELocationState::CloseByVehicle, [this](MapEntity& entity) { SetAsCloseByVehicle(entity); });
    _actions.emplace(ELocationState::CloseByQuest, [this](MapEntity& entity) { SetAsCloseByQuest(entity); });
    _actions.emplace(ELocationState::Incident, [this](MapEntity& entity) { SetAsIncident(entity); });
    _actions.emplace(ELocationState::IncidentAtBase, [this](MapEntity& entity) { SetAsIncidentAtBase(entity); });
}

void BuildingMapElementBehaviour::Link(MapEntity& entity) {
    AEcsBehaviour::Link(entity);
    // Taken once here, so _questPointTransform stays as it was if _questPoint is given another
    // group later.
    if (Platform::Ui::CanvasGroup* quest = _questPoint.Get()) {
        _questPointTransform = quest->Owner().GetRef();
    }
}

DuderoEntity* BuildingMapElementBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (parent == nullptr) {
        throw Platform::Exception("[BuildingMapElementBehaviour] '" + Owner().Name() +
                                  "' has no parent element to build under");
    }
    // The view hands itself over as the interface element, through a handle tied to its own
    // object. The element takes the object's name as it is now, so the object must be renamed
    // before this call.
    const Dudero::UiElementRef self(
        Platform::Engine::Ref<Dudero::IUiElement>(Owner().GetBehaviourRefTo<BuildingMapElementBehaviour>(*this)));
    return Ecs::Duderos::DuderoContextExtensions::Create(context, *parent, Owner().Name(),
                                                         Ecs::Duderos::EUiType::Button, self, &Owner());
}

// One comparison per container means at most one is on after the call. None is a case of its own:
// it turns on EmptyContainer instead of leaving everything dark.
void BuildingMapElementBehaviour::SetIcon(ELocationIconType icon) {
    Show(RequiredVehicleContainer, icon == ELocationIconType::Vehicle);
    Show(RequireLevelContainer, icon == ELocationIconType::Level);
    Show(RequireQuestContainer, icon == ELocationIconType::Locked);
    Show(IncidentContainer, icon == ELocationIconType::Incident);
    Show(EmptyContainer, icon == ELocationIconType::None);
}

void BuildingMapElementBehaviour::Refresh(ELocationState state, MapEntity& entity,
                                          const MapLocationButtonStyle& style) {
    // The style goes first because a state's action may refine it; the other order would undo
    // SetAsOpen's choice of sign.
    Configure(style);
    const auto action = _actions.find(state);
    if (action != _actions.end()) action->second(entity);
}

void BuildingMapElementBehaviour::Configure(const MapLocationButtonStyle& style) {
    if (Ui::Styles::UiColoredBehaviour* color = CaptionColor.Get()) color->Set(style.TextType);
    // Both signs follow one flag here. For an open location SetAsOpen then leaves just one of them
    // on; the other states keep what the style says.
    Show(BaseSprite, style.BaseOrDangerousContainer);
    Show(DangerousContainer, style.BaseOrDangerousContainer);
    Show(TimerContainer, style.TimerContainer);
    ShowOwner(EnterButton, style.EnterButton);
    if (Platform::Ui::Button* top = TopEnterButton.Get()) {
        top->Interactable(style.CaptionSide == ELocationCaptionSide::Bottom);
    }
}

void BuildingMapElementBehaviour::SetTimer(std::int32_t seconds) {
    if (Platform::Ui::Label* timer = Timer.Get()) {
        timer->Text(std::string(
            Zelk::Extensions::TimeFormatExtensions::AsTime(seconds, Zelk::Extensions::ETimeFormat::FullDigital)));
    }
}

void BuildingMapElementBehaviour::SetDeathPoint(bool value) { ShowOwner(_deathPoint, value); }

void BuildingMapElementBehaviour::SetQuestPoint(bool value) { ShowOwner(_questPoint, value); }

// A safe location shows the base sign and any other the danger sign, whatever the style's flag
// says. The meter is set in both cases, with 0 for a location without a danger level, so a former
// level does not linger.
void BuildingMapElementBehaviour::SetAsOpen(MapEntity& entity) {
    Show(BaseSprite, entity.isSafe());
    Show(DangerousContainer, !entity.isSafe());
    if (Ui::Hud::Behaviours::LevelMeterBehaviour* meter = DangerousMeter.Get()) {
        meter->SetLevel(entity.hasDanger() ? entity.danger().Level : 0);
    }
}

// Current needs nothing beyond style and icon. The other empty actions are alike; they keep each
// state in the action map and give it a place for later additions.
void BuildingMapElementBehaviour::SetAsCurrent(MapEntity&) {}

void BuildingMapElementBehaviour::SetAsCloseByUpdate(MapEntity&) {}

void BuildingMapElementBehaviour::SetAsCloseByLevel(MapEntity& entity) {
    // Shows the level asked for, not the player's own; without a requirement the text is 0.
    if (Platform::Ui::Label* value = RequireLevelValue.Get()) {
        value->Text(std::to_string(entity.hasLevelRequired() ? entity.levelRequired().Level : 0));
    }
}

void BuildingMapElementBehaviour::SetAsCloseByQuest(MapEntity&) {}

void BuildingMapElementBehaviour::SetAsCloseByVehicle(MapEntity&) {}

// The incident's picture is not set here but in GetIconType, which looks the incident up.
void BuildingMapElementBehaviour::SetAsIncident(MapEntity&) {}

void BuildingMapElementBehaviour::SetAsIncidentAtBase(MapEntity&) {}

// Marker -------------------------------------------------------------------------------------------

struct BuildingMapElement::Inputs {
    // One reading of the facts behind a marker. GetState and GetIconType each take a fresh one and
    // rank the same facts differently.
    bool current = false;
    bool incident = false;
    bool base = false;
    bool boatMissing = false;
    bool levelTooLow = false;
    // The defaults describe a location with nothing in its way, so this one starts true: without a
    // required quest, Read leaves it and the location is not closed by a quest.
    bool questDone = true;
    bool timer = false;
};

BuildingMapElement::BuildingMapElement(const BuildingMapElementNeeds& needs, ::Shared::SharedContextProvider& shared,
                                       ::Shared::IncidentContextProvider& incidents, BuildingMapElementBehaviour& view,
                                       Platform::Engine::SceneObject* parent)
    : Keeps(needs), _shared(shared.Context()), _incidents(incidents.Context()),
      _view(view.Owner().GetBehaviourRefTo(view)) {
    view.Owner().SetParent(parent);
}

void BuildingMapElement::Link(MapEntity& marker) {
    BuildingMapElementBehaviour* view = _view.Get();
    // Linking without a view cannot be half done, so this throws, while the later calls quietly
    // return when the view is gone.
    if (view == nullptr) throw Platform::Exception("[BuildingMapElement] the marker's view is gone");
    const std::string name = marker.hasName() ? marker.name().Value : std::string();
    view->SetName(Plan::LocationId(name));
    // Must come before BuildHierarchy, which names the interface element after this object.
    view->Owner().Name(name);
    view->Subscribe();
    view->Link(marker);
    // The element "Root.Map" has to exist by now: with a null parent BuildHierarchy throws, and
    // the marker entity gets neither of the handles below.
    view->BuildHierarchy(_dudero, Ecs::Duderos::DuderoContextExtensions::Find(_dudero, ParentElement));
    auto* rect = view->Owner().GetBehaviour<Platform::Ui::RectTransform>();
    // The entity receives the view and its rectangle; an object without a rectangle gives an empty
    // handle instead of failing.
    marker.ReplaceIconBehaviour(Platform::Engine::Ref<Platform::Engine::ABehaviour>(_view),
                                rect != nullptr ? view->Owner().GetBehaviourRefTo(*rect)
                                                : Platform::Engine::Ref<Platform::Ui::RectTransform>());
    // Through this handle the map entity reaches the marker itself. It is stored last, when the
    // view is fully set up.
    marker.ReplaceLocationPanel(view->Owner().GetBehaviourRefTo<BuildingMapElement>(*this));
}

void BuildingMapElement::OnRefresh(MapEntity& location, MapEntity& marker) {
    (void)marker;
    BuildingMapElementBehaviour* view = _view.Get();
    if (view == nullptr) return;
    // Not a plain query: for an incident it also puts the incident's picture on the view, so it
    // has to run on each refresh.
    const ELocationIconType icon = GetIconType(location);
    const ELocationState state = GetState(location);
    view->SetIcon(icon);
    const MapLocationButtonStyle& style = _styles.GetStyle(state);
    // The view's actions get the location, not the marker entity, since danger, safety and
    // required level are read from it.
    view->Refresh(state, location, style);
}

void BuildingMapElement::SetDeathPoint(bool value) {
    if (BuildingMapElementBehaviour* view = _view.Get()) view->SetDeathPoint(value);
}

void BuildingMapElement::SetQuestPoint(bool value) {
    if (BuildingMapElementBehaviour* view = _view.Get()) view->SetQuestPoint(value);
}

void BuildingMapElement::SetPosition(const Platform::Vector3& world) {
    BuildingMapElementBehaviour* view = _view.Get();
    if (view == nullptr) return;
    Platform::Engine::SetWorldPosition(view->Owner(), world);
}

void BuildingMapElement::SetParent(Platform::Engine::SceneObject* parent) {
    BuildingMapElementBehaviour* view = _view.Get();
    if (view == nullptr) return;
    view->Owner().SetParent(parent);
    // Undoes Clear, so a marker that was put away shows again under its new parent.
    if (!view->Owner().ActiveSelf()) view->Owner().SetActive(true);
}

// Only hides the view. Its link to the entity stays until Dispose.
void BuildingMapElement::Clear() {
    BuildingMapElementBehaviour* view = _view.Get();
    if (view != nullptr && view->Owner().ActiveSelf()) view->Owner().SetActive(false);
}

void BuildingMapElement::Dispose() {
    if (BuildingMapElementBehaviour* view = _view.Get()) view->DestroyEntity();
}

BuildingMapElement::Inputs BuildingMapElement::Read(const MapEntity& location) const {
    Inputs in;
    in.current = location.isCurrentLocation();
    in.incident = location.hasIncident();
    // The base is known by its id alone, "Location.Base".
    in.base = LocationIdOf(location) == BaseLocation;
    if (location.isBoatRequired()) {
        // Stays false when there are no stations at all, so a required boat then counts as
        // missing.
        bool built = false;
        if (_shared.hasStations()) {
            for (const auto& station : _shared.stations().List)
                built = built || station.Id == ::Trade::StationIdKeys::Boat;
        }
        in.boatMissing = !built;
    }
    if (location.hasLevelRequired()) {
        const SharedEntity* player = _shared.playerEntity();
        // Without a player entity or a saved character the level counts as 0, so any requirement
        // above 0 closes the location.
        const std::int32_t level =
            player != nullptr && player->hasSaveCharacter() ? player->saveCharacter().Level : std::int32_t{0};
        // Reaching the level is enough: with 5 required, level 4 is too low and level 5 is not.
        in.levelTooLow = location.levelRequired().Level > level;
    }
    if (location.hasQuestRequired()) {
        // A quest counts as done once the statistics entry named "Quest.Complete." plus its id has
        // a count other than 0.
        in.questDone = _statistics.GetEntry(QuestCompleteKey + location.questRequired().Value.Value()).Count != 0;
    }
    // Presence alone counts; the time itself is not compared, so the location stays closed by the
    // timer until the component is removed.
    in.timer = location.hasTimerTimestamp();
    return in;
}

ELocationState BuildingMapElement::GetState(const MapEntity& location) const {
    const Inputs in = Read(location);
    // Being there outranks every closure. The one exception is the base with an incident, which
    // falls through to the next line.
    if (in.current && !(in.base && in.incident)) return ELocationState::Current;
    // A current location gets this far only as the base, so current here means IncidentAtBase. An
    // incident also hides unmet requirements: with a level too low as well, the state is still
    // Incident.
    if (in.incident) return in.current ? ELocationState::IncidentAtBase : ELocationState::Incident;
    // From here the first obstacle wins: vehicle, level, quest, then timer.
    if (in.boatMissing) return ELocationState::CloseByVehicle;
    if (in.levelTooLow) return ELocationState::CloseByLevel;
    if (!in.questDone) return ELocationState::CloseByQuest;
    if (in.timer) return ELocationState::CloseByUpdate;
    return ELocationState::Open;
}

// Ranks level, quest, vehicle, then incident, unlike GetState. With both boat and level missing
// the state is CloseByVehicle but the icon is Level. The current location is not treated apart, so
// it can show a requirement too.
ELocationIconType BuildingMapElement::GetIconType(const MapEntity& location) {
    const Inputs in = Read(location);
    if (in.levelTooLow) return ELocationIconType::Level;
    if (!in.questDone) return ELocationIconType::Locked;
    if (in.boatMissing) return ELocationIconType::Vehicle;
    if (in.incident) {
        // Stored locations may name an incident the incident table does not make (yet): the sign
        // keeps its picture.
        const Incidents::IncidentId& id = location.incident().Id;
        IncidentEntity* incident = ::GetEntityWithIncidentId(_incidents, id);
        // Both failures are only logged, with the location and incident ids, and the refresh goes
        // on.
        if (incident == nullptr || !incident->hasIconId()) {
            D::Error("[BuildingMapElement]", "No incident icon for " + LocationIdOf(location) + ": incident [" +
                                                 id.Value() + "]" +
                                                 (incident == nullptr ? " not found" : " has no icon"));
        } else if (BuildingMapElementBehaviour* view = _view.Get()) {
            if (Platform::Ui::Image* image = view->IncidentIcon.Get()) {
                image->SetSprite(_icons.Find(incident->iconId().Value));
            }
        }
        // Returned after a failed look-up as well, so the incident container is shown either way.
        return ELocationIconType::Incident;
    }
    return ELocationIconType::None;
}

// Factory ------------------------------------------------------------------------------------------

void BuildingMapElement::Pool::SpawnLinked(Platform::Ui::RectTransform& parent, MapEntity& location) {
    // Link runs on each spawn and may throw, for a lost view or a missing parent element; the
    // exception then passes on to the caller.
    Get(&parent.Owner()).Link(location);
}

BuildingMapElement& BuildingMapElement::Factory::Create(Platform::Engine::SceneObject* parent) {
    Platform::Di::Container& container = ProductContainer();
    // Each marker needs a view of its own, as the marker is added to the view's object below.
    BuildingMapElementBehaviour& view = container.Resolve<BuildingMapElementBehaviour>();
    // The container supplies the needs and the two context providers; the view and parent are
    // handed in, as only this call knows them.
    return container.WithCollaborators<BuildingMapElement>(
        [&](auto&&... parameters) -> BuildingMapElement& {
            // Placing the marker on the view's object ties their lifetimes together. The
            // parameters go on as lvalues, which the constructor's non-const references need.
            return view.Owner().AddBehaviour<BuildingMapElement>(parameters...);
        },
        view, parent);
}

} // namespace Ecs::Maps
