// The shop's Mail tab over the real mailbox: its listing and order, the entry buttons' states and
// texts, a press on a drop box or a claimable entry, the world map, and marking the mailbox viewed.

#include "economy/store/assets/LootBoxDatabase.h"
#include "economy/store/shop/mailbox/ShopMailboxModel.h"
#include "economy/store/shop/mailbox/ShopMailboxPanel.h"
#include "economy/store/shop/mailbox/ShopMailboxPanelPresenter.h"
#include "economy/store/shop/mailbox/StorageButton.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Storage/StorageContext.h"
#include "ecs/Storage/StorageEntity.h"
#include "items/entities/storage/StorageContextExtensions.h"
#include "items/entities/storage/StorageEcsController.h"
#include "items/entities/storage/StorageEntryClaimProcessors.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/Exception.h"
#include "platform/di/Container.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/engine/Time.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TemplateParts.h"
#include "services/analytics/AnalyticsController.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/items/FakeItems.h"
#include "support/persistence/MemoryDataService.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/SpriteOnAskIcons.h"
#include "support/ui/framework/windows/LabelKeyWriters.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/StyledButtonBehaviour.h"
#include "ui/framework/windows/common/BackButtonPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/shared/IconCountableViewBehaviour.h"
#include "ui/inventory/dropboxes/DropboxDatabase.h"
#include "ui/inventory/dropboxes/DropboxUiHelper.h"
#include "ui/inventory/dropboxes/DropboxWindow.h"
#include "ui/inventory/dropboxes/IDropboxController.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;
using Ui::Hud::EStorageType;
using Ui::Store::StorageButton;
using Zelk::Storekeeper::EItemType;
using Zelk::Storekeeper::ItemId;
using Strings = std::vector<std::string>;

Zelk::Storekeeper::Item Row(const std::string& id, EItemType type, std::int32_t level = 0, std::int32_t stack = 1) {
    Zelk::Storekeeper::Item item = Support::Items::Kind(id, stack);
    item.Type = type;
    item.Level = level;
    return item;
}

// Writes down the windows asked for.
class Opener final : public Tarvesk::Windows::IWindowOpener {
public:
    struct Request {
        ::Ui::WindowTypeKey type;
        // Only the type name of the argument is kept. It stays empty for a window opened without
        // one, so a test can tell the two overloads apart.
        std::string argumentType;
        Tarvesk::Windows::EOpenWindowType openType;
    };
    void OpenWindow(const ::Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType openType) override {
        requests.push_back({type, std::string(), openType});
    }
    void OpenWindow(const ::Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType openType) override {
        requests.push_back({type, argument.TypeName(), openType});
    }
    void RootWindow() override {}
    void BackWindow() override {}
    std::vector<Request> requests;
};

// A gameplay scene's claim, cut down to what the tab relies on: boosters are never claimable, a
// claim gives the whole entry, and a refresh marks the entries of an item with no room suspended.
class GameplayClaim final : public Trade::IStorageEntryClaimProcessor {
public:
    // Both references must outlive the processor. The fixture declares its items and its mailbox
    // before the pointer that owns this object, so it is destroyed first.
    GameplayClaim(const Zelk::Storekeeper::IItemsDatabase& items, Trade::IStorage& storage)
        : _items(items), _storage(storage) {}
    void Refresh() override {
        ++refreshes;
        // The flag is written both ways, so an entry whose item has left the full set is released
        // at the next refresh. Entries that are not claimable are skipped and keep whatever flag
        // they had.
        for (StorageEntity* entry : _storage.GetAll())
            if (entry->isClaimable()) entry->isSuspended(full.count(entry->itemId().Id.Value()) != 0);
    }
    void OnClaim(InstanceId) override {}
    // The entry is only marked destroyed here, not taken out of the mailbox. The tab has to leave
    // a marked entry out when it lists the rest.
    void OnClaim(StorageEntity& entry) override {
        claimed.push_back(entry.itemId().Id.Value());
        entry.isDestroyed(true);
    }
    // This only answers for the kind of item. Refresh does not touch the claimable flag, so the
    // tab's own code has to turn this answer into the flag on each entry.
    bool CanClaim(const ItemId& item) override { return _items.Get(item).Type != EItemType::Booster; }

