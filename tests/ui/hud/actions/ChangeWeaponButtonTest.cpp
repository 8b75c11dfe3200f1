// The weapon change button's model and listener over the real weapon helper: which weapon it
// offers, the empty state, the tap effect and the switch command.

#include "combat/weapons/WeaponChangeHelper.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ui/Image.h"
#include "support/items/ContainerWorld.h"
#include "ui/hud/ChangeWeaponPresenter.h"
#include "ui/hud/actions/ChangeWeaponListener.h"
#include "ui/hud/panels/ChangeWeaponButtonPanel.h"
#include "ui/icons/IIconDatabase.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ChangeWeaponButtonTest {

namespace {

using Ecs::Shared::EWeaponType;
using Ecs::Storekeeper::EContainerType;

const InstanceId PlayerId(1);

// Item ids are looked up by their text in the same map as names. The scene registers only names
// such as "Icon.Pistol", so a lookup by the bare kind "Pistol" finds nothing.
class Icons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId& id) const override { return Find(id.Value()); }
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override { return {}; }
    Ui::IconSprite Find(const std::string& name) const override {
        const auto found = sprites.find(name);
        return found == sprites.end() ? Ui::IconSprite{} : found->second;
    }
    bool Has(const ::Zelk::Storekeeper::ItemId& id) const override { return sprites.contains(id.Value()); }
    bool Has(const ::Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string& name) const override { return sprites.contains(name); }
    std::map<std::string, Ui::IconSprite> sprites;
};

// Puts the model on top of real containers, items and the real weapon helper, with only the icons
// faked. A test places items with Hold, names the one in use with InHand, writes to Refresh and
// reads the outcome through Shown. InHand must come before the refresh, since the offered weapon
// depends on the one in use.
struct WeaponScene {
    WeaponScene() {
        // Done before any command is made, so that the lookups by owner in the tests cover every
        // command.
        commands.InitializeEntityIndices();
        player = game.CreateEntity();
        player->isPlayer(true);
        player->AddId(PlayerId);
        // Gives the player one container for each kind of weapon. The short names become the keys
        // that Hold expects, and a name outside these three would find a null container.
        for (const auto& [name, type] :
             {std::pair{"melee", EContainerType::MeleeWeapon}, std::pair{"ranged", EContainerType::RangedWeapon},
              std::pair{"fists", EContainerType::Fists}}) {
            cells[name] =
                &Ecs::Storekeeper::StorekeeperContextExtension::LinkTo(*world.factory.Create(1, type), PlayerId);
        }
        // Each sprite is named after its own key, which lets Shown report the picture as plain
        // text.
        for (const char* icon : {"Icon.Machete", "Icon.Pistol", "Icon.Fists"})
            icons.sprites[icon] = std::make_shared<const Platform::Ui::Sprite>(icon, 1.0f, 1.0f);
        // Ties the presenter to the model, so that writing Refresh runs OnRefresh. The model is a
        // member and is already built when this body starts.
        presenter.Refresh.Subscribe(
            Dudero::Delegate<void(const bool&)>::Bind<&Ui::Hud::ChangeWeaponModel::OnRefresh>(model), false);
        // The delegate captures this object's address, so a scene must stay where it was
        // constructed and not be copied or moved.
        presenter.TapButton.Subscribe(Dudero::Delegate<void()>::Of(taps, [this] { ++taps; }));
    }

    ItemsEntity& Hold(const std::string& cell, const std::string& kind) {
        ItemsEntity& item = world.Put(*cells[cell], 0, kind, 1);
        // The icon id is derived from the kind: "Machete" becomes "Icon.Machete", which is
        // registered above. A kind without a registered sprite would come out of Shown as "no
        // picture".
        item.AddIconId("Icon." + kind);
        return item;
    }
    void InHand(EWeaponType type, const ItemsEntity& item) {
        // Takes the instance id from the item itself, so the weapon in hand and the item in the
        // container are the same one.
        player->ReplaceWeaponActive(item.itemInstanceId().Value.Id, item.itemInstanceId().Value.Target, type);
    }
    std::string Shown() const {
        // The flags are looked at before the picture, because an icon from an earlier refresh says
        // nothing once changing is impossible. If both flags are set the answer is "both?", which
        // no case expects, so the contradiction fails the test.
        if (presenter.CantChange.Value()) return presenter.CanChange.Value() ? "both?" : "Empty";
        const Ui::IconSprite& icon = presenter.Icon.Value();
        return icon ? icon->Name() : "no picture";
    }

    Support::Items::EntityContainerWorld world;
    GameContext game;
    CommandContext commands;
    GameEntity* player = nullptr;
    std::map<std::string, StorekeeperEntity*> cells;
    Icons icons;
    // The helper and the model are built from the members above them, so this order of declaration
    // has to be kept.
    Ecs::Games::Weapons::WeaponChangeHelper helper{{world.storekeeper, world.items}};
    Ui::Hud::ChangeWeaponPresenter presenter;
    Ui::Hud::ChangeWeaponModel model{{game, commands, world.items, icons, helper, presenter}};
    int taps = 0;
};

