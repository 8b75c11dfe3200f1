// Single and list resolution across a project container and its scene children: fallback,
// shadowing, local-only lists, consumer restrictions, conditions and the errors.

#include "Probes.h"

#include <gtest/gtest.h>

#include <string>

namespace ResolutionTest {
namespace {

using namespace DiProbes;

class UsesService {
public:
    explicit UsesService(IService& used) : service(used) {}
    IService& service;
};

class UsesSystems {
public:
    explicit UsesSystems(std::vector<ISystem*> list) : systems(std::move(list)) {}
    std::vector<ISystem*> systems;
};

class ProjectAndScene : public ::testing::Test {
protected:
    ProjectAndScene() : scene(project.CreateChild("Scene")) {
        project.BindInstance(journal);
        project.Bind<Service<1>>();
        project.Bind<System<1>>();
        project.Bind<System<2>>();
    }

    Journal journal;
    Di::Container project{"Project"};
    Di::Container& scene;
};

TEST_F(ProjectAndScene, SingleResolutionFallsBackToTheParent) {
    EXPECT_EQ(scene.Resolve<IService>().Id(), "P1");
    EXPECT_EQ(&scene.Resolve<IService>(), &project.Resolve<IService>());
    EXPECT_EQ(scene.Parent(), &project);
}

TEST_F(ProjectAndScene, TryResolveIsNullOnlyWhereNoContainerUpTheChainBindsTheContract) {
    EXPECT_EQ(scene.TryResolve<IService>(), &project.Resolve<IService>());
    EXPECT_EQ(scene.TryResolve<UsesService>(), nullptr);
    EXPECT_EQ(project.TryResolve<UsesService>(), nullptr);
    scene.Bind<UsesService>();
    ASSERT_NE(scene.TryResolve<UsesService>(), nullptr);
    EXPECT_EQ(&scene.TryResolve<UsesService>()->service, &project.Resolve<IService>());
    // Two bindings are the configuration fault Resolve names, not an absence.
    scene.Bind<Service<2>>();
    scene.Bind<Service<3>>();
    EXPECT_THROW(scene.TryResolve<IService>(), Platform::Exception);
}

TEST_F(ProjectAndScene, LocalBindingShadowsTheParent) {
    scene.Bind<Service<2>>();
    EXPECT_EQ(scene.Resolve<IService>().Id(), "P2");
    EXPECT_EQ(project.Resolve<IService>().Id(), "P1");
}

TEST_F(ProjectAndScene, ListsHoldOnlyTheContainersOwnBindings) {
    EXPECT_TRUE(scene.ResolveAll<ISystem>().empty());
    scene.Bind<UsesSystems>();
    EXPECT_TRUE(scene.Resolve<UsesSystems>().systems.empty()) << "a scene runner never gets the project's systems";

    scene.Bind<System<3>>();
    auto local = scene.ResolveAll<ISystem>();
    ASSERT_EQ(local.size(), 1u);
    EXPECT_EQ(local[0]->Id(), "S3");
    EXPECT_EQ(project.ResolveAll<ISystem>().size(), 2u);
}

TEST_F(ProjectAndScene, ParentInstanceIsBuiltFromTheParentsBindings) {
    project.Bind<UsesService>();
    scene.Bind<Service<2>>();
    EXPECT_EQ(scene.Resolve<UsesService>().service.Id(), "P1") << "a project service never sees scene bindings";
}

TEST_F(ProjectAndScene, DestroyingAChildLeavesTheParentIntact) {
    scene.Bind<System<3>>();
    scene.Resolve<System<3>>();
    project.DestroyChild(scene);
    EXPECT_EQ(journal.entries.back(), "delete S3");
    EXPECT_EQ(project.Resolve<IService>().Id(), "P1");

    Di::Container other("Other");
    EXPECT_THROW(project.DestroyChild(other), Platform::Exception);
}

class Analytics {
public:
    explicit Analytics(Journal& journal) { journal.Add("new Analytics"); }
};

class Compound {
public:
    explicit Compound(Analytics& used) : analytics(&used) {}
    Analytics* analytics;
};

class Stranger {
public:
    explicit Stranger(Analytics&) {}
};

TEST(ResolutionTest, RestrictedTransientReachesOnlyItsConsumer) {
    Journal journal;
    Di::Container container("Project");
    container.BindInstance(journal);
    container.Bind<Analytics>().AsTransient().WhenInjectedInto<Compound>();
    container.Bind<Compound>().AsTransient();
    container.Bind<Stranger>();

    EXPECT_NE(container.Resolve<Compound>().analytics, container.Resolve<Compound>().analytics);
    EXPECT_THROW(container.Resolve<Analytics>(), Platform::Exception);
    try {
        container.Resolve<Stranger>();
        FAIL() << "expected an exception";
    } catch (const Platform::Exception& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("'" + std::string(Di::TypeName<Analytics>()) + "'"), std::string::npos) << message;
        EXPECT_NE(message.find("needed by '" + std::string(Di::TypeName<Stranger>()) + "'"), std::string::npos)
            << message;
    }
}

TEST(ResolutionTest, ResolvingForAConsumerSeesTheBindingsMadeForIt) {
    Journal journal;
    Di::Container container("Scene");
    container.BindInstance(journal);
    container.Bind<Analytics>().AsTransient().WhenInjectedInto<Compound>();

    Analytics& first = container.ResolveFor<Analytics, Compound>();
    EXPECT_NE(&first, (&container.ResolveFor<Analytics, Compound>()));
    EXPECT_THROW((container.ResolveFor<Analytics, Stranger>()), Platform::Exception);
}

TEST(ResolutionTest, ConditionsChooseAmongBindingsOfOneContract) {
    Journal journal;
    Di::Container container("Scene");
    container.BindInstance(journal);
    bool debug = true;
    container.Bind<Service<1>>().When([&](const Di::InjectContext&) { return debug; });
    container.Bind<Service<2>>().When([&](const Di::InjectContext&) { return !debug; });

    EXPECT_EQ(container.Resolve<IService>().Id(), "P1");
    debug = false;
    EXPECT_EQ(container.Resolve<IService>().Id(), "P2");
    EXPECT_EQ(container.ResolveAll<IService>().size(), 1u);
}

TEST(ResolutionTest, MissingAndAmbiguousSinglesNameTheContractAndTheContainer) {
    struct Case {
        const char* name;
        int bindings;
        const char* expected;
    };
    const Case cases[] = {
        {"missing", 0, "Unable to resolve 'DiProbes::IService' in container 'Scene'"},
        {"ambiguous", 2, "Found 2 bindings for 'DiProbes::IService' in container 'Scene'"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Journal journal;
        Di::Container project("Project");
        Di::Container& scene = project.CreateChild("Scene");
        scene.BindInstance(journal);
        if (test.bindings > 0) scene.Bind<Service<1>>();
        if (test.bindings > 1) scene.Bind<Service<2>>();
        scene.Bind<UsesService>();
        try {
            scene.Resolve<UsesService>();
            FAIL() << "expected an exception";
        } catch (const Platform::Exception& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(test.expected), std::string::npos) << message;
            EXPECT_NE(message.find("needed by '" + std::string(Di::TypeName<UsesService>()) + "'"), std::string::npos)
                << message;
            EXPECT_FALSE(e.Hint().empty());
        }
    }
}

TEST(ResolutionTest, AmbiguityHereIsNotHiddenByAParentsSingleBinding) {
    Journal journal;
    Di::Container project("Project");
    project.BindInstance(journal);
    project.Bind<Service<1>>();
    Di::Container& scene = project.CreateChild("Scene");
    scene.Bind<Service<2>>();
    scene.Bind<Service<3>>();
    EXPECT_THROW(scene.Resolve<IService>(), Platform::Exception);
}

class CycleB;
class CycleA {
public:
    explicit CycleA(CycleB&) {}
};
class CycleB {
public:
    explicit CycleB(CycleA&) {}
};

TEST(ResolutionTest, CircularDependencyIsAnErrorThatShowsThePath) {
    Di::Container container("Scene");
    container.Bind<CycleA>();
    container.Bind<CycleB>();
    try {
        container.Resolve<CycleA>();
        FAIL() << "expected an exception";
    } catch (const Platform::Exception& e) {
        const std::string a = "'" + std::string(Di::TypeName<CycleA>()) + "'";
        const std::string b = "'" + std::string(Di::TypeName<CycleB>()) + "'";
        EXPECT_NE(std::string(e.what()).find(a + " -> " + b + " -> " + a), std::string::npos) << e.what();
    }
    // A failed build leaves nothing half made behind: asking again fails the same way.
    EXPECT_THROW(container.Resolve<CycleB>(), Platform::Exception);
}

class TakesContainerAndBus {
public:
    TakesContainerAndBus(Di::Container& c, Di::SignalBus& b) : container(&c), bus(&b) {}
    Di::Container* container;
    Di::SignalBus* bus;
};

TEST(ResolutionTest, ConsumersReceiveTheirOwnContainerAndBus) {
    Di::Container project("Project");
    Di::Container& scene = project.CreateChild("Scene");
    scene.Bind<TakesContainerAndBus>();
    auto& taker = scene.Resolve<TakesContainerAndBus>();
    EXPECT_EQ(taker.container, &scene);
    EXPECT_EQ(taker.bus, &scene.Bus());
    EXPECT_EQ(scene.Bus().Parent(), &project.Bus());
}

} // namespace

} // namespace ResolutionTest
