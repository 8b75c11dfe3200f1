// The change-listener systems over all 31 kinds, the widget base's removal of its listeners, and
// the five resolvers.

#include "ui/elements/listeners/ListenerSystems.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/icons/OneIcon.h"
#include "ui/elements/AWidget.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/listeners/ResolverSystems.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/icons/IIconDatabase.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ListenerSystemsTest {
namespace {

using namespace Ecs::Duderos;

// Hears every kind and notes which one called, with the element's Label when it has one.
#define VARNHOLT_TEST_BASE(Kind, Operation, Watched, Trigger) , public IOn##Kind##ChangedListener
// The macro runs over the whole list of kinds, so the recorder inherits one listener interface per
// kind and can be registered for any of them. Each entry brings its own leading comma because
// ABehaviour stands before the first. Tests register it on an element, write a value, execute a
// system and then read the calls it noted.
class Recorder : public Platform::Engine::ABehaviour VARNHOLT_DUDERO_LISTENER_KINDS(VARNHOLT_TEST_BASE) {
#undef VARNHOLT_TEST_BASE
public:
#define VARNHOLT_TEST_CALL(Kind, Operation, Watched, Trigger)                                                          \
    void Operation(DuderoEntity& e) override { calls.push_back(std::string(#Kind) + Seen(e)); }
    // A second pass over the same list writes the overrides, so a kind added to the list gets its
    // base and its method together. Each override notes the kind's name, for Label for example
    // "Label x".
    VARNHOLT_DUDERO_LISTENER_KINDS(VARNHOLT_TEST_CALL)
#undef VARNHOLT_TEST_CALL
    static std::string Seen(const DuderoEntity& e) { return e.hasLabel() ? " " + e.label().Value : ""; }
    // In order of arrival, with the label copied at the moment of the call. Tests clear it between
    // steps so that each check sees one step alone.
    std::vector<std::string> calls;
};

// A row's callables capture nothing, so they are plain function pointers.
struct Kind {
    // Comes from the macro argument turned into a literal, so the pointer stays valid for the
    // whole program.
    const char* name;
    // Makes a new system on each call, which the caller owns.
    std::unique_ptr<Platform::Ecs::IReactiveSystem> (*system)(DuderoContext&);
    void (*listen)(DuderoEntity&, Recorder&);
    // Makes the change that the kind's system watches for. For the flag kinds this is setting the
    // flag, and remove is clearing it.
    void (*write)(DuderoEntity&);
    void (*remove)(DuderoEntity&);
    // True for kinds whose system also calls the listener when the value is removed or the flag
    // cleared.
    bool addedOrRemoved;
    // Reads the listener component, so the element must have been given that listener first.
    std::string (*displayName)(DuderoEntity&);
};

// The kind is pasted into the generated names: Label gives OnLabelChangedDuderoSystem,
// AddOnLabelChangedListener and onLabelChangedListener, so a misspelt kind does not compile. The
// bodies in a row must call the element e, because they are placed inside lambdas with that
// parameter. A comma in a body has to stand within round brackets, as in ReplaceFloatRange(0, 1),
// or the macro reads it as another argument.
#define KIND(Kind, WriteBody, RemoveBody, OrRemoved)                                                                     \
    {                                                                                                                    \
#Kind,                                                                                                                 \
     [](DuderoContext& c) -> std::unique_ptr<Platform::Ecs::IReactiveSystem> {                                         \
         return std::make_unique<On##Kind##ChangedDuderoSystem>(c);                                                    \
     },                                                                                                                \
     [](DuderoEntity& e, Recorder& r) { e.AddOn##Kind##ChangedListener(&r); },                                         \
     [](DuderoEntity& e) { WriteBody; },                                                                               \
     [](DuderoEntity& e) { RemoveBody; },                                                                              \
     OrRemoved,                                                                                                        \
     [](DuderoEntity& e) -> std::string { return e.on##Kind##ChangedListener().ToString({}); } \
    }

// Built on the first call and shared by the tests after that. Color and ColorValue have the same
// write and remove, since two kinds listen to one component. The last column is true for eight
// rows: Active, Grade, Icon, Interactable, Selected, Time, Vector and Visible.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds{
        KIND(Active, e.isActive(true), e.isActive(false), true),
        KIND(Boolean, e.ReplaceBoolean(true), e.RemoveBoolean(), false),
        KIND(BuildingId, e.ReplaceBuildingId({}), e.RemoveBuildingId(), false),
        KIND(ButtonStyle, e.ReplaceButtonStyle({}), e.RemoveButtonStyle(), false),
        KIND(Color, e.ReplaceColor({}), e.RemoveColor(), false),
        KIND(ColorList, e.ReplaceColorList({}), e.RemoveColorList(), false),
        KIND(ColorValue, e.ReplaceColor({}), e.RemoveColor(), false),
        KIND(Elements, e.ReplaceElements({}), e.RemoveElements(), false),
        KIND(Flag, e.ReplaceFlag(true), e.RemoveFlag(), false),
        KIND(Float, e.ReplaceFloat(1.0f), e.RemoveFloat(), false),
        KIND(FloatRange, e.ReplaceFloatRange(0, 1), e.RemoveFloatRange(), false),
        KIND(GenericObject, e.ReplaceGenericObject({}), e.RemoveGenericObject(), false),
        KIND(Grade, e.ReplaceGrade({}), e.RemoveGrade(), true),
        KIND(Icon, e.ReplaceIcon({}), e.RemoveIcon(), true),
        KIND(Index, e.ReplaceIndex(2), e.RemoveIndex(), false),
        KIND(IntRange, e.ReplaceIntRange(0, 1), e.RemoveIntRange(), false),
        KIND(Interactable, e.isInteractable(true), e.isInteractable(false), true),
        KIND(Label, e.ReplaceLabel("x"), e.RemoveLabel(), false),
        KIND(Level, e.ReplaceLevel(3), e.RemoveLevel(), false),
        KIND(LocalizationValue, e.ReplaceLocalizationValue("t"), e.RemoveLocalizationValue(), false),
        KIND(Mark, e.ReplaceMark(true), e.RemoveMark(), false),
        KIND(MutationId, e.ReplaceMutationId({}), e.RemoveMutationId(), false),
        KIND(Notification, e.ReplaceNotification(true, 1), e.RemoveNotification(), false),
        KIND(PurchaseMethod, e.ReplacePurchaseMethod({}), e.RemovePurchaseMethod(), false),
        KIND(Selected, e.isSelected(true), e.isSelected(false), true),
        KIND(SoundId, e.ReplaceSound({}), e.RemoveSound(), false),
        KIND(String, e.ReplaceString("s"), e.RemoveString(), false),
        KIND(StringList, e.ReplaceStringList({}), e.RemoveStringList(), false),
        KIND(Time, e.ReplaceTime(4), e.RemoveTime(), true),
        KIND(Vector, e.ReplaceVector({}), e.RemoveVector(), true),
        KIND(Visible, e.isVisible(true), e.isVisible(false), true),
    };
    return kinds;
}
#undef KIND

struct Listeners : ::testing::Test {
    // The counter gives each element of a test its own name: E1, E2 and so on. The context owns
    // the element, so the reference lasts only as long as the element does.
    DuderoEntity& Element() {
        DuderoEntity* element = dudero.CreateEntity();
        element->AddName("E" + std::to_string(++made));
        return *element;
    }
    Platform::Engine::SceneHost host;
    DuderoContext dudero;
    int made = 0;
};

TEST_F(Listeners, EveryKindCallsItsOneListenerOncePerRunWithoutComparing) {
    // A kind missing from the table would go untested without any error, so the number of rows is
    // checked first.
    ASSERT_EQ(Kinds().size(), 31u);
    for (const Kind& kind : Kinds()) {
        // Adds the kind's name to a failure message, which the loop would otherwise hide.
        SCOPED_TRACE(kind.name);
        // The system lasts for one turn of the loop, so systems of earlier kinds do not watch the
        // changes made for later ones.
        auto system = kind.system(dudero);
        Recorder& recorder = host.CreateObject(kind.name).AddBehaviour<Recorder>();

        // No listener: nothing is called and nothing fails; a dropped change is not delivered later.
        DuderoEntity& bare = Element();
        // Written before anyone listens. The first run uses up the change, so the listener added
        // afterwards hears nothing in the second run.
        kind.write(bare);
        system->Execute();
        kind.listen(bare, recorder);
        system->Execute();
        EXPECT_TRUE(recorder.calls.empty());

        // Several replacements before a run: one call.
        DuderoEntity& element = Element();
        kind.listen(element, recorder);
        kind.write(element);
        kind.write(element);
        system->Execute();
        // Seen adds text for the Label row alone, where the expected entry is "Label x"; the other
        // elements have no label.
        EXPECT_EQ(recorder.calls, (std::vector<std::string>{kind.name + Recorder::Seen(element)}));
        recorder.calls.clear();
        // Nothing was written since the last run, so the change must not be reported twice.
        system->Execute();
        EXPECT_TRUE(recorder.calls.empty());

        // A removal calls only the kinds that listen to removals.
        kind.remove(element);
        system->Execute();
        EXPECT_EQ(recorder.calls.size(), kind.addedOrRemoved ? 1u : 0u);
        recorder.calls.clear();

        // A second listener of the same kind is the framework's error.
        EXPECT_THROW(kind.listen(element, recorder), Platform::Exception);
    }
}

TEST_F(Listeners, TheListenerComponentsShowTheirOwnNames) {
    // Covers nine kinds and leaves the others unchecked. The names follow no rule that could be
    // derived from the kind; Elements and GenericObject even share "List".
    const std::map<std::string, std::string> expected{
        {"Active", "ActiveCL"},    {"Time", "TimeCL"},     {"ColorValue", "ColorValueChanged"}, {"Elements", "List"},
        {"GenericObject", "List"}, {"Visible", "Visible"}, {"Label", "LabelChangedListener"},   {"Icon", "IconChanged"},
        {"String", "String"}};
    Recorder& recorder = host.CreateObject("Names").AddBehaviour<Recorder>();
    DuderoEntity& element = Element();
    for (const Kind& kind : Kinds()) {
        // One recorder takes all the kinds on one element, which works because each kind has a
        // listener component of its own.
        kind.listen(element, recorder);
        const auto name = expected.find(kind.name);
        if (name != expected.end()) {
            EXPECT_EQ(kind.displayName(element), name->second) << kind.name;
        }
    }
}

TEST_F(Listeners, AListenerReadsTheLastValueAndAFlagSetToItsValueCallsNothing) {
    // Both systems are made before the writes, so that they are there to notice them.
    OnLabelChangedDuderoSystem labels(dudero);
    OnVisibleChangedDuderoSystem visible(dudero);
    Recorder& recorder = host.CreateObject("R").AddBehaviour<Recorder>();
    DuderoEntity& element = Element();
    element.AddOnLabelChangedListener(&recorder);
    element.AddOnVisibleChangedListener(&recorder);
    element.ReplaceLabel("one");
    // The call comes at Execute and reads the element as it stands then: "one" is never seen, and
    // two writes give one call.
    element.ReplaceLabel("two");
    // No Visible entry may appear below, because setting a flag to the state it already has is no
    // change. ReplaceLabel differs: it reports even an equal value, as the last step shows.
    element.isVisible(false); // already clear
    labels.Execute();
    visible.Execute();
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"Label two"}));
    recorder.calls.clear();
    element.ReplaceLabel("two"); // an equal value calls again
    labels.Execute();
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"Label two"}));
}

