// World-canvas views hearing of their element's changes: every value's system, equal replaces and
// several changes in one frame, views gone, the colour and icon converters, and a loot icon's
// flight target.

#include "ui/hud/worldcanvas/WorldCanvasListenerSystems.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/Image.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/icons/IIconDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace WorldCanvasListenersTest {

namespace {

namespace WC = Ecs::WorldCanvas;
using Ui::Styles::ETextType;

// Hears every value; notes the value's name and the element told.
struct EveryView final : Platform::Engine::ABehaviour,
                         WC::IOnBooleanChangedListener,
                         WC::IOnColorChangedListener,
                         WC::IOnDuderoTargetChangedListener,
                         WC::IOnFlagsChangedListener,
                         WC::IOnFloatChangedListener,
                         WC::IOnIconChangedListener,
                         WC::IOnLabelChangedListener,
                         WC::IOnLevelChangedListener,
                         WC::IOnNumbersChangedListener,
                         WC::IOnRotationChangedListener,
                         WC::IOnScreenChangedListener,
                         WC::IOnVisibleChangedListener {
    // Each override notes a fixed word, so a test can compare the whole sequence of calls at once.
    // The words must match the first column of the table in EachValuesSystemTellsItsListenerOnce.
    void OnBooleanChanged(WorldCanvasEntity& e) override { Note("Boolean", e); }
    void OnColorChanged(WorldCanvasEntity& e) override { Note("Color", e); }
    // Called when the target is a named interface element. The element told is the flying icon,
    // and the place it flies to arrives as the second argument and is kept in targets.
    void OnDuderoTargetChanged(WorldCanvasEntity& e, DuderoEntity& target) override {
        Note("DuderoTarget", e);
        targets.push_back(&target);
    }
    // The overload for the canvas target has no second argument: the element passed is the target
    // itself, not the icon. It gets its own word so that tests can tell the two overloads apart.
    void OnDuderoTargetChanged(WorldCanvasEntity& e) override { Note("CanvasTarget", e); }
    void OnFlagsChanged(WorldCanvasEntity& e) override { Note("Flags", e); }
    void OnFloatChanged(WorldCanvasEntity& e) override { Note("Float", e); }
    void OnIconChanged(WorldCanvasEntity& e) override { Note("Icon", e); }
    void OnLabelChanged(WorldCanvasEntity& e) override { Note("Label", e); }
    void OnLevelChanged(WorldCanvasEntity& e) override { Note("Level", e); }
    void OnNumbersChanged(WorldCanvasEntity& e) override { Note("Numbers", e); }
    void OnRotationChanged(WorldCanvasEntity& e) override { Note("Rotation", e); }
    void OnScreenChanged(WorldCanvasEntity& e) override { Note("OnScreen", e); }
    void OnVisibleChanged(WorldCanvasEntity& e) override { Note("Visible", e); }

    // Both lists grow together, so calls[i] was made about told[i]. Nothing empties them except
    // the tests, and counts run on until a test clears them.
    void Note(const std::string& what, WorldCanvasEntity& e) {
        calls.push_back(what);
        told.push_back(&e);
    }
    std::vector<std::string> calls;
    std::vector<WorldCanvasEntity*> told;
    std::vector<DuderoEntity*> targets;
};

template <class T>
Ecs::Games::ListenerRef<T> Ref(EveryView& view) {
    // T has to be named by the caller, since the view implements every listener interface and each
    // listener component wants a reference to its own one.
    return Ecs::Games::BehaviourListener<T>(view);
}

// Knows the icons it was given; any other id it lacks.
class KnownIcons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const Zelk::Storekeeper::ItemId&) const override { return {}; }
    Ui::IconSprite Find(const Trade::TradeItemId&) const override { return {}; }
    // A missing name gives an empty sprite and leaves the map as it is. The icon converter's test
    // relies on that empty result for an unknown id.
    Ui::IconSprite Find(const std::string& name) const override {
        const auto found = icons.find(name);
        return found == icons.end() ? Ui::IconSprite() : found->second;
    }
    bool Has(const Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string& name) const override { return icons.count(name) != 0; }
    std::map<std::string, Ui::IconSprite> icons;
};

