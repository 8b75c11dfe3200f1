/*
 * Builds the view of each deal kind in code, by adding behaviours and named child objects to the
 * scene object it is given. Base lays down the shared parts, Priced adds the price faces and timer
 * on top, and each Build function picks one of them, a cell count and any parts of its own. Part
 * references are stored in the view as they are made, which is how the buttons find them later.
 * Parts that depend on the deal's content, such as the ribbon and the cells, start hidden.
 */
#include "economy/store/shop/deals/DealButtonTemplates.h"

#include "economy/store/shop/deals/DealButtonViews.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"

#include <string>

namespace Ui::Store {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::Image;
using Platform::Ui::Label;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;

// How many item cells each kind's template lays out.
constexpr std::size_t OneCell = 1;
constexpr std::size_t PackOfThree = 3;
// Shared by the dropbox, the pack of six and the purchase gift, so a change here alters all three.
constexpr std::size_t SixCells = 6;
// The rows of the VIP chest's parameters and of a subscription's benefits.
constexpr std::size_t ParameterRows = 4;
// Fixes how many benefits a subscription view can show, as ParameterRows does for the chest: a VIP
// stage with 5 parameters gets 4 drawn and a report.
constexpr std::size_t BenefitRows = 4;

// The localization behaviour sits on the same object as its label. Callers get the behaviour,
// because they set a text key rather than the text itself.
Zelk::Localization::LocalizationBehaviour& LocalizedText(SceneObject& parent, std::string_view name) {
    Label& text = Part<Label>(parent, name);
    return text.Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>();
}

// An item cell: its picture, count, label and background, all hidden until the button fills it.
Ui::Hud::IconCountableViewBehaviour& ItemCell(SceneObject& parent, std::size_t index) {
    // The index becomes part of the name, so a row of three holds Item0, Item1 and Item2.
    SceneObject& item = Child(parent, "Item" + std::to_string(index));
    auto& icon = item.AddBehaviour<Ui::Hud::IconCountableViewBehaviour>();
    Image& picture = Part<Image>(item, "Image");
    Label& count = Part<Label>(item, "Count");
    Label& label = Part<Label>(item, "Label");
    Image& background = Part<Image>(item, "Background");
    icon.SetParts(RefTo(picture), RefTo(count), RefTo(label));
    icon.Background(RefTo(background));
    // Each object is switched off by itself, so activating the item alone would not bring up its
    // picture, count, label or background.
    for (SceneObject* part : {&item, &picture.Owner(), &count.Owner(), &label.Owner(), &background.Owner()})
        part->SetActive(false);
    return icon;
}

// The parts every deal view has: the press target on the view's object, the picture, the name in
// its layout container, the ribbon, the price and the row of cells.
template <typename TView>
TView& Base(SceneObject& object, const Ui::Styles::StyleConfig& style, std::size_t cells) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    Platform::Ui::Button& button = object.AddBehaviour<Platform::Ui::Button>();
    // The press button and the view share one object, so hiding or moving the view's owner takes
    // the press target along.
    auto& view = object.AddBehaviour<TView>();
    view._button = RefTo(button);
    // Only the address is kept, so the style config must outlive every view built with it.
    view._style = &style;
    view._offerImage = RefTo(Part<Image>(object, "Image"));
    SceneObject& name = Child(object, "NameContainer");
    // Dereferenced without a test, so this relies on Child giving the new object a RectTransform.
    view._offerNameContainer = RefTo(*name.GetBehaviour<Platform::Ui::RectTransform>());
    view._offerName = RefTo(LocalizedText(name, "Name"));
    view._offerNameText = RefTo(Part<Label>(name, "NameText"));
    Image& line = Part<Image>(object, "Line");
    view._offerLineImage = RefTo(line);
    // The caption is a child of the line, so SetType hides or shows both by switching the line's
    // object.
    view._offerLineText = RefTo(Part<Label>(line.Owner(), "Text"));
    // Stays hidden until SetType is called with a type other than None.
    line.Owner().SetActive(false);
    view._price = RefTo(Part<Label>(object, "Price"));
    // Kinds with no cells get no Items object, and their _items list stays empty.
    if (cells > 0) {
        SceneObject& items = Child(object, "Items");
        // Cells are added in index order, so position i in _items is the object named with i.
        for (std::size_t i = 0; i < cells; ++i) view._items.push_back(RefTo(ItemCell(items, i)));
    }
    return view;
}

