#pragma once

// The guidance arrow's entity and the systems that turn its three unique components (the regular
// request, the request list and the pointed target) into calls on the arrow.

#include "core/ids/InstanceId.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Systems.h"
#include "persistence/saves/location/cycle/LocationSaveCycle.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"
#include "ui/guidance/keys/LocationAddress.h"
#include "world/structures/containers/ContainerContent.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Ui::Guidance {

class IArrowBehaviour;

// The arrow behaviour of an element; nullptr when its view went or is none.
IArrowBehaviour* ArrowBehaviourOf(DuderoEntity& element);
// Shown while the request is on or the list holds a request, and the element is Active.
bool IsArrowShown(DuderoEntity& element);

// What CreateArrowSystem keeps.
struct CreateArrowSystemNeeds {
    GameContext& _game;
    DuderoContext& _dudero;
};

class CreateArrowSystem final : public ::Ecs::ASystem<Platform::Ecs::IInitializeSystem, Platform::Ecs::IExecuteSystem>,
                                private Platform::Di::Keeps<CreateArrowSystemNeeds> {
public:
    static constexpr std::string_view Prefab = "ArrowPointer";

    explicit CreateArrowSystem(const CreateArrowSystemNeeds& needs) : Keeps(needs) {}

    // The arrow's Game entity: Id, Position (0, -100, 0), Rotation 0, Prefab "ArrowPointer".
    void Initialize() override;
    // Attaches the arrow to the player's view once both exist; never again in this scene.
    void Execute() override;

    bool IsAttached() const { return _attached; }

private:
    bool _attached = false;
};

// Points the arrow at the request of greatest priority (the first of equals) whenever the list is
// replaced, and shows or hides it.
class ArrowSystem final : public ::Ecs::AReactiveSystem<DuderoEntity> {
public:
    explicit ArrowSystem(DuderoContext& dudero);

    // The point a list leads to: none for an empty list.
    static std::optional<Platform::Vector3> Choose(const std::vector<std::pair<std::int32_t, Platform::Vector3>>& list);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
};

// The regular request as the list's entry of priority 100: the old one goes, an enabled one is
// appended, and the same list is replaced so that ArrowSystem sees it.
class ArrowRegularSystem final : public ::Ecs::AReactiveSystem<DuderoEntity> {
public:
    static constexpr std::int32_t RegularPriority = 100;

    explicit ArrowRegularSystem(DuderoContext& dudero);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
};

// What ArrowPointAtActionsSystem keeps.
struct ArrowPointAtActionsSystemNeeds {
    DuderoContext& _dudero;
    StructureContext& _structures;
};

// An action's PointAt steers the arrow at the structure it targets; of several, the last wins. An
// action whose structure is gone is skipped with one log line.
class ArrowPointAtActionsSystem final : public ::Ecs::AReactiveSystem<ActionsEntity>,
                                        private Platform::Di::Keeps<ArrowPointAtActionsSystemNeeds> {
public:
    ArrowPointAtActionsSystem(const ArrowPointAtActionsSystemNeeds& needs, ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

// Applies the arrow's show rule when its element's Active comes or goes.
class ArrowEnablerSystem final : public ::Ecs::AReactiveSystem<DuderoEntity> {
public:
    explicit ArrowEnablerSystem(DuderoContext& dudero);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
};

// What ArrowMapSystem keeps.
struct ArrowMapSystemNeeds {
    ::Shared::SharedContextProvider& _shared;
    GameContext& _game;
    DuderoContext& _dudero;
};

// Once the location stands, drops the location arrow's request (priority 50) while no destination
// and no arrow target are set. Nothing adds such a request today.
class ArrowMapSystem final : public ::Ecs::ASystem<Platform::Ecs::IExecuteSystem, ::Saves::ILocationLoadProcessor,
                                                   ::Ecs::Structures::ILocationFirstRunProcessor>,
                             private Platform::Di::Keeps<ArrowMapSystemNeeds> {
public:
    static constexpr std::int32_t MapPriority = 50;

    explicit ArrowMapSystem(const ArrowMapSystemNeeds& needs) : Keeps(needs) {}

    void Execute() override;
    void Load(const ::Saves::LocationSave&) override { _started = true; }
    void Build() override { _started = true; }

private:
    bool _started = false;
};

class IArrowDrawer {
public:
    virtual ~IArrowDrawer() = default;
    virtual void Draw(const Ecs::Structures::LocationAddress& address) = 0;
};

// What ArrowDrawer keeps.
struct ArrowDrawerNeeds {
    StructureContext& _structures;
};

// Keeps the location's exits for an arrow towards another location; no such arrow is drawn, so
// Draw does nothing.
class ArrowDrawer final : public IArrowDrawer,
                          public ::Saves::ILocationLoadProcessor,
                          public ::Ecs::Structures::ILocationFirstRunProcessor,
                          private Platform::Di::Keeps<ArrowDrawerNeeds> {
public:
    static constexpr std::int32_t MapPriority = 50;

    using Injection = Platform::Di::Interfaces<IArrowDrawer, ::Saves::ILocationLoadProcessor,
                                               ::Ecs::Structures::ILocationFirstRunProcessor>;

    explicit ArrowDrawer(const ArrowDrawerNeeds& needs) : Keeps(needs) {}

    void Draw(const Ecs::Structures::LocationAddress&) override {}
    void Load(const ::Saves::LocationSave&) override { Build(); }
    // Collects the exits once, in the structure-type index's order.
    void Build() override;

    const std::vector<InstanceId>& Exits() const { return _exits; }

private:
    std::vector<InstanceId> _exits;
};

} // namespace Ui::Guidance
