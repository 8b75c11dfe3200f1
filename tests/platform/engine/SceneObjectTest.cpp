/*
 * Exercises the scene tree: objects with behaviours, handles to them, scenes that hold root
 * objects, and the host that owns the scenes. Destruction runs in two steps, and many tests rest
 * on it: Destroy tells the behaviours and makes handles read as gone at once, while the object
 * itself stays readable until CollectDestroyed. Small behaviours defined here write text or count
 * calls, which lets the tests compare which notices came and in what order. The fixture supplies a
 * host with one scene, "Manager".
 */
#include "platform/engine/SceneHost.h"

#include "platform/core/Assert.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Platform::Engine::ABehaviour;
using Platform::Engine::Ref;
using Platform::Engine::SceneHost;
using Platform::Engine::SceneObject;

// Has no tie to ABehaviour, so a lookup by this type has to find out at run time which attached
// behaviours implement it.
class ILinkedView {
public:
    virtual ~ILinkedView() = default;
    virtual int Entity() const = 0;
};

// Implements the interface as its second base, which the handle tests need, and logs its own
// destruction. It keeps a reference to the log, so the log must outlive every view.
class CreatureView final : public ABehaviour, public ILinkedView {
public:
    CreatureView(int entity, std::vector<std::string>& log) : _entity(entity), _log(log) {}
    int Entity() const override { return _entity; }

protected:
    // Reads the owner's name, so the owner must still be intact when this notice is given.
    void OnDestroy() override { _log.push_back("unlink " + Owner().Name() + " #" + std::to_string(_entity)); }

private:
    int _entity;
    std::vector<std::string>& _log;
};

class Marker final : public ABehaviour {};

// Copies the scene's view into a vector, so that the result can be compared with == and does not
// change when roots come or go later.
std::vector<SceneObject*> Roots(const Platform::Engine::Scene& scene) {
    const auto roots = scene.RootObjects();
    return {roots.begin(), roots.end()};
}

class SceneObjectTest : public ::testing::Test {
protected:
    std::vector<std::string> log; // first, so views can still write to it while the host shuts down
    SceneHost host;
    // Initialised from host, so it must stay declared after it.
    Platform::Engine::Scene& scene = host.AddScene("Manager");
};

TEST_F(SceneObjectTest, BehavioursAreFoundByTheirTypeOrByAnInterface) {
    SceneObject& object = scene.CreateObject("Wolf");
    object.AddBehaviour<Marker>();
    object.AddBehaviour<CreatureView>(7, log);

    ASSERT_NE(object.GetBehaviour<ILinkedView>(), nullptr);
    EXPECT_EQ(object.GetBehaviourRef<ILinkedView>()->Entity(), 7);
    EXPECT_NE(object.GetBehaviour<CreatureView>(), nullptr);
    // Asking for the common base returns both attached behaviours, the Marker and the view.
    EXPECT_EQ(object.GetBehaviours<ABehaviour>().size(), 2u);
    EXPECT_EQ(scene.CreateObject("Empty").GetBehaviour<ILinkedView>(), nullptr);
    EXPECT_EQ(&object.GetBehaviourRef<Marker>()->Owner(), &object);
}

TEST_F(SceneObjectTest, DestroyTellsTheBehavioursOfTheObjectAndItsChildrenAndHandlesReadAsGone) {
    SceneObject& parent = scene.CreateObject("Player");
    parent.AddBehaviour<CreatureView>(1, log);
    SceneObject& child = parent.CreateChild("Weapon");
    child.AddBehaviour<CreatureView>(2, log);
    // Handles are taken before the destruction, one to the parent object and one to the child's
    // view by its interface, to show that both kinds are cut off.
    auto parentRef = parent.GetRef();
    auto viewRef = child.GetBehaviourRef<ILinkedView>();
    ASSERT_TRUE(viewRef.IsAlive());

    parent.Destroy();

    // The parent's behaviours hear first and then the child's, although Destroy was called on the
    // parent alone.
    EXPECT_EQ(log, (std::vector<std::string>{"unlink Player #1", "unlink Weapon #2"}));
    EXPECT_FALSE(parentRef.IsAlive());
    EXPECT_FALSE(viewRef.IsAlive());
    EXPECT_EQ(scene.RootCount(), 0u);
    // The reference may still be used because nothing has been collected yet. The log keeping its
    // length shows that no behaviour is told twice.
    parent.Destroy(); // a second destroy is harmless
    EXPECT_EQ(log.size(), 2u);
    // From here on the objects may be freed, so only the handle is used afterwards.
    host.CollectDestroyed();
    EXPECT_EQ(parentRef.Get(), nullptr);
}

