/*
 * Drives the tutorial runner over a chapter of fake steps, with one shared log that the steps and
 * the initializer write their calls into, so a test can compare the order of events. Records come
 * first, since binding looks up the record numbers; then the steps are bound, the location is
 * entered and the runner is started. The runner is built on first use from what the chapter holds
 * by then, and frames are run by hand. The log is emptied whenever it is taken, so each reading
 * covers just the calls since the one before.
 */
#include "TutorialChapterFixture.h"

#include "progression/tutorial/TutorialDatabase.h"
#include "startup/scenes/keys/LocationId.h"
#include "startup/scenes/keys/SceneId.h"

namespace Tests::Tutorial {

IndexedSharedContext::IndexedSharedContext() { InitializeEntityIndices(); }

IndexedDuderoContext::IndexedDuderoContext() { InitializeEntityIndices(); }

FakeStep::FakeStep(std::int32_t index, std::string id, std::vector<std::string>& log)
    : _index(index), _id(std::move(id)), _log(log) {}

std::int32_t FakeStep::Index() const { return _index; }
const std::string& FakeStep::Id() const { return _id; }
void FakeStep::Enter() { _log.push_back("Enter " + _id); }
void FakeStep::Exit() { _log.push_back("Exit " + _id); }
EPathProcessResult FakeStep::Execute() {
    _log.push_back("Execute " + _id);
    return result;
}
std::vector<std::string> FakeStep::PointsAt() const { return pointsAt; }

void ClickableStep::OnClicked() { ++clicks; }

LoggingInitializer::LoggingInitializer(std::vector<std::string>& log) : _log(log) {}
void LoggingInitializer::Initialize() { _log.push_back("Initialize"); }
void LoggingInitializer::Unload() { _log.push_back("Unload"); }

TutorialChapter::TutorialChapter(SharedContext& shared) : _shared(shared) {}

TutorialChapter::~TutorialChapter() {
    // The runner lets its chapter go before the context does.
    if (runner) runner->Dispose();
}

// Each call appends a further scene with a single block. Numbers follow the place in the list:
// place 0 gets 1010 and place 2 gets 1010 + 10 * 2 = 1030.
void TutorialChapter::Records(const std::vector<Record>& records, const std::string& scene) {
    Ecs::Duderos::Tutorial::TutorialScene entry{scene, {{"Block", true, {}}}};
    for (std::size_t j = 0; j < records.size(); ++j)
        entry.Steps[0].Steps.push_back({static_cast<std::int32_t>(1010 + 10 * j), records[j].Id, records[j].IsActive});
    data.Scenes.push_back(std::move(entry));
}

// Reads the scene added last, so Records must have been called before; with no scene there is no
// back() to read.
void TutorialChapter::BindAll() {
    for (const auto& record : data.Scenes.back().GetSteps()) Bind(record.Id);
}

void TutorialChapter::BindExtra(ITutorialStep& step) { bound.push_back(&step); }

SharedEntity& TutorialChapter::Enter(const std::string& savedStep, std::int32_t index, std::int32_t highest,
                                     const std::string& location, const std::string& scene) {
    SharedEntity* player = _shared.CreateEntity();
    player->isPlayer(true);
    player->AddCurrentLocation(Plan::LocationId(location));
    _shared.SetScene(Zelk::Scenes::SceneId(scene));
    tutorial = _shared.CreateEntity();
    tutorial->AddName("Tutorial." + location);
    tutorial->AddTutorial(index, highest, savedStep, false);
    tutorial->isActive(true);
    return *tutorial;
}

Ecs::Duderos::Tutorial::TutorialArraySystem& TutorialChapter::Runner() {
    // The database is made before the runner because the runner is handed a reference to it.
    if (!runner) {
        database = std::make_unique<Ecs::Duderos::Tutorial::TutorialDatabase>(data);
        runner = std::make_unique<Ecs::Duderos::Tutorial::TutorialArraySystem>(
            Ecs::Duderos::Tutorial::TutorialArraySystemNeeds{provider, panel, initializer, statistics, *database, label,
                                                             gui, bound, dudero});
    }
    return *runner;
}

void TutorialChapter::Start() {
    Runner().OnPlanInitialized();
    runner->OnSplashStateChanged(Ui::ESplashState::HideEnd);
}

void TutorialChapter::Frames(int count) {
    for (int i = 0; i < count; ++i) Runner().Execute();
}

// The steps and the initializer hold a reference to this same vector, so it is emptied in place
// and they go on writing into it.
std::vector<std::string> TutorialChapter::TakeLog() { return std::exchange(log, {}); }

std::string TutorialChapter::CurrentId() const {
    // Gives "none" both before the runner is built and when it has no current step.
    return runner && runner->CurrentStep() ? runner->CurrentStep()->Id() : "none";
}

// The first match in scene order wins. An id without a record gets 1, so a step can be bound that
// the data does not list.
std::int32_t TutorialChapter::RecordIndex(const std::string& id) const {
    for (const auto& scene : data.Scenes)
        for (const auto& record : scene.GetSteps())
            if (record.Id == id) return record.Index;
    return 1;
}

} // namespace Tests::Tutorial