// One view listens for every element a test makes, and told keeps the elements apart. No system is
// part of the fixture: each test builds those it needs and calls Execute itself, one call standing
// for one frame.
class WorldCanvasListeners : public ::testing::Test {
protected:
    WorldCanvasListeners() {
        worldCanvas.InitializeEntityIndices();
        dudero.InitializeEntityIndices();
        object = &host.CreateObject("HealthBar");
        view = &object->AddBehaviour<EveryView>();
        Ui::Styles::LabelStyle red;
        // Red is the one text type given a style. The colour test uses Orange as the type without
        // one, so adding a style for it here would break that test.
        red.Type = ETextType::Red;
        red.Color = Platform::Color{1.0f, 0.0f, 0.0f, 1.0f};
        styles.WindowStyle.LabelStyles.push_back(red);
        // The map holds the sprite by shared pointer and keeps it alive, while an element's icon
        // is a reference that has to be locked before it can be compared.
        icons.icons["Icon.Wary"] = std::make_shared<Platform::Ui::Sprite>("Icon.Wary", 8.0f, 8.0f);
    }

    // An element whose view hears every value.
    WorldCanvasEntity& Element() {
        // Adds listeners but no values, so the first Replace in a test is also what gives the
        // element that value. The two target overloads share one listener.
        WorldCanvasEntity& element = *worldCanvas.CreateEntity();
        element.AddOnBooleanChangedListener(Ref<WC::IOnBooleanChangedListener>(*view));
        element.AddOnColorChangedListener(Ref<WC::IOnColorChangedListener>(*view));
        element.AddOnDuderoTargetChangedListener(Ref<WC::IOnDuderoTargetChangedListener>(*view));
        element.AddOnFlagsChangedListener(Ref<WC::IOnFlagsChangedListener>(*view));
        element.AddOnFloatChangedListener(Ref<WC::IOnFloatChangedListener>(*view));
        element.AddOnIconChangedListener(Ref<WC::IOnIconChangedListener>(*view));
        element.AddOnLabelChangedListener(Ref<WC::IOnLabelChangedListener>(*view));
        element.AddOnLevelChangedListener(Ref<WC::IOnLevelChangedListener>(*view));
        element.AddOnNumbersChangedListener(Ref<WC::IOnNumbersChangedListener>(*view));
        element.AddOnRotationChangedListener(Ref<WC::IOnRotationChangedListener>(*view));
        element.AddOnScreenChangedListener(Ref<WC::IOnScreenChangedListener>(*view));
        element.AddOnVisibleChangedListener(Ref<WC::IOnVisibleChangedListener>(*view));
        return element;
    }

    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject* object = nullptr;
    EveryView* view = nullptr;
    WorldCanvasContext worldCanvas;
    DuderoContext dudero;
    Ui::Styles::StyleConfig styles;
    KnownIcons icons;
};

