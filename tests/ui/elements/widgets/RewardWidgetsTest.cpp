// The reward and item widgets: reward lists over their elements (order, colours, multipliers,
// amounts), item maps over their slots, the reward item's count and check mark, ingredients, star
// rows, repair choices, and the pools that hand out and park repair buttons and parameter rows.

#include "ui/elements/widgets/RewardWidgets.h"

#include "WidgetPanel.h"
#include "platform/core/Exception.h"
#include "platform/di/Container.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/pools/WidgetPools.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/ItemWidgets.h"
#include "ui/elements/widgets/RecipeLevelStarBehaviour.h"
#include "ui/framework/simpleui/ICanvasProvider.h"
#include "ui/framework/styles/StyleConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Dudero::ERewardType;
using Dudero::RewardItem;
using Platform::Engine::SceneObject;
using Platform::Ui::Image;
using Platform::Ui::Label;

// Two distinct colours, so a check can tell which label style a reward was given.
constexpr Platform::Color White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Platform::Color Lightblue{0.5f, 0.8f, 1.0f, 1.0f};

// Rebuilds by hand the object trees the widgets expect, with their parts as child objects handed
// over through setters. Values written to an element reach those objects in Systems().
struct Rewards : Tests::WidgetPanel {
    Rewards() {
        // Filled here so that the styles are in place before a test hands the config to a widget
        // with SetStyle().
        style.WindowStyle.LabelStyles = {{Ui::Styles::ETextType::White, White},
                                         {Ui::Styles::ETextType::Lightblue, Lightblue}};
    }

    SceneObject& Child(SceneObject& parent, const char* name) {
        SceneObject& object = parent.CreateChild(name);
        object.AddBehaviour<Platform::Ui::RectTransform>();
        return object;
    }

    Label& Text(SceneObject& parent, const char* name) { return Child(parent, name).AddBehaviour<Label>(); }

    // A reward element with its amount and multiplier parts.
    struct Element {
        Dudero::RewardElementWidget* widget = nullptr;
        Label* amount = nullptr;
        SceneObject* multiplier = nullptr;
        Label* multiplierText = nullptr;
        // Meant for use after the build: Reward() sets up the widget and its parts but does not
        // build its element.
        DuderoEntity* Entity() const { return widget->Element(); }
    };

    // Without a multiplier, SetMultiplier is not called and both multiplier pointers stay null, so
    // a caller that passes false must not read them.
    Element Reward(SceneObject& parent, const char* name, bool withMultiplier = true) {
        SceneObject& object = Child(parent, name);
        Element made;
        Image& icon = object.AddBehaviour<Image>();
        made.amount = &Text(object, "Amount");
        made.widget = &object.AddBehaviour<Dudero::RewardElementWidget>();
        made.widget->SetParts(icon, *made.amount);
        if (withMultiplier) {
            made.multiplier = &Child(object, "Multiplier");
            made.multiplierText = &Text(*made.multiplier, "Text");
            made.widget->SetMultiplier(*made.multiplier, *made.multiplierText);
        }
        return made;
    }

    template <typename T>
    static Ecs::Duderos::AnyObject Value(T value) {
        // The stored type is exactly T. The listeners ask for one particular type, so the type a
        // test passes here decides whether the value is accepted or refused.
        return Ecs::Duderos::AnyObject::Of(std::make_shared<T>(std::move(value)));
    }

    Ui::Styles::StyleConfig style;
};

