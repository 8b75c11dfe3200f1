#pragma once

// An indexed element context with a window tree, the project's quest context, the overlay's
// presenter with a recorder of what it was told, and a fake overlay panel, for the pointing tests.
// Hand-wired: the tests run the point-at systems one by one on elements they build, no manifest's scene.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "progression/quests/QuestContextProvider.h"
#include "support/ui/framework/windows/NamedWindow.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/guidance/pointing/PointAtSystems.h"
#include "ui/guidance/pointing/TutorialPanelPresenter.h"
#include "ui/guidance/pointing/UiPathPointing.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Tests::Pointing {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EPointerType;
using Ecs::Duderos::EUiType;

struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};
struct IndexedQuests : QuestContext {
    IndexedQuests() { InitializeEntityIndices(); }
};

using Support::Windows::NamedWindow;

// What the presenter was told, in order: "TapAt Root.Hud.X", "PointAt ...", "MoveJoystickAt ...",
// "Stop"; a set with a gone element reads "TapAt none". Without recording (which allocates) it
// only counts the calls and keeps the element set last.
struct PresenterLog {
    explicit PresenterLog(Ecs::Duderos::TutorialPanelPresenter& presenter);

    bool recording = true;
    std::size_t count = 0;
    DuderoEntity* last = nullptr;
    std::vector<std::string> calls;

private:
    void Listen(Dudero::MutableProperty<Ecs::Duderos::HeldElement>& property, const char* what);
};

// The overlay panel: the drag-and-drop calls it got, by element name.
class FakeTutorialPanel final : public Ecs::Duderos::ITutorialPanel {
public:
    void DragAndDrop(DuderoEntity& from, DuderoEntity& to) override;
    void StopDragAndDrop() override;
    void ActivatePanel(std::string_view) override {}
    void DeactivatePanel() override {}

    std::vector<std::string> calls;
};

struct PointingWorld {
    PointingWorld();

    // An open window under the root: an active container of type Window.
    DuderoEntity& Window(const std::string& name);
    DuderoEntity& Element(DuderoEntity& parent, const std::string& name, EUiType type = EUiType::Panel,
                          bool active = true);
    // A flagged element with a pointer, without a parent.
    DuderoEntity& Flagged(const std::string& fullName, EPointerType pointer = EPointerType::Finger);

    QuestEntity& Quest(const std::string& id, Ecs::Quests::EQuestType type, bool onScreen);
    QuestEntity& Condition(const std::string& questId, std::vector<std::string> targets, bool complete = false);

    std::vector<std::string> Path();

    IndexedDudero dudero;
    IndexedQuests quests;
    Ecs::Quests::QuestContextProvider questsProvider{Platform::Di::byHand, quests};
    Ecs::Duderos::TutorialPanelPresenter presenter;
    PresenterLog log{presenter};
    FakeTutorialPanel panel;
    DuderoEntity* root = nullptr;
};

// One edge case of a table: what a fresh scene shows after the case's steps.
template <typename TScene>
struct SceneCase {
    const char* name;
    std::function<std::vector<std::string>(TScene&)> run;
    std::vector<std::string> expected;
};

template <typename TScene, std::size_t N>
void ExpectCases(const SceneCase<TScene> (&cases)[N]) {
    for (const SceneCase<TScene>& c : cases) {
        SCOPED_TRACE(c.name);
        TScene scene;
        EXPECT_EQ(c.run(scene), c.expected);
    }
}

} // namespace Tests::Pointing
