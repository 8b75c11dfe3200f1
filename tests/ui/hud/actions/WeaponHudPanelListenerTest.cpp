// The actions panel's listener: the weapon in hand, the wear of the player's weapons, and the
// highlight changes carried on to the panel.

#include "ui/hud/actions/WeaponHudPanelListener.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/configuration/weapons/WeaponItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Ecs::Shared::EWeaponType;

// The presenter stands in the middle: tests hand items or actions to the listener and read the
// result from the presenter's values, or from the list that collects every durability written.
class WeaponListener : public ::testing::Test {
protected:
    WeaponListener() {
        player.isPlayer(true);
        player.AddId(InstanceId(7));
        // The false keeps the subscription from being called with the current value, so the list
        // starts empty and holds just the writes a test causes.
        presenter.WeaponDurability.Subscribe(
            Dudero::Delegate<void(const float&)>::Of(written, [this](const float& value) { written.push_back(value); }),
            false);
    }

    // Leaves durability out on purpose: one test needs a weapon without it, and the others add
    // their own numbers.
    ItemsEntity& Weapon(InstanceId owner, EWeaponType type = EWeaponType::Melee) {
        ItemsEntity& item = *contexts.items().CreateEntity();
        auto row = std::make_shared<Storekeeper::Weapons::WeaponItem>();
        row->TypeId = type;
        item.AddWeapon(row);
        item.AddWeaponType(type);
        item.AddOwner(owner);
        return item;
    }

    ::Contexts contexts;
    GameEntity& player = *contexts.game().CreateEntity();
    Ui::Hud::ActionHudPanelPresenter presenter;
    Ui::Hud::WeaponHudPanelListener listener{presenter, contexts.game()};
    std::vector<float> written;
};

TEST_F(WeaponListener, TheNewWeaponBringsItsIconAndKind) {
    ItemsEntity& bow = Weapon(InstanceId(7), EWeaponType::Ranged);
    bow.AddIconId("Weapon.Bow");
    listener.OnWeaponChange(bow);
    EXPECT_EQ(presenter.WeaponIcon.Value(), "Weapon.Bow");
    EXPECT_EQ(presenter.WeaponType.Value(), EWeaponType::Ranged);

    // Bare hands without an icon record.
    ItemsEntity& fists = *contexts.items().CreateEntity();
    // The entity has no components at all, so both values must fall back instead of keeping the
    // bow's.
    listener.OnWeaponChange(fists);
    EXPECT_EQ(presenter.WeaponIcon.Value(), "");
    EXPECT_EQ(presenter.WeaponType.Value(), EWeaponType::None);
}

TEST_F(WeaponListener, TheWearOfThePlayersWeaponIsItsShareLeftAndZeroForOneThatNeverWears) {
    struct Case {
        const char* name;
        bool infinite;
        float value;
        float maximum;
        float shown;
    };
    // The share is value over maximum: 30 of 120 gives 0.25. The same numbers with the infinite
    // flag give 0. A maximum of 0 would give infinity for 30 and NaN for 0, so both are expected
    // as 0.
    const Case cases[] = {
        {"worn", false, 30.0f, 120.0f, 0.25f},
        {"never wears", true, 30.0f, 120.0f, 0.0f},
        {"no maximum", false, 30.0f, 0.0f, 0.0f},
        {"nothing of nothing", false, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        ItemsEntity& axe = Weapon(InstanceId(7));
        axe.AddDurability(c.value, c.maximum);
        axe.isInfiniteDurability(c.infinite);
        written.clear();
        listener.OnChange(axe);
        ASSERT_EQ(written.size(), 1u) << c.name;
        EXPECT_FALSE(std::isnan(written[0])) << c.name;
        EXPECT_FLOAT_EQ(written[0], c.shown) << c.name;
    }
}

TEST_F(WeaponListener, OtherItemsAndOtherOwnersWeaponsChangeNothing) {
    // Each of the three items lacks one condition: this weapon belongs to owner 8, the bread is no
    // weapon, and the last one has no durability.
    ItemsEntity& theirs = Weapon(InstanceId(8));
    theirs.AddDurability(1.0f, 2.0f);
    ItemsEntity& bread = *contexts.items().CreateEntity();
    bread.AddOwner(InstanceId(7));
    bread.AddDurability(1.0f, 2.0f);
    ItemsEntity& unworn = Weapon(InstanceId(7));
    for (ItemsEntity* item : {&theirs, &bread, &unworn}) listener.OnChange(*item);
    EXPECT_TRUE(written.empty());

    ItemsEntity& mine = Weapon(InstanceId(7));
    mine.AddDurability(1.0f, 2.0f);
    // The weapon would be written if its owner were still there. Once the player is destroyed
    // there is nobody to match owner 7 with, and the reference must not be used again.
    player.Destroy();
    listener.OnChange(mine);
    EXPECT_TRUE(written.empty());
}

TEST_F(WeaponListener, HighlightChangesReachThePanelAsTheyCame) {
    ActionsEntity& a = *contexts.actions().CreateEntity();
    ActionsEntity& b = *contexts.actions().CreateEntity();
    std::vector<ActionsEntity*> heard;
    using Listener = Dudero::Delegate<void(const std::span<ActionsEntity* const>&)>;
    presenter.OnHighlight.Subscribe(Listener::Of(
        heard, [&](const std::span<ActionsEntity* const>& actions) { heard.assign(actions.begin(), actions.end()); }));
    // The reverse of the order of creation, so any sorting on the way to the panel would show up
    // in the comparison.
    const std::vector<ActionsEntity*> changed{&b, &a};
    listener.OnHighlight(changed);
    EXPECT_EQ(heard, changed);
}

} // namespace