// Each row changes one value and then all the systems run, so a system that told the wrong
// listener would show up as an extra word in calls.
TEST_F(WorldCanvasListeners, EachValuesSystemTellsItsListenerOnce) {
    const struct {
        const char* value;
        std::function<void(WorldCanvasEntity&)> change;
    } rows[] = {
        {"Boolean", [](WorldCanvasEntity& e) { e.ReplaceBoolean(true); }},
        {"Color",
         [](WorldCanvasEntity& e) {
             e.ReplaceColor(Platform::Color{0.0f, 1.0f, 0.0f, 1.0f});
         }},
        {"Flags", [](WorldCanvasEntity& e) { e.ReplaceFlags(std::make_shared<std::vector<bool>>(3, false)); }},
        {"Float", [](WorldCanvasEntity& e) { e.ReplaceFloat(2.5f); }},
        {"Icon", [](WorldCanvasEntity& e) { e.ReplaceIcon(::Ecs::Duderos::SpriteRef()); }},
        {"Label", [](WorldCanvasEntity& e) { e.ReplaceLabel("Varn"); }},
        {"Level", [](WorldCanvasEntity& e) { e.ReplaceLevel(4); }},
        {"Numbers", [](WorldCanvasEntity& e) { e.ReplaceNumbers(std::make_shared<std::vector<double>>(2, 1.0)); }},
        {"Rotation", [](WorldCanvasEntity& e) { e.ReplaceRotation(90.0f); }},
        {"OnScreen", [](WorldCanvasEntity& e) { e.isOnScreen(!e.isOnScreen()); }},
        {"Visible", [](WorldCanvasEntity& e) { e.isVisible(!e.isVisible()); }},
    };
    // The dudero target system is not in this set because it also needs the dudero context and a
    // target to find. It has its own test at the end.
    WC::OnBooleanChangedWorldCanvasSystem boolean{worldCanvas};
    WC::OnColorChangedWorldCanvasSystem color{worldCanvas};
    WC::OnFlagsChangedWorldCanvasSystem flags{worldCanvas};
    WC::OnFloatChangedWorldCanvasSystem number{worldCanvas};
    WC::OnIconChangedWorldCanvasSystem icon{worldCanvas};
    WC::OnLabelChangedWorldCanvasSystem label{worldCanvas};
    WC::OnLevelChangedWorldCanvasSystem level{worldCanvas};
    WC::OnNumbersChangedWorldCanvasSystem numbers{worldCanvas};
    WC::OnRotationChangedWorldCanvasSystem rotation{worldCanvas};
    WC::OnScreenChangedWorldCanvasSystem screen{worldCanvas};
    WC::OnVisibleChangedWorldCanvasSystem visible{worldCanvas};
    Platform::Ecs::ISystem* systems[] = {&boolean, &color,   &flags,    &number, &icon,   &label,
                                         &level,   &numbers, &rotation, &screen, &visible};
    auto run = [&] {
        // The array holds the plain system interface, so each is cast to the executing one. The
        // cast is to a reference, so a system that cannot execute throws instead of being skipped
        // silently.
        for (Platform::Ecs::ISystem* system : systems) dynamic_cast<Platform::Ecs::IExecuteSystem&>(*system).Execute();
    };

    WorldCanvasEntity& element = Element();
    WorldCanvasEntity& unheard = *worldCanvas.CreateEntity(); // no listeners: nothing to tell
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        view->calls.clear();
        view->told.clear();
        row.change(element);
        // The same change on an element without listeners must pass quietly. If it were reported,
        // told would hold two entries instead of one.
        row.change(unheard);
        run();
        EXPECT_EQ(view->calls, std::vector<std::string>{row.value});
        EXPECT_EQ(view->told, std::vector<WorldCanvasEntity*>{&element});
        // And back: for a flag that is cleared again, for a value an equal or other replace.
        view->calls.clear();
        // The flag rows invert the current state, so this second change takes the bit back to
        // where it began. The other rows set an equal value, as Label does with Varn twice, and
        // that must be told as well.
        row.change(element);
        run();
        EXPECT_EQ(view->calls, std::vector<std::string>{row.value});
    }
}

// Notices follow replaces, not differences in value, and are gathered per element until the next
// Execute. The count goes 1, 2 for equal labels in two frames, then 3 for two replaces in one
// frame.
TEST_F(WorldCanvasListeners, AnEqualLabelInALaterFrameIsToldAgainTwoInOneFrameOnce) {
    WC::OnLabelChangedWorldCanvasSystem label{worldCanvas};
    WorldCanvasEntity& element = Element();
    element.ReplaceLabel("Bjorn");
    label.Execute();
    element.ReplaceLabel("Bjorn");
    label.Execute();
    EXPECT_EQ(view->calls.size(), 2u);

    element.ReplaceLabel("Bjorn the Wary");
    element.ReplaceLabel("Bjorn");
    label.Execute();
    EXPECT_EQ(view->calls.size(), 3u);
    // Execute uses up the changes it has reported, so a frame without a replace leaves the count
    // at 3.
    label.Execute();
    EXPECT_EQ(view->calls.size(), 3u) << "nothing changed since";
}