    // Ids of the items without room. The set is read during Refresh, so a test fills it before it
    // selects the tab.
    std::set<std::string> full;
    Strings claimed;
    int refreshes = 0;

private:
    const Zelk::Storekeeper::IItemsDatabase& _items;
    Trade::IStorage& _storage;
};

// One entry button's view, shaped as the shipped template: the styled claim button with its text,
// the item cell and the two texts.
void MakeEntryView(SceneObject& object, const Ui::Styles::StyleConfig& styles) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& entry = object.AddBehaviour<Ui::Hud::StorageButtonBehaviour>();
    // The claim button has to be the first child and the item cell the second, because ClaimButton
    // and Draw fetch them by the indices 0 and 1. The texts are looked up by name, so their place
    // does not matter.
    SceneObject& claim = Child(object, "ClaimButton");
    auto& button = claim.AddBehaviour<Ui::Styles::StyledButtonBehaviour>();
    button.Button = RefTo(claim.AddBehaviour<Platform::Ui::Button>());
    button._background = RefTo(claim.AddBehaviour<Platform::Ui::Image>());
    button._buttonText = RefTo(Part<Platform::Ui::Label>(claim, "Text"));
    // The button keeps a pointer to the fixture's style table, which therefore has to outlive each
    // view made here.
    button._style = &styles;
    SceneObject& item = Child(object, "Item");
    auto& icon = item.AddBehaviour<Ui::Hud::IconCountableViewBehaviour>();
    icon.SetParts(RefTo(Part<Platform::Ui::Image>(item, "Image")), RefTo(Part<Platform::Ui::Label>(item, "Count")),
                  RefTo(Part<Platform::Ui::Label>(item, "Label")));
    icon.Background(RefTo(Part<Platform::Ui::Image>(item, "Background")));
    icon.Checkmark(RefTo(Part<Platform::Ui::Image>(item, "Checkmark")));
    entry.SetParts(RefTo(button), RefTo(icon), RefTo(Part<Platform::Ui::Label>(object, "Caption")),
                   RefTo(Part<Platform::Ui::Label>(object, "Description")));
}

// What one drawn button shows.
struct Drawn {
    // Plain copies of what was on screen, so a test can hold on to one drawing and compare it with
    // a later one, even after the button has been drawn again.
    std::string item;
    std::string label;
    bool reacts = false;
    std::string caption;
    std::string description;
    bool checked = false;
};

