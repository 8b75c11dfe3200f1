#pragma once

// A location's marker on the world map: the view laid over the map at the location's place (its
// name, danger or base sign, countdown, requirement, incident, death and quest signs), and the
// pooled marker that chooses its state and requirement icon from the location's project-wide state.

#include "core/pools/APrefabPool.h"
#include "ecs/views/AEcsBehaviour.h"
#include "platform/di/Factory.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/tween/AnimationCurve.h"
#include "startup/scenes/keys/LocationId.h"
#include "ui/elements/keys/IUiElement.h"
#include "world/map/MapLocationButtonStyles.h"
#include "world/map/MapMarkerInterfaces.h"
#include "world/map/keys/BuildingMapElement.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class DuderoContext;
class DuderoEntity;
class IncidentContext;
class MapEntity;
class SharedContext;

namespace Platform::Ui {
class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
} // namespace Platform::Ui
namespace Shared {
class IncidentContextProvider;
class SharedContextProvider;
} // namespace Shared
namespace Ui {
class IIconDatabase;
}
namespace Ui::Hud::Behaviours {
class LevelMeterBehaviour;
}
namespace Ui::Styles {
class UiColoredBehaviour;
}
namespace Zelk::Localization {
class LocalizationBehaviour;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Maps {

// The marker's view: an interface element of its own and a view of the scene Map entity. Its parts
// are scene data; a part the template leaves out is skipped.
class BuildingMapElementBehaviour : public Ecs::AEcsBehaviour, public Dudero::IUiElement {
public:
    template <typename T>
    using Ref = Platform::Engine::Ref<T>;
    using SceneObjectRef = Ref<Platform::Engine::SceneObject>;

    // The location's name.
    Ref<Zelk::Localization::LocalizationBehaviour> Caption;
    Ref<Ui::Styles::UiColoredBehaviour> CaptionColor;
    SceneObjectRef PointRoot;
    Ref<Platform::Ui::CanvasGroup> _deathPoint;
    Ref<Platform::Ui::CanvasGroup> _questPoint;
    // The quest sign's object, taken on link.
    SceneObjectRef _questPointTransform;
    SceneObjectRef DangerousContainer;
    Ref<Ui::Hud::Behaviours::LevelMeterBehaviour> DangerousMeter;
    // The safe-base sign.
    SceneObjectRef BaseSprite;
    SceneObjectRef TimerContainer;
    Ref<Platform::Ui::Label> Timer;
    SceneObjectRef RequiredVehicleContainer;
    Ref<Platform::Ui::Image> RequiredVehicleImage;
    SceneObjectRef RequireLevelContainer;
    SceneObjectRef RequireQuestContainer;
    SceneObjectRef EmptyContainer;
    Ref<Platform::Ui::Label> RequireLevelValue;
    SceneObjectRef IncidentContainer;
    Ref<Platform::Ui::Image> IncidentIcon;
    SceneObjectRef ResourceStationContainer;
    Ref<Platform::Ui::Image> ResourceStationIcon;
    // Interactable exactly while the caption is below the marker.
    Ref<Platform::Ui::Button> TopEnterButton;
    // The buttons that open the location.
    std::vector<Ref<Platform::Ui::Button>> EnterButtons;
    // The enter button the style shows.
    Ref<Platform::Ui::Button> EnterButton;
    SceneObjectRef LocationState;
    Platform::Tween::AnimationCurve _curve;
    // Their height and width follow the map's zoom.
    Ref<Platform::Ui::RectTransform> VerticalSpace;
    Ref<Platform::Ui::RectTransform> Width;

    // The caption shows "Map." + the location id.
    void SetName(const Plan::LocationId& id);
    // Fills the state actions; a marker is linked once.
    void Subscribe();
    using AEcsBehaviour::Link;
    // Links the view to its entity and takes the quest sign's object.
    void Link(MapEntity& entity);
    // A Button element named after the view's object under the parent, owned by the view, with the
    // view's rectangle; throws without a parent.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // Shows the requirement container of the icon and hides the others.
    void SetIcon(ELocationIconType icon);
    // Configure, then the state's own action.
    void Refresh(ELocationState state, MapEntity& entity, const MapLocationButtonStyle& style);
    void Configure(const MapLocationButtonStyle& style);
    // The countdown's seconds, in the full digital format.
    void SetTimer(std::int32_t seconds);
    void SetDeathPoint(bool value);
    void SetQuestPoint(bool value);