// Reading through a handle is checked in every build, Release too: a target that is gone fails the
// check instead of being read through a null pointer.
TEST_F(SceneObjectTest, ReadingThroughAHandleWhoseTargetIsGoneFailsTheCheck) {
    // A type of its own makes sure that the exceptions expected below come from the hook and not
    // from somewhere else.
    struct GoneRead {};
    SceneObject& object = scene.CreateObject("Wolf");
    object.AddBehaviour<CreatureView>(7, log);
    const Ref<ILinkedView> linked = object.GetBehaviourRef<ILinkedView>();
    const Ref<ILinkedView> empty;
    EXPECT_EQ(linked->Entity(), 7);
    EXPECT_EQ((*linked).Entity(), 7);

    object.Destroy();
    // Throwing from the hook turns a failed check into something EXPECT_THROW can see, and leaves
    // the read before the missing target is touched. The hook lasts until the end of the test.
    Platform::ScopedAssertHook hook([](std::string_view, std::string_view, const char*, int) { throw GoneRead{}; });
    EXPECT_THROW((void)linked->Entity(), GoneRead);
    EXPECT_THROW((void)*linked, GoneRead);
    // A handle that never had a target fails the same check as one whose target is gone.
    EXPECT_THROW((void)empty->Entity(), GoneRead);
}

TEST_F(SceneObjectTest, AHandleSeenAsAnotherOfItsClassesSharesItsLifetimeAndIsEmptyForAStranger) {
    SceneObject& object = scene.CreateObject("Wolf");
    auto& view = object.AddBehaviour<CreatureView>(7, log);
    const Ref<ILinkedView> linked = object.GetBehaviourRef<ILinkedView>();

    // Goes from the interface back to the concrete class and must arrive at the very object that
    // was attached.
    const Ref<CreatureView> concrete = linked.As<CreatureView>();
    EXPECT_EQ(concrete.Get(), &view);
    // The view is no Marker, so the handle comes out empty instead of pointing at something of the
    // wrong type.
    EXPECT_FALSE(linked.As<Marker>().IsAlive());
    EXPECT_FALSE(Ref<ILinkedView>().As<CreatureView>().IsAlive());
    object.Destroy();
    EXPECT_FALSE(concrete.IsAlive());
}

TEST_F(SceneObjectTest, AHandleConvertedToASecondBasePointsAtThatBaseAndCopiesReadAsGoneTogether) {
    SceneObject& object = scene.CreateObject("Wolf");
    auto& view = object.AddBehaviour<CreatureView>(7, log);
    const Ref<CreatureView> concrete = object.GetBehaviourRef<CreatureView>();
    // ILinkedView is the second base: the converted handle carries the adjusted address.
    const Ref<ILinkedView> linked = concrete;
    const Ref<ILinkedView> copy = linked;
    // The cast yields the address of the interface part inside the view, which differs from the
    // start of the view because ABehaviour comes first.
    ASSERT_EQ(linked.Get(), static_cast<ILinkedView*>(&view));
    EXPECT_EQ(copy->Entity(), 7);
    object.Destroy();
    // Both the converted handle and its copy must read null already here, before the collection,
    // and must stay that way after it.
    EXPECT_EQ(linked.Get(), nullptr);
    EXPECT_EQ(copy.Get(), nullptr);
    host.CollectDestroyed();
    EXPECT_FALSE(concrete.IsAlive());
    EXPECT_FALSE(copy.IsAlive());
}

TEST_F(SceneObjectTest, AHandleOfAGivenBehaviourFindsItWhereverItStands) {
    SceneObject& object = scene.CreateObject("Wolf");
    object.AddBehaviour<Marker>();
    auto& view = object.AddBehaviour<CreatureView>(7, log);
    auto& elsewhere = scene.CreateObject("Bear").AddBehaviour<Marker>();

    // Here the behaviour itself is passed, not just a type, so the search has to compare addresses
    // among those attached to the object.
    const auto handle = object.GetBehaviourRef(view);
    EXPECT_EQ(handle.Get(), &view);                            // the second behaviour, not the first
    EXPECT_FALSE(object.GetBehaviourRef(elsewhere).IsAlive()); // not attached here
    object.Destroy();
    EXPECT_FALSE(handle.IsAlive());
}