TEST_F(WorldCanvasListeners, AViewDestroyedOrUnlinkedIsNotTold) {
    WC::OnLabelChangedWorldCanvasSystem label{worldCanvas};
    WC::OnVisibleChangedWorldCanvasSystem visible{worldCanvas};
    WorldCanvasEntity& element = Element();
    WorldCanvasEntity& other = Element();
    element.ReplaceLabel("A");
    other.ReplaceLabel("B");
    // The label was replaced while the listener was still there. Removing it before Execute must
    // be enough, so the listener is looked up when the notice is sent and not when the value
    // changes.
    other.RemoveOnLabelChangedListener();
    label.Execute();
    EXPECT_EQ(view->told, std::vector<WorldCanvasEntity*>{&element});

    element.isVisible(true);
    // Covers both orders: the visible change is already waiting when the object goes, and the
    // label change below comes afterwards. The view belongs to the destroyed object, so the test
    // does not read it from here on.
    object->Destroy();
    visible.Execute(); // the handle reads as gone: skipped
    element.ReplaceLabel("C");
    label.Execute();
}

// The converter turns an IconId into the Icon value by asking the database. Three cases follow one
// another on the same element, each starting from the icon the last one left.
TEST_F(WorldCanvasListeners, IconIdsBecomeIconsAnUnknownIdClearsAndARemovedIdKeepsTheIcon) {
    WC::OnIconIdChangedWorldCanvasSystem converter{{icons}, worldCanvas};
    WorldCanvasEntity& element = *worldCanvas.CreateEntity(); // the converter needs no listener
    element.AddIconId("Icon.Wary");
    converter.Execute();
    ASSERT_TRUE(element.hasIcon());
    EXPECT_EQ(element.icon().Sprite.lock(), icons.icons["Icon.Wary"]);

    // Taking the id away is not a request to clear the icon, so the sprite from the step before
    // must still be there.
    element.RemoveIconId();
    converter.Execute();
    EXPECT_EQ(element.icon().Sprite.lock(), icons.icons["Icon.Wary"]);

    element.AddIconId("Icon.Unknown");
    converter.Execute();
    // An unknown id still writes the Icon value, but with an empty sprite. The component stays and
    // its reference locks to null, which replaces the earlier icon instead of leaving it on show.
    ASSERT_TRUE(element.hasIcon());
    EXPECT_EQ(element.icon().Sprite.lock(), nullptr);
}