// A widget whose object goes before its element is taken out of the element's listeners.
class TwoKindWidget final : public Dudero::AWidget, public IOnLabelChangedListener {
public:
    EUiType Type() const override { return EUiType::Label; }
    // The base build comes first, as it makes the element and registers the visibility listener.
    // The label listener is added by this class, so its removal shows that the base also clears
    // kinds it did not register itself.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override {
        DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
        element->AddOnLabelChangedListener(this);
        return element;
    }
    void OnLabelChanged(DuderoEntity&) override { ++*calls; }
    // Points to a counter outside the widget, so the count can be read after the widget is gone.
    // It must be set before the first call, which does not check it.
    int* calls = nullptr;
};

TEST_F(Listeners, ADestroyedWidgetIsNeverCalledAndAnEarlierDestroyedElementIsNotTouched) {
    host.AddScene("Ui");
    OnLabelChangedDuderoSystem labels(dudero);
    DuderoEntity* root = DuderoContextExtensions::Create(dudero, "Root", EUiType::Root);
    int calls = 0;
    auto& object = host.CreateObject("Caption");
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& widget = object.AddBehaviour<TwoKindWidget>();
    widget.calls = &calls;
    DuderoEntity* element = widget.BuildHierarchy(dudero, root);
    // Someone else's listener on the same element stays.
    element->AddOnTimeChangedListener(&host.CreateObject("Other").AddBehaviour<Recorder>());
    // Leaves a change waiting for the label system when the widget is destroyed, the case in which
    // a stale listener would be called.
    element->ReplaceLabel("x");
    object.Destroy();
    // After this the test reads only the element and its own counter, no longer the widget or its
    // object.
    host.CollectDestroyed();
    // Both of the widget's kinds are gone, while the time listener, which belongs to another
    // object, is still there.
    EXPECT_FALSE(element->hasOnLabelChangedListener());
    EXPECT_FALSE(element->hasOnVisibleChangedListener());
    EXPECT_TRUE(element->hasOnTimeChangedListener());
    // The waiting change is handled now and finds no listener, so the count stays at 0.
    labels.Execute();
    EXPECT_EQ(calls, 0);

    // The other order: the element goes first, then the widget.
    auto& second = host.CreateObject("Second");
    second.AddBehaviour<Platform::Ui::RectTransform>();
    auto& other = second.AddBehaviour<TwoKindWidget>();
    DuderoEntity* otherElement = other.BuildHierarchy(dudero, root);
    otherElement->Destroy();
    // The widget forgets its element as soon as that is destroyed, so its own end below has no
    // listeners to take out.
    EXPECT_EQ(other.Element(), nullptr);
    second.Destroy();
    host.CollectDestroyed();
}

