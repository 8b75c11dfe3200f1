// The learnt-drawing notice over the panel scene: built under the message root, the notices of
// several drawings one after the other in learning order, two seconds of game time each, and a
// drawing whose data is missing dropped without holding the rest back.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "items/storekeeper/Item.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/Time.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/stations/BlueprintOpenedPanel.h"
#include "ui/stations/OpenedItemsLearn.h"
#include "ui/stations/StationPanelTemplates.h"
#include "world/stations/craft/DrawingsLearnProcessor.h"
#include "world/stations/drawings/DrawingsDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace BlueprintOpenedNoticeTest {
namespace {

using Ecs::Duderos::DuderoContextExtensions;
using Zelk::Storekeeper::ItemId;

// The path joins the names of the parents with dots; its middle part has to match the entity the
// fixture creates for the message root.
constexpr const char* PanelName = "Root.MessagePanelParent.BlueprintOpenedPanel";

class Items final : public Zelk::Storekeeper::IItemsDatabase {
public:
    // Throws for an id that was not added, so a lookup of an unknown item fails at once; Has is
    // the way to ask first.
    const Zelk::Storekeeper::Item& Get(const ItemId& id) const override {
        for (const auto& item : _all)
            if (item.Id == id) return item;
        throw Platform::Exception("no item " + id.Value());
    }
    const std::vector<Zelk::Storekeeper::Item>& All() const override { return _all; }
    bool Has(const ItemId& id) const override {
        for (const auto& item : _all)
            if (item.Id == id) return true;
        return false;
    }
    void Add(const std::string& id) {
        Zelk::Storekeeper::Item item;
        item.Id = ItemId(id);
        // Growing the vector can move its items and break references that Get returned, so the
        // fixture adds them all before anything reads.
        _all.push_back(item);
    }

private:
    std::vector<Zelk::Storekeeper::Item> _all;
};

// The opened item data of the drawings table; only what the notice asks is answered.
class Learn final : public StationUiTests::AOpenedItemsLearn {
public:
    explicit Learn(const Ui::Drawings::DrawingsDatabase& drawings) : _drawings(drawings) {}
    Ui::Drawings::OpenedItemData GetOpenedItemData(const ItemId& drawing) const override {
        Ui::Drawings::OpenedItemData data;
        data.ItemId = _drawings.Get(drawing).OpenedItemId;
        // The drawing's own id serves as the icon, which lets Shown tell from the icon which
        // drawing's notice is up.
        data.DrawingIcon = drawing.Value();
        return data;
    }

private:
    const Ui::Drawings::DrawingsDatabase& _drawings;
};

// Opened drawings wait in the opener, which puts them on the panel through the model and
// presenter; the hider takes a notice down when its time is over. Both systems are run by hand
// from Frame and share the presenter that the tests read.
struct Notice : ::testing::Test {
    Notice() {
        for (const char* id : {"Drawing.Axe", "Drawing.Saw", "Drawing.Bow"}) {
            Ui::Drawings::DrawingEntry entry;
            entry.DrawingId = ItemId(std::string(id));
            entry.OpenedItemId = ItemId(std::string(id) + ".Item");
            drawings.Drawings.push_back(entry);
            items.Add(std::string(id) + ".Item");
        }
        Platform::Di::Container& container = scene.container;
        // The template is registered before the panel is bound to its address, and the presenter
        // and model are bound before the panel is resolved, so each step finds what it needs.
        scene.engine.assets.RegisterTemplate(
            std::string(Stations::Ui::BlueprintOpenedPanelAddress), [this](Platform::Engine::SceneObject& object) {
                Stations::Ui::BuildBlueprintOpenedPanel(object, scene.tweens, scene.scheduler);
            });
        container.BindInstance(presenter);
        container.BindInstance(model);
        scene.BindPanel<Stations::Ui::BlueprintOpenedPanel>(std::string(Stations::Ui::BlueprintOpenedPanelAddress),
                                                            true);
        panel = &container.Resolve<Stations::Ui::BlueprintOpenedPanel>();
        DuderoEntity& root = *scene.hierarchy.Root();
        DuderoEntity* messages = DuderoContextExtensions::Create(scene.dudero, root, "MessagePanelParent",
                                                                 Ecs::Duderos::EUiType::MessagePanelRoot);
        messages->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
        messages->isUiMessagePanelRoot(true);
        messages->isActive(true);
        hider = std::make_unique<Stations::Ui::UpdateBlueprintOpenedActiveSystem>(
            Stations::Ui::UpdateBlueprintOpenedActiveSystemNeeds{presenter, *panel, scene.engine.time});
        opener = std::make_unique<Stations::Ui::BlueprintOpenedPanelOpener>(
            Stations::Ui::BlueprintOpenedPanelOpenerNeeds{*panel, presenter, model, scene.dudero});
    }
    ~Notice() override {
        // The two systems were built from the panel, the presenter and the scene, so they go
        // before the scene ends.
        opener.reset();
        hider.reset();
        scene.EndScene();
    }

