// The layout widgets: the published rectangle, the delayed layout rebuild after each activation,
// and elements spread evenly across a container.

#include "ui/elements/widgets/LayoutWidgets.h"

#include "WidgetPanel.h"
#include "platform/core/Exception.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace LayoutWidgetsTest {

using Platform::Engine::SceneObject;
using Platform::Ui::RectTransform;

// The tests here work in two clocks. Systems() runs the element systems at once, while the
// scheduler's waits advance only when engine.loop runs a frame, so a test of a delay has to count
// RunFrame() calls.
struct Layouts : Tests::WidgetPanel {
    Layouts() {
        // Subscribed in the constructor, ahead of whatever a test subscribes. The activation test
        // depends on that order: its own callback has to look at the group after the waits due in
        // that frame have resumed.
        engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
    }

    // A rectangle of the given width, centred on its pivot.
    RectTransform& Rect(SceneObject& parent, const std::string& name, float width) {
        SceneObject& object = parent.CreateChild(name);
        auto& rect = object.AddBehaviour<RectTransform>();
        rect.SizeDelta({width, 100.0f});
        return rect;
    }

    // The engine belongs to the base fixture, so it is already constructed when this initializer
    // reads its time.
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
};

TEST_F(Layouts, ARectangleIsPublishedAndAnObjectWithoutOneHoldsAnEmptyReference) {
    RectTransform& rect = Rect(*canvasObject, "Area", 100.0f);
    auto& widget = rect.Owner().AddBehaviour<Dudero::RectTransformWidget>();
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    ASSERT_TRUE(element->hasRectTransform());
    EXPECT_EQ(element->rectTransform().Reference.Get(), &rect);

    SceneObject& plain = engine.host.CreateObject("Plain");
    auto& bare = plain.AddBehaviour<Dudero::RectTransformWidget>();
    DuderoEntity* none = bare.BuildHierarchy(dudero, panel);
    // The component is there even without a rectangle, so hasRectTransform() alone does not
    // promise one; a reader has to test the reference as well.
    ASSERT_TRUE(none->hasRectTransform());
    EXPECT_EQ(none->rectTransform().Reference.Get(), nullptr);
}

TEST_F(Layouts, ElementsSitAtTheRightEndsOfEqualSlotsKeepingTheirDepth) {
    // A width of 300 around a centred pivot runs from -150 to 150. Three elements make slots of
    // 100, whose right ends are -50, 50 and 150; their centres would be -100, 0 and 100. One
    // element in 200 gets a single slot that ends at 100.
    const struct {
        float width;
        std::vector<float> xs;
    } cases[] = {{300.0f, {-50.0f, 50.0f, 150.0f}}, {200.0f, {100.0f}}};
    // Counts on across both cases, so the names stay distinct: Row0 with Chest0 to Chest2, then
    // Row3 with Chest3.
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        RectTransform& container = Rect(*canvasObject, "Row" + std::to_string(made), c.width);
        auto& widget = container.Owner().AddBehaviour<Dudero::ElementEvenPlaceWidget>();
        widget.SetContainer(container);
        DuderoEntity* row = widget.BuildHierarchy(dudero, panel);
        std::vector<DuderoEntity*> elements;
        std::vector<SceneObject*> objects;
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            RectTransform& rect = Rect(*canvasObject, "Chest" + std::to_string(made++), 10.0f);
            // None of these is zero, so the checks can tell a reset from a value left alone: x and
            // y are overwritten, the depth of 4 stays.
            rect.Owner().LocalPosition({7.0f, 30.0f, 4.0f});
            elements.push_back(Extensions::Create(dudero, *panel, rect.Owner().Name(), EUiType::Widget, {}, &rect));
            objects.push_back(&rect.Owner());
        }
        // The list travels type-erased, so its type has to be exactly a vector of element
        // pointers. The placing happens in the Systems() call that follows.
        row->ReplaceGenericObject(Ecs::Duderos::AnyObject::Of(std::make_shared<std::vector<DuderoEntity*>>(elements)));
        Systems();
        for (std::size_t i = 0; i < objects.size(); ++i) {
            // The chests were created under the canvas, so this also shows that the widget moves
            // them into the container.
            EXPECT_EQ(objects[i]->Parent(), &container.Owner()) << i;
            EXPECT_FLOAT_EQ(objects[i]->LocalPosition().x, c.xs[i]) << i;
            EXPECT_FLOAT_EQ(objects[i]->LocalPosition().y, 0.0f) << i;
            EXPECT_FLOAT_EQ(objects[i]->LocalPosition().z, 4.0f) << i;
        }
        // An empty list moves nothing.
        row->ReplaceGenericObject(Ecs::Duderos::AnyObject::Of(std::make_shared<std::vector<DuderoEntity*>>()));
        Systems();
        EXPECT_FLOAT_EQ(objects.back()->LocalPosition().x, c.xs.back());
    }
}