TEST_F(SceneObjectTest, AnObjectMayDestroyItselfFromItsOwnBehaviour) {
    struct SelfDestruct final : ABehaviour {
        void Fire() {
            // This runs inside a behaviour of the object being destroyed. Freeing it at once would
            // leave the next line reading freed memory, so the destruction only marks it and
            // queues it.
            Owner().Destroy();
            fired = Owner().IsDestroyed(); // still readable until the frame ends
        }
        bool fired = false;
    };
    SceneObject& object = scene.CreateObject("Mine");
    auto& behaviour = object.AddBehaviour<SelfDestruct>();
    behaviour.Fire();
    EXPECT_TRUE(behaviour.fired);
    // The object waits in the host's queue, which is why behaviour could still be read on the line
    // above.
    EXPECT_EQ(host.PendingDestroyedCount(), 1u);
}

TEST_F(SceneObjectTest, ActiveInHierarchyNeedsEveryAncestorActive) {
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& child = root.CreateChild("Child");
    // Turning off the root leaves the child's own flag as it was; only the combined state over all
    // ancestors changes. The child is therefore active again as soon as the root is.
    root.SetActive(false);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    root.SetActive(true);
    EXPECT_TRUE(child.ActiveInHierarchy());
}

TEST_F(SceneObjectTest, ReparentingKeepsLocalPlacementAndRefusesCycles) {
    SceneObject& a = scene.CreateObject("A");
    SceneObject& b = scene.CreateObject("B");
    SceneObject& c = b.CreateChild("C");
    a.LocalPosition({1.0f, 2.0f, 3.0f});
    // The chain is now B, C, A from top to bottom, and A is no longer among the scene's roots.
    a.SetParent(&c);
    EXPECT_EQ(a.Parent(), &c);
    EXPECT_EQ(a.LocalPosition(), (Platform::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(Roots(scene), std::vector<SceneObject*>{&b});
    // A already has B above it through C, so this would close a loop that a walk to the root could
    // never leave. An object as its own parent is the shortest such loop.
    EXPECT_THROW(b.SetParent(&a), Platform::Exception);
    EXPECT_THROW(b.SetParent(&b), Platform::Exception);
    // A null parent makes it a root again. It joins at the end, behind B, although it was created
    // first.
    a.SetParent(nullptr);
    EXPECT_EQ(Roots(scene), (std::vector<SceneObject*>{&b, &a}));
    EXPECT_EQ(a.GetScene(), &scene);
}

TEST_F(SceneObjectTest, InstanceIdsAreUnique) {
    const auto first = scene.CreateObject("A").InstanceId();
    const auto second = scene.CreateObject("B").CreateChild("C").InstanceId();
    EXPECT_NE(first, second);
}

TEST_F(SceneObjectTest, UnloadingASceneDestroysItsObjectsButNotThoseThatSurviveLoads) {
    SceneObject& kept = scene.CreateObject("Project");
    // Moves the object to the persistent scene, so it is no longer among the roots when its first
    // scene unloads.
    kept.DontDestroyOnLoad();
    SceneObject& lost = scene.CreateObject("Level");
    lost.AddBehaviour<CreatureView>(3, log);
    auto lostRef = lost.GetRef();
    // A second loaded scene is needed so that the host has one to make active once the first is
    // gone.
    auto& location = host.AddScene("Location");

    host.UnloadSceneImmediate(scene);

    EXPECT_EQ(log, std::vector<std::string>{"unlink Level #3"});
    EXPECT_FALSE(lostRef.IsAlive());
    EXPECT_FALSE(kept.IsDestroyed());
    EXPECT_EQ(kept.GetScene(), &host.PersistentScene());
    EXPECT_EQ(host.ActiveScene(), &location);
    EXPECT_EQ(host.FindLoadedScene("Manager"), nullptr);
}

TEST_F(SceneObjectTest, ObjectsMoveIntoALoadedSceneByName) {
    auto& location = host.AddScene("City");
    SceneObject& object = scene.CreateObject("Pool");
    EXPECT_TRUE(host.MoveObjectToScene(object, "City"));
    EXPECT_EQ(object.GetScene(), &location);
    EXPECT_EQ(Roots(location), std::vector<SceneObject*>{&object});
    // An unknown scene name is reported by the return value, whereas moving an object that has a
    // parent throws, since only roots can change scene by this call.
    EXPECT_FALSE(host.MoveObjectToScene(object, "Nowhere"));
    EXPECT_THROW((void)host.MoveObjectToScene(object.CreateChild("Child"), "Manager"), Platform::Exception);
}

// Roots leave their scene in constant time; the rest keep their order through every compaction of
// the list, whichever roots go and whichever come after.
TEST_F(SceneObjectTest, RootsKeepTheirOrderWhileOthersLeaveAndJoin) {
    std::vector<SceneObject*> expected;
    std::vector<SceneObject*> all;
    for (int i = 0; i < 1000; ++i) all.push_back(&scene.CreateObject("Root" + std::to_string(i)));
    auto& other = host.AddScene("Other");
    // Of the 1000 roots, 334 stay, 333 are destroyed and 333 move to the other scene. The
    // departures are spread evenly, so gaps open all through the list.
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i % 3 == 0) {
            expected.push_back(all[i]);
        } else if (i % 3 == 1) {
            all[i]->Destroy();
        } else {
            host.MoveObjectToScene(*all[i], other);
        }
    }
    ASSERT_EQ(scene.RootCount(), expected.size());
    EXPECT_EQ(Roots(scene), expected);
    // Leaving from the back, then a newcomer and a root moved back in: both join at the end.
    for (int i = 0; i < 200; ++i) {
        // Leaving from the back empties slots at the end of the list, where the next newcomer has
        // to join. 134 of the expected roots remain after this loop.
        expected.back()->Destroy();
        expected.pop_back();
    }
    expected.push_back(&scene.CreateObject("Late"));
    // This is Root2, the first one moved away. It goes behind "Late" and does not get its old
    // place between Root0 and Root3 back.
    SceneObject& back = *other.RootObjects().front();
    host.MoveObjectToScene(back, scene);
    expected.push_back(&back);
    EXPECT_EQ(Roots(scene), expected);
    EXPECT_EQ(scene.RootCount(), expected.size());
    for (SceneObject* root : expected) EXPECT_EQ(root->GetScene(), &scene);

    host.UnloadSceneImmediate(scene);
    // The object can still be read since nothing has been collected.
    EXPECT_TRUE(expected.front()->IsDestroyed());
    // Of the 333 roots moved here one went back, and unloading the first scene must not touch the
    // rest.
    EXPECT_EQ(other.RootCount(), 332u);
}

