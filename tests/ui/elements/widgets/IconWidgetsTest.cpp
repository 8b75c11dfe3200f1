// The icon widgets: change reports, captions, counts and labels, the upgrade pair with its stars,
// pictures loaded by address on the scripted asset system (slow, failed and superseded loads), and
// the mark with its multiplier.

#include "ui/elements/widgets/IconWidgets.h"

#include "WidgetPanel.h"
#include "platform/core/Exception.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/widgets/RecipeLevelStarBehaviour.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace {

using Platform::Engine::EAssetOperation;
using Platform::Engine::SceneObject;
using Platform::Ui::Image;
using Platform::Ui::Label;
using Platform::Ui::Sprite;
using Platform::Ui::SpriteRef;

// Two steps drive these tests. Systems() runs the element systems alone, so listeners fire while
// scripted asset delays stand still. Frame() runs an engine frame first, which moves loads and
// waiting tasks on. A test picks one or the other according to whether a load may progress at that
// point.
struct Icons : Tests::WidgetPanel {
    Icons() {
        // Work waiting on the scheduler resumes from inside RunFrame through this subscription.
        // Without it, a finished load would have nothing to carry it on to the widget.
        engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
        engine.assets.RegisterAsset("Icons/Axe", std::any(axe));
        engine.assets.RegisterAsset("Icons/Saw", std::any(saw));
    }

    SceneObject& Child(SceneObject& parent, const char* name) {
        SceneObject& object = parent.CreateChild(name);
        object.AddBehaviour<Platform::Ui::RectTransform>();
        return object;
    }

    Label& Text(SceneObject& parent, const char* name) { return Child(parent, name).AddBehaviour<Label>(); }

    // Counts the change subscriber's calls on the element.
    int& CountChanges(DuderoEntity& element) {
        // The lambda and _counts share ownership of the counter, so the returned reference stays
        // valid for the whole test, even after the element drops its subscriber. Growth of _counts
        // moves the pointers and not the integers.
        auto count = std::make_shared<int>(0);
        _counts.push_back(count);
        Extensions::SubscribeOnChange(element, [count](DuderoEntity&) { ++*count; });
        return *count;
    }

    // A frame of the engine (asset operations, waiting tasks), then the element systems.
    void Frame() {
        // The engine goes first so that whatever a finished load writes to the element is picked
        // up by the systems in the same call. In the other order it would show one Frame later.
        engine.loop.RunFrame();
        Systems();
    }

    // The box from NextBox already carries an Image, which is handed back through the image
    // parameter. The caller still has to call BuildHierarchy before the widget has an element.
    Ecs::Duderos::AddressableIconWidget& Addressable(const char* name, Image*& image) {
        SceneObject& object = NextBox(name);
        image = object.GetBehaviour<Image>();
        auto& widget = object.AddBehaviour<Ecs::Duderos::AddressableIconWidget>(engine.assets, scheduler);
        widget.SetIcon(*image);
        return widget;
    }

    // Counts the assets something still holds. The extra frame lets the unload finish before the
    // count is read. The call therefore also moves the engine on by one frame, without running the
    // element systems.
    std::size_t LoadedAfterUnload() {
        engine.assets.UnloadUnusedAssets();
        engine.loop.RunFrame();
        return engine.assets.LoadedAssetCount();
    }

    // Members are initialised before the constructor body runs, so the sprites exist when they are
    // registered. The engine whose time is read here belongs to the base and is built earlier
    // still.
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    SpriteRef axe = std::make_shared<Sprite>("Axe", 64.0f, 64.0f);
    SpriteRef saw = std::make_shared<Sprite>("Saw", 64.0f, 64.0f);

private:
    std::vector<std::shared_ptr<int>> _counts;
};

TEST_F(Icons, EveryIconWriteReportsAChangeTheSameSpriteToo) {
    SceneObject& object = NextBox("Slot");
    auto& widget = object.AddBehaviour<Ecs::Duderos::IconWithChangedWidget>();
    // No SetIcon call is made here: OnValidate finds the Image on the widget's own object.
    widget.OnValidate();
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    EXPECT_EQ(element->uiType().Value, EUiType::Icon);
    int& changes = CountChanges(*element);
    // The change subscribers run before the listeners, so each change reaches them a run later.
    element->ReplaceIcon(axe);
    Systems();
    element->ReplaceIcon(axe);
    Systems();
    // Traced: the first run flags the first write, the second run reports it and flags the second
    // write, and this third run reports that one. With one run fewer the count would still be 1.
    Systems();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(object.GetBehaviour<Image>()->GetSprite(), axe);
    element->RemoveIcon(); // no picture once Icon goes
    Systems();
    // This second run delivers the removal's own report, which takes the count from 2 to 3.
    Systems();
    EXPECT_EQ(object.GetBehaviour<Image>()->GetSprite(), nullptr);
    EXPECT_EQ(changes, 3);
}

