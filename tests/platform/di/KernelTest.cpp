// The kernel: phases in binding order, only the container's own participants, dispose at
// container destruction.

#include "Probes.h"

#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace KernelTest {
namespace {

using namespace DiProbes;

using Entries = std::vector<std::string>;

Entries Since(const Journal& journal, std::size_t from) {
    return Entries(journal.entries.begin() + static_cast<std::ptrdiff_t>(from), journal.entries.end());
}

class TickOnly final : public Di::ITickable {
public:
    using Injection = Di::Interfaces<Di::ITickable>;
    explicit TickOnly(Journal& journal) : _journal(journal) {}
    void Tick() override { _journal.Add("tick T"); }

private:
    Journal& _journal;
};

class KernelTest : public ::testing::Test {
protected:
    KernelTest() { project.BindInstance(journal); }

    Journal journal;
    Di::Container project{"Project"};
};

TEST_F(KernelTest, EveryPhaseRunsInBindingOrder) {
    project.Bind<System<2>>();
    project.Bind<TickOnly>();
    project.Bind<System<1>>();
    project.Build();
    project.Kernel().Initialize();
    EXPECT_EQ(journal.entries, (Entries{"new S2", "new S1", "init S2", "init S1"}));

    struct Phase {
        const char* name;
        void (Di::Kernel::*run)();
        Entries expected;
    };
    const Phase phases[] = {
        {"tick", &Di::Kernel::Tick, {"tick S2", "tick T", "tick S1"}},
        {"late", &Di::Kernel::LateTick, {"late S2", "late S1"}},
        {"fixed", &Di::Kernel::FixedTick, {"fixed S2", "fixed S1"}},
        {"gui", &Di::Kernel::Gui, {"gui S2", "gui S1"}},
    };
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.name);
        std::size_t from = journal.entries.size();
        (project.Kernel().*phase.run)();
        EXPECT_EQ(Since(journal, from), phase.expected);
    }
}

TEST_F(KernelTest, EagerInstancesExistBeforeTheInitializePass) {
    project.Bind<System<1>>();
    project.Bind<Service<9>>().NonLazy();
    project.Build();
    EXPECT_EQ(journal.entries, (Entries{"new P9"})) << "lazy systems wait for the kernel";
    project.Kernel().Initialize();
    EXPECT_EQ(journal.entries, (Entries{"new P9", "new S1", "init S1"}));
}

TEST_F(KernelTest, InitializeRunsOnceAndFramesNeedIt) {
    project.Bind<System<1>>();
    project.Build();
    EXPECT_THROW(project.Kernel().Tick(), Platform::Exception);
    project.Kernel().Initialize();
    EXPECT_THROW(project.Kernel().Initialize(), Platform::Exception);
    EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "init S1"), 1);
}

TEST_F(KernelTest, OneObjectBoundTwiceRunsOncePerPhase) {
    System<1> shared(journal);
    project.BindInstance(shared);
    project.BindInstance(shared);
    project.Build();
    std::size_t from = journal.entries.size();
    project.Kernel().Initialize();
    project.Kernel().Tick();
    EXPECT_EQ(Since(journal, from), (Entries{"init S1", "tick S1"}));
    project.Kernel().Dispose();
}

TEST_F(KernelTest, SceneKernelRunsOnlyTheScenesOwnSystems) {
    project.Bind<System<1>>();
    project.Build();
    project.Kernel().Initialize();
    Di::Container& scene = project.CreateChild("Scene");
    scene.Bind<System<2>>();
    scene.Build();
    scene.Kernel().Initialize();
    std::size_t from = journal.entries.size();
    scene.Kernel().Tick();
    project.Kernel().Tick();
    EXPECT_EQ(Since(journal, from), (Entries{"tick S2", "tick S1"}));
}

TEST_F(KernelTest, DestructionDisposesCreatedInstancesInBindingOrderThenFreesThemInReverse) {
    {
        Di::Container container("Scene");
        container.BindInstance(journal);
        container.Bind<System<1>>();
        container.Bind<System<2>>();
        container.Bind<System<3>>(); // never made: neither disposed nor deleted
        container.Resolve<System<2>>();
        container.Resolve<System<1>>();
        journal.entries.clear();
    }
    EXPECT_EQ(journal.entries, (Entries{"dispose S1", "dispose S2", "delete S1", "delete S2"}));
}

TEST_F(KernelTest, ScenesAreDisposedBeforeTheProject) {
    {
        Di::Container root("Project");
        root.BindInstance(journal);
        root.Bind<System<1>>();
        root.Resolve<System<1>>();
        Di::Container& scene = root.CreateChild("Scene");
        scene.Bind<System<2>>();
        scene.Resolve<System<2>>();
        journal.entries.clear();
    }
    EXPECT_EQ(journal.entries, (Entries{"dispose S2", "delete S2", "dispose S1", "delete S1"}));
}

class FailingDispose final : public Di::IDisposable {
public:
    using Injection = Di::Interfaces<Di::IDisposable>;
    explicit FailingDispose(Journal& journal) : _journal(journal) {}
    void Dispose() override {
        _journal.Add("dispose F");
        throw std::runtime_error("broken");
    }

private:
    Journal& _journal;
};

TEST_F(KernelTest, AFailingDisposeDoesNotStopTheOthers) {
    Platform::LogCapture capture;
    {
        Di::Container container("Scene");
        container.BindInstance(journal);
        container.Bind<FailingDispose>().NonLazy();
        container.Bind<System<1>>().NonLazy();
        container.Build();
        journal.entries.clear();
    }
    EXPECT_EQ(journal.entries, (Entries{"dispose F", "dispose S1", "delete S1"}));
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("'Scene'"), std::string::npos);
    EXPECT_NE(capture.Lines()[0].text.find("broken"), std::string::npos);
}

TEST_F(KernelTest, ExplicitDisposeRunsAllThenReportsTheFirstFailure) {
    project.Bind<FailingDispose>().NonLazy();
    project.Bind<System<1>>().NonLazy();
    project.Build();
    project.Kernel().Initialize();
    std::size_t from = journal.entries.size();
    EXPECT_THROW(project.Kernel().Dispose(), std::runtime_error);
    EXPECT_EQ(Since(journal, from), (Entries{"dispose F", "dispose S1"}));
    EXPECT_THROW(project.Kernel().Tick(), Platform::Exception) << "a disposed kernel runs no frame";
    from = journal.entries.size();
    project.Kernel().Dispose();
    EXPECT_EQ(journal.entries.size(), from) << "dispose runs once";
}

} // namespace

} // namespace KernelTest