    void SetAsOpen(MapEntity& entity);
    void SetAsCurrent(MapEntity& entity);
    void SetAsCloseByUpdate(MapEntity& entity);
    void SetAsCloseByLevel(MapEntity& entity);
    void SetAsCloseByQuest(MapEntity& entity);
    void SetAsCloseByVehicle(MapEntity& entity);
    void SetAsIncident(MapEntity& entity);
    void SetAsIncidentAtBase(MapEntity& entity);

protected:
    void Unlink() override {}

private:
    std::map<ELocationState, std::function<void(MapEntity&)>> _actions;
};

// What BuildingMapElement keeps.
struct BuildingMapElementNeeds {
    const MapLocationButtonStyles& _styles;
    DuderoContext& _dudero;
    Zelk::Statistics::IStatistics& _statistics;
    const ::Ui::IIconDatabase& _icons;
};

// The marker of one location. It rides on its view's object, so the handle its scene Map entity
// holds reads as gone with the view.
class BuildingMapElement : public Platform::Engine::ABehaviour,
                           public Zelk::IPoolablePrefab,
                           private Platform::Di::Keeps<BuildingMapElementNeeds> {
public:
    class Factory;
    class Pool;

    static constexpr const char* BaseLocation = "Location.Base";
    static constexpr const char* ParentElement = "Root.Map";
    static constexpr const char* QuestCompleteKey = "Quest.Complete.";

    // Puts the view under the parent; its world position is not kept. The factory resolves the rest;
    // the view and the parent are its own.
    BuildingMapElement(const BuildingMapElementNeeds& needs, ::Shared::SharedContextProvider& shared,
                       ::Shared::IncidentContextProvider& incidents, BuildingMapElementBehaviour& view,
                       Platform::Engine::SceneObject* parent);

    // Names, links and builds the view's element for the scene Map entity, which then holds the
    // view and this marker.
    void Link(MapEntity& marker);
    // Redraws the view from the location's project-wide entity.
    virtual void OnRefresh(MapEntity& location, MapEntity& marker);
    virtual void SetDeathPoint(bool value);
    virtual void SetQuestPoint(bool value);
    void SetPosition(const Platform::Vector3& world);
    // Re-parents the view (its world position not kept) and activates it.
    void SetParent(Platform::Engine::SceneObject* parent) override;
    // Deactivates the view.
    void Clear() override;
    // Unlinks the view from its entity.
    void Dispose();

    BuildingMapElementBehaviour* View() const { return _view.Get(); }

private:
    struct Inputs;
    Inputs Read(const MapEntity& location) const;
    ELocationIconType GetIconType(const MapEntity& location);
    ELocationState GetState(const MapEntity& location) const;

    SharedContext& _shared;
    IncidentContext& _incidents;
    Platform::Engine::Ref<BuildingMapElementBehaviour> _view;
};

// Makes a marker from a parent: a new view from the marker template, and the marker on it. Shaped as
// the container's factories are, so its binding takes a parent.
class BuildingMapElement::Factory final
    : public Platform::Di::Factory<BuildingMapElement, Platform::Engine::SceneObject*>,
      public Zelk::IPrefabFactory<BuildingMapElement> {
public:
    using FactoryBase::FactoryBase;

    BuildingMapElement& Create(Platform::Engine::SceneObject* parent) override;
};

class BuildingMapElement::Pool final : public Zelk::APrefabPool<BuildingMapElement>, public ILocationMarkerPool {
public:
    using Injection = Platform::Di::Interfaces<ILocationMarkerPool>;

    explicit Pool(Factory& factory) : APrefabPool(factory) {}

    // A marker under the parent's object, linked to the location.
    void SpawnLinked(Platform::Ui::RectTransform& parent, MapEntity& location) override;
};

} // namespace Ecs::Maps
