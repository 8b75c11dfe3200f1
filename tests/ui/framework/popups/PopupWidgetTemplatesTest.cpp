// The popup widgets' shipped templates: each widget builds its element from its template and finds
// every part it reads there; a template without a service it needs refuses, naming itself.

#include "ui/framework/popups/PopupWidgetTemplates.h"
#include "core/time/Clock.h"
#include "platform/core/Exception.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/elements/widgets/AdvertiseWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/ItemWidgets.h"
#include "ui/elements/widgets/WidgetPanel.h"
#include "ui/framework/popups/widgets/PopupButtonWidgets.h"
#include "ui/framework/popups/widgets/PopupWidgets.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/StyledButtonBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace PopupWidgetTemplatesTest {
namespace {

using namespace Ui::Popup::View;
using Platform::Engine::SceneObject;
using Ui::Popup::PopupWidgetTemplate;

// A clock that stands still, so texts and offsets worked out from it are the same in every run.
class StillClock final : public Ecs::IClock {
public:
    float Time() const override { return 0.0f; }
    std::int64_t Timestamp() const override { return 1'700'000'000; }
    double RealtimeTimestamp() const override { return 1'700'000'000.0; }
    std::int64_t GetTimestampWithOffset(float duration) const override {
        // The cast drops the fraction: a duration of 2.9 gives 1'700'000'002.
        return Timestamp() + static_cast<std::int64_t>(duration);
    }
    std::int32_t GetTimeOffset(std::int64_t timestamp) const override {
        // The offset is negative for a moment before the fixed time; 1'700'000'005 gives 5. The
        // difference must fit into 32 bits.
        return static_cast<std::int32_t>(timestamp - Timestamp());
    }
};

// The names of the parts that are missing, given each part's name and whether it is there.
using Missing = std::vector<std::string>;
// Collects the names of the fields that fail, in the order they are asked for. The Need methods
// return the object itself, so checks can be chained on a temporary; the lambdas below return a
// copy of the list before that temporary ends.
struct Parts {
    Missing missing;
    // For references to parts: one whose Get() gives null counts as missing.
    template <typename TRef>
    Parts& Need(const char* field, const TRef& part) {
        if (!part.Get()) missing.push_back(field);
        return *this;
    }
    // A list passes when it has at least the given number of entries and none of them is null.
    // However many are wrong, the field is named once. With a minimum of 1, an empty list fails.
    template <typename TRef>
    Parts& NeedAll(const char* field, const std::vector<TRef>& parts, std::size_t atLeast) {
        bool all = parts.size() >= atLeast;
        for (const TRef& each : parts) all = all && each.Get() != nullptr;
        if (!all) missing.push_back(field);
        return *this;
    }
    // For conditions the caller has already worked out. A bool argument matches the template
    // equally well, and C++ then prefers this plain overload, so Get() is not asked of a bool.
    Parts& Need(const char* field, bool there) {
        if (!there) missing.push_back(field);
        return *this;
    }
};

// The shown labels and stars under the object, for the widgets whose parts are their own.
std::vector<Platform::Ui::Label*> Labels(SceneObject& object, std::string_view name) {
    // The pointers are borrowed from the scene and are good only while the objects exist.
    std::vector<Platform::Ui::Label*> found;
    for (Platform::Ui::Label* label : object.GetBehavioursInChildren<Platform::Ui::Label>(true)) {
        // The name compared is that of the object carrying the label, not the label's text.
        if (label->Owner().Name() == name) found.push_back(label);
    }
    return found;
}

// Stars are told from other images by their object's name, and only those active in the hierarchy
// count. A row may hold more stars than it shows.
int ShownStars(SceneObject& row) {
    int shown = 0;
    for (Platform::Ui::Image* star : row.GetBehavioursInChildren<Platform::Ui::Image>(true)) {
        if (star->Owner().Name() == "Star" && star->Owner().ActiveInHierarchy()) ++shown;
    }
    return shown;
}

// Looks at direct children only and returns the first match, or null when there is none. Callers
// that go on to use the result either check it or rely on the template having that child.
SceneObject* ChildNamed(SceneObject& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        if (parent.Child(i).Name() == name) return &parent.Child(i);
    }
    return nullptr;
}

// A click of the engine button on the widget's object reaches the element.
bool Clicks(SceneObject& object, DuderoEntity& element) {
    // An object without an engine button gives false, so the caller reports the missing button as
    // a missing part.
    auto* button = object.GetBehaviour<Platform::Ui::Button>();
    if (button == nullptr) return false;
    // The flag is cleared first, so a true afterwards can come only from this click.
    element.isClicked(false);
    button->Click();
    return element.isClicked();
}

// The checks shared by the widgets with a styled button. The parts inside the button are read only
// when the button is there; without it all three names are reported, not just the first.
template <typename TWidget>
void ButtonParts(Parts& parts, const TWidget& widget) {
    const auto* styled = widget._uiButton.Get();
    parts.Need("_uiButton", widget._uiButton);
    parts.Need("_uiButton._buttonText", styled != nullptr && styled->_buttonText.Get() != nullptr);
    parts.Need("_uiButton._style", styled != nullptr && styled->_style != nullptr);
}

// Adds the count label and the icon to the button checks, for the widgets that have both fields.
// The button's names come first in the list.
template <typename TWidget>
void PricedParts(Parts& parts, const TWidget& widget) {
    ButtonParts(parts, widget);
    parts.Need("_countLabel", widget._countLabel).Need("_icon", widget._icon);
}

// The fixture supplies the services that templates are built with, and a new set of boxes for each
// test. It shares its name with the function that lists the templates, which is why that function
// is called with its full namespace below.
struct PopupWidgetTemplates : Tests::WidgetPanel {
    PopupWidgetTemplates() {
        // The style table gets a single white label style. The services hold a pointer to this
        // table, so filling it in the constructor body still reaches every template built later.
        style.WindowStyle.LabelStyles = {{Ui::Styles::ETextType::White, {1.0f, 1.0f, 1.0f, 1.0f}}};
    }

