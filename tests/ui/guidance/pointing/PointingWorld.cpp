/*
 * Builds the world of the pointing tests and turns what the overlay is told into plain text. The
 * log listens to the presenter's three gesture properties and its stop signal, while the fake
 * panel notes the drag calls; both write elements by their full names, so tests compare strings.
 * The constructor makes the root first, because windows hang below it, whereas flagged elements
 * stand without a parent. Quests and their conditions are separate entities, tied together by the
 * quest's id.
 */
#include "PointingWorld.h"

namespace Tests::Pointing {

// The listeners capture this, so the log has to stay at its address for as long as the presenter
// can call them; a copy would not receive the calls.
PresenterLog::PresenterLog(Ecs::Duderos::TutorialPanelPresenter& presenter) {
    Listen(presenter.TapAt, "TapAt");
    Listen(presenter.PointAt, "PointAt");
    Listen(presenter.MoveJoystickAt, "MoveJoystickAt");
    presenter.OnStop.Subscribe([this] {
        ++count;
        last = nullptr;
        if (recording) calls.emplace_back("Stop");
    });
}

void PresenterLog::Listen(Dudero::MutableProperty<Ecs::Duderos::HeldElement>& property, const char* what) {
    property.Subscribe(Dudero::MutableProperty<Ecs::Duderos::HeldElement>::Listener::Of(
                           property,
                           [this, what](const Ecs::Duderos::HeldElement& held) {
                               ++count;
                               // A plain pointer that is not told when its element is destroyed.
                               // It is good for comparing, or for reading while the element is
                               // known to live.
                               last = held.Get();
                               if (!recording) return;
                               calls.push_back(std::string(what) + " " +
                                               (last != nullptr ? last->name().Value : std::string("none")));
                           }),
                       false);
}

void FakeTutorialPanel::DragAndDrop(DuderoEntity& from, DuderoEntity& to) {
    calls.push_back("Drag " + from.name().Value + " > " + to.name().Value);
}

void FakeTutorialPanel::StopDragAndDrop() { calls.emplace_back("StopDrag"); }

PointingWorld::PointingWorld() {
    root = DuderoContextExtensions::Create(dudero, "Root", EUiType::Window);
    root->isActive(true);
}

DuderoEntity& PointingWorld::Window(const std::string& name) {
    DuderoEntity& window = *DuderoContextExtensions::Create(dudero, *root, name, EUiType::Window);
    window.isActive(true);
    window.isUiContainer(true);
    return window;
}

DuderoEntity& PointingWorld::Element(DuderoEntity& parent, const std::string& name, EUiType type, bool active) {
    DuderoEntity& element = *DuderoContextExtensions::Create(dudero, parent, name, type);
    element.isActive(active);
    return element;
}

DuderoEntity& PointingWorld::Flagged(const std::string& fullName, EPointerType pointer) {
    DuderoEntity& element = *DuderoContextExtensions::Create(dudero, fullName, EUiType::Icon);
    element.ReplacePointerType(pointer);
    element.isPointAt(true);
    return element;
}

QuestEntity& PointingWorld::Quest(const std::string& id, Ecs::Quests::EQuestType type, bool onScreen) {
    QuestEntity& quest = *quests.CreateEntity();
    quest.AddQuestId(Ecs::Quests::QuestId(id));
    quest.AddQuestType(type);
    quest.isOnScreen(onScreen);
    return quest;
}

QuestEntity& PointingWorld::Condition(const std::string& questId, std::vector<std::string> targets, bool complete) {
    QuestEntity& condition = *quests.CreateEntity();
    condition.AddConditionOwner(Ecs::Quests::QuestId(questId));
    // A condition without targets gets no target component at all, rather than one with an empty
    // list.
    if (!targets.empty()) condition.AddUiTargets(std::move(targets));
    condition.isComplete(complete);
    return condition;
}

std::vector<std::string> PointingWorld::Path() {
    // The marker keeps a removed path apart from one that is present but holds no names.
    return dudero.hasUiPath() ? dudero.uiPath().Value : std::vector<std::string>{"<none>"};
}

} // namespace Tests::Pointing
