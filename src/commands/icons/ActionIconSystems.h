#pragma once

// The systems behind the actions' world icons: their place on screen after each camera move, the
// outline marks of the actions that light up their object, the result of a finished command, the
// pictures of icon ids and the icon views' change listeners.

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"
#include "ui/hud/keys/ICameraUpdatedListener.h"

#include <vector>

namespace Behaviours {
class CameraModel;
}
namespace Ui {
class IIconDatabase;
}

namespace Ecs::Structures {

// What WorldIconRefreshPositionSystem keeps.
struct WorldIconRefreshPositionSystemNeeds {
    ActionsContext& _actions;
    Behaviours::CameraModel& _camera;
};

// Places every action's icon above its anchor point and shows it only while the point is on
// screen (a 10 % margin around the viewport) and the action may be seen.
class WorldIconRefreshPositionSystem final : public WorldCanvas::ICameraUpdatedListener,
                                             private Platform::Di::Keeps<WorldIconRefreshPositionSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<WorldCanvas::ICameraUpdatedListener>;
    // The icon stands this far above its anchor point, in canvas units.
    static constexpr float IconLift = 25.0f;

    explicit WorldIconRefreshPositionSystem(const WorldIconRefreshPositionSystemNeeds& needs);

    void CameraUpdate(const Platform::Rect& canvas) override;

private:
    Platform::Ecs::Group<ActionsEntity>& _icons;
};

// A new action of a structure or view whose verb lights up its object gets Backlight.
class ActionBacklightSystem final : public Ecs::AReactiveSystem<ActionsEntity> {
public:
    explicit ActionBacklightSystem(ActionsContext& actions);

    static bool HasBacklight(::Plan::EActionType type);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

// The icon view of an action hears how the command that reported to it ended.
class CommandResultIconUiSystem final : public Ecs::AReactiveSystem<ActionsEntity> {
public:
    explicit CommandResultIconUiSystem(ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

// What OnIconIdChangedActionsSystem keeps.
struct OnIconIdChangedActionsSystemNeeds {
    const Ui::IIconDatabase& _icons;
};

// IconId added, replaced or removed, acted on while the action has one: the database's picture of
// the id, or an Icon without a picture for an id it lacks.
class OnIconIdChangedActionsSystem final : public Ecs::AReactiveSystem<ActionsEntity>,
                                           private Platform::Di::Keeps<OnIconIdChangedActionsSystemNeeds> {
public:
    OnIconIdChangedActionsSystem(const OnIconIdChangedActionsSystemNeeds& needs, ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

// What OnHideBackgroundIconIdChangedActionsSystem keeps.
struct OnHideBackgroundIconIdChangedActionsSystemNeeds {
    const Ui::IIconDatabase& _icons;
};

// The same for the badge shown in place of the background: NoBackgroundIconId to NoBackgroundIcon.
class OnHideBackgroundIconIdChangedActionsSystem final
    : public Ecs::AReactiveSystem<ActionsEntity>,
      private Platform::Di::Keeps<OnHideBackgroundIconIdChangedActionsSystemNeeds> {
public:
    OnHideBackgroundIconIdChangedActionsSystem(const OnHideBackgroundIconIdChangedActionsSystemNeeds& needs,
                                               ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

} // namespace Ecs::Structures

namespace Ecs::Actions {

// The icon view linked to an action hears of a new Icon picture.
class OnIconChangedActionsSystem final : public Ecs::AReactiveSystem<ActionsEntity> {
public:
    explicit OnIconChangedActionsSystem(ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

// ... of HideBackgroundIcon set or cleared.
class OnHideBackgroundIconChangedSystem final : public Ecs::AReactiveSystem<ActionsEntity> {
public:
    explicit OnHideBackgroundIconChangedSystem(ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

// ... of a new badge picture.
class OnNoBackgroundIconChangedActionSystem final : public Ecs::AReactiveSystem<ActionsEntity> {
public:
    explicit OnNoBackgroundIconChangedActionSystem(ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

} // namespace Ecs::Actions
