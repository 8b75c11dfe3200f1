// The scene's instance pool: hand-out order, what a returned object looks like, failures, and the
// returns it refuses.

#include "PoolFixture.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/views/AEcsBehaviour.h"
#include "ecs/views/EntityLink.h"
#include "platform/core/LogSink.h"
#include "startup/pools/InstancePoolProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using testing::HasSubstr;

// Counts the clean-ups, so a test can tell a view that was let go once from one that was missed or
// told twice.
class CountingView final : public Ecs::AEcsBehaviour {
public:
    int unlinks = 0;

protected:
    void Unlink() override { ++unlinks; }
};

// PoolScene is a base, so the engine, scheduler and provider exist before the pool member is built
// and outlive it. Any test that gives the pool something local instead has to reset the pool
// itself before that local goes.
class InstancePoolTest : public ::testing::Test, protected PoolTests::PoolScene {
protected:
    // Runs at most ten frames until the request is done; a free object needs none, since its task
    // is finished when Get returns. A null result throws, which fails the test at once and lets
    // callers hold a plain reference.
    SceneObject& Fetch(const std::string& name) {
        auto task = pool->Get(name);
        RunUntilDone(task);
        EXPECT_TRUE(task.IsDone()) << name;
        SceneObject* object = task.Result().Get();
        if (object == nullptr) throw Platform::Exception("the pool gave a dead object");
        return *object;
    }

    // The error lives in the task, not on the call, so it is rethrown here to read its text. Only
    // Platform::Exception is caught; another type escapes and fails the test. The placeholder for
    // a task without a failure matches none of the expected messages.
    std::string FailureOf(const std::string& name) {
        auto task = pool->Get(name);
        RunUntilDone(task);
        if (!task.IsFaulted()) return "(no failure)";
        try {
            std::rethrow_exception(task.Exception());
        } catch (const Platform::Exception& error) {
            return error.what();
        }
    }

    // Held by pointer because some tests replace the pool or destroy it midway. With
    // engine.application a misused return is logged rather than thrown, which the release tests
    // depend on.
    std::unique_ptr<Ecs::InstancePoolProvider> pool = std::make_unique<Ecs::InstancePoolProvider>(
        Ecs::InstancePoolProviderNeeds{provider, engine.assets, scheduler, engine.application});
};

TEST_F(InstancePoolTest, MakesANewActiveObjectOverFramesWhenNoneIsFree) {
    // The scripted delay keeps the request open past the call, so the task must not be done right
    // after Get.
    engine.assets.ScriptDelay(Platform::Engine::EAssetOperation::Instantiate, "Prefabs/Zombie", 3);
    auto task = pool->Get("Zombie");
    EXPECT_FALSE(task.IsDone());
    RunUntilDone(task);

    SceneObject* zombie = task.Result().Get();
    ASSERT_NE(zombie, nullptr);
    EXPECT_TRUE(zombie->ActiveSelf());
    EXPECT_EQ(zombie->Parent(), nullptr);
    EXPECT_EQ(zombie->ChildCount(), 1u); // the template was built onto it
    EXPECT_EQ(InstantiateRequests(), 1);
}

// The free list is a queue. After returning a, b and c, the next three requests give a, b and c
// while the instantiate count stays at 3; the fourth finds the list empty and raises it to 4.
TEST_F(InstancePoolTest, HandsReturnedObjectsOutOldestFirstWithoutInstantiating) {
    SceneObject& a = Fetch("Zombie");
    SceneObject& b = Fetch("Zombie");
    SceneObject& c = Fetch("Zombie");
    pool->Return("Zombie", a);
    pool->Return("Zombie", b);
    pool->Return("Zombie", c);
    ASSERT_EQ(InstantiateRequests(), 3);

    // A free object comes back at once, in the same frame.
    auto first = pool->Get("Zombie");
    // No frame has run since Get, so a free object must not wait for the scheduler.
    ASSERT_TRUE(first.IsDone());
    EXPECT_EQ(first.Result().Get(), &a);
    EXPECT_EQ(&Fetch("Zombie"), &b);
    EXPECT_EQ(&Fetch("Zombie"), &c);
    EXPECT_EQ(InstantiateRequests(), 3);
    EXPECT_NE(&Fetch("Zombie"), &c); // the list is empty again: a new one
    EXPECT_EQ(InstantiateRequests(), 4);
}

