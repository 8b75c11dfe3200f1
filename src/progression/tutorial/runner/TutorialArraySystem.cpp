/*
 * Moves a chapter along by joining two lists on the step id: the location's records, which give
 * the order and say which steps are active, and the bound step objects, which do the work. Nothing
 * runs until Initialize has read the records and the splash has finished hiding. From then on
 * Execute has FindChapter cache the tutorial entity and enter the resume step, runs the current
 * step and hands its result to GetNext or GetPrevious. Every change of step goes through
 * SetCurrentTo, which keeps _current and _position in line and publishes the progress.
 */
#include "progression/tutorial/runner/TutorialArraySystem.h"

#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Assert.h"
#include "platform/core/Exception.h"
#include "platform/engine/DebugRecorders.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"
#include "startup/scenes/SceneNames.h"
#include "ui/guidance/overlays/TutorLabel.h"
#include "ui/hud/hints/TutorialMessagePanel.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace Ecs::Duderos::Tutorial {

namespace {

constexpr std::string_view Tag = "[TutorialArraySystem]";

// The scene "Forest" gives "Tutorial.Forest.Index". IndexStatistic has to contain "{0}": without
// it find returns npos and replace throws.
std::string IndexStatisticKey(std::string_view scene) {
    std::string key(TutorialArraySystem::IndexStatistic);
    key.replace(key.find("{0}"), 3, scene);
    return key;
}

} // namespace

TutorialArraySystem::TutorialArraySystem(const TutorialArraySystemNeeds& needs) : Keeps(needs) {}

// The player location must be set by the time the plan or the map reports ready, as the records
// are looked up by it.
void TutorialArraySystem::Initialize() {
    _initialized = true;
    _initializer.Initialize();
    const std::vector<TutorialStep> records = _database.GetByScene(Location());
    _stepList.insert(_stepList.end(), records.begin(), records.end());
    _messagePanel.Callback.Value([this] { OnClick(); });
}

// The runner starts paused, and this is the one place that lifts the pause.
void TutorialArraySystem::OnSplashStateChanged(Ui::ESplashState state) {
    if (state == Ui::ESplashState::HideEnd) _isPaused = false;
}

void TutorialArraySystem::OnSceneStateChanged(SceneEntity&, Zelk::Scenes::ESceneState state) {
    if (state == Zelk::Scenes::ESceneState::PrepareToUnload) _initializer.Unload();
}

void TutorialArraySystem::Execute() {
    // Comes before the guards, so the label follows the current step even while the runner is
    // paused.
    RefreshLabel();
    if (_stepList.empty() || _isPaused) return;
    if (!_initialized) {
        SharedContext& shared = _shared;
        if (shared.hasScene() && shared.scene().Current.Value() == ::Ecs::Databases::SceneName::Map)
            _initialized = true;
        return;
    }
    SharedEntity* tutorial = FindChapter();
    if (tutorial == nullptr || !tutorial->isActive() || _stepList.empty() || _steps.empty()) return;
    // A chapter without a step to resume at runs nothing (FindChapter said so once).
    if (_current == nullptr) return;
    const EPathProcessResult result = _current->Execute();
    // The step that ran is the one whose fingers are looked at, before any change of step.
    _pointed.Check(_dudero, *_current);
    switch (result) {
    case EPathProcessResult::InProgress:
        return;
    case EPathProcessResult::Success:
        GetNext();
        return;
    case EPathProcessResult::Failed:
        GetPrevious();
        return;
    }
    throw Platform::ArgumentOutOfRangeException(
        "result", "Specified argument was out of the range of valid values.\nActual value was " +
                      std::to_string(static_cast<std::int32_t>(result)) + ".");
}