// A test fills the mailbox with Mail, calls Build once and then SelectMail, which sorts, refreshes
// and draws the entries. Listed reads the order from the presenter and Draw reads the buttons
// themselves, so both ends of that path can be checked. Mail added after a selection shows up only
// at the next one.
class MailTab : public ::testing::Test {
protected:
    explicit MailTab(bool onMap = false) {
        shared.InitializeEntityIndices();
        storage.InitializeEntityIndices();
        using Ui::Styles::EUiButtonType;
        for (EUiButtonType type : {EUiButtonType::Orange, EUiButtonType::SolidGray, EUiButtonType::BlackGray}) {
            Ui::Styles::ButtonStyle style;
            style.Type = type;
            styles.ButtonStyles.push_back(style);
        }
        // One item for each path through the tab: Wood and Knife can be claimed, the booster is
        // refused by CanClaim and the drop box opens a window. The knife's level of 2 is what puts
        // two sprites into its caption.
        items.AddKind(Row("Wood", EItemType::Resource, 0, 50));
        items.AddKind(Row("Knife", EItemType::Weapon, 2));
        items.AddKind(Row("Booster.Xp", EItemType::Booster));
        items.AddKind(Row("Dropbox.Common", EItemType::Dropbox));
        // Of the button labels only "Claim" has a text. The others are expected to come out as
        // their bare keys, such as "Ui.Buttons.NotClaimable".
        texts.texts = {{"Wood.Name", "Wood"},
                       {"Knife.Name", "Knife"},
                       {"Knife.Description", "A sharp knife"},
                       {"Ui.Lootboxes.Random.Description", "{0} random items"},
                       {"Ui.Buttons.Claimable", "Claim"}};
        // The processor is chosen before the bindings below, since the container is given the
        // object itself and not the choice.
        if (onMap)
            claim = std::make_unique<Trade::MapStorageEntryClaimProcessor>(mailbox);
        else
            claim = std::make_unique<GameplayClaim>(items, mailbox);

        Ui::Store::RegisterShopMailboxPanel(scene.engine.assets, scene.tweens, scene.scheduler);
        auto& container = scene.container;
        container.BindInstance(scene.engine.host);
        container.BindInstance<Zelk::Localization::ILocalization>(texts);
        container.BindInstance<Ui::IIconDatabase>(icons);
        container.BindInstance<Zelk::Storekeeper::IItemsDatabase>(items);
        container.BindInstance<Shared::StorageContextProvider>(storageProvider);
        container.BindInstance<Trade::IStorage>(mailbox);
        container.BindInstance<Trade::IStorageEntryClaimProcessor>(*claim);
        container.BindInstance<Tarvesk::Windows::IWindowOpener>(opener);
        container.BindInstance<Zelk::Analytics::IAnalytics>(analytics);
        auto view = container.Bind<Ui::Hud::StorageButtonBehaviour>();
        Platform::Di::FromComponentInNewTemplate(view, [this](SceneObject& object) {
            // Counts the views really made from the template, so a test can see that an empty
            // mailbox makes none.
            ++made;
            MakeEntryView(object, styles);
        });
        // Each entry needs a view of its own. With a shared one, every button would draw over the
        // same texts.
        view.AsTransient();
        Ui::Dropboxes::DropboxEntry common;
        common.Id = Ui::Dropboxes::DropboxId("Dropbox.Common");
        common.DropboxType = Ui::Dropboxes::EDropboxType::Random;
        // Only the number of possible loot boxes matters: it fills the "{0}" of the description,
        // giving "3 random items".
        common.PossibleLootboxes.resize(3);
        dropboxes.Add(common.Id, common);
        container.BindInstance<Trade::IDropboxDatabase>(dropboxes);
        container.BindInstance<Trade::ILootBoxDatabase>(lootBoxes);
        container.BindInstance<Ui::Dropboxes::IDropboxController>(dropboxController);
        container.Bind<Ui::Organizers::BackButtonPanelPresenter>();
        container.Bind<Ui::Hud::StorageButtonPresenter>();
        container.Bind<Ui::Hud::CurrencyPanelPresenter>();
        container.Bind<Ui::Dropboxes::DropboxUiHelper>();
        container.Bind<StorageButton::Factory>();
        container.Bind<StorageButton::Pool>();
        container.Bind<Ui::Store::MailboxItemPool>();
        // The accessors below resolve these same types to watch and drive the panel, so they must
        // hand out the very objects the panel works with. Made transient, a test would be looking
        // at a presenter nobody writes to.
        container.Bind<Ui::Store::ShopMailboxPanelPresenter>();
        container.Bind<Ui::Store::ShopMailboxModel>();
        container.Bind<Ui::Store::ShopMailboxScrollRectMediator>();
        container.Bind<Ui::Store::ShopMailboxCategoryChangedListener>();
        scene.BindPanel<Ui::Store::ShopMailboxPanel>(std::string(Ui::Store::ShopMailboxPanelAddress));
    }