TEST_F(Rewards, AListOfRewardsFillsTheElementsInOrder) {
    SceneObject& object = Child(*canvasObject, "Rewards");
    auto& widget = object.AddBehaviour<Dudero::RewardsWidget>();
    widget.SetStyle(style);
    std::vector<Element> elements;
    for (const char* name : {"First", "Second", "Third"}) {
        elements.push_back(Reward(object, name));
        // The order of these calls is the order in which the rewards are dealt out.
        widget.AddReward(*elements.back().widget);
    }
    DuderoEntity* rewards = widget.BuildHierarchy(dudero, panel);
    EXPECT_EQ(rewards->uiType().Value, EUiType::Rewards);
    // The build of the list also builds the reward elements, as children under its own path.
    ASSERT_EQ(Extensions::Find(dudero, "Root.Panel.Rewards.Second"), elements[1].Entity());
    EXPECT_EQ(elements[0].Entity()->uiType().Value, EUiType::RewardElement);
    EXPECT_EQ(elements[0].Entity()->level().Value, 0);
    EXPECT_EQ(elements[0].Entity()->color().Value, White);
    Systems();
    EXPECT_FALSE(rewards->isVisible()); // its own empty start list hides it

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The cases run one after another on the same widget, so a shorter list also has to undo the
    // longer one before it: after the four rewards, "Rope" alone must hide the second and third
    // element again. Of the four, "Saw" finds no element and is dropped.
    const struct {
        const char* name;
        std::vector<RewardItem> list;
        bool shown;
        std::vector<bool> elements;
    } cases[] = {
        {"one reward", {{ERewardType::Item, "Axe", 5, 0.0f}}, true, {true, false, false}},
        {"more rewards than elements",
         {{ERewardType::Item, "Axe", 1, 1.0f},
          {ERewardType::Experience, "Exp", 0, 1.2f},
          {ERewardType::TradeItem, "Coins", 7, 2.0f},
          {ERewardType::Item, "Saw", 9, 3.0f}},
         true,
         {true, true, true}},
        {"a multiplier that is not a number", {{ERewardType::Item, "Rope", 2, nan}}, true, {true, false, false}},
        {"empty", {}, false, {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rewards->ReplaceGenericObject(Value(c.list));
        Systems();
        EXPECT_EQ(rewards->isVisible(), c.shown);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const DuderoEntity& element = *elements[i].Entity();
            EXPECT_EQ(element.isVisible(), c.elements[i]) << i;
            if (!c.elements[i]) continue;
            // Safe to index: an element expected to show has a reward at the same position in the
            // list.
            const RewardItem& item = c.list[i];
            EXPECT_EQ(element.iconId().Value, item.Id);
            EXPECT_EQ(element.index().Value, item.Quantity);
            EXPECT_EQ(element.color().Value, item.Type == ERewardType::Experience ? Lightblue : White);
            // The level is the multiplier rounded up, so 1.2 becomes 2 and 1.0 stays 1. NaN is
            // mapped to 0 and cannot reach an integer conversion.
            EXPECT_EQ(element.level().Value, std::isnan(item.Multiplier) ? 0 : std::ceil(item.Multiplier));
            // NaN does not compare equal even to itself, so an equality check would fail on a
            // value passed on correctly.
            if (std::isnan(item.Multiplier)) {
                EXPECT_TRUE(std::isnan(element.float_().Value));
            } else {
                EXPECT_EQ(element.float_().Value, item.Multiplier);
            }
            // The amount shows from 1 on, the multiplier above 1.
            EXPECT_EQ(elements[i].amount->Owner().ActiveSelf(), item.Quantity >= 1);
            if (item.Quantity >= 1) {
                EXPECT_EQ(elements[i].amount->Text(), "+" + std::to_string(item.Quantity));
            }
            // Visibility follows the rounded level and not the raw number, so 1.2 is shown, as
            // "2".
            EXPECT_EQ(elements[i].multiplier->ActiveSelf(), element.level().Value > 1);
            EXPECT_EQ(elements[i].multiplierText->Text(), std::to_string(element.level().Value));
        }
    }
}

TEST_F(Rewards, TheListIsRefusedWhenItIsNotOneAndAMissingStyleBeforeTheBuild) {
    SceneObject& object = Child(*canvasObject, "Broken");
    auto& widget = object.AddBehaviour<Dudero::RewardsWidget>();
    // The style is not set yet. The error names the scene object, since there is no element path
    // to name at this point.
    try {
        widget.BuildHierarchy(dudero, panel);
        ADD_FAILURE() << "no failure";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("[RewardsWidget] 'Broken'"), std::string::npos) << error.what();
    }
    // The style is checked before anything is created. A half-built element left behind here would
    // stand in the way of the second build below.
    EXPECT_EQ(Extensions::Find(dudero, "Root.Panel.Broken"), nullptr);
    widget.SetStyle(style);
    DuderoEntity* rewards = widget.BuildHierarchy(dudero, panel);
    rewards->ReplaceGenericObject(Value(std::vector<int>{1}));
    try {
        // Called directly, without the systems in between. Now that the element exists, the
        // message carries its full path.
        widget.OnGenericObjectChanged(*rewards);
        ADD_FAILURE() << "no failure";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("[RewardsWidget] 'Root.Panel.Broken'"), std::string::npos)
            << error.what();
    }
}