TEST_F(InstancePoolTest, AReturnedObjectIsParkedAndComesBackActiveAtTheOrigin) {
    SceneObject& zombie = Fetch("Zombie");
    SceneObject& holder = engine.host.CreateObject("Holder");
    // Parent, position, scale and rotation are all moved off their defaults, so the checks below
    // can tell a reset value from one that never changed.
    zombie.SetParent(&holder);
    zombie.LocalPosition({3.0f, 4.0f, 5.0f});
    zombie.LocalScale({2.0f, 2.0f, 2.0f});
    const Platform::Quaternion turn = Platform::Quaternion::AngleAxis(30.0f, Platform::Vector3::Up());
    zombie.LocalRotation(turn);

    pool->Return("Zombie", zombie);
    EXPECT_FALSE(zombie.ActiveSelf());
    EXPECT_EQ(zombie.Parent(), nullptr);
    EXPECT_EQ(zombie.LocalPosition(), Platform::Vector3::Zero());
    EXPECT_EQ(zombie.LocalScale(), (Platform::Vector3{1.0f, 1.0f, 1.0f}));
    // The next user gets the 30 degree turn too, so code that needs a certain rotation must set it
    // after Get.
    EXPECT_EQ(zombie.LocalRotation(), turn); // the rotation is kept
    EXPECT_EQ(pool->FreeCount("Zombie"), 1u);

    SceneObject& again = Fetch("Zombie");
    EXPECT_EQ(&again, &zombie);
    EXPECT_TRUE(again.ActiveSelf());
    EXPECT_EQ(again.LocalPosition(), Platform::Vector3::Zero());
    EXPECT_EQ(InstantiateRequests(), 1);
}

TEST_F(InstancePoolTest, FreeListsAreKeptPerName) {
    SceneObject& zombie = Fetch("Zombie");
    pool->Return("Zombie", zombie);
    // A free zombie must not satisfy a request for a crate, even though both templates build the
    // same child.
    SceneObject& crate = Fetch("Crate");
    EXPECT_NE(&crate, &zombie);
    EXPECT_EQ(pool->FreeCount("Zombie"), 1u);
}

TEST_F(InstancePoolTest, RequestsInTheSameFrameEachMakeTheirOwnObject) {
    auto first = pool->Get("Crate");
    auto second = pool->Get("Crate");
    // Only the second task is waited for; the first was asked for earlier and must be done by
    // then. A pending instantiate is not shared, hence two requests and two objects.
    RunUntilDone(second);
    ASSERT_TRUE(first.IsDone());
    EXPECT_NE(first.Result().Get(), second.Result().Get());
    EXPECT_EQ(InstantiateRequests(), 2);
}