TEST(ChangeWeaponButton, OffersTheNextWeaponInPreferenceOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> held; // cell, kind
        EWeaponType active;
        const char* shown;
    };
    // Together the rows fix the order: from melee the ranged weapon comes before fists, from
    // ranged or fists the melee weapon is next, and fists are offered when nothing else is left.
    // With only the weapon in hand there is nothing to change to.
    const std::vector<Case> cases{
        {"melee in hand, ranged and fists",
         {{"melee", "Machete"}, {"ranged", "Pistol"}, {"fists", "Fists"}},
         EWeaponType::Melee,
         "Icon.Pistol"},
        {"ranged in hand",
         {{"melee", "Machete"}, {"ranged", "Pistol"}, {"fists", "Fists"}},
         EWeaponType::Ranged,
         "Icon.Machete"},
        {"fists in hand, melee", {{"melee", "Machete"}, {"fists", "Fists"}}, EWeaponType::Fists, "Icon.Machete"},
        {"melee in hand, fists only besides",
         {{"melee", "Machete"}, {"fists", "Fists"}},
         EWeaponType::Melee,
         "Icon.Fists"},
        {"fists alone", {{"fists", "Fists"}}, EWeaponType::Fists, "Empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case, so that no item or flag is carried over from the one
        // before.
        WeaponScene scene;
        const ItemsEntity* active = nullptr;
        for (const auto& [cell, kind] : c.held) {
            const ItemsEntity& item = scene.Hold(cell, kind);
            // Finds the held item whose container matches the active type, as the table names the
            // two separately.
            const bool inHand = (c.active == EWeaponType::Melee && std::string(cell) == "melee") ||
                                (c.active == EWeaponType::Ranged && std::string(cell) == "ranged") ||
                                (c.active == EWeaponType::Fists && std::string(cell) == "fists");
            if (inHand) active = &item;
        }
        // Catches a row that names an active weapon it does not hold, before the null pointer is
        // used.
        ASSERT_NE(active, nullptr);
        scene.InHand(c.active, *active);
        scene.presenter.Refresh.Value(false);
        EXPECT_EQ(scene.Shown(), c.shown);
        // Changing must be possible exactly when something is offered, so the flag is checked
        // against the expected text as well.
        EXPECT_EQ(scene.presenter.CanChange.Value(), std::string(c.shown) != "Empty");
        EXPECT_EQ(scene.taps, 0);
    }
}

TEST(ChangeWeaponButton, OnlyACompletedSwitchPlaysTheTapEffect) {
    WeaponScene scene;
    scene.InHand(EWeaponType::Melee, scene.Hold("melee", "Machete"));
    scene.Hold("ranged", "Pistol");
    scene.presenter.Refresh.Value(false);
    EXPECT_EQ(scene.taps, 0);
    Ui::Hud::ChangeWeaponListener listener(scene.presenter);
    // Reports the machete, the weapon still in hand. That gives one tap, where the plain refresh
    // before it gave none, and the pistol stays on offer.
    listener.OnWeaponChange(*GetEntityWithItemInstanceId(scene.world.items, scene.player->weaponActive().Id));
    EXPECT_EQ(scene.taps, 1);
    EXPECT_EQ(scene.Shown(), "Icon.Pistol");
}

// Names a kind that no Items entity carries.
class GhostHelper final : public Ecs::Games::Weapons::IWeaponChangeHelper {
public:
    void SwitchToAny(GameEntity&) override {}
    void SwitchToOther(GameEntity&, EWeaponType) override {}
    // Answers true for every type, so that the model goes on to ask for an item and meets the kind
    // that does not exist.
    bool Has(const GameEntity&, EWeaponType) override { return true; }
    Zelk::Storekeeper::ItemId GetNextWeaponItem(const GameEntity&) override {
        return Zelk::Storekeeper::ItemId("Ghost");
    }
    Zelk::Storekeeper::ItemId GetWeaponItem(const GameEntity&, EWeaponType) override {
        return Zelk::Storekeeper::ItemId("Ghost");
    }
};

TEST(ChangeWeaponButton, AKindWithoutAnItemsEntityRaisesTheText) {
    WeaponScene scene;
    GhostHelper ghost;
    // A second model over the same contexts and presenter, with the ghost helper in place of the
    // real one. It is called directly because writing Refresh would run the scene's own model
    // instead.
    Ui::Hud::ChangeWeaponModel model{
        {scene.game, scene.commands, scene.world.items, scene.icons, ghost, scene.presenter}};
    try {
        model.OnRefresh(false);
        ADD_FAILURE() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("No one item with ItemId [Ghost]!"), std::string::npos)
            << error.what();
    }
    // The refresh ended in an error, yet the button still reads as able to change.
    EXPECT_TRUE(scene.presenter.CanChange.Value());
}

TEST(ChangeWeaponButton, ATapCreatesOneSwitchCommandAndNoneWhileOneIsPending) {
    WeaponScene scene;
    scene.model.OnChange();
    ASSERT_EQ(GetEntitiesWithOwner(scene.commands, PlayerId).Count(), 1u);
    // The lookup yields pointers to entities, hence the double dereference. It relies on the
    // assertion just above, since an empty result has no first element.
    const CommandEntity& command = **GetEntitiesWithOwner(scene.commands, PlayerId).begin();
    EXPECT_EQ(command.interactAction().Type, Plan::EActionType::ChangeWeapon);
    scene.model.OnChange();
    // The first command has not been carried out or removed, so it is still pending and the second
    // tap adds none.
    EXPECT_EQ(GetEntitiesWithOwner(scene.commands, PlayerId).Count(), 1u);

    // Without a player nothing is made.
    WeaponScene empty;
    empty.player->Destroy();
    empty.model.OnChange();
    // Counts all commands and not those of one owner, because a command made without a player
    // might have no owner to be found by.
    EXPECT_EQ(empty.commands.GetEntities().size(), 0u);
}

} // namespace

} // namespace ChangeWeaponButtonTest