// A view may destroy other roots while the scene unloads: each is destroyed once, none is missed.
TEST_F(SceneObjectTest, UnloadingSurvivesViewsThatDestroyOtherRoots) {
    class DestroysNext final : public ABehaviour {
    public:
        explicit DestroysNext(SceneObject* next, int& destroyed) : _next(next), _destroyed(destroyed) {}

    protected:
        void OnDestroy() override {
            ++_destroyed;
            // Destroys another root in the middle of the unload, so the scene's list changes while
            // the host is working through it.
            if (_next != nullptr) _next->Destroy();
        }

    private:
        SceneObject* _next;
        int& _destroyed;
    };
    int destroyed = 0;
    std::vector<SceneObject*> roots;
    for (int i = 0; i < 500; ++i) roots.push_back(&scene.CreateObject("Root"));
    // Roots with an even index point to their right neighbour, giving 250 pairs: root 0 takes root
    // 1 with it before the unload gets there. Told twice, the second ones would bring the count to
    // 750 instead of 500.
    for (std::size_t i = 0; i < roots.size(); ++i)
        roots[i]->AddBehaviour<DestroysNext>(i % 2 == 0 && i + 1 < roots.size() ? roots[i + 1] : nullptr, destroyed);
    host.UnloadSceneImmediate(scene);
    EXPECT_EQ(destroyed, 500);
    EXPECT_EQ(host.PendingDestroyedCount(), 500u);
}

