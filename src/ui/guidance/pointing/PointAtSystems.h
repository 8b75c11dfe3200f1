#pragma once

// Which element flagged PointAt the tutorial overlay shows, and with which gesture: the systems set
// the overlay's presenter, stop it when nothing qualifies, hold it under a block, drop flags that
// would outlive their element, let tracked quests point at their targets and play the drag-and-drop
// demonstration between the two marked elements.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Quest/QuestFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/Group.h"
#include "ui/elements/ElementHandle.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"
#include "ui/framework/windows/keys/IWindowsController.h"
#include "ui/guidance/pointing/TutorialPanelPresenter.h"
#include "ui/guidance/pointing/UiPathPointing.h"

#include <string>
#include <vector>

namespace Ecs::Quests {
class QuestContextProvider;
}

namespace Ecs::Duderos {

// Shows one element by its PointerType: Finger taps at it, Arrow points at it, MoveJoystick drags
// the joystick towards it; an element without one stops the overlay. Showing the element the
// property holds already passes its hold on again, so a steady gesture costs nothing.
class GestureDispatcher {
public:
    explicit GestureDispatcher(TutorialPanelPresenter& presenter) : _presenter(presenter) {}

    // Throws on a pointer type outside the three gestures.
    void Dispatch(DuderoEntity& element);
    void Stop() { _presenter.OnStop.Fire(); }

private:
    TutorialPanelPresenter& _presenter;
};

// What PointAtTutorialSystem keeps.
struct PointAtTutorialSystemNeeds {
    DuderoContext& _dudero;
};

// Each frame, unless pointing is blocked: the first flagged element whose name holds the current
// window's name is shown; without one the overlay stops. Before the first window change every
// name qualifies.
class PointAtTutorialSystem final
    : public ::Ecs::ASystem<Platform::Ecs::IExecuteSystem, Tarvesk::Windows::IOnWindowChangeListener>,
      private Platform::Di::Keeps<PointAtTutorialSystemNeeds> {
public:
    PointAtTutorialSystem(const PointAtTutorialSystemNeeds& needs, TutorialPanelPresenter& presenter);

    void Execute() override;
    void OnWindowChange(Tarvesk::Windows::IWindow* window) override;

    const std::string& WindowName() const { return _windowName; }

private:
    GestureDispatcher _gestures;
    Platform::Ecs::Group<DuderoEntity>& _flagged;
    std::vector<DuderoEntity*> _buffer;
    std::string _windowName;
};

// What BlockPointAtTutorialSystem keeps.
struct BlockPointAtTutorialSystemNeeds {
    DuderoContext& _dudero;
};

// A raised block stops the overlay once; a lifted one shows every flagged element at once, in
// group order and in whatever window, so the last one stays up until the next frame's choice.
class BlockPointAtTutorialSystem final : public ::Ecs::AReactiveSystem<DuderoEntity>,
                                         private Platform::Di::Keeps<BlockPointAtTutorialSystemNeeds> {
public:
    BlockPointAtTutorialSystem(const BlockPointAtTutorialSystemNeeds& needs, TutorialPanelPresenter& presenter);

protected:
    bool Filter(DuderoEntity*) override { return true; }
    void React(std::vector<DuderoEntity*>& entities) override;

private:
    GestureDispatcher _gestures;
    Platform::Ecs::Group<DuderoEntity>& _flagged;
    std::vector<DuderoEntity*> _buffer;
};

// An element that loses its name (back in its pool) loses PointAt with it.
class DisablePointAtSystem final : public ::Ecs::AReactiveSystem<DuderoEntity> {
public:
    explicit DisablePointAtSystem(DuderoContext& dudero);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
};

// What QuestSelectedItemPointAtSystem keeps.
struct QuestSelectedItemPointAtSystemNeeds {
    DuderoContext& _dudero;
};

// A tracked, unfinished quest entry points at the element its targets name until the player
// selects it, and again once it is deselected; inactive elements lose the flag.
class QuestSelectedItemPointAtSystem final : public ::Ecs::AReactiveSystem<DuderoEntity>,
                                             private Platform::Di::Keeps<QuestSelectedItemPointAtSystemNeeds> {
public:
    QuestSelectedItemPointAtSystem(const QuestSelectedItemPointAtSystemNeeds& needs,
                                   Quests::QuestContextProvider& quests);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;

private:
    Platform::Ecs::Group<QuestEntity>& _targets;
};

// What the quest refreshers keep.
struct QuestRefreshPointAtSystemNeeds {
    QuestUiPathProcessor& _path;
};

// A quest coming on screen refills the interface path.
class QuestTrackedRefreshPointAtSystem final : public ::Ecs::AReactiveSystem<QuestEntity>,
                                               private Platform::Di::Keeps<QuestRefreshPointAtSystemNeeds> {
public:
    QuestTrackedRefreshPointAtSystem(const QuestRefreshPointAtSystemNeeds& needs, Quests::QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity*) override { return true; }
    void React(std::vector<QuestEntity*>&) override { _path.ActivatePath(); }
};

// A quest's on-screen mark, progress or completion changing refills the interface path, and so
// does a location that has finished loading.
class QuestConditionRefreshPointAtSystem final
    : public ::Ecs::AReactiveSystem<QuestEntity, Ui::IOnLocationLoadedListener>,
      private Platform::Di::Keeps<QuestRefreshPointAtSystemNeeds> {
public:
    QuestConditionRefreshPointAtSystem(const QuestRefreshPointAtSystemNeeds& needs,
                                       Quests::QuestContextProvider& quests);

    void OnLocationLoaded() override { _path.ActivatePath(); }

protected:
    bool Filter(QuestEntity*) override { return true; }
    void React(std::vector<QuestEntity*>&) override { _path.ActivatePath(); }
};

// What DragAndDropTutorialSystem keeps.
struct DragAndDropTutorialSystemNeeds {
    DuderoContext& _dudero;
    ITutorialPanel& _panel;
};

// Each frame: while both ends of the drag-and-drop demonstration are marked the overlay plays it
// between them, otherwise it stops; the overlay is called only when the marks or their elements
// changed.
class DragAndDropTutorialSystem final : public ::Ecs::ASystem<Platform::Ecs::IExecuteSystem, Platform::Di::IDisposable>,
                                        private Platform::Di::Keeps<DragAndDropTutorialSystemNeeds> {
public:
    using Keeps::Keeps;

    void Execute() override;
    void Dispose() override;

private:
    bool _hasSource = false;
    bool _hasDestination = false;
    // Handles that read as none once their element is gone.
    Dudero::ElementHandle _source;
    Dudero::ElementHandle _destination;
};

// An element whose hint shows loses the hint once it is hidden.
class HintDisableSystem final : public ::Ecs::AReactiveSystem<DuderoEntity> {
public:
    explicit HintDisableSystem(DuderoContext& dudero);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
};

} // namespace Ecs::Duderos