SharedEntity* TutorialArraySystem::FindChapter() {
    // While the entity is cached the resume position is not worked out again.
    if (_tutorial) {
        if (_tutorial->isEnabled()) return _tutorial.Get();
        // Destroyed while cached: let it go, and look for the chapter again next frame.
        _tutorial.Reset();
        return nullptr;
    }
    SharedEntity* found = ::Ecs::Shared::SharedContextExtensions::GetActiveTutorial(_shared);
    if (found == nullptr) return nullptr;
    // Cached before a step is entered, because SetCurrentTo writes the progress through _tutorial.
    _tutorial.Reset(found);
    const std::string step = found->tutorial().Step;
    const std::int32_t position = FirstOrNearest(_stepList, step, _database.GetByScene(Location()));
    if (position == NoPosition) {
        D::Error(Tag, "no active step at or before [" + step + "] in " + Location() + ": the chapter runs nothing");
        return found;
    }
    // With ten bound steps, resuming at position 8 or 9 closes the chapter and 7 still runs. The
    // cast to signed comes before the subtraction, so one bound step gives a limit of -1 instead
    // of wrapping to a huge value.
    if (position >= static_cast<std::int32_t>(_steps.size()) - 2) {
        found->isActive(false);
        return found;
    }
    // A step already under way is kept when the entity had to be looked up anew.
    if (_current == nullptr) SetCurrentTo(position);
    return found;
}

std::int32_t TutorialArraySystem::FirstOrNearest(const std::vector<TutorialStep>& steps, const std::string& id,
                                                 const std::vector<TutorialStep>& fresh) {
    if (id.empty()) return 0;
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].IsActive && steps[i].Id == id) return static_cast<std::int32_t>(i);
    // This position counts in fresh but is used on the caller's own list, so both must hold the
    // records in the same order.
    return FindNearestStep(fresh, id);
}

// For A active, B inactive and C active, the id B gives 0 and an unknown id gives 2. The active
// test precedes the id test, so an active match yields its own position.
std::int32_t TutorialArraySystem::FindNearestStep(const std::vector<TutorialStep>& steps, const std::string& id) {
    std::int32_t nearest = NoPosition;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].IsActive) nearest = static_cast<std::int32_t>(i);
        if (steps[i].Id == id) break;
    }
    return nearest;
}

// From position 1 with record 2 inactive, position 3 is entered. When no active record follows,
// nothing changes and the same step runs again next frame.
void TutorialArraySystem::GetNext() {
    for (std::size_t i = static_cast<std::size_t>(_position) + 1; i < _stepList.size(); ++i) {
        if (!_stepList[i].IsActive) continue;
        SetCurrentTo(static_cast<std::int32_t>(i));
        return;
    }
}

void TutorialArraySystem::GetPrevious() {
    // The index is signed so that the loop can end below zero; at position 0 the failed step
    // simply stays current.
    for (std::int32_t i = _position - 1; i >= 0; --i) {
        if (!_stepList[static_cast<std::size_t>(i)].IsActive) continue;
        SetCurrentTo(i);
        return;
    }
}

