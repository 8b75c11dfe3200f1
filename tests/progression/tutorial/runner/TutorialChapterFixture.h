#pragma once

// A chapter of fake steps at the City: the location's step records in one block (1010, 1020, ...),
// the step objects the chapter binds, the runner with its collaborators, and the player and the
// location's tutorial entity in a Shared context of its own.
// Wired by hand rather than from a chapter's manifest: the runner is driven over fake steps and a
// logging initializer, which no manifest binds.

#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/engine/DebugRecorders.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/keys/TutorialStepsData.h"
#include "progression/tutorial/runner/TutorialArraySystem.h"
#include "support/services/analytics/EntryStatistics.h"
#include "ui/guidance/overlays/TutorLabel.h"
#include "ui/hud/hints/TutorialMessagePanel.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Ecs::Duderos::Tutorial {
class TutorialDatabase;
}

namespace Tests::Tutorial {

using Ecs::Duderos::EPathProcessResult;
using Ecs::Duderos::Tutorial::ITutorialStep;

inline constexpr std::int32_t NotStarted = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t Complete = std::numeric_limits<std::int32_t>::max();
inline constexpr const char* City = "Location.City";

// The Shared context as the project makes it, with its entity indices (tutorials are found by name).
class IndexedSharedContext final : public SharedContext {
public:
    IndexedSharedContext();
};

// The Dudero context with its entity indices (elements are found by name).
class IndexedDuderoContext final : public DuderoContext {
public:
    IndexedDuderoContext();
};

// A step that writes each call into the chapter's log and answers what the test sets.
class FakeStep : public ITutorialStep {
public:
    FakeStep(std::int32_t index, std::string id, std::vector<std::string>& log);

    std::int32_t Index() const override;
    const std::string& Id() const override;
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

    std::vector<std::string> PointsAt() const override;

    EPathProcessResult result = EPathProcessResult::InProgress;
    std::vector<std::string> pointsAt;

private:
    std::int32_t _index;
    std::string _id;
    std::vector<std::string>& _log;
};

class ClickableStep final : public FakeStep, public Ecs::Duderos::Tutorial::ITutorialClickable {
public:
    using FakeStep::FakeStep;
    void OnClicked() override;
    int clicks = 0;
};

class LoggingInitializer final : public Ecs::Duderos::Tutorial::ITutorialInitializer {
public:
    explicit LoggingInitializer(std::vector<std::string>& log);
    void Initialize() override;
    void Unload() override;

private:
    std::vector<std::string>& _log;
};

struct Record {
    std::string Id;
    bool IsActive = true;
};

class TutorialChapter {
public:
    explicit TutorialChapter(SharedContext& shared);
    TutorialChapter(const TutorialChapter&) = delete;
    TutorialChapter& operator=(const TutorialChapter&) = delete;
    ~TutorialChapter();

    // The City's records in one block, numbered 1010, 1020, ... by their place.
    void Records(const std::vector<Record>& records, const std::string& scene = City);

    // A bound step of that id with the record number of its first record (or the given Index).
    template <typename TStep = FakeStep>
    TStep& Bind(const std::string& id, std::int32_t index = 0) {
        if (index == 0) index = RecordIndex(id);
        auto step = std::make_unique<TStep>(index, id, log);
        TStep& made = *step;
        bound.push_back(&made);
        _owned.push_back(std::move(step));
        return made;
    }
    // One bound step for each record, in record order.
    void BindAll();
    void BindExtra(ITutorialStep& step);

    // The player at the location, the scene, and the location's active tutorial entity as a save
    // left it.
    SharedEntity& Enter(const std::string& savedStep = {}, std::int32_t index = NotStarted,
                        std::int32_t highest = NotStarted, const std::string& location = City,
                        const std::string& scene = "City");

    Ecs::Duderos::Tutorial::TutorialArraySystem& Runner();

    // The plan is ready and the splash has gone: the chapter runs from the next frame.
    void Start();
    void Frames(int count = 1);
    std::vector<std::string> TakeLog();

    std::string CurrentId() const;

    std::int32_t RecordIndex(const std::string& id) const;

private:
    SharedContext& _shared;

public:
    ::Shared::SharedContextProvider provider{_shared};
    Ui::Hints::TutorialMessagePanelPresenter panel;
    Ui::TutorLabel::TutorLabelPresenter label;
    std::vector<std::string> log;
    LoggingInitializer initializer{log};
    Support::Analytics::EntryStatistics statistics;
    Ecs::Duderos::Tutorial::TutorialStepsData data;
    std::unique_ptr<Ecs::Duderos::Tutorial::TutorialDatabase> database;
    Platform::Engine::DebugGuiRecorder gui;
    std::vector<ITutorialStep*> bound;
    IndexedDuderoContext dudero;
    SharedEntity* tutorial = nullptr;
    std::unique_ptr<Ecs::Duderos::Tutorial::TutorialArraySystem> runner;

private:
    std::vector<std::unique_ptr<ITutorialStep>> _owned;
};

} // namespace Tests::Tutorial