// Resolvers ------------------------------------------------------------------------------------------

class Texts final : public Zelk::Localization::ILocalizationProvider, public Zelk::Localization::ILocalization {
public:
    // Texts are found in two steps, key to id and id to text. A caller asks here first, because
    // GetId throws for an unknown key.
    bool Has(std::string_view key) const override { return ids.count(std::string(key)) > 0; }
    std::string GetId(std::string_view key) const override { return ids.at(std::string(key)); }
    // The overloads with two arguments ignore the first one and look up the key alone.
    std::string GetId(std::string_view, std::string_view key) const override { return GetId(key); }
    // An id without a row throws, while a row without a text is passed on as it is.
    Zelk::Localization::LocalizedText Get(std::string_view id) const override {
        const auto found = texts.find(std::string(id));
        if (found == texts.end()) throw Platform::Exception("no row " + std::string(id));
        return Zelk::Localization::LocalizedText::Stored(found->second);
    }
    // An unknown key is no error here and gives a missing text that carries the key. A known key
    // whose id has no row still throws, through Get.
    Zelk::Localization::LocalizedText Find(std::string_view key) const override {
        const auto id = ids.find(std::string(key));
        if (id == ids.end()) return Zelk::Localization::LocalizedText::Missing(std::string(key));
        return Get(id->second);
    }
    Zelk::Localization::LocalizedText Find(std::string_view, std::string_view key) const override { return Find(key); }