TEST_F(Rewards, AnElementWithoutAMultiplierContainerIgnoresTheLevel) {
    // With false, no multiplier parts are handed over, so a level of 3, which would normally show
    // them, has nothing to switch.
    Element element = Reward(*canvasObject, "Plain", false);
    element.widget->BuildHierarchy(dudero, panel)->ReplaceLevel(3);
    Systems(); // nothing to show, nothing to fail
    EXPECT_EQ(element.Entity()->level().Value, 3);
}

TEST_F(Rewards, AnItemMapFillsItsSlotsInInsertionOrderAndHidesTheSpare) {
    SceneObject& object = Child(*canvasObject, "Items");
    auto& widget = object.AddBehaviour<Dudero::ItemsArrayWidget>();
    std::vector<Ecs::Duderos::IconPopupColorizableWidget*> slots;
    for (const char* name : {"Slot1", "Slot2", "Slot3"}) {
        slots.push_back(&Child(object, name).AddBehaviour<Ecs::Duderos::IconPopupColorizableWidget>());
        widget.AddWidget(*slots.back());
    }
    DuderoEntity* items = widget.BuildHierarchy(dudero, panel);
    // Unlike the reward list, this widget starts without a value.
    EXPECT_FALSE(items->hasGenericObject());
    const struct {
        const char* name;
        // Pairs in a vector, because the order is part of what is checked: the slots follow the
        // insertion order, and "Wood" before "Axe" would come out reversed if the map sorted its
        // keys.
        std::vector<std::pair<std::string, int>> entries;
        std::vector<bool> shown;
    } cases[] = {
        {"shorter", {{"Wood", 4}, {"Axe", 1}}, {true, true, false}},
        {"longer", {{"Stone", 2}, {"Wood", 3}, {"Rope", 1}, {"Nail", 9}}, {true, true, true}},
        {"empty", {}, {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dudero::ItemCounts map;
        for (const auto& [id, count] : c.entries) map.Insert(id, count);
        items->ReplaceGenericObject(Value(std::move(map)));
        Systems();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const DuderoEntity& slot = *slots[i]->Element();
            EXPECT_EQ(slot.isVisible(), c.shown[i]) << i;
            if (!c.shown[i]) continue;
            EXPECT_EQ(slot.iconId().Value, c.entries[i].first);
            // The item's id ends up in the slot's icon and its count in the level. "Nail", the
            // fourth entry of the longer map, has no slot and is dropped.
            EXPECT_EQ(slot.level().Value, c.entries[i].second);
        }
    }
    // A list of rewards is not an item map, and the listener refuses it even though the list is
    // empty.
    items->ReplaceGenericObject(Value(std::vector<RewardItem>{}));
    EXPECT_THROW(widget.OnGenericObjectChanged(*items), Platform::Exception);
}

TEST_F(Rewards, ARewardItemCountsOnlyWhileNotCheckedAndTurnsItsRing) {
    SceneObject& object = NextBox("Choice");
    Image& item = *object.GetBehaviourRef<Image>();
    Label& count = Text(object, "Count");
    Image& check = Child(object, "Check").AddBehaviour<Image>();
    Image& outline = Child(object, "Outline").AddBehaviour<Image>();
    SceneObject& ring = Child(object, "Ring");
    auto& widget = object.AddBehaviour<Dudero::RewardItemWidget>(engine.loop);
    widget.SetParts(item, count, check, outline);
    widget.SetSelection(ring, 90.0f);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    // The build itself hides the check mark and the outline, before any value arrives.
    EXPECT_FALSE(check.Owner().ActiveSelf());
    EXPECT_FALSE(outline.Owner().ActiveSelf());

    element->ReplaceLevel(3);
    Systems();
    // The count's text is written regardless, but its object waits for a Boolean of false. A
    // missing Boolean is not treated as "not checked".
    EXPECT_FALSE(count.Owner().ActiveSelf()); // no Boolean yet
    EXPECT_EQ(count.Text(), "3");
    element->ReplaceBoolean(false);
    Systems();
    EXPECT_TRUE(count.Owner().ActiveSelf());
    EXPECT_FALSE(check.Owner().ActiveSelf());
    // Boolean swaps the count for the check mark, and the selection switches the outline on its
    // own.
    element->ReplaceBoolean(true);
    element->isSelected(true);
    Systems();
    EXPECT_FALSE(count.Owner().ActiveSelf());
    EXPECT_TRUE(check.Owner().ActiveSelf());
    EXPECT_TRUE(outline.Owner().ActiveSelf());

    // Two frames of 90 degrees, however long the frames are.
    engine.loop.RunFrame();
    engine.loop.RunFrame();
    // Two steps of 90 degrees make a half turn, which takes the x axis to its opposite in either
    // direction, so the check does not depend on the sign of the angle.
    const Platform::Vector3 turned = ring.LocalRotation() * Platform::Vector3(1.0f, 0.0f, 0.0f);
    EXPECT_NEAR(turned.x, -1.0f, 1e-5f);
    EXPECT_NEAR(turned.y, 0.0f, 1e-5f);
}

TEST_F(Rewards, AnIngredientStartsHiddenAndShowsOnlyAQuantityAboveZero) {
    SceneObject& object = NextBox("Nails");
    Label& quantity = Text(object, "Quantity");
    auto& ingredient = object.AddBehaviour<Dudero::ItemIngredientBehaviour>();
    ingredient.SetParts(*object.GetBehaviourRef<Image>(), quantity);
    DuderoEntity* element = ingredient.BuildHierarchy(dudero, panel);
    // The build switches the object off, so an ingredient stays out of sight until someone makes
    // its element visible.
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_FALSE(element->isVisible());
    // A quantity of 0 hides the number alone; the ingredient itself still appears once it is
    // visible.
    element->ReplaceIndex(0);
    element->isVisible(true);
    Systems();
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_FALSE(quantity.Owner().ActiveSelf());
    element->ReplaceIndex(4);
    Systems();
    EXPECT_TRUE(quantity.Owner().ActiveSelf());
    EXPECT_EQ(quantity.Text(), "4");

    // The element outlives its object. After the frame its index listener is gone, so the new
    // index below reaches no destroyed behaviour.
    object.Destroy(); // its element is never pointed at it again
    engine.loop.RunFrame();
    element->ReplaceIndex(5);
    Systems();
    EXPECT_FALSE(element->hasOnIndexChangedListener());
}

TEST_F(Rewards, AStarRowsInversionWaitsForTheNextIndex) {
    SceneObject& object = NextBox("Stars");
    auto& stars = object.AddBehaviour<Ui::Blueprints::RecipeLevelStarBehaviour>();
    std::vector<Image*> images;
    std::vector<Platform::Engine::Ref<Image>> refs;
    for (int i = 0; i < 3; ++i) {
        // The star sits inside a slot, and the two are switched separately: the level decides how
        // many slots show, the index how many stars are lit.
        Image& star = Child(Child(object, "Slot"), "Star").AddBehaviour<Image>();
        images.push_back(&star);
        // References for the behaviour under test; images keeps plain pointers to the same stars,
        // because refs is moved away below.
        refs.push_back(star.Owner().GetBehaviourRefTo(star));
    }
    stars.SetStars(std::move(refs));
    auto& widget = object.AddBehaviour<Dudero::StarsPopupWidget>();
    widget.SetStars(stars);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    // Looks at the star's own switch and ignores its slot, so a star in a hidden slot can still
    // count as lit.
    auto lit = [&] {
        std::vector<bool> states;
        for (Image* star : images) states.push_back(star->Owner().ActiveSelf());
        return states;
    };
    // Level 2 shows the first two slots and index 1 lights the first star.
    element->ReplaceLevel(2);
    element->ReplaceIndex(1);
    Systems();
    EXPECT_TRUE(images[1]->Owner().Parent()->ActiveSelf());
    EXPECT_FALSE(images[2]->Owner().Parent()->ActiveSelf());
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, false}));
    // The inversion is stored but does not redraw the row, so the stars stay as they were.
    element->ReplaceBoolean(true);
    Systems();
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, false}));
    // Setting the same index again still counts as a change and redraws the row. Now the stars
    // from position 1 on are lit, the third among them although its slot is hidden.
    element->ReplaceIndex(1);
    Systems();
    EXPECT_EQ(lit(), (std::vector<bool>{false, true, true}));
}