// The two faces of the price button and the crossed-out price.
template <typename TView>
TView& Priced(SceneObject& object, const Ui::Styles::StyleConfig& style, std::size_t cells) {
    // The shared parts come first, since Base creates the view that the lines below fill in.
    TView& view = Base<TView>(object, style, cells);
    view._fakePrice = RefTo(Part<Label>(object, "FakePrice"));
    view._timer = RefTo(Part<Label>(object, "Timer"));
    SceneObject& coinButton = Child(object, "CoinButton");
    // The faces are kept as whole objects, so each can be switched together with what lies under
    // it; the coin price is a child of the coin face.
    view.CoinButton = coinButton.GetRef();
    view._coinsPrice = RefTo(Part<Label>(coinButton, "CoinsPrice"));
    view.PaidButton = Child(object, "PaidButton").GetRef();
    return view;
}

} // namespace

void DealButtonTemplates::BuildChestVip(SceneObject& object, const Ui::Styles::StyleConfig& style) {
    // No item cells: this deal shows parameter rows instead.
    auto& view = Base<ChestVipDealButtonBehaviour>(object, style, 0);
    SceneObject& rows = Child(object, "Parameters");
    for (std::size_t i = 0; i < ParameterRows; ++i) {
        SceneObject& row = Child(rows, "Parameter" + std::to_string(i));
        // Name and value are added in the same pass, so one index reaches both halves of a row.
        // ChestVipDealButton depends on that pairing.
        view.Parameters.push_back(RefTo(LocalizedText(row, "Name")));
        view.Values.push_back(RefTo(Part<Label>(row, "Value")));
    }
}

void DealButtonTemplates::BuildCoins(SceneObject& object, const Ui::Styles::StyleConfig& style) {
    auto& view = Base<CoinsDealButtonBehaviour>(object, style, 0);
    view.CoinsText = RefTo(Part<Label>(object, "Coins"));
    SceneObject& free = Child(object, "FreeCoins");
    view.FreeCoinsContainer = free.GetRef();
    view.FreeCoinsText = RefTo(Part<Label>(free, "Text"));
    // The container starts hidden with its text inside, so a deal without free coins needs no
    // extra step.
    free.SetActive(false);
}

void DealButtonTemplates::BuildDropbox(SceneObject& object, const Ui::Styles::StyleConfig& style) {
    Priced<DropboxDealButtonBehaviour>(object, style, SixCells);
}

void DealButtonTemplates::BuildEmpty(SceneObject& object, const Ui::Styles::StyleConfig& style) {
    // Even this kind gets the full shared set of parts, so the calls common to all deal buttons
    // work on it.
    Base<EmptyDealButtonBehaviour>(object, style, 0);
}

void DealButtonTemplates::BuildItem(SceneObject& object, const Ui::Styles::StyleConfig& style) {
    auto& view = Priced<ItemDealButtonBehaviour>(object, style, OneCell);
    // The description is a localized text, so it is set by key like the offer's name.
    view.OfferDescription = RefTo(LocalizedText(object, "Description"));
}

void DealButtonTemplates::BuildMotorcycle(SceneObject& object, const Ui::Styles::StyleConfig& style) {
    Base<MotorcycleDealButtonBehaviour>(object, style, 0);
}

void DealButtonTemplates::BuildPack3(SceneObject& object, const Ui::Styles::StyleConfig& style) {
    Priced<Pack3DealButtonBehaviour>(object, style, PackOfThree);
}

void DealButtonTemplates::BuildPack6(SceneObject& object, const Ui::Styles::StyleConfig& style) {
    Priced<Pack6DealButtonBehaviour>(object, style, SixCells);
}

void DealButtonTemplates::BuildPurchaseGift(SceneObject& object, const Ui::Styles::StyleConfig& style) {
    // Uses Base rather than Priced: six cells, but no crossed-out price, timer or separate price
    // faces.
    Base<PurchaseGiftButtonBehaviour>(object, style, SixCells);
}

void DealButtonTemplates::BuildSubscription(SceneObject& object, const Ui::Styles::StyleConfig& style) {
    auto& view = Base<SubscriptionDealButtonBehaviour>(object, style, 0);
    SceneObject& rows = Child(object, "BonusElements");
    for (std::size_t i = 0; i < BenefitRows; ++i) {
        SceneObject& row = Child(rows, "Bonus" + std::to_string(i));
        // Icon and text go in as one element, so a benefit's two parts cannot drift apart in
        // order.
        view.BonusElements.push_back({RefTo(Part<Image>(row, "Icon")), RefTo(LocalizedText(row, "Text"))});
    }
}

} // namespace Ui::Store