    std::map<std::string, std::string> ids;
    // Tests change this map during a run to stand for another language or a new format.
    std::map<std::string, std::optional<std::string>> texts;
};

struct Resolvers : Listeners {
    // Runs after the member systems have been made, so they see these texts and styles only
    // because they look them up when they execute.
    Resolvers() {
        texts.ids = {{"Ui.Hello", "1"}, {"Ui.Count", "2"}};
        texts.texts = {{"1", "Hello"}, {"2", "{0} of {1}"}};
        Ui::Styles::LabelStyle red;
        red.Type = Ui::Styles::ETextType::GrayDBDBDB;
        red.Color = Platform::Color{1, 0, 0, 1};
        // The only style added. White has none, and the last step of the colour test depends on
        // that.
        styles.WindowStyle.LabelStyles.push_back(red);
    }
    // The gameplay scene's order: key and format in None, then id, value, colour, colour id, icons.
    void Frame() {
        // The order decides what is seen in the same frame. A key is first turned into an id, then
        // into a text, and the value listeners run after that, so one frame is enough.
        format.Execute();
        key.Execute();
        // Runs before the colour id is resolved, so a colour written by colorId is heard in the
        // next frame.
        color.Execute();
        colorId.Execute();
        id.Execute();
        value.Execute();
        // Runs before the icon listeners, so a new icon id is heard in the same frame, unlike a
        // colour id.
        iconId.Execute();
        icon.Execute();
    }
    // The texts, icons and styles are declared ahead of the systems that are given them, so they
    // exist first and are destroyed last.
    Texts texts;
    Support::Icons::OneIcon icons{"Axe"};
    Ui::Styles::StyleConfig styles;
    OnLocalizationFormatChangedDuderoSystem format{{texts}, dudero};
    OnLocalizationKeyChangedDuderoSystem key{{texts}, dudero};
    OnColorChangedDuderoSystem color{dudero};
    OnColorIdChangedDuderoSystem colorId{{styles}, dudero};
    OnLocalizationIdChangedDuderoSystem id{{dudero, texts}};
    OnLocalizationValueChangedDuderoSystem value{dudero};
    OnIconIdChangedDuderoSystem iconId{{icons}, dudero};
    OnIconChangedDuderoSystem icon{dudero};
};