TEST_F(Rewards, AnIngredientCostSwitchesItsObjectsAndCounts) {
    SceneObject& object = NextBox("Cost");
    Label& count = Text(object, "Count");
    SceneObject& enough = Child(object, "Enough");
    SceneObject& check = Child(object, "Check");
    auto& widget = object.AddBehaviour<Dudero::BlueprintIngredientCostWidget>();
    widget.SetCount(count);
    widget.AddElement(enough);
    widget.AddElement(check);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    element->ReplaceLevel(12);
    // One Boolean switches every object added with AddElement; the count is left alone.
    element->ReplaceBoolean(false);
    Systems();
    EXPECT_EQ(count.Text(), "12");
    EXPECT_FALSE(enough.ActiveSelf());
    EXPECT_FALSE(check.ActiveSelf());
}

// The pools ----------------------------------------------------------------------------------------------

class Canvases final : public Imra::SimpleUi::ICanvasProvider {
public:
    explicit Canvases(Platform::Ui::Canvas& canvas) : _canvas(canvas) {}
    // The pools' way to the fixture's canvas, the place where returned widgets are parked.
    Platform::Ui::Canvas* Canvas() const override { return &_canvas; }
    Platform::Ui::Canvas* MessageCanvas() const override { return nullptr; }

private:
    Platform::Ui::Canvas& _canvas;
};

