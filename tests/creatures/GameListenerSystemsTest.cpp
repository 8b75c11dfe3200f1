// The systems that tell a creature's views of changes of their Game entity.

#include "creatures/GameListenerSystems.h"
#include "creatures/GameContextExtensions.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/engine/SceneHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GameListenerSystemsTest {
namespace {

using namespace Ecs::Games;

// A view that records what it was told, in one shared journal.
struct Journal {
    // One entry per call, in the order the calls came, so comparing the whole vector checks the
    // count, the order and the reported state together.
    std::vector<std::string> lines;
};

// Implements five listener interfaces, so one object can be registered with several systems. Each
// callback reads the entity when it is called, so the journal shows the state at the system's run
// and not at the moment of the change.
struct RecordingView : IOnDeadChangedListener,
                       IOnCrouchChangedListener,
                       IOnAnimationClipChangedListener,
                       IOnSkinChangedListener,
                       IOnRotationChangedListener {
    RecordingView(Journal& into, std::string called) : journal(into), name(std::move(called)) {}
    virtual ~RecordingView() = default;
    void OnDeadChanged(GameEntity& entity) override { Write("dead", entity.isDead()); }
    void OnCrouchChanged(GameEntity& entity) override { Write("crouch", entity.isCrouch()); }
    void OnAnimationClipChanged(GameEntity& entity) override { Write("clip", entity.hasAnimationClip()); }
    void OnSkinChanged(GameEntity& entity) override { Write("skin", entity.hasSkin()); }
    void OnRotationChanged(GameEntity& entity) override { Write("rotation", entity.hasRotation()); }
    // The view "view" told of a dead entity writes "view dead on"; after `isDead(false)` it writes
    // "view dead off".
    void Write(const char* what, bool state) { journal.lines.push_back(name + " " + what + (state ? " on" : " off")); }

    Journal& journal;
    std::string name;
};

// The same view as a scene behaviour of a creature's model.
class RecordingBehaviour final : public Platform::Engine::ABehaviour, public IOnDeadChangedListener {
public:
    explicit RecordingBehaviour(Journal& journal) : _journal(journal) {}
    void OnDeadChanged(GameEntity&) override { _journal.lines.push_back("behaviour dead"); }

private:
    Journal& _journal;
};

// Each test gets a fresh fixture. `journal` stands before `view` because the view binds a
// reference to it on construction. The systems are locals of the test bodies, so they are gone
// before the `game` they were built on.
class GameListenerSystems : public ::testing::Test {
protected:
    GameEntity& Creature() { return GameContextExtensions::FillCharacter(*game.CreateEntity(), {}, 0.0f, "Npc", true); }

    GameContext game;
    Journal journal;
    RecordingView view{journal, "view"};
};

TEST_F(GameListenerSystems, NoListenerComponentCallsNothing) {
    OnDeadChangedGameSystem system(game);
    GameEntity& silent = Creature();
    silent.isDead(true);
    system.Execute();
    EXPECT_TRUE(journal.lines.empty());

    GameEntity& heard = Creature();
    heard.AddOnDeadChangedListener(&view);
    heard.isDead(true);
    // Changed in the same run as `heard`, so an entity without the component is met beside one
    // that has it and must add no line.
    silent.isDead(false);
    system.Execute();
    EXPECT_EQ(journal.lines, std::vector<std::string>{"view dead on"});
}

TEST_F(GameListenerSystems, ASameValueReplaceStillCalls) {
    OnAnimationClipChangedGameSystem system(game);
    GameEntity& creature = Creature();
    creature.AddOnAnimationClipChangedListener(&view);
    creature.ReplaceAnimationClip("Idle", nullptr);
    // Run between the two replaces on purpose: changes to one entity gathered before a single run
    // are told once, so without this the journal would hold one line and not two.
    system.Execute();
    creature.ReplaceAnimationClip("Idle", nullptr);
    system.Execute();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"view clip on", "view clip on"}));
}

TEST_F(GameListenerSystems, RemovingCallsOnlyWhereTheTriggerSaysSo) {
    OnCrouchChangedGameSystem crouch(game);
    OnAnimationClipChangedGameSystem clip(game);
    GameEntity& creature = Creature();
    creature.AddOnCrouchChangedListener(&view);
    creature.AddOnAnimationClipChangedListener(&view);
    creature.isCrouch(true);
    creature.ReplaceAnimationClip("Sneak", nullptr);
    crouch.Execute();
    clip.Execute();
    // Drops the two lines written when the values were set, so what follows shows removals alone.
    journal.lines.clear();

    creature.isCrouch(false);
    creature.RemoveAnimationClip();
    crouch.Execute();
    clip.Execute();
    // Both components were taken away, yet one line comes: losing the crouch flag triggers its
    // system, while removing the clip does not trigger the clip's.
    EXPECT_EQ(journal.lines, std::vector<std::string>{"view crouch off"});
}

