// The repair list: a button per item in the section of where it lies, buttons reused across
// openings, and the selection shown on the buttons.

#include "ui/inventory/repair/RepairList.h"

#include "RepairScene.h"
#include "platform/di/Container.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/pools/WidgetPools.h"
#include "ui/elements/widgets/ItemWidgets.h"
#include "ui/elements/widgets/WidgetPanel.h"
#include "ui/framework/simpleui/ICanvasProvider.h"
#include "ui/inventory/repair/RepairPanelPresenter.h"
#include "ui/inventory/repair/RepairPresenters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ecs::Storekeeper::EContainerType;
using Platform::Engine::SceneObject;
using Zelk::Storekeeper::ItemInstanceId;

// Gives the widget pools the single canvas they draw on. There is no message canvas here, so that
// accessor returns null.
class Canvases final : public Imra::SimpleUi::ICanvasProvider {
public:
    explicit Canvases(Platform::Ui::Canvas& canvas) : _canvas(canvas) {}
    Platform::Ui::Canvas* Canvas() const override { return &_canvas; }
    Platform::Ui::Canvas* MessageCanvas() const override { return nullptr; }

private:
    Platform::Ui::Canvas& _canvas;
};

// Runs the list model against real pools, presenters and widgets. Base classes are constructed
// before members, so the panel, canvas and world that the members below refer to already exist
// when those are initialised.
class RepairList : public Tests::WidgetPanel, protected RepairTests::RepairScene {
protected:
    RepairList() {
        // The member initialisers have run by now, so the factories and pools were built on a
        // container with no bindings. The bindings must be in and Build called before a test asks
        // a pool for its first widget.
        container.BindInstance(engine.host);
        auto binding = container.Bind<Dudero::RepairButtonWidget>();
        // Each new button is assembled in code. The transform and the button go on before the
        // widget, so both are present when OnValidate runs.
        Platform::Di::FromComponentInNewTemplate(binding, [](SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            object.AddBehaviour<Platform::Ui::Button>();
            object.AddBehaviour<Dudero::RepairButtonWidget>().OnValidate();
        });
        // Transient, so each request makes a widget of its own; one shared widget could not stand
        // for two items in the same list.
        binding.AsTransient();
        auto line = container.Bind<Dudero::ItemParameterWidget>();
        Platform::Di::FromComponentInNewTemplate(line, [](SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& name = object.CreateChild("Name").AddBehaviour<Platform::Ui::Label>();
            auto& value = object.CreateChild("Value").AddBehaviour<Platform::Ui::Label>();
            object.AddBehaviour<Dudero::ItemParameterWidget>().SetParts(name, value);
        });
        line.AsTransient();
        container.Build();
        // The panel's name is the prefix of the dotted names that new buttons and lines get, so it
        // is set before either pool hands one out.
        presenter.PanelName.Value(panel->name().Value);
        items.EquippedItemsContainer.Value(Section("EquippedItemsContainer"));
        items.PocketItemsContainer.Value(Section("PocketItemsContainer"));
        items.ChestItemsContainer.Value(Section("ChestItemsContainer"));
    }
    ~RepairList() override {
        // The pools are disposed while the presenter they were built on is still live; the members
        // themselves are destroyed after this body, in reverse order of declaration.
        pool.Dispose();
        lines.Dispose();
        presenter.Dispose();
        items.Dispose();
    }

    // A section element on a box of its own.
    InstanceId Section(const char* name) {
        // A separate box for each section lets a test tell the sections apart by a button's parent
        // object.
        SceneObject& box = NextBox(name);
        DuderoEntity* element = Extensions::Create(dudero, *panel, name, EUiType::Panel, {}, &box);
        return element->id().Value;
    }
    static SceneObject* TransformOf(DuderoContext& context, InstanceId id) {
        DuderoEntity* element = GetEntityWithId(context, id);
        return &element->rectTransform().Reference->Owner();
    }
    // Finds the button by the item id on its element and not by name, because a reused button has
    // no name. It returns a reference, so with no match it has to throw.
    static SceneObject& ButtonObject(const Ui::Repair::RepairElementPresenter& presenter, DuderoContext& context) {
        for (DuderoEntity* element : context.GetEntities()) {
            if (element->hasItemInstanceId() && element->itemInstanceId().Value == presenter.Item.Value())
                return element->rectTransform().Reference.Get()->Owner();
        }
        throw std::runtime_error("no button");
    }

