// Every new or changed skin reaches each portrait updater with the character's gender.

#include "ui/hud/levelup/RefreshGenderIconSystem.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Portrait final : Ui::Hud::IPlayerIconUpdater {
    // Keeps the calls in order, so both a missing and a repeated refresh change the list.
    void RefreshIcon(bool isFemale) override { calls.push_back(isFemale); }
    std::vector<bool> calls;
};

TEST(RefreshGenderIcon, AnAddedOrReplacedSkinTellsEveryUpdater) {
    SharedContext shared;
    ::Shared::SharedContextProvider provider{shared};
    Portrait first, second;
    Ui::Hud::RefreshGenderIconSystem system{{{&first, &second}}, provider};
    SharedEntity* entity = shared.CreateEntity();
    // The first argument is the one the updaters receive: true here, false after the replacement.
    entity->AddSkin(true, 1, 0, {}, {});
    system.Execute();
    entity->ReplaceSkin(false, 1, 0, {}, {});
    system.Execute();
    // A skin handled twice would add a third entry to the lists.
    system.Execute(); // nothing new
    EXPECT_EQ(first.calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(second.calls, (std::vector<bool>{true, false}));
}

} // namespace
