#pragma once

// The show systems: which requested element carries Hint, the mark that its hint is the one on
// screen, one system per kind of element; the where-to-find element opens its window instead, and
// the task elements ask again whenever the quest on screen changes.

#include "core/ids/InstanceId.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Quest/QuestFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/elements/keys/EUiType.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/keys/IWindowsController.h"

#include <deque>
#include <initializer_list>
#include <vector>

namespace Platform::Engine {
class ITime;
}
namespace Ecs::Quests {
class QuestContextProvider;
}

namespace Ui::Hints {

// The queue of requested elements and the one whose hint is up, shared by the show systems; the
// further interfaces a show system is bound under are its arguments.
template <typename... TMore>
class AHintShowSystemOf : public Ecs::AReactiveSystem<DuderoEntity, TMore...> {
public:
    // None while no hint is up.
    InstanceId CurrentTask() const { return _currentTask; }
    const std::deque<InstanceId>& Hints() const { return _hints; }

protected:
    AHintShowSystemOf(DuderoContext& dudero, std::initializer_list<Ecs::Duderos::EUiType> kinds);

    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
    // Takes the request off the element and queues it.
    virtual void Add(DuderoEntity& element) = 0;
    // The current element's hint goes, the next queued one's comes.
    void NextHint();
    bool IsQueued(InstanceId id) const;
    // Called as the next hint is looked for, and when one comes up.
    virtual void OnNext() {}
    virtual void OnShown() {}

    DuderoContext& _dudero;
    std::deque<InstanceId> _hints;
    InstanceId _currentTask = InstanceId::None();

private:
    void ClearHint(InstanceId id);

    std::vector<Ecs::Duderos::EUiType> _kinds;
};

using AHintShowSystem = AHintShowSystemOf<>;

// Blueprint tracking cards: on the play screen or the map a new request takes the hint at once and
// keeps it half a second of real time; requests made under another window wait and are shown one
// after another, half a second each, once the play screen or the map is back.
class HintShowSystem final
    : public AHintShowSystemOf<Platform::Di::ITickable, Tarvesk::Windows::IOnWindowChangeListener> {
public:
    static constexpr double Pause = 0.5;

    HintShowSystem(DuderoContext& dudero, const Platform::Engine::ITime& time);

    void Tick() override;
    void OnWindowChange(Tarvesk::Windows::IWindow* window) override;

    bool IsHud() const { return _isHud; }
    bool IsShowAfterOpenHud() const { return _isShowAfterOpenHud; }

protected:
    void Add(DuderoEntity& element) override;
    void OnNext() override;
    void OnShown() override;

private:
    const Platform::Engine::ITime& _time;
    double _startTime = 0.0;
    bool _isHud = false;
    bool _isShowAfterOpenHud = false;
};

// The show systems with no timer: a hint stays up until the next request or until it is cleared
// elsewhere (a release clears it through the hint input).
class AImmediateHintShowSystem : public AHintShowSystem {
protected:
    using AHintShowSystem::AHintShowSystem;
    void Add(DuderoEntity& element) override;
};

// Task cards.
class TaskHintShowSystem final : public AImmediateHintShowSystem {
public:
    explicit TaskHintShowSystem(DuderoContext& dudero);
};

// Item hints, inventory cells and cells.
class ItemInfoShowSystem final : public AImmediateHintShowSystem {
public:
    explicit ItemInfoShowSystem(DuderoContext& dudero);
};

// What WhereToFindOpenSystem keeps.
struct WhereToFindOpenSystemNeeds {
    DuderoContext& _dudero;
    Tarvesk::Windows::IWindowOpener& _windows;
};

// A request on a where-to-find element opens the where-to-find window for its item, in place of
// the current window when the element says so.
class WhereToFindOpenSystem final : public Ecs::AReactiveSystem<DuderoEntity>,
                                    private Platform::Di::Keeps<WhereToFindOpenSystemNeeds> {
public:
    explicit WhereToFindOpenSystem(const WhereToFindOpenSystemNeeds& needs);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
};

// What HintUpdatePositionSystem keeps.
struct HintUpdatePositionSystemNeeds {
    DuderoContext& _dudero;
};

// When the quest on screen changes, every active task card asks for its hint again.
class HintUpdatePositionSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                       private Platform::Di::Keeps<HintUpdatePositionSystemNeeds> {
public:
    HintUpdatePositionSystem(const HintUpdatePositionSystemNeeds& needs, Ecs::Quests::QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity*) override { return true; }
    void React(std::vector<QuestEntity*>& entities) override;
};

} // namespace Ui::Hints