TEST_F(WorldCanvasListeners, AColourIdBecomesTheColourOfItsStyleOnlyForAnElementThatShowsColour) {
    WC::OnColorIdChangedWorldCanvasSystem converter{{styles}, worldCanvas};
    WorldCanvasEntity& bare = *worldCanvas.CreateEntity();
    bare.AddColorId(ETextType::Red);
    converter.Execute();
    // Without a colour listener the converter passes the element by, so a ColorId alone does not
    // give it a Color.
    EXPECT_FALSE(bare.hasColor()) << "no colour listener: the id stays unconverted";

    WorldCanvasEntity& element = Element();
    element.AddColorId(ETextType::Red);
    converter.Execute();
    ASSERT_TRUE(element.hasColor());
    EXPECT_EQ(element.color().Value, (Platform::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    // No colour system runs in this test, so this one call comes from the converter itself, which
    // tells the listener directly after setting the colour.
    EXPECT_EQ(view->calls, std::vector<std::string>{"Color"});

    // Orange has no entry in the window style, so the lookup throws and the message names the
    // type. The failure line inside the try is reached only if Execute returns normally.
    element.ReplaceColorId(ETextType::Orange);
    try {
        converter.Execute();
        ADD_FAILURE() << "a text type without style fails";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(std::string(error.what()), "Style with 'Orange' was not found");
    }
}

// Shows why a view has to put its colour id in again when it links: the change made before that
// has already been used up by an Execute that found no listener.
TEST_F(WorldCanvasListeners, AColourIdSetBeforeTheViewLinkedIsShownWhenTheViewReappliesIt) {
    WC::OnColorIdChangedWorldCanvasSystem converter{{styles}, worldCanvas};
    WorldCanvasEntity& element = *worldCanvas.CreateEntity();
    element.AddColorId(ETextType::Red);
    converter.Execute(); // still instantiating: no listener
    EXPECT_FALSE(element.hasColor());

    // What the bar's view does in its Link.
    element.AddOnColorChangedListener(Ref<WC::IOnColorChangedListener>(*view));
    // Replacing the id with the same value is enough, because a replace counts as a change even
    // when nothing differs. Adding the listener alone would leave the element without a colour.
    element.ReplaceColorId(element.colorId().Value);
    converter.Execute();
    ASSERT_TRUE(element.hasColor());
    EXPECT_EQ(view->calls, std::vector<std::string>{"Color"});
}

// The view hears a colour twice: once straight from the converter and once from the colour system,
// which reacts to the Color value the converter wrote. The order of the two systems decides
// whether both fall in the same frame.
TEST_F(WorldCanvasListeners, TheColourNoticeComesTwiceInTheSameFrameOnThePlayScreenAndNextFrameOnTheMap) {
    {
        SCOPED_TRACE("play scene: the converter, then the colour");
        WC::OnColorIdChangedWorldCanvasSystem converter{{styles}, worldCanvas};
        WC::OnColorChangedWorldCanvasSystem color{worldCanvas};
        WorldCanvasEntity& element = Element();
        element.AddColorId(ETextType::Red);
        converter.Execute();
        color.Execute();
        EXPECT_EQ(view->calls, (std::vector<std::string>{"Color", "Color"}));
    }
    // The view is shared by both blocks, so the two notices of the first are dropped before the
    // second is counted.
    view->calls.clear();
    {
        SCOPED_TRACE("map scene: the colour, then the converter");
        WC::OnColorChangedWorldCanvasSystem color{worldCanvas};
        WC::OnColorIdChangedWorldCanvasSystem converter{{styles}, worldCanvas};
        WorldCanvasEntity& element = Element();
        element.AddColorId(ETextType::Red);
        // Nothing has a new Color yet, so this run tells nothing. The converter writes the colour
        // afterwards, and the colour system can only report it on its next run.
        color.Execute();
        converter.Execute();
        EXPECT_EQ(view->calls, std::vector<std::string>{"Color"});
        color.Execute(); // the next frame
        EXPECT_EQ(view->calls, (std::vector<std::string>{"Color", "Color"}));
    }
}

// The target is a plain name. The special canvas name leads to the element marked as canvas
// target, and any other name is looked up among the dudero entities.
TEST_F(WorldCanvasListeners, ALootIconFliesToTheCanvasTargetOrToTheInterfaceElementOfThatName) {
    WC::OnDuderoTargetChangedWorldCanvasSystem targets{{worldCanvas, dudero}};
    WorldCanvasEntity& icon = Element();

    icon.AddDuderoTarget(std::string(WC::OnDuderoTargetChangedWorldCanvasSystem::CanvasTarget));
    targets.Execute();
    // The request is used up although nothing was found. Creating the target later does not revive
    // it, which is why the icon's target is replaced again below.
    EXPECT_TRUE(view->calls.empty()) << "a scene without a canvas target tells nothing";

    WorldCanvasEntity& canvasTarget = *worldCanvas.CreateEntity();
    canvasTarget.isCanvasTarget(true);
    icon.ReplaceDuderoTarget(std::string("#CanvasTarget"));
    targets.Execute();
    EXPECT_EQ(view->calls, std::vector<std::string>{"CanvasTarget"});
    // Told holds the canvas target and not the icon that asked, since this overload passes the
    // destination as its one argument.
    EXPECT_EQ(view->told, std::vector<WorldCanvasEntity*>{&canvasTarget});

    DuderoEntity& button = *dudero.CreateEntity();
    button.AddName("Root.HudWindow.Inventory");
    icon.ReplaceDuderoTarget(std::string("Root.HudWindow.Inventory"));
    targets.Execute();
    EXPECT_EQ(view->calls.back(), "DuderoTarget");
    // Here it is the other way round: the icon is the element told, and the button found by its
    // full name arrives as the separate target.
    EXPECT_EQ(view->told.back(), &icon);
    EXPECT_EQ(view->targets, std::vector<DuderoEntity*>{&button});

    // A name no element has, and one that differs in case: nothing.
    for (const char* name : {"Root.HudWindow.Storage", "#canvastarget"}) {
        icon.ReplaceDuderoTarget(std::string(name));
        targets.Execute();
    }
    // Still the two calls from before, one for the canvas target and one for the button. The
    // lower-case name matches neither the special name nor the button's, so the comparison is
    // exact.
    EXPECT_EQ(view->calls.size(), 2u);
}

} // namespace

} // namespace WorldCanvasListenersTest