TEST_F(SceneObjectTest, TheActiveSceneCanBeSetOnlyToALoadedScene) {
    auto& other = host.AddScene("Other");
    EXPECT_EQ(host.ActiveScene(), &scene);
    EXPECT_TRUE(host.SetActiveScene(other));
    // An object created through the host goes into the active scene, which shows that the switch
    // took effect.
    EXPECT_EQ(host.CreateObject("New").GetScene(), &other);
    // The persistent scene is refused, so it can't become the place where new objects go.
    EXPECT_FALSE(host.SetActiveScene(host.PersistentScene()));
}

// Counts its notices.
class Notices final : public ABehaviour {
public:
    int enabled = 0, disabled = 0;

protected:
    void OnEnable() override { ++enabled; }
    void OnDisable() override { ++disabled; }
};

TEST_F(SceneObjectTest, BehavioursHearEnableAndDisableAndSearchFindsInactiveOnesInOrder) {
    host.AddScene("Gameplay");
    auto& parent = host.CreateObject("Parent");
    auto& child = parent.CreateChild("Child");
    auto& a = parent.AddBehaviour<Notices>();
    auto& b = child.AddBehaviour<Notices>();
    EXPECT_EQ(a.enabled, 1);
    parent.SetActive(false);
    // The child's behaviour hears of it although only the parent was switched, since what counts
    // is the state over the whole chain.
    EXPECT_EQ(b.disabled, 1);
    EXPECT_EQ(parent.GetBehavioursInChildren<Notices>().size(), 0u);
    // With true the search takes in inactive objects as well, and lists the parent's behaviour
    // before the child's.
    EXPECT_EQ(parent.GetBehavioursInChildren<Notices>(true), (std::vector<Notices*>{&a, &b}));
    // b is already silent through its parent, so this gives no second notice. It does keep b off
    // when the parent returns: a goes to 2 and b stays at 1.
    b.Enabled(false);
    parent.SetActive(true);
    EXPECT_EQ(a.enabled, 2);
    EXPECT_EQ(b.enabled, 1);
    b.Enabled(true);
    EXPECT_EQ(b.enabled, 2);
    child.Destroy();
    // One notice came from the parent's deactivation and one from this destruction, because b was
    // active when its object was destroyed.
    EXPECT_EQ(b.disabled, 2);
    EXPECT_FALSE(b.IsActiveAndEnabled());
}

TEST_F(SceneObjectTest, AMovedObjectHearsItsNewParentsActiveState) {
    host.AddScene("Gameplay");
    auto& hidden = host.CreateObject("Hidden");
    hidden.SetActive(false);
    auto& object = host.CreateObject("Object");
    auto& notices = object.AddBehaviour<Notices>();
    // The object's own flag stays on, but under an inactive parent it counts as inactive, so its
    // behaviour hears a disable.
    object.SetParent(&hidden);
    EXPECT_EQ(notices.disabled, 1);
    EXPECT_EQ(hidden.GetBehaviourInChildren<Notices>(), nullptr);
    EXPECT_EQ(hidden.GetBehaviourInChildren<Notices>(true), &notices);
    // The search upwards begins at the object itself and finds the behaviour even though its
    // parent is inactive.
    EXPECT_EQ(object.GetBehaviourInParent<Notices>(), &notices);
    object.SetParent(nullptr);
    // The first enable came with attaching, the second with leaving the inactive parent.
    EXPECT_EQ(notices.enabled, 2);
}

TEST_F(SceneObjectTest, RootsReorderAroundTheSlotsOfRootsThatLeft) {
    auto& gameplay = host.AddScene("Gameplay");
    auto& a = gameplay.CreateObject("A");
    auto& gone = gameplay.CreateObject("Gone");
    auto& b = gameplay.CreateObject("B");
    auto& c = gameplay.CreateObject("C");
    gone.Destroy();
    // The index counts the roots still present: B was created third, but with "Gone" out of the
    // way only A stands before it.
    EXPECT_EQ(b.SiblingIndex(), 1u);
    // Puts C in front and shifts the others back by one, giving C, A, B.
    c.SetSiblingIndex(0);
    EXPECT_EQ(c.SiblingIndex(), 0u);
    EXPECT_EQ(a.SiblingIndex(), 1u);
    a.SetAsLastSibling();
    EXPECT_EQ(Roots(gameplay), (std::vector<SceneObject*>{&c, &b, &a}));
    // B has been moved within the list since it was created, so its removal must go by its present
    // place and not by the one it first had.
    b.Destroy(); // leaves through its slot
    EXPECT_EQ(Roots(gameplay), (std::vector<SceneObject*>{&c, &a}));
}

