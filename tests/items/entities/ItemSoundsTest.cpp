// The sounds of using a consumable and of handling item cells: 2D, on the Sound channel, at once.

#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Sound/SoundContext.h"
#include "items/configuration/ConsumableItem.h"
#include "items/entities/cells/DragAndDropSoundSystem.h"
#include "items/entities/consumables/ItemUseSoundProvider.h"
#include "support/sound/SoundRequests.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ItemSoundsTest {

using Storekeeper::EConsumableParameter;

// Holds its own contexts, so a test can make a fresh world for each case besides the one the
// fixture inherits.
struct ItemSoundsWorld {
    // No value and an empty list are different cases: the first leaves the item without its
    // Consumable component, the second gives it a row with no parameters.
    ItemsEntity& Consumable(std::optional<std::vector<EConsumableParameter>> parameters) {
        ItemsEntity& item = *items.CreateEntity();
        item.AddItemType(Zelk::Storekeeper::EItemType::Consumable);
        if (parameters) {
            auto row = std::make_shared<Storekeeper::ConsumableItem>();
            for (EConsumableParameter type : *parameters) row->Parameters->push_back({type, 5.0f});
            item.AddConsumable(row);
        }
        return item;
    }

    // Checks what the requests have in common while collecting the clips, so a test that compares
    // the names also proves there is no position and no delay.
    std::vector<std::string> Heard() {
        std::vector<std::string> clips;
        for (const Support::Sound::Request& request : Support::Sound::Requests(sound)) {
            EXPECT_FALSE(request.Position) << request.Clip.Value();
            EXPECT_EQ(request.Type, Ecs::Sound::ESoundType::Sound);
            EXPECT_EQ(request.Delay, 0.0f);
            clips.push_back(request.Clip.Value());
        }
        return clips;
    }

    // The sound context must stay above the provider, which is constructed from it.
    ItemsContext items;
    SoundContext sound;
    ::Shared::SoundContextProvider soundProvider{Platform::Di::ByHand{}, sound};
};

struct ItemSounds : testing::Test, ItemSoundsWorld {};

TEST_F(ItemSounds, UsingAConsumablePlaysTheSoundOfItsFirstParameterThatHasOne) {
    struct Case {
        std::vector<EConsumableParameter> parameters;
        std::vector<std::string> heard;
    };
    // In the first case Experience has no sound, Thirst gives "DrinkUse", and Health is not
    // reached although it has a sound of its own. The last two cases find no sound and stay
    // silent.
    const Case cases[] = {
        {{EConsumableParameter::Experience, EConsumableParameter::Thirst, EConsumableParameter::Health}, {"DrinkUse"}},
        {{EConsumableParameter::Health}, {"Healing"}},
        {{EConsumableParameter::Psyche, EConsumableParameter::Hunger}, {"FoodUse"}},
        {{EConsumableParameter::Stamina, EConsumableParameter::Thirst}, {"Stamina"}},
        {{EConsumableParameter::Experience, EConsumableParameter::Immunity}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.heard));
        // A new world for each case keeps the requests of earlier cases out of Heard.
        ItemSoundsWorld world;
        Ecs::Storekeeper::ItemUseSoundProvider provider{{world.soundProvider}};
        ItemsEntity& item = world.Consumable(c.parameters);
        ASSERT_TRUE(provider.IsUsable(item));
        provider.OnUse(InstanceId(1), item);
        EXPECT_EQ(world.Heard(), c.heard);
    }
}

TEST_F(ItemSounds, AConsumableWithoutItsRowPlaysNothingAndOtherItemsAreNotItsToUse) {
    Ecs::Storekeeper::ItemUseSoundProvider provider{{soundProvider}};
    // The item type alone makes the item usable here, so OnUse has to cope with a consumable that
    // has no row.
    ItemsEntity& bare = Consumable(std::nullopt);
    ASSERT_TRUE(provider.IsUsable(bare));
    provider.OnUse(InstanceId(1), bare);
    EXPECT_TRUE(Heard().empty());

    ItemsEntity& axe = *items.CreateEntity();
    axe.AddItemType(Zelk::Storekeeper::EItemType::Tool);
    EXPECT_FALSE(provider.IsUsable(axe));
}

TEST_F(ItemSounds, EachCellGestureHasItsSound) {
    Zelk::Storekeeper::DragAndDropSoundSystem cells{{soundProvider}};
    // No container or item stands behind this id. The sounds follow from the gesture alone, and
    // the list below expects them in the order of the calls.
    const Zelk::Storekeeper::CellId cell(3);
    cells.OnBeginDrag(cell, {});
    cells.OnDrop(cell, {}, std::nullopt);
    cells.OnDoubleClick(cell);
    cells.OnSelect(cell);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Drag", "Drop", "EquipBtn", "ItemSelect"}));
}

} // namespace ItemSoundsTest