TEST_F(Icons, ACaptionedIconTakesItsPartsFromItsChildren) {
    // Child is used instead of NextBox, whose box has an Image of its own. Here the sole Image
    // sits on a child, so the assertions hold only if the search goes below the widget's object.
    SceneObject& object = Child(*canvasObject, "Offer");
    SceneObject& picture = Child(object, "Picture");
    Image& image = picture.AddBehaviour<Image>();
    Label& caption = Text(object, "Caption");
    auto& widget = object.AddBehaviour<Ecs::Duderos::IconWithLocalizationTextWidget>();
    // The children must be in place before this call, because it looks up the picture and the
    // caption among them.
    widget.OnValidate();
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    element->ReplaceIcon(saw);
    element->ReplaceLocalizationValue("Saw");
    Systems();
    EXPECT_EQ(image.GetSprite(), saw);
    EXPECT_EQ(caption.Text(), "Saw");
}

TEST_F(Icons, APopupIconWritesEveryCountAndLabelAndTintsTheIcon) {
    SceneObject& object = NextBox("Reward");
    auto& widget = object.AddBehaviour<Ecs::Duderos::IconPopupColorizableWidget>();
    widget.SetIcon(*object.GetBehaviour<Image>());
    std::vector<Label*> counts, labels;
    for (const char* name : {"Count1", "Count2", "Count3"}) {
        counts.push_back(&Text(object, name));
        widget.AddCount(*counts.back());
    }
    for (const char* name : {"Label1", "Label2"}) {
        labels.push_back(&Text(object, name));
        widget.AddLabel(*labels.back());
    }
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    // BuildHierarchy has already given the element an empty LocalizationValue, so reading it is
    // valid although the test never sets one.
    EXPECT_EQ(element->localizationValue().Value, "");
    // The number is written as text to all three counts, and the Label below goes to both labels.
    // A widget that served just the first of a list would fail the loops.
    element->ReplaceLevel(4);
    element->ReplaceLabel("Wood");
    element->ReplaceColor(Platform::Color{1.0f, 0.0f, 0.0f, 1.0f});
    element->ReplaceIcon(axe);
    Systems();
    for (Label* count : counts) EXPECT_EQ(count->Text(), "4");
    for (Label* label : labels) EXPECT_EQ(label->Text(), "Wood");
    EXPECT_EQ(object.GetBehaviour<Image>()->GetColor(), (Platform::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(object.GetBehaviour<Image>()->GetSprite(), axe);
}

TEST_F(Icons, TheUpgradePairShowsBothPicturesAndStarRows) {
    SceneObject& object = NextBox("Upgrade");
    auto& widget = object.AddBehaviour<Ecs::Duderos::IconUpgradePopupWidget>();
    Image& before = Child(object, "Before").AddBehaviour<Image>();
    Image& after = Child(object, "After").AddBehaviour<Image>();
    std::vector<SceneObject*> slots;
    // Builds a holder with three slots, each with a star image inside. The slots are collected,
    // and not the stars, because the behaviour switches a star's parent object. Slots are appended
    // in call order, so 0 to 2 belong to Stars1 and 3 to 5 to Stars2.
    auto row = [&](const char* name) -> Ui::Blueprints::RecipeLevelStarBehaviour& {
        SceneObject& holder = Child(object, name);
        auto& stars = holder.AddBehaviour<Ui::Blueprints::RecipeLevelStarBehaviour>();
        std::vector<Platform::Engine::Ref<Image>> images;
        for (int i = 0; i < 3; ++i) {
            SceneObject& slot = Child(holder, "Slot");
            slots.push_back(&slot);
            Image& star = Child(slot, "Star").AddBehaviour<Image>();
            images.push_back(star.Owner().GetBehaviourRefTo(star));
        }
        stars.SetStars(std::move(images));
        return stars;
    };
    auto& first = row("Stars1");
    auto& second = row("Stars2");
    widget.SetIcons(before, after);
    widget.SetStars(first, second);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    // The record pairs a sprite with a star level, first for the picture before the upgrade and
    // then for the one after it.
    element->ReplaceGenericObject(Ecs::Duderos::AnyObject::Of(
        std::make_shared<Ecs::Duderos::IconUpgradeRecord>(Ecs::Duderos::IconUpgradeRecord{axe, 1, saw, 3})));
    Systems();
    EXPECT_EQ(before.GetSprite(), axe);
    EXPECT_EQ(after.GetSprite(), saw);
    // Level 1 lights the first of three slots in the first row, and level 3 lights the whole
    // second row.
    const bool shown[] = {true, false, false, true, true, true};
    for (std::size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i]->ActiveSelf(), shown[i]) << i;

    // AnyObject takes any payload, so this write succeeds and the wrong type comes to light in the
    // handler. The handler is called directly, which brings the exception straight to the catch
    // below.
    element->ReplaceGenericObject(Ecs::Duderos::AnyObject::Of(std::make_shared<int>(3)));
    try {
        widget.OnGenericObjectChanged(*element);
        ADD_FAILURE() << "no failure";
    } catch (const Platform::Exception& error) {
        // The message has to carry both the widget's type and the element's full path, so that a
        // wrong payload can be traced to one element.
        EXPECT_NE(std::string(error.what()).find("[IconUpgradePopupWidget] 'Root.Panel.Upgrade'"), std::string::npos)
            << error.what();
    }
    // The payload's type is checked before anything is drawn, so the earlier picture survives the
    // failure.
    EXPECT_EQ(before.GetSprite(), axe);
}

TEST_F(Icons, AnEmptyAddressOnAFreshIconChangesNothing) {
    Image* image = nullptr;
    auto& widget = Addressable("Fresh", image);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    EXPECT_EQ(element->label().Value, "");
    EXPECT_TRUE(element->isEmpty());
    int& changes = CountChanges(*element);
    // The write still reaches the String listener, but with no picture to clear it must neither
    // report a change nor ask for an asset.
    element->ReplaceString("");
    Frame();
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(element->isEmpty());
    EXPECT_TRUE(engine.assets.Requests().empty());
}

TEST_F(Icons, AnAddressLoadsAndHidingClearsAndReleases) {
    Image* image = nullptr;
    auto& widget = Addressable("Loaded", image);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    int& changes = CountChanges(*element);
    // The delay has to be scripted before the systems run, since the String listener starts the
    // load there.
    engine.assets.ScriptDelay(EAssetOperation::LoadAsset, "Icons/Axe", 2);
    element->ReplaceString("Icons/Axe");
    Systems();
    EXPECT_FALSE(image->Enabled()); // hidden while it loads
    Frame();
    EXPECT_EQ(changes, 0);
    // The second frame completes the load. The change is flagged in the engine half of Frame, so
    // the subscribers hear of it in the system half of the same call.
    Frame();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(image->GetSprite(), axe);
    EXPECT_FALSE(element->isEmpty());

    // Hiding clears the sprite, sets Empty and counts as one change. It happens inside the system
    // run, after the subscribers, which is why another run is needed below.
    element->isVisible(false);
    Frame();
    Systems(); // the change reaches the subscribers a run later
    EXPECT_FALSE(widget.Owner().ActiveSelf());
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_TRUE(element->isEmpty());
    EXPECT_EQ(changes, 2);
    // Zero shows that the widget gave up its hold on the sprite and did not merely stop showing
    // it.
    EXPECT_EQ(LoadedAfterUnload(), 0u);
    element->ReplaceString(""); // nothing left to clear
    Frame();
    EXPECT_EQ(changes, 2);
}

TEST_F(Icons, AFailedLoadLeavesTheImageOffAndReportsIt) {
    Image* image = nullptr;
    auto& widget = Addressable("Broken", image);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    int& changes = CountChanges(*element);
    engine.assets.ScriptFailure(EAssetOperation::LoadAsset, "Icons/Axe", "bundle damaged");
    element->ReplaceString("Icons/Axe");
    Frame();
    Frame();
    EXPECT_FALSE(image->Enabled());
    EXPECT_EQ(image->GetSprite(), nullptr);
    // Empty goes off even though the load failed: it says that an address was given, not that a
    // picture is visible. Code that needs to know about the picture must look at the image.
    EXPECT_FALSE(element->isEmpty());
    EXPECT_EQ(changes, 1);
    element->ReplaceString("Icons/Unknown"); // an address nothing serves fails at once
    // This failure happens during the system run, after the subscribers have had their turn, so
    // the Frame below brings the second report.
    Systems();
    Frame();
    EXPECT_FALSE(image->Enabled());
    EXPECT_EQ(changes, 2);
}

TEST_F(Icons, ASlowLoadOvertakenByANewerOneIsReleasedAndNeverShows) {
    Image* image = nullptr;
    auto& widget = Addressable("Raced", image);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    int& changes = CountChanges(*element);
    engine.assets.ScriptDelay(EAssetOperation::LoadAsset, "Icons/Axe", 5);
    element->ReplaceString("Icons/Axe");
    Frame();
    element->ReplaceString("Icons/Saw");
    // Saw has no delay and arrives first. Eight frames outlast the five scripted for Axe, so the
    // older load does finish and has its chance to overwrite the newer picture.
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_EQ(image->GetSprite(), saw);
    // The overtaken load reports no change; the single one belongs to Saw.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(engine.assets.PendingCount(), 0u);
    EXPECT_EQ(LoadedAfterUnload(), 1u); // only the shown picture is held
}

TEST_F(Icons, AnIconThatGoesWhileLoadingOnlyReleasesItsLoad) {
    Image* image = nullptr;
    auto& widget = Addressable("Gone", image);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    engine.assets.ScriptDelay(EAssetOperation::LoadAsset, "Icons/Axe", 3);
    element->ReplaceString("Icons/Axe");
    Systems();
    widget.Owner().Destroy();
    // Only the engine runs here. The load has to complete and be released without help from the
    // element systems, as the widget is already destroyed.
    for (int i = 0; i < 5; ++i) engine.loop.RunFrame();
    EXPECT_EQ(engine.assets.PendingCount(), 0u);
    EXPECT_EQ(LoadedAfterUnload(), 0u);
    // The element outlives its widget, so the listener must be gone, or a later String write would
    // call into a destroyed object.
    EXPECT_FALSE(element->hasOnStringChangedListener());
}

TEST_F(Icons, TheMarkShowsItsMultiplierOnlyAboveItsThreshold) {
    SceneObject& object = NextBox("Mark");
    SceneObject& container = Child(object, "Multiplier");
    Label& multiplier = Text(container, "Text");
    Image& mark = Child(object, "Check").AddBehaviour<Image>();
    auto& widget = object.AddBehaviour<Ecs::Duderos::MarkIconWidget>();
    widget.SetParts(container, multiplier, mark);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    EXPECT_EQ(element->uiType().Value, EUiType::Mark);
    // Through the element, level 1 is enough to show the multiplier and level 0 hides it. The
    // check mark follows Boolean independently.
    element->ReplaceLevel(1);
    element->ReplaceBoolean(false);
    Systems();
    EXPECT_TRUE(container.ActiveSelf());
    EXPECT_EQ(multiplier.Text(), "1");
    EXPECT_FALSE(mark.Owner().ActiveSelf());
    element->ReplaceLevel(0);
    element->ReplaceBoolean(true);
    Systems();
    EXPECT_FALSE(container.ActiveSelf());
    EXPECT_TRUE(mark.Owner().ActiveSelf());

    // Set has a stricter threshold than the Level listener: 1 hides the multiplier here and 2
    // shows it. It also switches the whole object, which goes off when neither part is visible.
    // Sharing one threshold between the two paths would break one half of this test.
    widget.Set(false, 1);
    EXPECT_FALSE(container.ActiveSelf());
    EXPECT_FALSE(mark.Owner().ActiveSelf());
    EXPECT_FALSE(object.ActiveSelf());
    widget.Set(false, 2);
    EXPECT_TRUE(container.ActiveSelf());
    EXPECT_EQ(multiplier.Text(), "2");
    EXPECT_TRUE(object.ActiveSelf());
    // The mark alone is enough to bring the object back, even with a count of 0.
    widget.Set(true, 0);
    EXPECT_TRUE(mark.Owner().ActiveSelf());
    EXPECT_TRUE(object.ActiveSelf());
}

} // namespace