TEST_F(Layouts, AListThatIsNotOfElementsIsAnInvalidCast) {
    RectTransform& container = Rect(*canvasObject, "Row", 300.0f);
    auto& widget = container.Owner().AddBehaviour<Dudero::ElementEvenPlaceWidget>();
    widget.SetContainer(container);
    DuderoEntity* row = widget.BuildHierarchy(dudero, panel);
    // Storing the wrong list goes through without complaint. The cast fails when the systems
    // deliver the change, which is why this line stands outside the try.
    row->ReplaceGenericObject(Ecs::Duderos::AnyObject::Of(std::make_shared<std::vector<int>>(2, 0)));
    try {
        Systems();
        ADD_FAILURE() << "no failure";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("invalid cast"), std::string::npos) << error.what();
    }
}

TEST_F(Layouts, EachActivationMarksTheContainersTwoFramesLater) {
    RectTransform& container = Rect(*canvasObject, "List", 300.0f);
    auto& group = container.Owner().AddBehaviour<Platform::Ui::VerticalLayoutGroup>();
    for (int i = 0; i < 3; ++i) engine.loop.RunFrame(); // the new group's own layout settles
    // What the frames' updates saw, after the scheduler resumed its waits.
    std::vector<bool> marked;
    // Subscribed after the three settling frames, so the first entry belongs to the first frame
    // after the build.
    engine.loop.OnUpdate().Subscribe([&] { marked.push_back(group.NeedsRebuild()); });

    auto& widget = Rect(*canvasObject, "Layout", 10.0f).Owner().AddBehaviour<Dudero::RebuildLayoutWidget>(scheduler);
    widget.AddContainer(container);
    // The panel is active before the build, so the element comes out active and that counts as the
    // first activation. No Systems() call is needed before the frames.
    panel->isActive(true);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    ASSERT_TRUE(element->isActive());
    EXPECT_EQ(element->uiType().Value, EUiType::Layout);
    for (int i = 0; i < 4; ++i) engine.loop.RunFrame();
    // The first frame still waits, the second sees the mark, and by the third the layout has
    // cleared it.
    EXPECT_EQ(marked, (std::vector<bool>{false, true, false, false}));

    // Two activations a frame apart each have their own rebuild, a frame apart too.
    marked.clear();
    // Switching off and on again makes a fresh activation out of an element that is already
    // active.
    element->isActive(false);
    element->isActive(true);
    Systems();
    engine.loop.RunFrame();
    element->isActive(false);
    element->isActive(true);
    Systems();
    for (int i = 0; i < 4; ++i) engine.loop.RunFrame();
    // The first activation comes before frame 0 and marks in frame 1; the second comes before
    // frame 1 and marks in frame 2. If a new activation cancelled the pending wait, one of the two
    // marks would be lost.
    EXPECT_EQ(marked, (std::vector<bool>{false, true, true, false, false}));
}

} // namespace LayoutWidgetsTest
