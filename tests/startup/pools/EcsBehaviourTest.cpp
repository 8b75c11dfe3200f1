// Views linked to one entity, and the entity link underneath.

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/views/AEcsBehaviour.h"
#include "ecs/views/EntityLink.h"
#include "platform/engine/SceneHost.h"

#include <gtest/gtest.h>

#include <functional>

namespace EcsBehaviourTest {

namespace {

using Platform::Engine::SceneObject;

class CountingView final : public Ecs::AEcsBehaviour {
public:
    int unlinks = 0;
    Platform::Ecs::Entity* seen = nullptr;

protected:
    void Unlink() override {
        ++unlinks;
        seen = LinkedEntity();
    }
};

// A view whose own clean-up lets go of its entity again, as a view returning itself would.
class ReentrantView final : public Ecs::AEcsBehaviour {
public:
    int unlinks = 0;

protected:
    void Unlink() override {
        ++unlinks;
        DestroyEntity();
    }
};

// A view on an object of a loaded scene and an entity to link it to.
struct LinkedView {
    static Platform::Engine::SceneHost& WithScene(Platform::Engine::SceneHost& host) {
        host.AddScene("Gameplay");
        return host;
    }

    GameContext game; // outlives the objects, whose links let their entities go when destroyed
    Platform::Engine::SceneHost host;
    SceneObject& object = WithScene(host).CreateObject("View");
    CountingView& view = object.AddBehaviour<CountingView>();
    GameEntity* entity = game.CreateEntity();
};

class EcsBehaviourTest : public ::testing::Test, protected LinkedView {};

TEST_F(EcsBehaviourTest, LinkingRetainsTheEntityThroughTheObjectsLink) {
    view.Link(*entity);
    EXPECT_EQ(view.LinkedEntity(), entity);
    auto* link = object.GetBehaviour<Ecs::EntityLink>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->entity(), entity);
    EXPECT_TRUE(entity->IsRetainedBy(link));
}

TEST_F(EcsBehaviourTest, EveryWayOfLettingGoUnlinksOnceAndLeavesTheEntityAlone) {
    struct Case {
        const char* label;
        std::function<void(LinkedView&)> action;
        bool entityEnabled;
    };
    const Case cases[] = {
        {"the entity is destroyed", [](LinkedView& t) { t.entity->Destroy(); }, false},
        {"DestroyEntity", [](LinkedView& t) { t.view.DestroyEntity(); }, true},
        {"the object is destroyed", [](LinkedView& t) { t.view.Destroy(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        LinkedView t;
        t.view.Link(*t.entity);
        c.action(t);
        EXPECT_EQ(t.view.unlinks, 1);
        EXPECT_EQ(t.view.seen, t.entity); // still readable while the view cleans up
        EXPECT_EQ(t.view.LinkedEntity(), nullptr);
        EXPECT_EQ(t.entity->isEnabled(), c.entityEnabled);
        if (c.entityEnabled) {
            EXPECT_EQ(t.entity->retainCount(), 1); // the context's hold alone
        }
        t.view.DestroyEntity();
        EXPECT_EQ(t.view.unlinks, 1);
    }
}

TEST_F(EcsBehaviourTest, AnUnlinkedViewIsNotToldWhenItsFormerEntityGoes) {
    view.Link(*entity);
    view.DestroyEntity();
    entity->Destroy();
    EXPECT_EQ(view.unlinks, 1);
}

TEST_F(EcsBehaviourTest, AViewMayBeLinkedAgainAfterLettingGo) {
    view.Link(*entity);
    view.DestroyEntity();
    GameEntity* next = game.CreateEntity();
    view.Link(*next);
    next->Destroy();
    EXPECT_EQ(view.unlinks, 2);
    EXPECT_EQ(entity->retainCount(), 1);
}

TEST_F(EcsBehaviourTest, AViewThatLetsGoFromItsOwnCleanUpIsUnlinkedOnce) {
    auto& reentrant = host.CreateObject("Other").AddBehaviour<ReentrantView>();
    reentrant.Link(*entity);
    reentrant.DestroyEntity();
    EXPECT_EQ(reentrant.unlinks, 1);
    EXPECT_EQ(entity->retainCount(), 1);
}

TEST_F(EcsBehaviourTest, TheLinkRefusesASecondEntityAndAnEmptyUnlink) {
    auto& link = host.CreateObject("Linked").AddBehaviour<Ecs::EntityLink>();
    EXPECT_THROW(link.Unlink(), Platform::Exception);
    link.Link(*entity);
    GameEntity* other = game.CreateEntity();
    EXPECT_THROW(link.Link(*other), Platform::Exception);
    EXPECT_FALSE(other->IsRetainedBy(&link));
    link.Owner().Destroy(); // the object goes: so does its hold
    EXPECT_EQ(entity->retainCount(), 1);
}

} // namespace

} // namespace EcsBehaviourTest