    // Members are initialised in the order written, and the later ones take earlier ones:
    // container, factory, button pool, element pool, model. Moving one above what it refers to
    // would hand it an object not yet constructed.
    Platform::Di::Container container{"RepairList"};
    Canvases canvases{*canvas};
    Ecs::Duderos::Pools::RepairButtonPool::RepairButtonFactory factory{container};
    Ecs::Duderos::Pools::RepairButtonPool buttons{factory, dudero, canvases};
    Ui::Repair::RepairPanelPresenter presenter;
    Ui::Repair::ItemsRepairPanelPresenter items;
    Ui::Repair::RepairElementPool pool{buttons, presenter, dudero};
    Ui::Repair::ItemsRepairPanelModel model{{items, pool, world.items}};
    Ecs::Duderos::Pools::ItemParameterFactory lineFactory{container};
    Ecs::Duderos::Pools::ItemParameterPool lineWidgets{lineFactory, dudero, canvases};
    Ui::Repair::RepairItemParameterPool lines{lineWidgets, presenter, dudero};
    StorekeeperEntity& pockets = Container(EContainerType::Pockets);
};

TEST_F(RepairList, EachItemGetsAButtonInTheSectionOfWhereItLies) {
    StorekeeperEntity& melee = Container(EContainerType::MeleeWeapon);
    StorekeeperEntity& chest = Container(EContainerType::Chest);
    StorekeeperEntity& backpack = Container(EContainerType::Backpack);
    StorekeeperEntity& shelf = Container(EContainerType::Shelf);
    struct Case {
        ItemsEntity* item;
        InstanceId section;
    };
    // Four container types fall into three sections: the melee weapon goes to the equipped one,
    // the chest to the chest one, and backpack and shelf both go to the pocket one.
    const std::vector<Case> cases{
        {&Broken(melee, 0, "Sword"), items.EquippedItemsContainer.Value()},
        {&Broken(chest, 0, "Axe"), items.ChestItemsContainer.Value()},
        {&Broken(backpack, 1, "Knife"), items.PocketItemsContainer.Value()},
        {&Broken(shelf, 2, "Bow"), items.PocketItemsContainer.Value()},
    };
    std::vector<ItemInstanceId> list;
    for (const Case& c : cases) {
        // Puts the type of the holding container on the item itself, looked up through the item's
        // container id.
        c.item->ReplaceContainerType(
            GetEntityWithContainer(world.storekeeper, c.item->containerId().Id)->containerType().Value);
        list.push_back(c.item->itemInstanceId().Value);
    }
    model.OnList(list);
    // Fatal on a mismatch, since the loop below indexes Shown() by case and would read past the
    // end of a shorter list. It also relies on Shown() keeping the order of the ids passed in.
    ASSERT_EQ(model.Shown().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Ui::Repair::RepairElementPresenter& shown = *model.Shown()[i];
        EXPECT_EQ(shown.Container.Value(), cases[i].section);
        // The id on the presenter is not enough: the button's object must also hang under that
        // section's transform.
        EXPECT_EQ(ButtonObject(shown, dudero).Parent(), TransformOf(dudero, cases[i].section));
        EXPECT_TRUE(shown.IsVisible.Value());
        EXPECT_EQ(shown.Key.Value(), cases[i].item->localization().Key + ".Name");
        EXPECT_EQ(shown.Icon.Value(), cases[i].item->iconId().Value);
    }
    // The name comes from the item's cell, so the sword in cell 0 gives a name ending in
    // ".RepairItem_0".
    const std::string name =
        panel->name().Value + ".RepairItem_" + std::to_string(std::int32_t(cases[0].item->cellId().Id));
    EXPECT_NE(Extensions::Find(dudero, name), nullptr) << name;
    EXPECT_TRUE(items.IsItemsInEquipment.Value());
    EXPECT_TRUE(items.IsItemsInPocket.Value());
    EXPECT_TRUE(items.IsItemsInContainers.Value());
}

TEST_F(RepairList, OnlySectionsWithAnItemShow) {
    ItemsEntity& knife = Broken(pockets, 0, "Knife");
    knife.ReplaceContainerType(EContainerType::Pockets);
    // Set to true beforehand, so the false expected below shows that OnList switches an empty
    // section off and does not merely leave a default alone.
    items.IsItemsInEquipment.Value(true);
    model.OnList({knife.itemInstanceId().Value});
    EXPECT_FALSE(items.IsItemsInEquipment.Value());
    EXPECT_TRUE(items.IsItemsInPocket.Value());
    EXPECT_FALSE(items.IsItemsInContainers.Value());
}