    // One game frame: the hiding system before the opener, as the scene binds them.
    void Frame() {
        // With the hider first, a notice that runs out leaves the place free for the opener in the
        // same Frame. Unlike scene.Frames, which the tests call to let the panel build, this
        // helper also drives the two systems.
        scene.Frames(1);
        hider->Execute();
        opener->Execute();
        scene.Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // The icon shown now, empty while no notice is up.
    std::string Shown() const {
        if (!presenter.IsActive->Value()) return "";
        DuderoEntity* icon = DuderoContextExtensions::Find(scene.dudero, std::string(PanelName) + ".Icon");
        // A notice that is up without an icon gives "?", which matches no drawing and so fails a
        // comparison instead of passing for an empty screen.
        return icon != nullptr && icon->hasIconId() ? icon->iconId().Value : "?";
    }
    // Each notice's icon once, in order, over the frames given.
    std::vector<std::string> Watch(int frames) {
        std::vector<std::string> seen;
        // Starts empty, so a notice already up when the watch begins is listed again. An empty
        // frame also resets it: the same icon counts anew after a gap, but once if there is none.
        std::string last;
        for (int i = 0; i < frames; ++i) {
            Frame();
            const std::string now = Shown();
            if (!now.empty() && now != last) seen.push_back(now);
            last = now;
        }
        return seen;
    }

    // Mutable so that the const Shown can pass its context to the lookup. Declared first, it is
    // destroyed last, after the members built from it.
    mutable Support::Windows::PanelScene scene;
    Ui::Drawings::DrawingsDatabase drawings;
    Items items;
    Learn learn{drawings};
    Stations::Ui::BlueprintOpenedPanelPresenter presenter;
    // Comes after the four objects it is given, since members are built in the order written.
    Stations::Ui::BlueprintOpenedPanelModel model{{presenter, learn, drawings, items}};
    Stations::Ui::BlueprintOpenedPanel* panel = nullptr;
    std::unique_ptr<Stations::Ui::UpdateBlueprintOpenedActiveSystem> hider;
    std::unique_ptr<Stations::Ui::BlueprintOpenedPanelOpener> opener;
};

TEST_F(Notice, IsBuiltUnderTheMessageRootAndHidden) {
    opener->Initialize();
    scene.Frames(3);
    ASSERT_TRUE(opener->IsBuilt());
    EXPECT_NE(DuderoContextExtensions::Find(scene.dudero, PanelName), nullptr);
    EXPECT_NE(DuderoContextExtensions::Find(scene.dudero, std::string(PanelName) + ".Icon"), nullptr);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FALSE(presenter.IsActive->Value());
}

TEST_F(Notice, ADrawingLearntBeforeTheBuildIsShownOnceItIsBuilt) {
    opener->Open(ItemId(std::string("Drawing.Axe")));
    // The opener runs here but the panel is not built yet, so the drawing must stay waiting rather
    // than be lost.
    Frames(2);
    EXPECT_EQ(Shown(), "");
    opener->Initialize();
    scene.Frames(3);
    EXPECT_EQ(Watch(5), std::vector<std::string>{"Drawing.Axe"});
}

TEST_F(Notice, ThreeLearntInOneFrameShowOneAfterAnotherForTwoSecondsOfGameTimeEach) {
    opener->Initialize();
    scene.Frames(3);
    for (const char* id : {"Drawing.Axe", "Drawing.Saw", "Drawing.Bow"}) opener->Open(ItemId(std::string(id)));
    Frame();
    ASSERT_EQ(Shown(), "Drawing.Axe");
    EXPECT_FLOAT_EQ(presenter.ActiveDuration.Value(), 2.0f);
    // Each frame counts 0.01 s of game time: two seconds are 200 of them.
    EXPECT_EQ(Watch(190), std::vector<std::string>{"Drawing.Axe"});
    // So far 1 + 190 = 191 frames have passed, short of 200. This watch ends at 391, where Axe has
    // given way to Saw, and the next at 791, well past the end of Bow near 600.
    EXPECT_EQ(Watch(200), (std::vector<std::string>{"Drawing.Axe", "Drawing.Saw"}));
    EXPECT_EQ(Watch(400), (std::vector<std::string>{"Drawing.Saw", "Drawing.Bow"}));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(opener->Waiting(), 0u);
}

TEST_F(Notice, ItsElementIsActiveOnlyWhileANoticeIsUp) {
    opener->Initialize();
    scene.Frames(3);
    DuderoEntity* element = DuderoContextExtensions::Find(scene.dudero, PanelName);
    ASSERT_NE(element, nullptr);
    EXPECT_FALSE(element->isActive()) << "idle once built, though the message root is active";
    opener->Open(ItemId(std::string("Drawing.Axe")));
    Frame();
    EXPECT_TRUE(element->isActive());
    // The 200 frames of one notice, with ten to spare.
    Frames(210);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(element->isActive());
}

TEST_F(Notice, APausedGameKeepsTheNoticeUp) {
    opener->Initialize();
    scene.Frames(3);
    opener->Open(ItemId(std::string("Drawing.Axe")));
    Frame();
    scene.engine.time.TimeScale(0.0f);
    // These 300 frames would outlast the notice if they counted. With the scale at 0 they add
    // nothing, so 1 + 190 counted frames still show it and 20 more, 211 in all, end it.
    Frames(300);
    EXPECT_EQ(Shown(), "Drawing.Axe");
    scene.engine.time.TimeScale(1.0f);
    Frames(190);
    EXPECT_EQ(Shown(), "Drawing.Axe");
    Frames(20);
    EXPECT_EQ(Shown(), "");
}

TEST_F(Notice, ADrawingWithoutItsDataIsLoggedAndDroppedAndTheNextIsShown) {
    opener->Initialize();
    scene.Frames(3);
    Platform::LogCapture log;
    // This id is in neither the drawings nor the items filled by the constructor.
    opener->Open(ItemId(std::string("Drawing.Gone")));
    opener->Open(ItemId(std::string("Drawing.Saw")));
    const std::vector<std::string> seen = Watch(10);
    EXPECT_EQ(seen, std::vector<std::string>{"Drawing.Saw"});
    // One error over ten frames shows that the failed drawing is not tried again each frame.
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
}

} // namespace
} // namespace BlueprintOpenedNoticeTest