TEST_F(Resolvers, KeysBecomeTextsInTheFrameTheyAreSetAndMissingKeysShowThemselves) {
    Recorder& recorder = host.CreateObject("R").AddBehaviour<Recorder>();
    DuderoEntity& known = Element();
    DuderoEntity& missing = Element();
    // The missing element gets no listener, so the single call expected below comes from the known
    // one.
    known.AddOnLocalizationValueChangedListener(&recorder);
    known.ReplaceLocalizationKey("Ui.Hello");
    missing.ReplaceLocalizationKey("Ui.Nothing");
    Frame();
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"LocalizationValue"}));
    // Traced through Texts: "Ui.Hello" gives the id "1", and "1" gives "Hello".
    EXPECT_EQ(known.localizationValue().Value, "Hello");
    // The key itself becomes the text. No id is stored with it, so the language change below has
    // nothing to look up and leaves it alone.
    EXPECT_EQ(missing.localizationValue().Value, "Ui.Nothing");
    EXPECT_FALSE(missing.hasLocalizationId());

    // A language change redraws id texts only.
    texts.texts["1"] = "Hallo";
    // Called directly and without another frame: the new text is on the element as soon as the
    // call returns.
    id.OnLocalizationChanged();
    EXPECT_EQ(known.localizationValue().Value, "Hallo");
    EXPECT_EQ(missing.localizationValue().Value, "Ui.Nothing");
}

TEST_F(Resolvers, FormatsFillTheirArgumentsAndATooHighPlaceholderFailsClearly) {
    DuderoEntity& element = Element();
    DuderoContextExtensions::SetLocalizationFormat(
        element, "Ui.Count",
        {AnyObject::Of(std::make_shared<std::int32_t>(3)), AnyObject::Of(std::make_shared<std::string>("five"))});
    Frame();
    // The integer fills {0} and the string fills {1} of "{0} of {1}".
    EXPECT_EQ(element.localizationValue().Value, "3 of five");

    // {2} asks for a third argument and the call below passes one.
    texts.texts["2"] = "{2}";
    DuderoContextExtensions::SetLocalizationFormat(element, "Ui.Count",
                                                   {AnyObject::Of(std::make_shared<std::int32_t>(3))});
    try {
        // Runs the format system by itself, so the exception can come from nowhere else.
        format.Execute();
        ADD_FAILURE() << "no failure";
    } catch (const Platform::Exception& error) {
        // The message must quote the key, so that the faulty text can be found.
        EXPECT_NE(std::string(error.what()).find("'Ui.Count'"), std::string::npos) << error.what();
    }
    // The failed format has not touched the element, which keeps its earlier text.
    EXPECT_EQ(element.localizationValue().Value, "3 of five");
}

TEST_F(Resolvers, AColourIdReachesColourWidgetsOneFrameLaterAndIconsTheSameFrame) {
    Recorder& recorder = host.CreateObject("R").AddBehaviour<Recorder>();
    DuderoEntity& element = Element();
    element.AddOnColorChangedListener(&recorder);
    element.AddOnIconChangedListener(&recorder);
    element.ReplaceColorId(Ui::Styles::ETextType::GrayDBDBDB);
    element.ReplaceIconId("Axe");
    Frame();
    // The colour listeners had already run when the id was resolved, so just the icon is heard.
    // The colour itself is on the element, as the check of r shows.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"Icon"}));
    // The element holds its sprite weakly; here the icon source keeps it alive.
    EXPECT_EQ(element.icon().Sprite.lock(), icons.sprite);
    EXPECT_EQ(element.color().Value.r, 1.0f);
    recorder.calls.clear();
    Frame();
    // The colour from the previous frame arrives now, and the icon is not reported again.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"Color"}));

    // An unknown id gives no picture; removing the id changes nothing.
    recorder.calls.clear();
    // The sprite is replaced by an empty one rather than kept, and the listener is still called,
    // so a widget can drop the old picture.
    element.ReplaceIconId("Nothing");
    Frame();
    EXPECT_EQ(element.icon().Sprite.lock(), nullptr);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"Icon"}));
    recorder.calls.clear();
    element.ReplaceIcon(icons.sprite);
    // The icon is set by hand first, so the check can tell that removing the id does not clear it.
    element.RemoveIconId();
    Frame();
    EXPECT_EQ(element.icon().Sprite.lock(), icons.sprite);

    // A text type without a style names it.
    element.ReplaceColorId(Ui::Styles::ETextType::White);
    // The failure comes from the colour id system, so the systems after it in Frame do not run.
    EXPECT_THROW(Frame(), Platform::Exception);
}

} // namespace

} // namespace ListenerSystemsTest