void TutorialArraySystem::SetCurrentTo(std::int32_t position) {
    if (_current != nullptr) _current->Exit();
    // Read before _current is overwritten; the first step entered has -1 and an empty id as its
    // previous step.
    const std::int32_t previousIndex = _current != nullptr ? _current->Index() : -1;
    const std::string previousStep = _current != nullptr ? _current->Id() : std::string();
    VARNHOLT_ASSERT(position >= 0 && static_cast<std::size_t>(position) < _stepList.size(),
                    "a position of the step list");
    // A copy, so the record stays valid whatever Enter does to the list.
    const TutorialStep record = _stepList[static_cast<std::size_t>(position)];

    _position = position;
    // Matched by id, since a record's position need not equal the position of its bound step.
    const auto bound =
        std::find_if(_steps.begin(), _steps.end(), [&](const ITutorialStep* step) { return step->Id() == record.Id; });
    if (bound == _steps.end()) {
        // The old step has left already; it is not run again.
        _current = nullptr;
        // While the entity stays cached, later frames stop at the null check in Execute, so this
        // is not thrown again every frame.
        throw Platform::Exception("no step with [" + record.Id + "] found!");
    }
    _current = *bound;
    _current->Enter();
    _pointed.Watch(*_current);

    SharedEntity& tutorial = *_tutorial;
    // Going back from a highest index of 5 to a record of index 3 is no new record: HighestIndex
    // stays 5 and the saved Step is kept, so a restart resumes at the furthest step.
    const bool isNewRecord = !tutorial.hasTutorial() || record.Index > tutorial.tutorial().HighestIndex;
    if (tutorial.hasTutorial()) {
        const auto& old = tutorial.tutorial();
        tutorial.ReplaceTutorial(_current->Index(), std::max(old.HighestIndex, record.Index),
                                 isNewRecord ? _current->Id() : std::string(old.Step), isNewRecord);
    } else {
        tutorial.AddTutorial(_current->Index(), record.Index, _current->Id(), true);
    }
    if (tutorial.hasTutorialPreviousStep())
        tutorial.ReplaceTutorialPreviousStep(previousIndex, previousStep);
    else
        tutorial.AddTutorialPreviousStep(previousIndex, previousStep);

    _messagePanel.Message.Value(std::string(MessagePrefix) + _current->Id());
    // The same cast decides in OnClick, so the line is clickable just when the step can receive
    // the tap.
    _messagePanel.Clickable.Value(dynamic_cast<ITutorialClickable*>(_current) != nullptr);

    SharedContext& shared = _shared;
    const std::string scene = shared.hasScene() ? shared.scene().Current.Value() : std::string();
    _statistics.IncrementValue(IndexStatisticKey(scene), static_cast<double>(record.Index));
}

void TutorialArraySystem::RefreshLabel() {
    const bool hasStep = _current != nullptr;
    if (_tutorLabel.HasTutor.Value() != hasStep) _tutorLabel.HasTutor.Value(hasStep);
    if (!hasStep) return;
    // The same name again is only fired, as setting it would, without copying it every frame.
    if (_tutorLabel.StepName.Value() == _current->Id())
        _tutorLabel.StepName.Fire();
    else
        _tutorLabel.StepName.Value(_current->Id());
    _tutorLabel.Index.Value(_current->Index());
    _tutorLabel.ArrayIndex.Value(_position);
    _tutorLabel.Refresh();
}

std::string TutorialArraySystem::GuiText(const ITutorialStep* step, std::int32_t position) {
    std::string text = "Tutorial: ";
    if (step == nullptr) return text + "NULL";
    char index[16];
    // Index 7 prints as "007" and longer numbers in full; the longest int32 takes 11 characters,
    // which the buffer holds.
    std::snprintf(index, sizeof index, "%03d", static_cast<int>(step->Index()));
    return text + index + "_" + step->Id() + "[" + std::to_string(position) + "]";
}

void TutorialArraySystem::Gui() {
    _debugGui.Space(GuiSpace);
    // The position is part of the text, so it is compared as well. After Dispose the step and
    // position may both match the old ones, and only the empty text forces a rebuild.
    if (_guiText.empty() || _guiStep != _current || _guiPosition != _position) {
        _guiText = GuiText(_current, _position);
        _guiStep = _current;
        _guiPosition = _position;
    }
    _debugGui.Button(_guiText);
}

void TutorialArraySystem::OnClick() {
    // The cast of a null step gives null, so a tap before the first step is ignored.
    if (auto* clickable = dynamic_cast<ITutorialClickable*>(_current)) clickable->OnClicked();
}

void TutorialArraySystem::Dispose() {
    _tutorial.Reset();
    _current = nullptr;
    _position = 0;
    _guiText.clear();
    _guiStep = nullptr;
    // The list holds plain pointers, so clearing it destroys no step.
    _steps.clear();
    _stepList.clear();
    SharedContext& shared = _shared;
    shared.isDisableArrowDestinationAddress(false);
}

std::string TutorialArraySystem::Location() const {
    SharedContext& shared = _shared;
    return ::Ecs::Shared::SharedContextExtensions::GetPlayerLocation(shared).Value();
}

} // namespace Ecs::Duderos::Tutorial
