// The where-to-find panel's model: the finders run by their order whatever the binding order, the
// sources fill the strip of six (the surplus hidden), a tap asks the drawer of the source's kind,
// a kind without a drawer fails clearly, and closing goes back once and empties the sources but
// not the items.

#include "ui/guidance/where_to_find/window/WhereToFindPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Map/MapEntity.h"
#include "items/storekeeper/Item.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/guidance/where_to_find/WhereToFindDrawers.h"
#include "ui/guidance/where_to_find/WhereToFindProviders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace WhereToFindPanelModelTest {
namespace {

using Ui::WhereToFind::EWhereToFindType;
using Ui::WhereToFind::WhereToFindEntries;
using Ui::WhereToFind::WhereToFindEntry;
using Zelk::Storekeeper::ItemId;

// Appends one source of its kind, named after the item.
class Finder final : public Ui::WhereToFind::IWhereToFindProvider {
public:
    // The count lets one finder yield several sources, so a test can tell the order of finders
    // from the order of sources.
    Finder(std::int32_t order, EWhereToFindType type, int count = 1) : _order(order), _type(type), _count(count) {}
    std::int32_t Order() const override { return _order; }
    // Adds to the list and never clears it, so the model has to empty the list itself when the
    // item changes. The sources of one finder share a target and differ in level alone: two from
    // order 30 both read "Planks@30", with levels 0 and 1.
    void Fill(WhereToFindEntries& list, const ItemId& item) override {
        for (int i = 0; i < _count; ++i) list.push_back({_type, i, item.Value() + "@" + std::to_string(_order)});
    }

private:
    std::int32_t _order;
    EWhereToFindType _type;
    int _count;
};

// Puts the target in the widget's icon, which is where Sources reads it back, and notes taps per
// drawer, so a tap sent to the wrong kind lands in the wrong list.
class Drawer final : public Ui::WhereToFind::IWhereToFindDrawer {
public:
    explicit Drawer(EWhereToFindType type) : _type(type) {}
    EWhereToFindType Type() const override { return _type; }
    void Draw(DuderoEntity& element, const WhereToFindEntry& entry) override { element.ReplaceIconId(entry.TargetId); }
    void OnClick(const WhereToFindEntry& entry) override { clicked.push_back(entry.TargetId); }
    std::vector<std::string> clicked;

private:
    EWhereToFindType _type;
};

// A catalogue of two items. They get an id and nothing else, so their other fields keep the
// defaults.
class Items final : public Zelk::Storekeeper::IItemsDatabase {
public:
    Items() {
        for (const char* id : {"Planks", "Nails"}) {
            // The reference is used up within this turn of the loop; the next emplace_back may
            // move the items and leave it dangling.
            Zelk::Storekeeper::Item& item = _items.emplace_back();
            item.Id = ItemId(id);
        }
    }
    const Zelk::Storekeeper::Item& Get(const ItemId& id) const override {
        for (const auto& item : _items)
            if (item.Id == id) return item;
        // An unknown id cannot be answered with a reference, so it throws; Has is the way to ask
        // first.
        throw Platform::Exception("no item " + id.Value());
    }
    const std::vector<Zelk::Storekeeper::Item>& All() const override { return _items; }
    bool Has(const ItemId& id) const override {
        for (const auto& item : _items)
            if (item.Id == id) return true;
        return false;
    }

private:
    std::vector<Zelk::Storekeeper::Item> _items;
};

class WhereToFindPanelModelTest : public ::testing::Test {
protected:
    // Runs after all members are initialised, the model included. The grade style is therefore
    // added once the model already exists, and the model has to read the style when it draws, not
    // when it is built. The widgets are made before they are handed over, since the model takes
    // the lists as they are at that moment.
    WhereToFindPanelModelTest() {
        style.GradeStyles.push_back({Zelk::Storekeeper::EGrade::None, Platform::Color{0.5f, 0.5f, 0.5f, 1.0f}});
        locationZone = scene.dudero.CreateEntity();
        for (int i = 0; i < 6; ++i) locationWidgets.push_back(Widget("LocationEntry." + std::to_string(i)));
        itemZone = scene.dudero.CreateEntity();
        for (int i = 0; i < 5; ++i) itemWidgets.push_back(Widget("ScrollItem." + std::to_string(i)));
        model.SetLocationDuderos(*locationZone, locationWidgets);
        model.SetItemsDuderos(*itemZone, itemWidgets);
    }
    // The carousel knows a widget by the name of its scene object, reached through the transform,
    // so widgets get both and their names differ within a strip.
    DuderoEntity* Widget(const std::string& name) {
        auto& object = scene.mainCanvas->CreateChild(name);
        auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
        DuderoEntity* widget = scene.dudero.CreateEntity();
        widget->AddRectTransform(object.GetBehaviourRefTo(rect));
        return widget;
    }
    // The target each source widget shows, "-" for a hidden one.
    std::vector<std::string> Sources() const {
        std::vector<std::string> shown;
        for (DuderoEntity* widget : locationWidgets)
            shown.push_back(widget->isVisible() && widget->hasIconId() ? widget->iconId().Value : "-");
        return shown;
    }

