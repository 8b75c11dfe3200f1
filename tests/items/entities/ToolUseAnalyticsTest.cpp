// A held tool worn out for good reported in the scene it broke in; anything else says nothing.

#include "items/entities/durability/ToolUseAnalyticsSystem.h"

#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/storekeeper/EItemType.h"
#include "items/storekeeper/ItemId.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ToolUseAnalyticsTest {

using Zelk::Storekeeper::EItemType;

// The first row meets every condition and each later row fails exactly one of them, so a wrong
// report points to the check that let it through. The threshold is strict: 0.0009 is reported,
// 0.001 is not.
TEST(ToolUseAnalytics, OnlyAHeldToolThatCannotBeRepairedReportsItsBreak) {
    struct Case {
        const char* name;
        float durability;
        bool repairable;
        bool owned;
        EItemType type;
        bool reported;
    };
    const Case cases[] = {
        {"worn out", 0.0009f, false, true, EItemType::Tool, true},
        {"at the threshold", 0.001f, false, true, EItemType::Tool, false},
        {"repairable", 0, true, true, EItemType::Tool, false},
        {"ownerless", 0, false, false, EItemType::Tool, false},
        {"not a tool", 0, false, true, EItemType::Weapon, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemsContext items;
        Support::Analytics::RecordingAnalyticsProvider sent;
        Platform::Engine::EngineTime time;
        Zelk::Analytics::AnalyticsController analytics{sent, time};
        // Stored before the system runs, because the scene's name becomes part of the event's
        // name: "Base" gives SceneBase.
        analytics.StoreValue("SceneName", std::string("Base"));
        Ecs::Analytics::ToolUseAnalyticsSystem system{{items, analytics}};

        ItemsEntity& tool = *items.CreateEntity();
        tool.AddItemId(Zelk::Storekeeper::ItemId("Tool.Axe"));
        tool.AddItemType(c.type);
        if (c.owned) tool.AddOwner(InstanceId(1));
        tool.isRepairable(c.repairable);
        tool.AddDurability(1, 10);
        // The tool starts at durability 1 and is worn down only after the system exists and the
        // other components are set, so the break reaches Execute as a change on a complete item.
        tool.ReplaceDurability(c.durability, 10);
        system.Execute();

        // The full call is compared as text, so the event's name, the nesting, the item id and the
        // number of calls are all checked.
        const std::vector<std::string> expected = {R"(Log(SceneBase, {"Tools": {"ToolsBreak": "Tool.Axe"}}))"};
        EXPECT_EQ(sent.calls, c.reported ? expected : std::vector<std::string>{});
    }
}

} // namespace ToolUseAnalyticsTest