    // Loads and builds the panel under a window element, as the shop window does.
    void Build() {
        Ui::Store::ShopMailboxPanel& panel = Panel();
        scene.Run(panel.LoadPanel());
        // The labels receive their key writers after loading has created the view and before the
        // panel is built and shown, so that they can already write their texts by then.
        for (const auto& label : View().CategoryLabels) label->Construct(keyWriters);
        DuderoEntity* window = Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *scene.dudero.uiRootEntity(),
                                                                             "OnlyShop", Ecs::Duderos::EUiType::Window);
        // The window must carry its disposable before the hierarchy is built, because a panel's
        // subscriptions are collected in the one of its window.
        window->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
        panel.BuildHierarchy(scene.dudero, window);
        scene.Run(panel.Show());
    }
    void Hide() { scene.Run(Panel().Hide()); }
    // Goes through the listener, the same way in as a change of tab. Each call lists the mailbox
    // afresh, and several tests select the tab twice to see the effect of flags changed by the
    // first time.
    void SelectMail() { Listener().OnChanged(Trade::EProductCategory::Mail); }

    // Returns the live entry, so that a test can set its flags or read them after a refresh. The
    // order of the calls is the age of the mail: the last one added is the newest.
    StorageEntity& Mail(const std::string& item, std::int32_t quantity = 1) {
        return mailbox.Add(ItemId(item), quantity);
    }

    Ui::Store::ShopMailboxPanel& Panel() { return scene.container.Resolve<Ui::Store::ShopMailboxPanel>(); }
    Ui::Store::ShopMailboxPanelPresenter& Presenter() {
        return scene.container.Resolve<Ui::Store::ShopMailboxPanelPresenter>();
    }
    Ui::Store::ShopMailboxScrollRectMediator& Mediator() {
        return scene.container.Resolve<Ui::Store::ShopMailboxScrollRectMediator>();
    }
    Ui::Store::ShopMailboxCategoryChangedListener& Listener() {
        return scene.container.Resolve<Ui::Store::ShopMailboxCategoryChangedListener>();
    }
    Ui::Store::ShopMailboxPanelView& View() {
        // There is no view until the panel has been loaded, so Build has to come first. The
        // exception names that mistake instead of leaving a null reference to fail later.
        auto* view = Panel().GetView<Ui::Store::ShopMailboxPanelView>();
        if (view == nullptr) throw Platform::Exception("the panel has no view");
        return *view;
    }
    // The cast is unchecked and holds only when the fixture was built with onMap false. A test on
    // the map must not call this.
    GameplayClaim& Gameplay() { return static_cast<GameplayClaim&>(*claim); }

    // The listed items, in display order.
    Strings Listed() {
        Strings listed;
        // Each listed id is looked up and dereferenced at once, so this may be called only while
        // all listed entries still exist in the storage context.
        for (InstanceId id : Presenter().StorageEntries.Value())
            listed.push_back(GetEntityWithId(storage, id)->itemId().Id.Value());
        return listed;
    }
    StorageButton& Button(std::size_t index) {
        auto& active = Mediator().ActiveElements();
        // The expectation reports a wrong index but does not stop the test; at() below then throws
        // instead of reading past the end.
        EXPECT_LT(index, active.size());
        return static_cast<StorageButton&>(*active.at(index));
    }
    Platform::Ui::Button& ClaimButton(std::size_t index) {
        return *Button(index).View()->Owner().Child(0).GetBehaviour<Platform::Ui::Button>();
    }
    static std::string TextOf(SceneObject& object, const char* name) {
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            if (object.Child(i).Name() == name) return object.Child(i).GetBehaviour<Platform::Ui::Label>()->Text();
        // A marker that differs from an empty text, so a missing child is not mistaken for a label
        // that shows nothing.
        return "<none>";
    }
    Drawn Draw(std::size_t index) {
        StorageButton& button = Button(index);
        SceneObject& object = button.View()->Owner();
        Drawn drawn;
        drawn.item = button.GetItemId().Value();
        drawn.label = button.View()->ButtonLabel();
        drawn.reacts = ClaimButton(index).Interactable();
        drawn.caption = TextOf(object, "Caption");
        drawn.description = TextOf(object, "Description");
        SceneObject& cell = object.Child(1);
        // The checkmark counts as shown by the active flag of its own object, whatever the state
        // of the objects above it.
        drawn.checked = cell.GetBehaviourRef<Ui::Hud::IconCountableViewBehaviour>()->Checkmark()->Owner().ActiveSelf();
        return drawn;
    }

    SharedContext shared;
    StorageContext storage;
    Shared::SharedContextProvider sharedProvider{shared};
    Shared::StorageContextProvider storageProvider{Platform::Di::byHand, storage};
    Support::Items::CountingItemsDatabase items;
    Support::Persistence::MemoryDataService data;
    // Built from the items, the data service and both providers, so these have to stay declared
    // above it.
    Trade::StorageEcsController mailbox{{items, data}, storageProvider, sharedProvider};
    std::unique_ptr<Trade::IStorageEntryClaimProcessor> claim;
    Testing::TextTable texts;
    // A drop box row for the description; the drop box window itself is not opened here.
    struct NoDropboxes final : Ui::Dropboxes::IDropboxController {
        std::pair<bool, Zelk::Storekeeper::ItemId> GiveRewards(const Ui::Dropboxes::DropboxId&,
                                                               const std::vector<Trade::LootBoxItem>&) override {
            return {false, {}};
        }
        std::int32_t GetDropboxCount(const Ui::Dropboxes::DropboxId&) override { return 0; }
        void UpdateReceivedGuaranteedRewards(const Ui::Dropboxes::DropboxId&, std::int32_t, std::int32_t) override {}
        void UpdateDropboxOpenCount(const Ui::Dropboxes::DropboxId&) override {}
    };
    Ui::Dropboxes::DropboxDatabase dropboxes;
    Trade::LootBoxDatabase lootBoxes;
    NoDropboxes dropboxController;
    Support::Ui::SpriteOnAskIcons icons;
    Support::Localization::LabelKeyWriters keyWriters;
    Ui::Styles::StyleConfig styles;
    Opener opener;
    Support::Analytics::RecordingAnalyticsProvider sent;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics{sent, time};
    int made = 0;
    // Declared last: it goes first, before what its container holds by reference.
    Support::Windows::PanelScene scene;
};

