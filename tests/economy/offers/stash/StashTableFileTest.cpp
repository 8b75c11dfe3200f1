// The stash table's content file: its rows in order with their slots and icon, and the faults that
// stop the load.

#include "economy/offers/stash/StashTableFile.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// Slots must keep the order of the file, since the position of a box is checked. Icon may be left
// out of a row, as the second one does, and the row still loads.
TEST(StashTableFile, RowsReadWithTheirSlotsInOrderAndTheirIcon) {
    const auto table = Stash::ReadStashTable(nlohmann::json::parse(R"({"Stashes": [
      {"Id": "Stash.Base", "Slots": ["Box.A", "Box.B"], "Icon": "Icon.Crate"},
      {"Id": "Stash.Bare", "Slots": ["Box.C"]}]})"),
                                             "stashes.json");
    const Stash::StashEntry& base = table->Find(Stash::StashId(std::string("Stash.Base")));
    ASSERT_EQ(base.Slots.size(), 2u);
    EXPECT_EQ(base.Slots[0].Id, Ecs::Lootbox::LootBoxId(std::string("Box.A")));
    EXPECT_EQ(base.Slots[1].Id, Ecs::Lootbox::LootBoxId(std::string("Box.B")));
    EXPECT_EQ(base.Icon, "Icon.Crate");
    EXPECT_EQ(table->Find(Stash::StashId(std::string("Stash.Bare"))).Icon, "");
}

// Each text has one fault: no list, no Id, empty Slots, no Slots, an empty box id, a number as box
// id, a repeated Id, or an unknown key.
TEST(StashTableFile, ABadRowStopsTheLoad) {
    const std::vector<const char*> cases = {
        R"({})",
        R"({"Stashes": [{"Slots": ["Box.A"]}]})",
        R"({"Stashes": [{"Id": "S", "Slots": []}]})",
        R"({"Stashes": [{"Id": "S"}]})",
        R"({"Stashes": [{"Id": "S", "Slots": [""]}]})",
        R"({"Stashes": [{"Id": "S", "Slots": [3]}]})",
        R"({"Stashes": [{"Id": "S", "Slots": ["A"]}, {"Id": "S", "Slots": ["B"]}]})",
        R"({"Stashes": [{"Id": "S", "Slots": ["A"], "Colour": "red"}]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // All the texts are valid JSON, so parse succeeds and the exception comes from the table's
        // reader. A parse error has another type and would fail the check.
        EXPECT_THROW(Stash::ReadStashTable(nlohmann::json::parse(text), "stashes.json"), Platform::DataException);
    }
}

} // namespace
