// Bindings whose instances live on scene objects: a behaviour on a new object of its own, and a
// component of a new template copy placed under a transform.

#include "platform/di/SceneObjectBindings.h"
#include "platform/di/Probes.h"

#include <gtest/gtest.h>

namespace {

namespace Di = Platform::Di;
namespace Engine = Platform::Engine;
using DiProbes::Journal;

class IMarker {
public:
    virtual ~IMarker() = default;
    virtual int Value() const = 0;
};

// Takes collaborators through its constructor, as a behaviour the container makes does.
class Receiver final : public Engine::ABehaviour, public IMarker, public Di::IDisposable {
public:
    using Injection = Di::Interfaces<IMarker, Di::IDisposable>;
    Receiver(Journal& journal, Di::SignalBus& bus) : _journal(journal), _bus(bus) { _journal.Add("new Receiver"); }
    int Value() const override { return 7; }
    void Dispose() override { _journal.Add("dispose Receiver"); }
    Di::SignalBus& Bus() const { return _bus; }

private:
    Journal& _journal;
    Di::SignalBus& _bus;
};

class Panel final : public Engine::ABehaviour {
public:
    int Id = 0;
};

struct SceneBindings : ::testing::Test {
    SceneBindings() {
        project.BindInstance(host);
        project.BindInstance(journal);
    }

    Engine::SceneHost host;
    Journal journal;
    Di::Container project{"Project"};
};

TEST_F(SceneBindings, NewSceneObjectIsMadeWhenFirstNeededWithItsCollaborators) {
    auto binding = project.Bind<Receiver>();
    Di::FromNewSceneObject(binding);
    project.Build();
    EXPECT_TRUE(journal.entries.empty());

    Receiver& receiver = project.Resolve<Receiver>();
    EXPECT_EQ(&project.Resolve<IMarker>(), &receiver);
    EXPECT_EQ(&receiver.Bus(), &project.Bus());
    EXPECT_EQ(receiver.Owner().Name(), "Receiver");
    EXPECT_EQ(receiver.Owner().BehaviourCount(), 1u);
    // A project-level object survives scene loads.
    EXPECT_EQ(receiver.Owner().GetScene(), &host.PersistentScene());
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"new Receiver"}));
}

TEST_F(SceneBindings, SceneLevelObjectGoesIntoTheActiveSceneUnderTheGivenName) {
    Engine::Scene& scene = host.AddScene("Gameplay");
    Di::Container& child = project.CreateChild("Gameplay");
    auto binding = child.Bind<Receiver>();
    Di::FromNewSceneObject(binding, "Callbacks");
    binding.NonLazy();
    child.Build();

    ASSERT_EQ(scene.RootCount(), 1u);
    const Platform::Engine::SceneObject* root = scene.RootObjects().front();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Callbacks");
    EXPECT_EQ(&child.Resolve<Receiver>().Bus(), &child.Bus());
}

TEST_F(SceneBindings, AnObjectDestroyedByTheEngineStaysValidForTheContainersDisposePass) {
    host.AddScene("Gameplay");
    {
        Di::Container& child = project.CreateChild("Gameplay");
        auto binding = child.Bind<Receiver>();
        Di::FromNewSceneObject(binding).NonLazy();
        child.Build();
        child.Kernel().Initialize();
        Receiver& receiver = child.Resolve<Receiver>();
        receiver.Owner().Destroy();
        host.CollectDestroyed();
        project.DestroyChild(child);
    }
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"new Receiver", "dispose Receiver"}));
}

TEST_F(SceneBindings, TemplateCopyPerConsumerUnderTheResolvedParent) {
    host.AddScene("Gameplay");
    Engine::SceneObject& canvas = host.CreateObject("Canvas");
    int made = 0;
    auto binding = project.Bind<Panel>();
    Di::FromComponentInNewTemplate(
        binding,
        [&made](Engine::SceneObject& copy) {
            copy.Name("DrawerPanel");
            copy.CreateChild("Body").AddBehaviour<Panel>().Id = ++made;
        },
        [&canvas](Di::Container&) { return &canvas; });
    binding.AsTransient();
    project.Build();

    Panel& first = project.Resolve<Panel>();
    Panel& second = project.Resolve<Panel>();
    EXPECT_EQ(first.Id, 1);
    EXPECT_EQ(second.Id, 2);
    ASSERT_EQ(canvas.ChildCount(), 2u);
    EXPECT_EQ(canvas.Child(0).Name(), "DrawerPanel");
    EXPECT_EQ(first.Owner().Parent(), &canvas.Child(0));
}

TEST_F(SceneBindings, TemplateWithoutTheComponentFailsAndLeavesNoCopy) {
    Engine::Scene& scene = host.AddScene("Gameplay");
    auto binding = project.Bind<Panel>();
    Di::FromComponentInNewTemplate(binding, [](Engine::SceneObject& copy) { copy.CreateChild("Empty"); });
    project.Build();

    try {
        project.Resolve<Panel>();
        FAIL() << "expected a failure";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("has no such component"), std::string::npos) << error.what();
    }
    EXPECT_EQ(scene.RootCount(), 0u);
}

TEST_F(SceneBindings, OneConsumerOnlyAndInterfacesOnlyCombineWithSceneObjects) {
    auto binding = project.Bind<Receiver>();
    Di::FromNewSceneObject(binding).InterfacesOnly();
    project.Build();
    EXPECT_THROW(project.Resolve<Receiver>(), Platform::Exception);
    EXPECT_EQ(project.Resolve<IMarker>().Value(), 7);
}

// A class of another area whose declaration lists no interfaces is still bound under one of its bases.
TEST_F(SceneBindings, AsAddsAnUndeclaredBaseAndInterfacesOnlyThenHidesTheClass) {
    struct Counter : DiProbes::IService {
        std::string Id() const override { return "counter"; }
    };
    project.Bind<Counter>().As<DiProbes::IService>().As<DiProbes::IService>().InterfacesOnly();
    project.Build();
    EXPECT_EQ(project.Resolve<DiProbes::IService>().Id(), "counter");
    EXPECT_EQ(project.ResolveAll<DiProbes::IService>().size(), 1u);
    EXPECT_THROW(project.Resolve<Counter>(), Platform::Exception);
}

} // namespace