TEST_F(MailTab, ABoosterIsNotClaimableAndListedAfterTheClaimableNewestFirst) {
    Mail("Booster.Xp");
    Mail("Wood", 3);
    Mail("Knife");
    Build();
    SelectMail();

    // The booster is the oldest, so it is last already when its flag still stood; newest first among the rest.
    EXPECT_EQ(Listed(), (Strings{"Knife", "Wood", "Booster.Xp"}));
    ASSERT_EQ(Mediator().ActiveElements().size(), 3u);
    const Drawn booster = Draw(2);
    EXPECT_EQ(booster.item, "Booster.Xp");
    EXPECT_EQ(booster.label, "Ui.Buttons.NotClaimable");
    EXPECT_FALSE(booster.reacts);
    const Drawn wood = Draw(1);
    EXPECT_EQ(wood.label, "Claim");
    EXPECT_TRUE(wood.reacts);
    // One selection makes exactly one refresh; a second would suspend or release entries behind a
    // list already drawn.
    EXPECT_EQ(Gameplay().refreshes, 1);
    EXPECT_TRUE(View().NonEmptyContainer->ActiveSelf());
    EXPECT_FALSE(View().EmptyContainer->ActiveSelf());
    EXPECT_EQ(View().CategoryLabels.at(0)->Owner().GetBehaviourRef<Platform::Ui::Label>()->Text(),
              "Ui.Shop.Category.Mail");
    // Showing the tab only notes that the mail was seen. The entries' highlights are cleared
    // later, when the panel hides.
    EXPECT_TRUE(Presenter().IsViewed.Value());
}

TEST_F(MailTab, TheSortReadsTheClaimableFlagsAsTheyStoodBeforeTheRefresh) {
    Mail("Wood", 3);
    StorageEntity& booster = Mail("Booster.Xp");
    Build();
    SelectMail();
    // Both were claimable when sorted, so the newer booster came first; the refresh then cleared it.
    EXPECT_EQ(Listed(), (Strings{"Booster.Xp", "Wood"}));
    EXPECT_FALSE(booster.isClaimable());
    // This time the sort finds the booster's flag cleared, so the older but claimable wood moves
    // ahead of it.
    SelectMail();
    EXPECT_EQ(Listed(), (Strings{"Wood", "Booster.Xp"}));
    // Two not claimable: the newer first.
    Mail("Booster.Xp");
    // Two selections are needed: the first still sorts the new booster as claimable and clears its
    // flag, and only the second compares two boosters that are both not claimable.
    SelectMail();
    SelectMail();
    ASSERT_EQ(Listed().size(), 3u);
    EXPECT_EQ(Listed()[0], "Wood");
    // A newer entry has the larger instance id, so comparing the ids shows which of the two equal
    // boosters came later.
    EXPECT_GT(static_cast<std::int32_t>(Presenter().StorageEntries.Value()[1]),
              static_cast<std::int32_t>(Presenter().StorageEntries.Value()[2]));
}