// Adds a container that knows how to make the two pooled widgets, and a pool for each. Get() hands
// out an element with its object under the given parent, and Return() parks both for the next
// Get().
struct Pools : Rewards {
    // The factories and pools below are members, so they are constructed before this body adds a
    // single binding. Nothing may be asked of them until Build() has run.
    Pools() {
        container.BindInstance(engine.host);
        auto repair = container.Bind<Dudero::RepairButtonWidget>();
        Platform::Di::FromComponentInNewTemplate(repair, [](SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            object.AddBehaviour<Platform::Ui::Button>();
            auto& widget = object.AddBehaviour<Dudero::RepairButtonWidget>();
            // Called by hand, after the Button has been added to the object. The parameter row
            // further down gets its parts through SetParts instead.
            widget.OnValidate();
        });
        // Transient, so the container makes a new widget for each request. Reuse is the business
        // of the pool alone.
        repair.AsTransient();
        auto parameter = container.Bind<Dudero::ItemParameterWidget>();
        Platform::Di::FromComponentInNewTemplate(parameter, [](SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            // Name first, Value second: ValueText() finds the value as child 1, so this order must
            // not change.
            Label& name = object.CreateChild("Name").AddBehaviour<Label>();
            Label& value = object.CreateChild("Value").AddBehaviour<Label>();
            object.AddBehaviour<Dudero::ItemParameterWidget>().SetParts(name, value);
        });
        parameter.AsTransient();
        container.Build();
    }

    // Goes from the element through its rectangle to the scene object, so it works for elements
    // whose widget the test never sees.
    static Label& ValueText(DuderoEntity& element) {
        return *element.rectTransform().Reference->Owner().Child(1).GetBehaviourRef<Label>();
    }