TEST_F(InstancePoolTest, FailedRequestsNameTheTemplateAndLeaveThePoolAsItWas) {
    engine.assets.ScriptFailure(Platform::Engine::EAssetOperation::Instantiate, "Prefabs/Crate", "broken", 2);
    struct Case {
        const char* name;
        const char* error;
    };
    // The names fail at different stages. Crate has a template but its instantiate is scripted to
    // fail, and Ghost has a record whose key was never registered: both get the pool's message.
    // Empty has a record without a key and Nobody has no record, so the provider's own message
    // comes through unchanged.
    const Case cases[] = {
        {"Crate", "[InstancePoolProvider] Is not possible to create an object with the name: Crate"},
        {"Ghost", "[InstancePoolProvider] Is not possible to create an object with the name: Ghost"},
        {"Empty", "Prefab \"Empty\" has null prefab!"},
        {"Nobody", "Prefab \"Nobody\" not found!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FailureOf(c.name), c.error);
        // Asking for the free count of a name the pool has never held gives 0, not an error.
        EXPECT_EQ(pool->FreeCount(c.name), 0u);
    }
    // Has reports that a record exists, not that an object can be made from it.
    EXPECT_TRUE(pool->Has("Empty"));
    EXPECT_FALSE(pool->Has("Nobody"));
}

TEST_F(InstancePoolTest, ReturnByIdUsesTheNameTheObjectWasMadeFor) {
    SceneObject& crate = Fetch("Crate");
    // The pool remembers the name for each id it made, so the caller needs only the object.
    pool->Return(crate.InstanceId());
    EXPECT_EQ(pool->FreeCount("Crate"), 1u);
    EXPECT_FALSE(crate.ActiveSelf());
    EXPECT_EQ(&Fetch("Crate"), &crate);
}

// An unknown id throws even with the application that merely logs other misuse, because there is
// no name to file the object under.
TEST_F(InstancePoolTest, ReturnByAnIdThePoolNeverMadeIsAMissingKey) {
    SceneObject& stranger = engine.host.CreateObject("Stranger");
    try {
        pool->Return(stranger.InstanceId());
        ADD_FAILURE() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(std::string(error.what()),
                  "The given key '" + std::to_string(stranger.InstanceId()) + "' was not present in the dictionary.");
    }
}

TEST_F(InstancePoolTest, AnObjectDestroyedWhileFreeIsNotHandedOut) {
    SceneObject& zombie = Fetch("Zombie");
    // The id is taken before Destroy and compared afterwards instead of the address, which a new
    // object could reuse.
    const std::int32_t id = zombie.InstanceId();
    pool->Return("Zombie", zombie);
    zombie.Destroy();
    EXPECT_NE(Fetch("Zombie").InstanceId(), id);
    // The pool still knows the id of the dead object, so this is a quiet no-op and not the
    // missing-key error.
    EXPECT_NO_THROW(pool->Return(id)); // nothing left to take back
}

TEST_F(InstancePoolTest, ARequestStillWaitingWhenThePoolGoesNeverResumes) {
    engine.assets.ScriptDelay(Platform::Engine::EAssetOperation::Instantiate, "Prefabs/Zombie", 3);
    auto task = pool->Get("Zombie");
    // One frame leaves the request under way, so the pool is destroyed while a task still waits on
    // it. The later frames give the instantiate a chance to finish, and the task must end as
    // cancelled.
    engine.loop.RunFrame();
    pool.reset();
    for (int frame = 0; frame < 5; ++frame) engine.loop.RunFrame();
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(InstancePoolTest, AReturnedViewIsUnlinkedWhileItsEntityLivesOn) {
    // This local context is destroyed before the fixture's objects, so no link may still hold the
    // entity when the test ends. Returning the object releases it in time.
    GameContext game;
    GameEntity* entity = game.CreateEntity();
    SceneObject& zombie = Fetch("Zombie");
    auto& view = zombie.AddBehaviour<CountingView>();
    view.Link(*entity);
    ASSERT_EQ(entity->retainCount(), 2); // the context and the link

    pool->Return("Zombie", zombie);
    EXPECT_EQ(view.unlinks, 1);
    EXPECT_EQ(view.LinkedEntity(), nullptr);
    EXPECT_TRUE(entity->isEnabled());
    EXPECT_EQ(entity->retainCount(), 1);
    // The link behaviour stays on the object and is merely emptied, so a later user can link
    // again.
    EXPECT_EQ(zombie.GetBehaviourRef<Ecs::EntityLink>()->entity(), nullptr);
}

TEST_F(InstancePoolTest, AReturnedObjectWithOnlyALinkIsUnlinked) {
    GameContext game;
    GameEntity* entity = game.CreateEntity();
    SceneObject& crate = Fetch("Crate");
    // There is no view here, so the pool has to clear the link itself and can't rely on a view's
    // clean-up.
    auto& link = crate.AddBehaviour<Ecs::EntityLink>();
    link.Link(*entity);

    pool->Return("Crate", crate);
    EXPECT_EQ(link.entity(), nullptr);
    EXPECT_EQ(entity->retainCount(), 1);
}

// Returning an object twice, or under another name, would hand one object to two users or as the
// wrong template.
struct Misuse {
    // Becomes the last part of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* label;
    std::function<void(Ecs::InstancePoolProvider&, SceneObject&)> action;
    const char* message;
};

// Runs two tests for each of the three misuses, six in all, on the same fixture.
class RefusedReturnTest : public InstancePoolTest, public ::testing::WithParamInterface<Misuse> {};

TEST_P(RefusedReturnTest, FailsInADevelopmentBuild) {
    Platform::Engine::Application development(Platform::Engine::ApplicationSettings{"1.2.3", true, {}, 30});
    // Replaced before the first request, so the zombie is made by the pool that later refuses it.
    pool = std::make_unique<Ecs::InstancePoolProvider>(
        Ecs::InstancePoolProviderNeeds{provider, engine.assets, scheduler, development});
    SceneObject& zombie = Fetch("Zombie");
    pool->Return("Zombie", zombie);
    try {
        GetParam().action(*pool, zombie);
        ADD_FAILURE() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_THAT(error.what(), HasSubstr(GetParam().message));
    }
    // The refusal comes before any list changes: still one free zombie, and no crate.
    EXPECT_EQ(pool->FreeCount("Zombie"), 1u);
    EXPECT_EQ(pool->FreeCount("Crate"), 0u);
    pool.reset(); // before the application it reads
}

TEST_P(RefusedReturnTest, IsLoggedAndIgnoredInARelease) {
    SceneObject& zombie = Fetch("Zombie");
    pool->Return("Zombie", zombie);
    // Capture starts after the valid return, so the single error counted belongs to the misuse.
    Platform::LogCapture log;
    GetParam().action(*pool, zombie);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_THAT(log.Lines()[0].text, HasSubstr(GetParam().message));

    // Handed out once, then the list is empty.
    EXPECT_EQ(pool->FreeCount("Zombie"), 1u);
    EXPECT_EQ(pool->FreeCount("Crate"), 0u);
    // Had the second return been accepted, both requests would give the same zombie.
    EXPECT_EQ(&Fetch("Zombie"), &zombie);
    EXPECT_NE(&Fetch("Zombie"), &zombie);
}

// The zombie is already free when each action runs, so the check for a free object answers before
// the check of the name, and all three cases share one message.
INSTANTIATE_TEST_SUITE_P(
    Misuses, RefusedReturnTest,
    ::testing::Values(Misuse{"TwiceByName", [](Ecs::InstancePoolProvider& p, SceneObject& o) { p.Return("Zombie", o); },
                             "is in the pool already"},
                      Misuse{"TwiceById",
                             [](Ecs::InstancePoolProvider& p, SceneObject& o) { p.Return(o.InstanceId()); },
                             "is in the pool already"},
                      Misuse{"UnderAnotherName",
                             [](Ecs::InstancePoolProvider& p, SceneObject& o) { p.Return("Crate", o); },
                             "is in the pool already"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.label); });

// Here the object is still out, so the name check is the one that refuses it.
TEST_F(InstancePoolTest, AHandedOutObjectReturnedUnderAnotherNameIsRefused) {
    SceneObject& zombie = Fetch("Zombie");
    Platform::LogCapture log;
    pool->Return("Crate", zombie);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_THAT(log.Lines()[0].text, HasSubstr("was made as \"Zombie\" and can't be returned as \"Crate\""));
    EXPECT_TRUE(zombie.ActiveSelf()); // still with its user
    EXPECT_EQ(pool->FreeCount("Crate"), 0u);
    EXPECT_EQ(pool->FreeCount("Zombie"), 0u);

    // The refusal doesn't lose the object: its user can still return it under the right name.
    pool->Return("Zombie", zombie);
    EXPECT_EQ(pool->FreeCount("Zombie"), 1u);
}

// Return by name accepts a foreign object, unlike return by id, and later hands it out as a crate
// though no template built it.
TEST_F(InstancePoolTest, AnObjectThePoolDidNotMakeMayBeReturnedByName) {
    SceneObject& stranger = engine.host.CreateObject("Stranger");
    pool->Return("Crate", stranger);
    EXPECT_EQ(&Fetch("Crate"), &stranger);
}

} // namespace