// What a host tells its listeners, as text.
class RecordingListener final : public Platform::Engine::IHierarchyListener {
public:
    void OnBehaviourActivation(ABehaviour& behaviour, bool active) override {
        said.push_back((active ? "on " : "off ") + behaviour.Owner().Name());
    }
    void OnHierarchyChanged(SceneObject& object, SceneObject* formerParent) override {
        said.push_back("moved " + object.Name() + (formerParent != nullptr ? " from " + formerParent->Name() : ""));
    }
    std::vector<std::string> said;
};

TEST_F(SceneObjectTest, ListenersHearActivationsMovesAndDestructions) {
    SceneObject& a = scene.CreateObject("A");
    SceneObject& b = scene.CreateObject("B");
    RecordingListener listener;
    host.AddListener(listener);
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<std::string> said;
    };
    // The cases run in order and build on one another. B carries two Markers from the third case
    // on, so reactivating it says "on B" twice. Disabling reaches only the first of them, which
    // leaves a single "off B" for the destruction at the end.
    const std::vector<Case> cases = {
        {"attached", [&] { b.AddBehaviour<Marker>(); }, {"on B"}},
        {"deactivated", [&] { b.SetActive(false); }, {"off B", "moved B"}},
        {"attached while inactive", [&] { b.AddBehaviour<Marker>(); }, {}},
        {"reactivated", [&] { b.SetActive(true); }, {"on B", "on B", "moved B"}},
        {"reordered", [&] { a.SetSiblingIndex(1); }, {"moved A"}},
        {"parented", [&] { b.SetParent(&a); }, {"moved B"}},
        {"unparented", [&] { b.SetParent(nullptr); }, {"moved B from A"}},
        {"moved to another scene", [&] { b.DontDestroyOnLoad(); }, {"moved B"}},
        {"disabled", [&] { b.GetBehaviourRef<Marker>()->Enabled(false); }, {"off B"}},
        {"destroyed",
         [&] {
             b.SetParent(&a);
             // Drops the "moved B" caused by the new parent, so that only what the destruction
             // itself says is compared.
             listener.said.clear();
             b.Destroy();
         },
         {"off B", "moved B from A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        listener.said.clear();
        c.change();
        EXPECT_EQ(listener.said, c.said);
    }
    host.RemoveListener(listener);
    a.SetActive(false);
    // The two lines left are those of the last case. Were the listener still registered,
    // deactivating A would have added a "moved A".
    EXPECT_EQ(listener.said.size(), 2u);
}

// The view reads the roots in place: roots that join during a walk are left for the next one, and
// the list is never read past its end.
TEST_F(SceneObjectTest, TheRootViewSurvivesRootsComingAndGoingDuringAWalk) {
    for (int i = 0; i < 4; ++i) scene.CreateObject("Root" + std::to_string(i));
    std::vector<std::string> seen;
    for (SceneObject* root : scene.RootObjects()) {
        seen.push_back(root->Name());
        // Two roots join during the first two steps. This may make the list grow under the view,
        // so the view can't rely on addresses taken at the start.
        if (seen.size() <= 2) scene.CreateObject("Late" + std::to_string(seen.size()));
        // The third step destroys the root it stands on, and the walk must still go on to Root3
        // without skipping or repeating one.
        if (seen.size() == 3) root->Destroy();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Root0", "Root1", "Root2", "Root3"}));
    const auto roots = scene.RootObjects();
    // Four roots at the start, two that joined and one destroyed make 5; a view taken now includes
    // the late ones.
    EXPECT_EQ(roots.size(), 5u);
    const SceneObject* first = roots.front();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Root0");
    const auto scenes = host.Scenes();
    EXPECT_EQ(std::vector<Platform::Engine::Scene*>(scenes.begin(), scenes.end()),
              std::vector<Platform::Engine::Scene*>{&scene});
}

} // namespace