TEST_F(RepairList, ASecondListReusesTheButtonsMovedIntoTheirNewSections) {
    StorekeeperEntity& chest = Container(EContainerType::Chest);
    ItemsEntity& knife = Broken(pockets, 0, "Knife");
    knife.ReplaceContainerType(EContainerType::Pockets);
    ItemsEntity& axe = Broken(chest, 0, "Axe");
    axe.ReplaceContainerType(EContainerType::Chest);

    model.OnList({knife.itemInstanceId().Value});
    Ui::Repair::RepairElementPresenter* first = model.Shown().at(0);
    // Counted while the first button exists, so an equal count after the second list means that no
    // further element was created.
    const std::size_t elements = dudero.GetEntities().size();
    model.OnClose();
    EXPECT_TRUE(model.Shown().empty());
    // A returned presenter drops its item and goes back to its default key, but it is not
    // destroyed; the pointer in first stays usable for the checks here and below.
    EXPECT_FALSE(first->IsVisible.Value());
    EXPECT_EQ(first->Item.Value(), ItemInstanceId::None());
    EXPECT_EQ(first->Key.Value(), "Ui.Buttons.Good");

    model.OnList({axe.itemInstanceId().Value});
    ASSERT_EQ(model.Shown().size(), 1u);
    EXPECT_EQ(model.Shown()[0], first);
    EXPECT_EQ(dudero.GetEntities().size(), elements) << "no new button";
    // The same button lay in the pocket section for the knife, so this shows that reuse also moves
    // it to the section of the new item.
    EXPECT_EQ(ButtonObject(*first, dudero).Parent(), TransformOf(dudero, items.ChestItemsContainer.Value()));
    bool named = false;
    for (DuderoEntity* element : dudero.GetEntities())
        if (element->hasItemInstanceId() && element->itemInstanceId().Value == axe.itemInstanceId().Value)
            named = element->hasName();
    EXPECT_FALSE(named) << "a reused button has no dotted name";
}

TEST_F(RepairList, TheSelectionShowsOnItsButtonAndAClickSelects) {
    ItemsEntity& knife = Broken(pockets, 0, "Knife");
    ItemsEntity& axe = Broken(pockets, 1, "Axe");
    model.OnList({knife.itemInstanceId().Value, axe.itemInstanceId().Value});
    // Selecting the second of two items must leave the first unmarked; Shown() follows the list
    // order, so index 0 is the knife and index 1 the axe.
    model.OnChangeSelected(axe.itemInstanceId().Value);
    EXPECT_FALSE(model.Shown()[0]->IsSelected.Value());
    EXPECT_TRUE(model.Shown()[1]->IsSelected.Value());

    for (DuderoEntity* element : dudero.GetEntities()) {
        if (element->hasItemInstanceId() && element->itemInstanceId().Value == knife.itemInstanceId().Value) {
            // Clicks by calling the element's own subscribers. The result is expected on the
            // window's presenter, which is where the selection is kept.
            for (const auto& callback : element->onClickedSubscribers().List) callback(*element);
        }
    }
    EXPECT_EQ(presenter.Selected.Value(), knife.itemInstanceId().Value);
}

TEST_F(RepairList, ANewParameterLineIsNamedAfterItsIdAndAReturnedOneWaitsHiddenAndUnnamed) {
    const InstanceId params = Section("ParamsContainer");
    // The text after the colon in the requested name is replaced by the new element's id, which
    // prints with a leading "#".
    Ui::Repair::RepairItemParameterPresenter& line = lines.Get("Parameter:Attack", params);
    const std::string name = line.Name.Value();
    ASSERT_EQ(name.rfind("Root.Repair.Panel.Parameter:#", 0), 0u) << name;
    // The pointer is kept for the rest of the test, because returning the line removes its name
    // and a later Find by that name would no longer reach it.
    DuderoEntity* element = Extensions::Find(dudero, name);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(name, "Root.Repair.Panel.Parameter:" + element->id().Value.ToString());
    EXPECT_EQ(element->rectTransform().Reference.Get()->Owner().Parent(), TransformOf(dudero, params));
    line.Value.Value("12");
    line.Key.Value("EClothParameter.Attack");
    line.IsVisible.Value(true);
    EXPECT_EQ(element->string().Value, "12");
    EXPECT_EQ(element->localizationValue().Value, "EClothParameter.Attack");
    EXPECT_TRUE(element->isVisible());

    lines.Return(line);
    EXPECT_FALSE(element->isVisible());
    EXPECT_EQ(element->string().Value, "???");
    EXPECT_EQ(element->localizationValue().Value, "Ui.Buttons.Good");
    EXPECT_FALSE(element->hasName());
    // The same presenter comes back although another name was asked for: the requested name
    // matters when a line is created, not when it is reused.
    EXPECT_EQ(&lines.Get("Parameter:Range", params), &line) << "reused, not renamed";
    EXPECT_FALSE(element->hasName());
}

} // namespace