    Support::Windows::PanelScene scene;
    Support::Windows::RecordingWindowOpener windows;
    Ui::WhereToFind::WhereToFindPanelPresenter presenter;
    Ui::Carousels::CircularCarouselBuilder circular;
    Ui::Carousels::LinearCarouselBuilder linear;
    Ui::Carousels::ItemsCarouselPresenter itemPresenter;
    // Each strip has its own presenter, so clearing or filling one leaves the other's map of
    // widgets alone; the two builders are shared by both.
    Ui::Carousels::ItemsCarouselPanel itemCarousel{itemPresenter, {&circular, &linear}};
    Ui::Carousels::WhereFindLocationCarouselPresenter locationPresenter;
    Ui::Carousels::WhereFindLocationCarouselPanel locationCarousel{locationPresenter, {&circular, &linear}};
    // Bound out of order: the model runs them by Order.
    Finder enemies{50, EWhereToFindType::Enemy};
    Finder shop{20, EWhereToFindType::Shop};
    // Yields two sources, which makes four in all with the one each from the other two finders.
    Finder stations{30, EWhereToFindType::Station, 2};
    Drawer shopDrawer{EWhereToFindType::Shop};
    Drawer stationDrawer{EWhereToFindType::Station};
    Drawer enemyDrawer{EWhereToFindType::Enemy};
    Items items;
    Ui::Styles::StyleConfig style;
    // Built from references and pointers to the members above, so it is declared after them. The
    // finders are passed as 50, 20, 30, an order that would show up in the strip if the model did
    // not sort them.
    Ui::WhereToFind::WhereToFindPanelModel model{{windows,
                                                  presenter,
                                                  itemCarousel,
                                                  locationCarousel,
                                                  {&enemies, &shop, &stations},
                                                  items,
                                                  style,
                                                  {&shopDrawer, &stationDrawer, &enemyDrawer}}};
    // These are set in the constructor's body; the model does not see them until the two Set calls
    // there.
    DuderoEntity* locationZone = nullptr;
    DuderoEntity* itemZone = nullptr;
    std::vector<DuderoEntity*> locationWidgets;
    std::vector<DuderoEntity*> itemWidgets;
};

// Sorted by order, the finders give one source from 20, two from 30 and one from 50. Those four
// fill the first widgets of the six, and the last two hide.
TEST_F(WhereToFindPanelModelTest, TheFindersRunByOrderAndTheSurplusWidgetsHide) {
    model.OnChangeSelectedItem(ItemId("Planks"));
    EXPECT_EQ(Sources(), (std::vector<std::string>{"Planks@20", "Planks@30", "Planks@30", "Planks@50", "-", "-"}));
    // Stops the test if the count is wrong, since the next line reads the first entry.
    ASSERT_EQ(presenter.Locations->size(), 4u);
    EXPECT_EQ((*presenter.Locations)[0].Type, EWhereToFindType::Shop);

    // A new item replaces the sources rather than adding to them.
    model.OnChangeSelectedItem(ItemId("Nails"));
    // Finders append, so without emptying the list first the second item would bring the count to
    // eight and the strip would still begin with Planks@20.
    EXPECT_EQ(presenter.Locations->size(), 4u);
    EXPECT_EQ(Sources()[0], "Nails@20");
}

// After Planks is chosen, widget 0 holds the shop's source and widget 1 the first station source.
// The taps come in the opposite order to the strip, so a match shows that the drawer is chosen by
// the kind of the tapped source, not by the sequence of taps.
TEST_F(WhereToFindPanelModelTest, ATapAsksTheDrawerOfTheSourcesKind) {
    model.OnChangeSelectedItem(ItemId("Planks"));
    model.OnLocationClick(*locationWidgets[1]);
    model.OnLocationClick(*locationWidgets[0]);
    EXPECT_EQ(stationDrawer.clicked, (std::vector<std::string>{"Planks@30"}));
    EXPECT_EQ(shopDrawer.clicked, (std::vector<std::string>{"Planks@20"}));
    // A hidden widget shows no source.
    EXPECT_THROW(model.OnLocationClick(*locationWidgets[5]), Platform::Exception);
}

// The items and the selection are put in the presenter by hand, then both strips are built as for
// a shown window: the items first, the sources of the selected item after.
TEST_F(WhereToFindPanelModelTest, ClosingGoesBackAndEmptiesTheSourcesNotTheItems) {
    presenter.Items->assign({ItemId("Planks"), ItemId("Nails")});
    presenter.SelectedItem.Value(ItemId("Nails"));
    model.SetItemCarousel();
    model.OnChangeSelectedItem(ItemId("Nails"));
    // The item strip draws the item's icon and its grade's colour.
    int drawn = 0;
    for (DuderoEntity* widget : itemWidgets) {
        // Five widgets are on hand, and those without an item are hidden and have nothing to
        // check.
        if (!widget->isVisible()) continue;
        ++drawn;
        EXPECT_TRUE(widget->hasColor());
    }
    // Without this the loop could pass by finding no visible widget at all.
    EXPECT_GT(drawn, 0);

    // Closing clears both strips. A carousel's Clear empties the list it works on unless that list
    // was repeated, so the two checks on the lists differ on purpose: the sources must go, while
    // the presenter's two items and its selection must survive for the next showing.
    model.OnClose();
    EXPECT_EQ(windows.backs, 1);
    EXPECT_TRUE(presenter.Locations->empty());
    EXPECT_EQ(presenter.Items->size(), 2u);
    EXPECT_EQ(presenter.SelectedItem.Value(), ItemId("Nails"));
    // Cleared, both strips build again for the next showing.
    EXPECT_NO_THROW(model.SetItemCarousel());
    // A carousel throws when built twice without Clear, so building again without an exception
    // shows that closing cleared the strips.
    EXPECT_NO_THROW(model.OnChangeSelectedItem(ItemId("Planks")));
}

// Does without the fixture because it needs other sets of drawers than the model there has. The
// suite name differs from the fixture's, as googletest does not let TEST and TEST_F share one.
TEST(WhereToFindPanelModel, DrawersAreOnePerKindAndAKindWithoutOneFails) {
    Support::Windows::PanelScene scene;
    Support::Windows::RecordingWindowOpener windows;
    Ui::WhereToFind::WhereToFindPanelPresenter presenter;
    Ui::Carousels::LinearCarouselBuilder linear;
    Ui::Carousels::ItemsCarouselPresenter itemPresenter;
    Ui::Carousels::ItemsCarouselPanel itemCarousel{itemPresenter, {&linear}};
    Ui::Carousels::WhereFindLocationCarouselPresenter locationPresenter;
    Ui::Carousels::WhereFindLocationCarouselPanel locationCarousel{locationPresenter, {&linear}};
    Finder enemies{50, EWhereToFindType::Enemy};
    Drawer first{EWhereToFindType::Shop};
    Drawer second{EWhereToFindType::Shop};
    Items items;
    Ui::Styles::StyleConfig style;
    using Model = Ui::WhereToFind::WhereToFindPanelModel;
    // Two drawers for the same kind would leave the choice open, so the constructor refuses them
    // before any item is chosen.
    EXPECT_THROW(Model({windows, presenter, itemCarousel, locationCarousel, {}, items, style, {&first, &second}}),
                 Platform::Exception);

    // The finder yields an Enemy source while the sole drawer is for Shop. This pairing is
    // accepted at construction, as the kinds a finder yields are not known until it runs; the
    // error comes when the item is chosen and the source is to be drawn.
    Model model{{windows, presenter, itemCarousel, locationCarousel, {&enemies}, items, style, {&first}}};
    DuderoEntity* zone = scene.dudero.CreateEntity();
    DuderoEntity* widget = scene.dudero.CreateEntity();
    model.SetLocationDuderos(*zone, {widget});
    EXPECT_THROW(model.OnChangeSelectedItem(ItemId("Planks")), Platform::Exception);
}

} // namespace
} // namespace WhereToFindPanelModelTest
