/*
 * Builds the scene in which the tree node tests run and steps trees through it by hand. The
 * constructor binds the project services, builds a child container for the scene's contexts, fills
 * the values the nodes need and registers the node kinds. Run then reads a tree, copies it,
 * prepares it for its owner and begins it, and each Step advances the engine time by one frame
 * before updating the tree. CommandsOf and Plan stand on the two sides of a request: one finds
 * what a node filed, the other adds a state made from it.
 */
#include "TaskWorld.h"

#include <nlohmann/json.hpp>

namespace TreeTasksTests {

float FixedClock::Time() const { return 100.0f; }

std::int64_t FixedClock::Timestamp() const { return 1'700'000'000; }

double FixedClock::RealtimeTimestamp() const { return 1.7e9; }

std::int64_t FixedClock::GetTimestampWithOffset(float duration) const {
    return Timestamp() + static_cast<std::int64_t>(duration);
}

std::int32_t FixedClock::GetTimeOffset(std::int64_t) const { return 0; }

const Platform::Anim::AnimationTable& ShippedClips() {
    // Loaded on the first call and shared by all worlds after that, so the file is read once per
    // test program.
    static const auto clips =
        Platform::Anim::AnimationTable::LoadFile(std::string(VARNHOLT_CONTENT_DIR) + "/animation/clips.json");
    return clips;
}

int Count(const Platform::LogCapture& log, Platform::ELogLevel level, const std::string& part) {
    int count = 0;
    for (const auto& line : log.Lines())
        if (line.level == level && line.text.find(part) != std::string::npos) ++count;
    return count;
}

TaskWorld::TaskWorld() {
    project.BindInstance(projectContexts);
    project.Bind<Ecs::Npc::NpcContextProvider>();
    project.Bind<Shared::SoundContextProvider>();
    project.Bind<Ecs::Quests::QuestContextProvider>();
    project.BindInstance(sharedProvider);
    project.Bind<Shared::OffersContextProvider>();
    project.Bind<Shared::IncidentContextProvider>();
    project.Bind<Shared::MapContextProvider>();
    project.BindInstance<Zelk::Statistics::IStatistics>(statistics);
    project.BindInstance<Trade::IInventory>(inventory);
    project.BindInstance<Ecs::Offers::IOfferController>(offers);
    project.BindInstance(scene);
    project.BindInstance<Platform::Engine::ITime>(time);
    project.BindInstance(batches);
    project.Build();
    sceneContainer = &project.CreateChild("Scene");
    sceneContainer->BindInstance(contexts);
    sceneContainer->Bind<Ecs::Fsm::FsmDependenciesProvider>();
    sceneContainer->Build();
    // The result is dropped; the call is made so that the provider gets constructed, which needs
    // the finished child container.
    sceneContainer->Resolve<Ecs::Fsm::FsmDependenciesProvider>();
    values.Fill(&listener, &effects, projectiles.get(), &umpire);
    Arbolet::Standard::RegisterStandardKinds(kinds, assets);
    Ecs::Npc::Ai::BehaviourTrees::RegisterNpcTreeKinds(kinds, scene);
    time.SetRealtimeSinceStartup(10.0);
}

// The project container is declared before the contexts and so outlives them. The child is bound
// to those contexts, so it is destroyed here while they still exist, after the trees.
TaskWorld::~TaskWorld() {
    trees.clear();
    project.DestroyChild(*sceneContainer);
}

GameEntity& TaskWorld::Creature(std::int32_t id, const Vector3& position) {
    GameEntity& creature = *game.CreateEntity();
    creature.AddId(::InstanceId(id));
    creature.AddPosition(position);
    creature.AddRotation(0.0f);
    creature.AddTeam(Ecs::Umpire::ETeam::Mutants);
    return creature;
}

Arbolet::Core::BehaviourTreeHandle TaskWorld::Read(const std::string& json) {
    return Arbolet::Core::ReadTree(nlohmann::json::parse(json), "Test.json", "Test", kinds, time, random);
}

BehaviourTree& TaskWorld::Run(const std::string& json, GameEntity& owner) {
    auto copy = BehaviourTree::Clone(*Read(json));
    Ecs::Npc::Ai::BehaviourTrees::PrepareTree(*copy, owner, values);
    copy->Start();
    copy->BeginTraversal();
    // Keeping the handle is what makes the returned reference valid until the world ends.
    trees.push_back(copy);
    return *copy;
}

Status TaskWorld::Step(BehaviourTree& tree, float dt) {
    time.BeginFrame(dt);
    tree.Update();
    return tree.IsRunning() ? Status::Running : tree.LastStatus();
}

Status TaskWorld::Finish(BehaviourTree& tree, int frames) {
    Status status = Status::Running;
    for (int i = 0; i < frames && status == Status::Running; ++i) status = Step(tree);
    // Still Running if the frames run out first, or if frames is 0.
    return status;
}

void TaskWorld::Set(BehaviourTree& tree, const std::string& key, GameEntity& entity) {
    tree.GetBlackboard()->Set(key, Arbolet::Core::BlackboardValue(Arbolet::Core::RetainedGameEntity(&entity)));
}

std::vector<CommandEntity*> TaskWorld::CommandsOf(const GameEntity& owner) {
    std::vector<CommandEntity*> found;
    for (CommandEntity* command : GetEntitiesWithOwner(commands, owner.id().Value)) found.push_back(command);
    return found;
}

CommandEntity& TaskWorld::Plan(::InstanceId request) {
    CommandEntity& planned = *commands.CreateEntity();
    planned.AddOffspring(request);
    return planned;
}

} // namespace TreeTasksTests