TEST_F(GameListenerSystems, SkinListenersAreCalledInSubscriptionOrder) {
    OnSkinChangedGameSystem system(game);
    RecordingView hair{journal, "hair"};
    RecordingView body{journal, "body"};
    GameEntity& hunter = Creature();
    GameContextExtensions::SubscribeOnSkinChanged(hunter, &hair);
    // A second subscription on the same entity joins the first and does not replace it, so the one
    // skin change below yields two lines.
    GameContextExtensions::SubscribeOnSkinChanged(hunter, &body);
    hunter.AddSkin(false, 1, 0, Platform::Color{}, Platform::Color{});
    system.Execute();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"hair skin on", "body skin on"}));
}

TEST_F(GameListenerSystems, EntitiesAreToldInCollectionOrderWithTheirStateAtRunTime) {
    RecordingView first{journal, "first"};
    RecordingView second{journal, "second"};
    GameEntity& a = Creature();
    GameEntity& b = Creature();
    // Built after both creatures, so nothing set while they were filled can decide the collection
    // order; the replaces below do.
    OnRotationChangedGameSystem system(game);
    b.AddOnRotationChangedListener(&second);
    a.AddOnRotationChangedListener(&first);
    // `b` changes before `a` although it was created later. The expected "second" before "first"
    // therefore tells the order of change from the order of creation.
    b.ReplaceRotation(10.0f);
    a.ReplaceRotation(20.0f);
    a.RemoveRotation(); // changed and taken away within the frame: told once, of the removal
    system.Execute();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"second rotation on", "first rotation off"}));
}

TEST_F(GameListenerSystems, ADestroyedBehaviourIsNotCalled) {
    OnDeadChangedGameSystem system(game);
    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& model = host.AddScene("Location").CreateObject("Wolf");
    RecordingBehaviour& behaviour = model.AddBehaviour<RecordingBehaviour>(journal);
    GameEntity& wolf = Creature();
    // The wrapper, unlike a bare pointer, lets the registration find out that the behaviour went
    // with its scene object.
    wolf.AddOnDeadChangedListener(BehaviourListener<IOnDeadChangedListener>(behaviour));
    wolf.isDead(true);
    system.Execute();
    EXPECT_EQ(journal.lines, std::vector<std::string>{"behaviour dead"});

    // The model goes without unlinking: its registration reads as gone.
    model.Destroy();
    // The component is still on the wolf, since nobody removed it; it is the reference inside that
    // now tests false.
    EXPECT_FALSE(wolf.onDeadChangedListener().Reference);
    // A real change, on to off, so the system has the wolf to handle again. Without it the
    // unchanged count below would prove nothing.
    wolf.isDead(false);
    system.Execute();
    EXPECT_EQ(journal.lines.size(), 1u);
}

TEST_F(GameListenerSystems, AListenerThatUnlinkedIsNotCalled) {
    OnDeadChangedGameSystem system(game);
    GameEntity& wolf = Creature();
    wolf.AddOnDeadChangedListener(&view);
    wolf.isDead(true);
    // Removed after the change but before the run: the death was already there to be gathered, so
    // the listener must be looked for when the system executes.
    wolf.RemoveOnDeadChangedListener();
    system.Execute();
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(GameListenerSystems, SkinListenersWhoseBehaviourWentAreSkipped) {
    OnSkinChangedGameSystem system(game);
    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& model = host.AddScene("Location").CreateObject("Hunter");
    struct SkinBehaviour final : Platform::Engine::ABehaviour, IOnSkinChangedListener {
        explicit SkinBehaviour(Journal& into) : journal(into) {}
        void OnSkinChanged(GameEntity&) override { journal.lines.push_back("gone view"); }
        Journal& journal;
    };
    SkinBehaviour& gone = model.AddBehaviour<SkinBehaviour>(journal);
    GameEntity& hunter = Creature();
    GameContextExtensions::SubscribeOnSkinChanged(hunter, BehaviourListener<IOnSkinChangedListener>(gone));
    // Subscribed behind the behaviour that goes, so its line shows that a dead entry is passed
    // over and does not end the calls.
    GameContextExtensions::SubscribeOnSkinChanged(hunter, &view);
    model.Destroy();
    hunter.AddSkin(true, 0, 0, Platform::Color{}, Platform::Color{});
    system.Execute();
    EXPECT_EQ(journal.lines, std::vector<std::string>{"view skin on"});
}

} // namespace

} // namespace GameListenerSystemsTest