TEST_F(MailTab, ADropBoxOpensItsWindowWhenPressedAndStaysListed) {
    Mail("Dropbox.Common");
    Build();
    SelectMail();
    const Drawn dropbox = Draw(0);
    EXPECT_EQ(dropbox.label, "Ui.Buttons.Open");
    EXPECT_TRUE(dropbox.reacts);
    EXPECT_EQ(dropbox.description, "3 random items");

    // A press takes another path for a drop box than for other mail: it asks for a window with the
    // box's id and leaves the entry alone, so nothing is claimed and the list stays as it was.
    ClaimButton(0).Click();
    ASSERT_EQ(opener.requests.size(), 1u);
    EXPECT_EQ(opener.requests[0].type, Ui::WindowTypeKey::Of<Ui::Dropboxes::DropboxWindow>());
    EXPECT_EQ(opener.requests[0].openType, Tarvesk::Windows::EOpenWindowType::Default);
    // The search is for a part of the name because the recorded type name may carry its namespace.
    EXPECT_NE(opener.requests[0].argumentType.find("DropboxId"), std::string::npos);
    EXPECT_EQ(analytics.GetValue("LootBoxFunnel.Show"), "None");
    EXPECT_TRUE(Gameplay().claimed.empty());
    EXPECT_EQ(Listed(), (Strings{"Dropbox.Common"}));
    EXPECT_EQ(Mediator().ActiveElements().size(), 1u);
}

TEST_F(MailTab, APressOnAClaimableEntryClaimsItAndListsTheRest) {
    Mail("Wood", 3);
    Mail("Knife");
    Build();
    SelectMail();
    ASSERT_EQ(Draw(0).item, "Knife");
    // The claim marks the knife destroyed and the tab lists again at once, without a new
    // selection. The wood moves from index 1 to 0 and the second button goes away.
    ClaimButton(0).Click();
    EXPECT_EQ(Gameplay().claimed, (Strings{"Knife"}));
    EXPECT_EQ(Listed(), (Strings{"Wood"}));
    EXPECT_EQ(Mediator().ActiveElements().size(), 1u);
    EXPECT_EQ(Draw(0).item, "Wood");
    EXPECT_TRUE(opener.requests.empty());
}

TEST_F(MailTab, AnEntryGoneFromTheMailboxWhileShownIsNotPressed) {
    Mail("Wood", 3);
    Build();
    SelectMail();
    mailbox.Remove(ItemId("Wood"), 3);
    // The button is still drawn, but its entry can no longer be found by id. The press has to
    // notice this before it reaches the claim processor or publishes the button as clicked.
    storage.DestroyAllEntities();
    ClaimButton(0).Click();
    EXPECT_TRUE(Gameplay().claimed.empty());
    EXPECT_EQ(Presenter().ButtonClicked.Value(), nullptr);
}

TEST_F(MailTab, TheEmptyMailboxShowsTheEmptyContainerAndNoButtons) {
    Build();
    SelectMail();
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(Mediator().ActiveElements().empty());
    // No view is made ahead of need, so with nothing to list the template is never used.
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(View().EmptyContainer->ActiveSelf());
    EXPECT_FALSE(View().NonEmptyContainer->ActiveSelf());
}

TEST_F(MailTab, TheButtonStateFollowsTheKindAndTheFlagsAndTheCaptionShowsTheLevel) {
    StorageEntity& knife = Mail("Knife");
    Build();
    SelectMail();
    const Drawn drawn = Draw(0);
    EXPECT_EQ(drawn.caption, "Knife <size=65%><sprite=3><sprite=3></size>");
    EXPECT_EQ(drawn.description, "A sharp knife");
    EXPECT_FALSE(drawn.checked);

    // Claimable is decided first: without it the state is NotClaimable, whatever the kind or the
    // suspended flag. Next comes the kind, so a claimable drop box is Open even when suspended.
    // Only for other items does suspended turn Claimable into NotEnoughSpace.
    const struct {
        const char* item;
        bool claimable;
        bool suspended;
        EStorageType state;
    } rows[] = {
        {"Knife", true, false, EStorageType::Claimable},
        {"Knife", true, true, EStorageType::NotEnoughSpace},
        {"Knife", false, false, EStorageType::NotClaimable},
        {"Knife", false, true, EStorageType::NotClaimable},
        {"Dropbox.Common", true, true, EStorageType::Open},
        {"Dropbox.Common", false, false, EStorageType::NotClaimable},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.item) + (row.claimable ? " claimable" : "") + (row.suspended ? " suspended" : ""));
        knife.isClaimable(row.claimable);
        knife.isSuspended(row.suspended);
        // The entry supplies only the flags and the item row only the kind, which is why the one
        // knife entry can serve the drop box rows too.
        EXPECT_EQ(StorageButton::GetStorageType(knife, items.Get(ItemId(row.item))), row.state);
    }

    // A full inventory: the claim processor's refresh suspends it before the list is drawn.
    knife.isClaimable(true);
    // The highlight flag is what shows the checkmark; the first drawing, made without it, had
    // none.
    knife.isHighlight(true);
    // Refresh suspends claimable entries only, and the last row of the table had cleared that flag
    // on the knife, hence its restoring above.
    Gameplay().full.insert("Knife");
    SelectMail();
    const Drawn suspended = Draw(0);
    EXPECT_EQ(suspended.label, "Ui.Buttons.NotEnoughSpace");
    EXPECT_FALSE(suspended.reacts);
    EXPECT_TRUE(suspended.checked);
    EXPECT_EQ(suspended.caption, drawn.caption); // the buffer starts afresh each time
}