    // Declared ahead of the factories, and these ahead of their pools, because members are
    // constructed in this order and destroyed in reverse; what a later one was given is still
    // there while it is torn down.
    Platform::Di::Container container{"Pools"};
    Canvases canvases{*canvas};
    SceneObject& list = Child(*canvasObject, "List");
    Ecs::Duderos::Pools::RepairButtonPool::RepairButtonFactory repairFactory{container};
    Ecs::Duderos::Pools::RepairButtonPool repairs{repairFactory, dudero, canvases};
    Ecs::Duderos::Pools::ItemParameterFactory parameterFactory{container};
    Ecs::Duderos::Pools::ItemParameterPool parameters{parameterFactory, dudero, canvases};
};

TEST_F(Pools, ANewRepairButtonLeavesThePoolUnselectedAndShowsLast) {
    DuderoEntity* first = repairs.Get("Knife", *panel, list);
    DuderoEntity* second = repairs.Get("Axe", *panel, list);
    ASSERT_EQ(Extensions::Find(dudero, "Root.Panel.Knife"), first);
    EXPECT_FALSE(first->isSelected());
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->isActive());
    EXPECT_EQ(first->uiType().Value, EUiType::Button);
    SceneObject& knife = first->rectTransform().Reference->Owner();
    EXPECT_EQ(knife.Parent(), &list);
    first->isVisible(false);
    // The systems run between the two changes so that hiding and showing are delivered separately.
    Systems();
    first->isVisible(true);
    Systems();
    // The knife was made first and so stood before the axe in the list. Becoming visible moves it
    // to the end.
    EXPECT_EQ(&list.Child(list.ChildCount() - 1), &knife); // moved behind the axe before it showed
    EXPECT_NE(second, first);
}

TEST_F(Pools, TheLastReturnedComesBackFirstRenamedAndParkedOnesAreNotFound) {
    DuderoEntity* knife = repairs.Get("Knife", *panel, list);
    DuderoEntity* axe = repairs.Get("Axe", *panel, list);
    // A subscriber for Return() to clear; left in place, it would fire for whatever item uses this
    // button next.
    Extensions::SubscribeOnClick(*axe, [](DuderoEntity&) {});
    // The knife goes back first and the axe second, so the axe is the first to come out again and
    // the knife the next.
    repairs.Return(*knife);
    repairs.Return(*axe);
    // A parked element gives up its path under the panel, so looking up the old name cannot turn
    // up a widget nobody is using.
    EXPECT_EQ(Extensions::Find(dudero, "Root.Panel.Axe"), nullptr);
    EXPECT_FALSE(axe->isVisible());
    EXPECT_FALSE(axe->isActive());
    EXPECT_TRUE(axe->onClickedSubscribers().List.empty());
    EXPECT_EQ(axe->rectTransform().Reference->Owner().Parent(), canvasObject);
    EXPECT_EQ(repairs.ParkedCount(), 2u);

    DuderoEntity* saw = repairs.Get("Saw", *panel, list);
    // The same element under a new name, moved from the canvas back into the list.
    EXPECT_EQ(saw, axe);
    EXPECT_EQ(saw->name().Value, "Root.Panel.Saw");
    EXPECT_EQ(saw->rectTransform().Reference->Owner().Parent(), &list);
    EXPECT_EQ(repairs.Get("Hammer", *panel, list), knife);
}

TEST_F(Pools, AReturnedParameterRowShowsQuestionMarksUntilFilled) {
    DuderoEntity* row = parameters.Get("Damage", *panel, list);
    EXPECT_EQ(row->uiType().Value, EUiType::Parameter);
    row->ReplaceString("12");
    row->ReplaceLocalizationValue("Damage");
    Systems();
    EXPECT_EQ(ValueText(*row).Text(), "12");
    // Returning the row resets its string, and the next Systems() call draws it. Without the
    // reset, the next user would see the old 12 until the row was filled.
    parameters.Return(*row);
    Systems();
    EXPECT_EQ(row->string().Value, "???");
    EXPECT_EQ(ValueText(*row).Text(), "???");
    // The parked row itself is handed out again, not a new one.
    EXPECT_EQ(parameters.Get("Weight", *panel, list), row);
}

} // namespace
