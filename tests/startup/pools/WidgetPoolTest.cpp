// The interface's widget pools, their container factory and the hooks run on new widgets.

#include "core/pools/AMonoFactory.h"
#include "core/pools/APrefabPool.h"
#include "platform/di/Container.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/engine/SceneHost.h"
#include "startup/pools/PoolFactoryProcessor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Platform::Engine::SceneObject;

// Checks pooled widgets against a container and a scene host. A Get on the pool either takes a
// free widget, which is moved through SetParent, or asks ButtonFactory for a new one, which the
// container builds with the template callback. Return clears the widget and puts it on top of the
// free ones. The widget records its SetParent and Clear calls, so the tests can tell reuse from
// creation. The last test leaves the pool out and runs the creation hooks directly.
class ButtonWidget final : public Platform::Engine::ABehaviour, public Zelk::IPoolablePrefab {
public:
    void SetParent(SceneObject* parent) override {
        parents.push_back(parent);
        Owner().SetParent(parent);
    }
    void Clear() override { ++clears; }

    std::vector<SceneObject*> parents;
    int clears = 0;
};

class ButtonFactory final : public Zelk::AMonoFactory<ButtonWidget> {
public:
    explicit ButtonFactory(Platform::Di::Container& container) : AMonoFactory({container}) {}
};

class ButtonPool final : public Zelk::APrefabPool<ButtonWidget> {
public:
    explicit ButtonPool(Zelk::IPrefabFactory<ButtonWidget>& factory) : APrefabPool(factory) {}
};

class WidgetPoolTest : public ::testing::Test {
protected:
    WidgetPoolTest() {
        host.AddScene("Ui");
        scene.BindInstance(host);
        // Transient makes each request build another copy, which the inequality checks below rely
        // on; the callback puts the widget on the bare copy.
        Platform::Di::FromComponentInNewTemplate(scene.Bind<ButtonWidget>().AsTransient(),
                                                 [](SceneObject& copy) { copy.AddBehaviour<ButtonWidget>(); });
        scene.Bind<ButtonFactory>();
        scene.Build();
    }

    Platform::Engine::SceneHost host;
    Platform::Di::Container scene{"Ui"};
    SceneObject& panel = host.CreateObject("Panel");
    SceneObject& list = host.CreateObject("List");
};

TEST_F(WidgetPoolTest, TheFactoryMakesANewWidgetUnderTheParentKeepingItsLocalPlacement) {
    // The offset makes the two placements differ: a widget that kept its world position would get
    // local x = -100 under this panel, not zero.
    panel.LocalPosition({100.0f, 0.0f, 0.0f});
    ButtonWidget& button = scene.Resolve<ButtonFactory>().Create(&panel);
    EXPECT_EQ(button.Owner().Parent(), &panel);
    EXPECT_EQ(button.Owner().LocalPosition(), Platform::Vector3::Zero());
    EXPECT_NE(&scene.Resolve<ButtonFactory>().Create(&panel), &button);
}

TEST_F(WidgetPoolTest, HandsReturnedWidgetsOutNewestFirst) {
    ButtonPool pool(scene.Resolve<ButtonFactory>());
    ButtonWidget& a = pool.Get(&panel);
    ButtonWidget& b = pool.Get(&panel);
    ButtonWidget& c = pool.Get(&panel);
    pool.Return(a);
    pool.Return(b);
    pool.Return(c);
    EXPECT_EQ(a.clears + b.clears + c.clears, 3);

    // The free widgets work as a stack: a, b, c went in, so c, b, a come out, and the fourth Get
    // below finds it empty and makes a new one.
    EXPECT_EQ(&pool.Get(&list), &c);
    EXPECT_EQ(&pool.Get(&list), &b);
    EXPECT_EQ(&pool.Get(&list), &a);
    EXPECT_EQ(a.parents, std::vector<SceneObject*>{&list}); // a new widget is placed by the factory
    EXPECT_EQ(a.Owner().Parent(), &list);
    EXPECT_NE(&pool.Get(&list), &a);
}

TEST_F(WidgetPoolTest, DisposeForgetsTheFreeWidgetsAndDestroyedOnesAreSkipped) {
    ButtonPool pool(scene.Resolve<ButtonFactory>());
    ButtonWidget& a = pool.Get(&panel);
    ButtonWidget& b = pool.Get(&panel);
    pool.Return(a);
    pool.Return(b);
    // b is the newest free widget, so it would be handed out next; with its object gone the pool
    // has to pass over it and give a.
    b.Owner().Destroy();
    EXPECT_EQ(&pool.Get(&panel), &a);

    pool.Return(a);
    pool.Dispose();
    EXPECT_EQ(pool.FreeCount(), 0u);
    // a was free just before Dispose, so getting another widget shows that the pool no longer
    // holds it.
    EXPECT_NE(&pool.Get(&panel), &a);
}

class RecordingHook final : public Zelk::IPoolObjectOnCreated {
public:
    RecordingHook(std::vector<std::string>& calls, std::string name) : _calls(calls), _name(std::move(name)) {}
    void Process(Platform::Engine::ABehaviour& component) override {
        _calls.push_back(_name + ":" + component.Owner().Name());
    }

private:
    // A reference, so several hooks write into one list and their relative order shows; the list
    // must outlive the hooks.
    std::vector<std::string>& _calls;
    std::string _name;
};

TEST(PoolFactoryProcessorTest, RunsEveryHookOnTheNewObjectInBindingOrder) {
    Platform::Engine::SceneHost host;
    host.AddScene("Ui");
    std::vector<std::string> calls;
    RecordingHook sound(calls, "Sound");
    RecordingHook style(calls, "Style");
    Platform::Di::Container scene("Ui");
    scene.BindInstance(sound).As<Zelk::IPoolObjectOnCreated>();
    scene.BindInstance(style).As<Zelk::IPoolObjectOnCreated>();
    scene.Bind<Zelk::PoolFactoryProcessor>();
    scene.Build();

    auto& widget = host.CreateObject("Button").AddBehaviour<ButtonWidget>();
    scene.Resolve<Zelk::IPoolFactory>().Process(widget);
    EXPECT_EQ(calls, (std::vector<std::string>{"Sound:Button", "Style:Button"}));
}

} // namespace