TEST_F(MailTab, OnlyTheMailTabIsPassedOn) {
    int heard = 0;
    // Stands in for whoever follows the presenter's event, so the count shows what the listener
    // lets through.
    Presenter().CategoryChanged.Subscribe(Dudero::Delegate<void()>::Of(heard, [&heard] { ++heard; }));
    for (Trade::EProductCategory category :
         {Trade::EProductCategory::Hot, Trade::EProductCategory::Coins, Trade::EProductCategory::Dropbox})
        Listener().OnChanged(category);
    EXPECT_EQ(heard, 0);
    Listener().OnChanged(Trade::EProductCategory::Mail);
    EXPECT_EQ(heard, 1);
}

TEST_F(MailTab, TheMailboxIsMarkedViewedOnlyWhenTheShopHidesAfterTheMailTab) {
    StorageEntity& wood = Mail("Wood", 3);
    wood.isHighlight(true);
    Build();
    // The panel was shown, but the tab was never selected, so the highlight has to survive this
    // hide.
    Hide();
    EXPECT_TRUE(wood.isHighlight());

    scene.Run(Panel().Show());
    SelectMail();
    Hide();
    EXPECT_FALSE(wood.isHighlight());
    // The hide that marks the mailbox also resets this flag. Left standing, it would make the next
    // hide clear highlights of mail the player has not looked at.
    EXPECT_FALSE(Presenter().IsViewed.Value());

    // Once marked, a later hide without the tab marks nothing.
    wood.isHighlight(true);
    scene.Run(Panel().Show());
    Hide();
    EXPECT_TRUE(wood.isHighlight());
}

TEST_F(MailTab, TheViewMovesUnderTheParentTheShopPanelSets) {
    SceneObject& early = scene.engine.host.CreateObject("Mailbox");
    // The parent is set while the panel has no view yet, so the value has to be kept and applied
    // during the build. The second parent below arrives afterwards and must move the view at once.
    Presenter().Parent.Value(&early);
    Build();
    // Set before the panel was built: moved there when it is.
    EXPECT_EQ(Panel().View()->GetTransform().Parent(), &early);
    SceneObject& later = scene.engine.host.CreateObject("Mailbox2");
    Presenter().Parent.Value(&later);
    EXPECT_EQ(Panel().View()->GetTransform().Parent(), &later);
}

// Runs the same tab with the map's processor in place of the gameplay one, so Gameplay() is not
// usable here.
class MapMailTab : public MailTab {
protected:
    MapMailTab() : MailTab(true) {}
};

TEST_F(MapMailTab, EveryEntryIsDrawnNotClaimableAndNoneReacts) {
    // A suspended entry shows that not claimable wins over the lack of space, and the drop box
    // that it wins over Open.
    Mail("Wood", 3).isSuspended(true);
    Mail("Dropbox.Common");
    Mail("Knife");
    Build();
    SelectMail();
    ASSERT_EQ(Mediator().ActiveElements().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const Drawn drawn = Draw(i);
        SCOPED_TRACE(drawn.item);
        EXPECT_EQ(drawn.label, "Ui.Buttons.NotClaimable");
        EXPECT_FALSE(drawn.reacts);
        // The click is made although the button does not react, to show that no window is asked
        // for even then.
        ClaimButton(i).Click();
    }
    EXPECT_TRUE(opener.requests.empty());
    // The flags are cleared on the entries themselves, so it is not merely the drawing that
    // differs on the map.
    for (StorageEntity* entry : mailbox.GetAll()) EXPECT_FALSE(entry->isClaimable());
}

} // namespace