    // Builds the template on a new object and the widget's element from it; the widget's reads are
    // then checked, through its element where its parts are its own.
    using Check = std::function<Missing(SceneObject& object, DuderoEntity& element)>;

    // A linear search by class name. An unknown name throws, so a misspelt case stops with that
    // name in the message instead of going on with nothing.
    static const PopupWidgetTemplate& Find(std::string_view className) {
        for (const PopupWidgetTemplate& each : Ui::Popup::PopupWidgetTemplates()) {
            if (each.ClassName == className) return each;
        }
        throw Platform::Exception("no template of " + std::string(className));
    }

    // Throws when the object has no such widget, which lets it return a reference that callers use
    // without a check. It is static because the case table calls it without a fixture.
    template <typename TWidget>
    static TWidget& Widget(SceneObject& object) {
        auto* widget = object.GetBehaviour<TWidget>();
        if (widget == nullptr) throw Platform::Exception("the template carries no widget of its class");
        return *widget;
    }

    // Builds with the fixture's full services. The box takes the class name, and the element's
    // name is later expected to end with it.
    SceneObject& Make(const PopupWidgetTemplate& made) {
        // The name goes through a std::string because a string_view need not end in a zero. The
        // temporary lives until the call has returned.
        SceneObject& object = NextBox(std::string(made.ClassName).c_str());
        made.Build(object, services);
        return object;
    }

    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    StillClock clock;
    Ui::Styles::StyleConfig style;
    // Points at the three members declared above. Members are initialised in the order of their
    // declaration, so this one should stay below them.
    Ui::Popup::PopupWidgetServices services{&style, &clock, &scheduler};
};

// Gives every widget type the same function signature and returns the common base, so one table
// can hold a plain function pointer for each class.
template <typename TWidget>
Dudero::AWidget& AsWidget(SceneObject& object) {
    return PopupWidgetTemplates::Widget<TWidget>(object);
}

// Each template's widget class and what it reads.
struct TemplateCase {
    const char* className;
    // Finds the widget on a built object, as the base on which BuildHierarchy is called.
    Dudero::AWidget& (*widget)(SceneObject& object);
    // Returns the missing fields, so an empty list means the widget is complete. The table has no
    // fixture to refer to, so the way to run the systems is handed in as a function.
    std::function<Missing(SceneObject& object, DuderoEntity& element, std::function<void()> systems)> check;
};

const std::vector<TemplateCase>& Cases() {
    using namespace Ecs::Duderos;
    // Built on the first call and kept, so separate calls return the same vector and iterators
    // from two calls belong together. The lambdas capture nothing and so hold on to no fixture
    // from an earlier test.
    static const std::vector<TemplateCase> cases{
        {"TextPopupWidget", &AsWidget<TextPopupWidget>,
         [](SceneObject& o, DuderoEntity&, auto) {
             auto& w = PopupWidgetTemplates::Widget<TextPopupWidget>(o);
             return Parts{}.Need("_label", w._label).missing;
         }},
        {"IconPopupWidget", &AsWidget<IconPopupWidget>,
         [](SceneObject& o, DuderoEntity&, auto) {
             auto& w = PopupWidgetTemplates::Widget<IconPopupWidget>(o);
             // This widget's fields can be read directly, so it is enough that they are filled,
             // with at least three labels and three counts.
             return Parts{}
                 .Need("_icon", w._icon)
                 .NeedAll("_labels", w._labels, 3)
                 .NeedAll("_counts", w._counts, 3)
                 .missing;
         }},
        {"IconPopupColorizableWidget", &AsWidget<IconPopupColorizableWidget>,
         [](SceneObject& o, DuderoEntity& e, auto systems) {
             // Here the parts are checked by their effect: the values are put on the element, the
             // systems run, and only then are the labels and the icon read. Without the systems
             // call the values would not yet have been passed on.
             e.ReplaceLabel("x");
             e.ReplaceLevel(7);
             e.ReplaceColor({1.0f, 0.0f, 0.0f, 1.0f});
             systems();
             Parts parts;
             const auto labels = Labels(o, "Label");
             const auto counts = Labels(o, "Count");
             // Exactly three of each are expected, so one label too many fails as well as one too
             // few.
             bool allLabels = labels.size() == 3, allCounts = counts.size() == 3;
             for (auto* label : labels) allLabels = allLabels && label->Text() == "x";
             for (auto* count : counts) allCounts = allCounts && count->Text() == "7";
             const SceneObject* icon = ChildNamed(o, "Icon");
             const auto* image = icon != nullptr ? icon->GetBehaviour<Platform::Ui::Image>() : nullptr;
             return parts.Need("_labels", allLabels)
                 .Need("_counts", allCounts)
                 .Need("_icon", image != nullptr && image->GetColor().g == 0.0f)
                 .missing;
         }},
        {"TimerPopupWidget", &AsWidget<TimerPopupWidget>,
         [](SceneObject& o, DuderoEntity& e, auto systems) {
             // Five seconds must appear as "00:00:05" in the single countdown label, and the
             // localized value in the single caption.
             e.ReplaceTime(5);
             e.ReplaceLocalizationValue("Ends in");
             systems();
             auto& w = PopupWidgetTemplates::Widget<TimerPopupWidget>(o);
             const auto countdown = Labels(o, "Countdown");
             const auto caption = Labels(o, "Caption");
             return Parts{}
                 .Need("_timer", countdown.size() == 1 && countdown[0]->Text() == "00:00:05")
                 .Need("_label", caption.size() == 1 && caption[0]->Text() == "Ends in")
                 .Need("_text", w.TextEntity() != nullptr)
                 .missing;
         }},
        {"CloseButtonPopupWidget", &AsWidget<CloseButtonPopupWidget>,
         [](SceneObject& o, DuderoEntity& e, auto) { return Parts{}.Need("_button", Clicks(o, e)).missing; }},
        {"CloseBackgroundPopupWidget", &AsWidget<CloseBackgroundPopupWidget>,
         [](SceneObject& o, DuderoEntity& e, auto) { return Parts{}.Need("_button", Clicks(o, e)).missing; }},
        {"CountItemPopupWidget", &AsWidget<CountItemPopupWidget>,
         [](SceneObject& o, DuderoEntity&, auto) {
             auto& w = PopupWidgetTemplates::Widget<CountItemPopupWidget>(o);
             return Parts{}.Need("_item", w._item).Need("_count", w._count).missing;
         }},
        {"IconBackgroundPopupWidget", &AsWidget<IconBackgroundPopupWidget>,
         [](SceneObject& o, DuderoEntity&, auto) {
             return Parts{}.Need("_icon", PopupWidgetTemplates::Widget<IconBackgroundPopupWidget>(o)._icon).missing;
         }},
        {"ImageBackgroundPopupWidget", &AsWidget<ImageBackgroundPopupWidget>,
         [](SceneObject& o, DuderoEntity&, auto) {
             return Parts{}.Need("_icon", PopupWidgetTemplates::Widget<ImageBackgroundPopupWidget>(o)._icon).missing;
         }},
        {"ItemPopupWidget", &AsWidget<ItemPopupWidget>,
         [](SceneObject& o, DuderoEntity&, auto) {
             auto& w = PopupWidgetTemplates::Widget<ItemPopupWidget>(o);
             return Parts{}.Need("_item", w._item).Need("_count", w._count).Need("_border", w._border).missing;
         }},
        {"LimitedItemPopupWidget", &AsWidget<LimitedItemPopupWidget>,
         [](SceneObject& o, DuderoEntity&, auto) {
             auto& w = PopupWidgetTemplates::Widget<LimitedItemPopupWidget>(o);
             return Parts{}.Need("_item", w._item).Need("_count", w._count).missing;
         }},
        {"RadioCardPopupWidget", &AsWidget<RadioCardPopupWidget>,
         [](SceneObject& o, DuderoEntity&, auto) {
             auto& w = PopupWidgetTemplates::Widget<RadioCardPopupWidget>(o);
             return Parts{}.Need("_icon", w._icon).Need("_text", w._text).missing;
         }},
        {"NamedCaptionPopupWidget", &AsWidget<NamedCaptionPopupWidget>,
         [](SceneObject& o, DuderoEntity&, auto) {
             auto& w = PopupWidgetTemplates::Widget<NamedCaptionPopupWidget>(o);
             // The marks form a list of which one entry is enough, while item, label and caption
             // are single parts.
             return Parts{}
                 .Need("_item", w._item)
                 .Need("_label", w._label)
                 .Need("_caption", w._caption)
                 .NeedAll("_marks", w._marks, 1)
                 .missing;
         }},
        {"StarsPopupWidget", &AsWidget<Dudero::StarsPopupWidget>,
         [](SceneObject& o, DuderoEntity& e, auto systems) {
             // Level 5 and index 2 are set together, and two stars must then be showing. The
             // different numbers make it visible which of the two decides the stars shown.
             e.ReplaceLevel(5);
             e.ReplaceIndex(2);
             systems();
             SceneObject* row = ChildNamed(o, "Stars");
             return Parts{}.Need("_stars", row != nullptr && ShownStars(*row) == 2).missing;
         }},
        {"IconUpgradePopupWidget", &AsWidget<IconUpgradePopupWidget>,
         [](SceneObject& o, DuderoEntity& e, auto systems) {
             // Both halves get the same sprite but different star counts, 1 before and 2 after, so
             // halves that were swapped show up in the stars.
             Platform::Ui::SpriteRef sprite = std::make_shared<Platform::Ui::Sprite>("Upgrade", 8.0f, 8.0f);
             e.ReplaceGenericObject(
                 AnyObject::Of(std::make_shared<IconUpgradeRecord>(IconUpgradeRecord{sprite, 1, sprite, 2})));
             systems();
             Parts parts;
             // Each half is searched from its own child, because the names "Icon" and "Stars"
             // occur in both. A missing half gives null for both parts and so reports its icon and
             // its stars.
             for (const char* side : {"Before", "After"}) {
                 SceneObject* half = ChildNamed(o, side);
                 SceneObject* icon = half != nullptr ? ChildNamed(*half, "Icon") : nullptr;
                 SceneObject* stars = half != nullptr ? ChildNamed(*half, "Stars") : nullptr;
                 const auto* image = icon != nullptr ? icon->GetBehaviour<Platform::Ui::Image>() : nullptr;
                 // The level does two jobs: it picks the field name to report and is the number of
                 // stars expected in that half.
                 const int level = std::string_view(side) == "Before" ? 1 : 2;
                 parts.Need(level == 1 ? "_icon1" : "_icon2", image != nullptr && image->GetSprite() == sprite);
                 parts.Need(level == 1 ? "_stars1" : "_stars2", stars != nullptr && ShownStars(*stars) == level);
             }
             return parts.missing;
         }},
        {"ButtonPopupWidget", &AsWidget<ButtonPopupWidget>,
         [](SceneObject& o, DuderoEntity& e, auto) {
             Parts parts;
             // The click is tried first, then the styled button's parts, so "_button" leads the
             // list if several are missing.
             parts.Need("_button", Clicks(o, e));
             ButtonParts(parts, PopupWidgetTemplates::Widget<ButtonPopupWidget>(o));
             return parts.missing;
         }},
        {"PriceButtonPopupWidget", &AsWidget<PriceButtonPopupWidget>,
         [](SceneObject& o, DuderoEntity&, auto) {
             Parts parts;
             PricedParts(parts, PopupWidgetTemplates::Widget<PriceButtonPopupWidget>(o));
             return parts.missing;
         }},
        {"IconButtonPopupWidget", &AsWidget<IconButtonPopupWidget>,
         [](SceneObject& o, DuderoEntity&, auto) {
             Parts parts;
             PricedParts(parts, PopupWidgetTemplates::Widget<IconButtonPopupWidget>(o));
             return parts.missing;
         }},
        {"DiscountButtonPopupWidget", &AsWidget<DiscountButtonPopupWidget>,
         [](SceneObject& o, DuderoEntity&, auto) {
             Parts parts;
             auto& w = PopupWidgetTemplates::Widget<DiscountButtonPopupWidget>(o);
             // This widget is asked for the shared button parts and its two discount fields, not
             // for the count label and icon of the priced buttons.
             ButtonParts(parts, w);
             return parts.Need("_fakePrice", w._fakePrice).Need("_discountIcon", w._discountIcon).missing;
         }},
        {"BigPriceButtonPopupWidget", &AsWidget<BigPriceButtonPopupWidget>,
         [](SceneObject& o, DuderoEntity&, auto) {
             Parts parts;
             PricedParts(parts, PopupWidgetTemplates::Widget<BigPriceButtonPopupWidget>(o));
             return parts.missing;
         }},
        {"AdvertiseButtonWithIconWidget", &AsWidget<AdvertiseButtonWithIconWidget>,
         [](SceneObject& o, DuderoEntity&, auto) {
             Parts parts;
             auto& w = PopupWidgetTemplates::Widget<AdvertiseButtonWithIconWidget>(o);
             ButtonParts(parts, w);
             return parts.Need("_text", w._text).Need("_countLabel", w._countLabel).Need("_icon", w._icon).missing;
         }},
    };
    return cases;
}

// Ties the shipped list to the table above in both directions. A new template fails here until it
// has an entry in Cases() and the number below is raised.
TEST_F(PopupWidgetTemplates, EveryTemplateIsCheckedHereAndNamedAfterItsClass) {
    std::vector<std::string> templates, checked;
    for (const PopupWidgetTemplate& each : Ui::Popup::PopupWidgetTemplates()) {
        templates.emplace_back(each.ClassName);
        // The address is the class name behind a fixed prefix, as in "Ui/Popup/TextPopupWidget".
        EXPECT_EQ(each.Address, "Ui/Popup/" + std::string(each.ClassName));
    }
    for (const TemplateCase& each : Cases()) checked.emplace_back(each.className);
    // Both lists are sorted, so the order of the templates and of the cases does not matter, while
    // a missing, extra or doubled name does.
    std::sort(templates.begin(), templates.end());
    std::sort(checked.begin(), checked.end());
    EXPECT_EQ(templates, checked);
    // The number keeps the comparison from passing on two empty lists.
    EXPECT_EQ(templates.size(), 21u);
}

// Each template goes through the same steps: build on a new object, make the element from the
// widget, then check its parts. All of them share one panel and one set of services.
TEST_F(PopupWidgetTemplates, EachWidgetBuildsFromItsTemplateAndFindsEveryPartItReads) {
    for (const TemplateCase& each : Cases()) {
        const PopupWidgetTemplate& made = Find(each.className);
        SceneObject& object = Make(made);
        DuderoEntity* element = each.widget(object).BuildHierarchy(dudero, panel);
        // An ASSERT, because the element is dereferenced right below. It ends the whole test, so
        // later templates are not tried.
        ASSERT_NE(element, nullptr) << made.Address;
        EXPECT_EQ(element->name().Value, "Root.Panel." + std::string(each.className)) << made.Address;
        // Each missing field becomes a failure of its own that does not stop the loop, so one run
        // names every gap in every template. The list returned by the check lives as long as the
        // loop does.
        for (const std::string& field : each.check(object, *element, [this] { Systems(); }))
            ADD_FAILURE() << made.Address << ": the widget finds no " << field;
    }
}

// The check sees a part that is gone, as a template that lost it would leave it.
TEST_F(PopupWidgetTemplates, APartThatIsGoneIsReportedByItsField) {
    // Each row names a widget, the child to remove and the one field that must then be reported.
    // The three cover a part held by reference, a part checked by its effect, and a part inside
    // the styled button.
    for (const auto& [className, part, field] :
         {std::tuple{"CountItemPopupWidget", "Count", "_count"}, std::tuple{"StarsPopupWidget", "Stars", "_stars"},
          std::tuple{"ButtonPopupWidget", "Caption", "_uiButton._buttonText"}}) {
        const TemplateCase& each = *std::find_if(Cases().begin(), Cases().end(),
                                                 [&](const TemplateCase& c) { return c.className == className; });
        SceneObject& object = Make(Find(className));
        // The part goes before the element is built, so the widget meets the object without it.
        // Only direct children can be named here, because ChildNamed does not search deeper.
        ChildNamed(object, part)->Destroy();
        DuderoEntity* element = each.widget(object).BuildHierarchy(dudero, panel);
        // The whole list is compared, so the check must report this field and no other. With the
        // button's caption gone, "_uiButton" itself must still be found.
        EXPECT_EQ(each.check(object, *element, [this] { Systems(); }), Missing{field}) << className;
    }
}

// A missing service is refused while the template is being built, and the class name in brackets
// at the front of the message tells which template it was.
TEST_F(PopupWidgetTemplates, ATemplateWithoutTheServiceItNeedsRefusesNamingItself) {
    for (const auto& [className, message] :
         {std::pair{"TextPopupWidget", "[TextPopupWidget] The interface's style table was not given"},
          std::pair{"ButtonPopupWidget", "[ButtonPopupWidget] The interface's style table was not given"},
          std::pair{"AdvertiseButtonWithIconWidget",
                    "[AdvertiseButtonWithIconWidget] The interface's style table was not given"},
          std::pair{"TimerPopupWidget", "[TimerPopupWidget] The interface's clock and scheduler were not given"}}) {
        // A bare box instead of Make, since Make would pass the fixture's services.
        SceneObject& object = NextBox(className);
        try {
            // The braces stand for services with nothing filled in. The timer's row expects the
            // message about clock and scheduler although the style table is left out too.
            Find(className).Build(object, {});
            // Reached only when Build did not throw. Without this line a template that accepts
            // missing services would pass unnoticed.
            ADD_FAILURE() << className << " built without its services";
        } catch (const Platform::Exception& error) {
            EXPECT_EQ(error.Message(), message);
        }
    }
}

} // namespace

} // namespace PopupWidgetTemplatesTest
