#pragma once

// The interface path: the element names a tutorial step or a quest asks the player to touch, first
// the one to point at now. TutorialPathSystem moves PointAt to that element, or to the element that
// leads towards it while it is not there yet; QuestUiPathProcessor fills the path from the quests on
// screen.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "ui/elements/ElementHandle.h"

#include <string>
#include <vector>

namespace Ecs::Quests {
class QuestContextProvider;
}

namespace Ecs::Duderos {

// What TutorialPathSystem keeps.
struct TutorialPathSystemNeeds {
    DuderoContext& _dudero;
};

// Each frame: the element the interface path asks for gets PointAt while it is shown; the element
// flagged before loses it once the target changes or the path goes.
class TutorialPathSystem final : public ::Ecs::AExecuteSystem, private Platform::Di::Keeps<TutorialPathSystemNeeds> {
public:
    explicit TutorialPathSystem(const TutorialPathSystemNeeds& needs);

    void Execute() override;

    // The element flagged last, while it lives.
    DuderoEntity* Latest() const { return _latest.Get(); }

    // Whether the element is on screen: not a selected selectable, and built by nothing, by a
    // behaviour that is enabled on an active object, or by something else that is not gone.
    static bool IsShown(const DuderoEntity& element);

private:
    DuderoEntity* FindTarget(const std::vector<std::string>& path);
    DuderoEntity* FindByName(DuderoEntity& window, const std::string& name);
    DuderoEntity* FindJoint(DuderoEntity& parent, const std::string& name, std::size_t depth);

    // Reads as none once the element is gone, so it is never cleared through a freed one.
    Dudero::ElementHandle _latest;
    Platform::Ecs::Group<DuderoEntity>& _group;
    std::vector<DuderoEntity*> _buffer;
};

// What QuestUiPathProcessor keeps.
struct QuestUiPathProcessorNeeds {
    DuderoContext& _dudero;
    Quests::QuestContextProvider& _quests;
};

// Unless quests are kept off the path, the path becomes the interface targets of the first open
// condition of an on-screen quest (blueprint entries are no quests), or goes when none has any.
class QuestUiPathProcessor : private Platform::Di::Keeps<QuestUiPathProcessorNeeds> {
public:
    using Keeps::Keeps;

    void ActivatePath();
};

} // namespace Ecs::Duderos
