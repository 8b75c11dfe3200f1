// The object-template and interface installers' lists, as built from their manifests: how many rows
// of each kind, which panels load under the message canvas, which templates skip the pool factory,
// the field names, and how the location lists relate.

#include "composition/ManifestReading.h"

#include "composition/InstallerManifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Composition::ERowKind;
using Composition::InstallerManifest;
using Composition::ManifestRow;
using CompositionTests::GameManifest;

// Looks the manifest up by installer name and throws when there is none. GoogleTest reports the
// exception as a failure of the running test, so a misspelt or removed installer fails by name and
// the callers can use the reference without a null check.
const InstallerManifest& Manifest(std::string_view installer) {
    const InstallerManifest* manifest = GameManifest(installer);
    if (manifest == nullptr) throw std::runtime_error("no installer " + std::string(installer));
    return *manifest;
}

// Takes the text before the first space, so "_popupPanelView self-only" gives "_popupPanelView".
// With no space, find returns npos and substr keeps the whole detail.
std::string_view FieldOf(const ManifestRow& row) { return row.detail.substr(0, row.detail.find(' ')); }
// Searches for the flag with a space in front, so the first word of the detail, normally the field
// name, can't match. Nothing marks the end of the flag: a longer word that begins with the same
// letters matches too.
bool Flagged(const ManifestRow& row, std::string_view flag) {
    return row.detail.find(" " + std::string(flag)) != std::string_view::npos;
}

// Copies the names in row order and keeps duplicates, so comparing two results checks order as
// well as content. The copies also let a test erase entries without touching the manifest.
std::vector<std::string> Classes(const InstallerManifest& manifest) {
    std::vector<std::string> names;
    for (const ManifestRow& row : manifest.rows) names.emplace_back(row.className);
    return names;
}

// Serves both as a line of the expected table and as the tally taken from a manifest. The table
// fills it by position, so the members must keep the order of the column heads.
struct KindCounts {
    std::string_view installer;
    // messagePanels is a part of panels, while templates and withoutCallback don't overlap. The
    // other counts therefore add up to rows: for the gameplay interface list, 134 + 51 + 1 + 1 + 1
    // = 188, with the 5 message panels already inside the 134.
    int rows, panels, messagePanels, templates, withoutCallback, singles, overlays, instances, subInstallers, plain;
};

// Tallies every manifest afresh and compares column by column, so a row that changes its kind
// shows in two columns even when the total stays the same. The all-zero lines state that the
// installer exists and is empty, since a missing one would throw.
TEST(PrefabListsTest, EachInstallerHoldsItsRowsOfEachKind) {
    const KindCounts cases[] = {
        // installer                    rows panels message templates no-cb single overlay instance sub plain
        {"GameplayPrefabsInstaller", 33, 0, 0, 4, 0, 0, 0, 24, 5, 0},
        {"GameplayUiPrefabsInstaller", 188, 134, 5, 51, 1, 1, 1, 0, 0, 0},
        {"PopupUiPrefabsInstaller", 23, 1, 0, 21, 0, 0, 0, 0, 0, 1},
        {"PopupMonoInstaller", 48, 0, 0, 0, 0, 0, 0, 0, 0, 48},
        {"MapPrefabsInstaller", 13, 0, 0, 0, 1, 0, 0, 9, 3, 0},
        {"MapUiPrefabsInstaller", 102, 68, 2, 32, 0, 1, 1, 0, 0, 0},
        {"BaseUiPrefabsInstaller", 31, 25, 0, 6, 0, 0, 0, 0, 0, 0},
        {"RaidUiPrefabsInstaller", 25, 19, 0, 6, 0, 0, 0, 0, 0, 0},
        {"CityUiPrefabsInstaller", 4, 3, 0, 1, 0, 0, 0, 0, 0, 0},
        {"RegularUiPrefabsInstaller", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"DebugUiPrefabsInstaller", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"ComicsUiPrefabInstaller", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const KindCounts& c : cases) {
        SCOPED_TRACE(c.installer);
        const InstallerManifest& manifest = Manifest(c.installer);
        // Only the row total comes from the list's size. The nine counters after it start at zero
        // and are raised by the switch.
        KindCounts held{c.installer, static_cast<int>(manifest.rows.size()), 0, 0, 0, 0, 0, 0, 0, 0, 0};
        for (const ManifestRow& row : manifest.rows) {
            switch (row.kind) {
            case ERowKind::Panel:
                ++held.panels;
                // A message panel raises both counters, which keeps panels the count of all panel
                // rows.
                if (Flagged(row, "message")) ++held.messagePanels;
                break;
            case ERowKind::Template:
                // The conditional yields the counter itself, not a copy of its value, so the
                // increment lands on the chosen member and each template is counted once.
                ++(Flagged(row, "no-callback") ? held.withoutCallback : held.templates);
                break;
            case ERowKind::SingleTemplate:
                ++held.singles;
                break;
            case ERowKind::Overlay:
                ++held.overlays;
                break;
            case ERowKind::Asset:
                EXPECT_TRUE(Flagged(row, "self-only")) << row.className << ": an instance binds under its class only";
                ++held.instances;
                break;
            case ERowKind::AssetInstaller:
                ++held.subInstallers;
                break;
            case ERowKind::Bind:
                ++held.plain;
                break;
            // A row of another kind would still be in the row total but in no other column, so it
            // is reported here with its class name.
            default:
                ADD_FAILURE() << row.className << " is of a kind these installers do not hold";
            }
        }
        EXPECT_EQ(held.rows, c.rows);
        EXPECT_EQ(held.panels, c.panels);
        EXPECT_EQ(held.messagePanels, c.messagePanels);
        EXPECT_EQ(held.templates, c.templates);
        EXPECT_EQ(held.withoutCallback, c.withoutCallback);
        EXPECT_EQ(held.singles, c.singles);
        EXPECT_EQ(held.overlays, c.overlays);
        EXPECT_EQ(held.instances, c.instances);
        EXPECT_EQ(held.subInstallers, c.subInstallers);
        EXPECT_EQ(held.plain, c.plain);
    }
}

// The comparison is between vectors, so the order of the panels counts as well as their names. An
// empty list states that no panel of that installer carries the flag.
TEST(PrefabListsTest, OnlyTheirMessagePanelsLoadUnderTheMessageCanvas) {
    const std::map<std::string_view, std::vector<std::string>> cases{
        {"GameplayUiPrefabsInstaller",
         {"VersionPanel", "TutorLabelPanel", "QuestRewardNotificationPanel", "BlueprintOpenedPanel", "PausePanel"}},
        {"MapUiPrefabsInstaller", {"VersionPanel", "TutorLabelPanel"}},
        {"PopupUiPrefabsInstaller", {}},
        {"BaseUiPrefabsInstaller", {}},
        {"RaidUiPrefabsInstaller", {}},
        {"CityUiPrefabsInstaller", {}},
    };
    for (const auto& [installer, expected] : cases) {
        SCOPED_TRACE(installer);
        std::vector<std::string> message;
        for (const ManifestRow& row : Manifest(installer).rows) {
            // Both conditions are needed: a row of another kind with the same flag is not a
            // message panel.
            if (row.kind == ERowKind::Panel && Flagged(row, "message")) message.emplace_back(row.className);
        }
        EXPECT_EQ(message, expected);
    }
}

// Walks all installers, not a chosen few, so a flagged template added anywhere fails here. The
// expected order is that of the installer list first and of the rows within each manifest second.
TEST(PrefabListsTest, TheRadarIconAndTheCloudAreTheOnlyTemplatesWithoutTheCallback) {
    std::vector<std::string> without;
    for (const InstallerManifest* manifest : Ecs::AllInstallerManifests()) {
        for (const ManifestRow& row : manifest->rows) {
            // Only rows of kind Template are looked at; a SingleTemplate row with the flag would
            // not be listed.
            if (row.kind == ERowKind::Template && Flagged(row, "no-callback"))
                without.push_back(std::string(manifest->installer) + " " + std::string(row.className));
        }
    }
    EXPECT_EQ(without, (std::vector<std::string>{"GameplayUiPrefabsInstaller RadarIconBehaviour",
                                                 "MapPrefabsInstaller CloudBehaviour"}));
}

// Derives the raid list from the base list: 31 rows less one scout panel and five radio panels
// leave the 25 raid rows. A row added to one location alone therefore fails here, as does one
// placed differently in the two.
TEST(PrefabListsTest, TheRaidListIsTheBaseListWithoutItsScoutAndRadioPanels) {
    std::vector<std::string> base = Classes(Manifest("BaseUiPrefabsInstaller"));
    // Asserted and not just expected, because the fixed indices and iterator offsets below would
    // leave a shorter list.
    ASSERT_EQ(base.size(), 31u);
    // The dog house stands at the base alone.
    EXPECT_EQ(base[4], "ScoutStationPanel");
    // The end is exclusive, so this takes the five entries at indices 12 to 16.
    const std::vector<std::string> radio(base.begin() + 12, base.begin() + 17);
    EXPECT_EQ(radio, (std::vector<std::string>{"RadioChestRewardPanel", "RadioDescriptionPanel", "RadioElementsPanel",
                                               "RadioPanel", "RadioProgressBarPanel"}));
    // The later block goes first. Erasing index 4 before it would move the radio panels down to 11
    // to 15, and this range would then remove the wrong rows.
    base.erase(base.begin() + 12, base.begin() + 17);
    base.erase(base.begin() + 4);
    EXPECT_EQ(Classes(Manifest("RaidUiPrefabsInstaller")), base);
    // Row for row the same kinds and fields too.
    const auto& baseRows = Manifest("BaseUiPrefabsInstaller").rows;
    const auto& raidRows = Manifest("RaidUiPrefabsInstaller").rows;
    for (std::size_t i = 0; i < raidRows.size(); ++i) {
        // Turns a raid index into the base index by stepping over the removed rows. Raid 0 to 3
        // map to themselves, 4 to 10 skip the scout panel and map to 5 to 11, and 11 onwards also
        // skip the radio panels: 11 maps to 17, and the last, 24, to 30.
        const ManifestRow& from = baseRows[i < 4 ? i : i < 11 ? i + 1 : i + 6];
        EXPECT_EQ(raidRows[i].kind, from.kind) << raidRows[i].className;
        // Compares the whole detail text, so the flags must agree along with the field name.
        EXPECT_EQ(raidRows[i].detail, from.detail) << raidRows[i].className;
    }
}

// The panel and the template for its cells must both be present in each of the three lists, with
// the same kinds. The city list is also pinned in full, in order, as it has just four rows.
TEST(PrefabListsTest, TheStationBuilderIsBoundByTheBaseRaidAndCityAlike) {
    const std::vector<std::string> cities = Classes(Manifest("CityUiPrefabsInstaller"));
    EXPECT_EQ(cities, (std::vector<std::string>{"BuildStationPanel", "BuildStationCellDrawerView", "TurretHudPanel",
                                                "ComicsPanel"}));
    for (std::string_view installer : {"BaseUiPrefabsInstaller", "RaidUiPrefabsInstaller", "CityUiPrefabsInstaller"}) {
        SCOPED_TRACE(installer);
        const InstallerManifest& manifest = Manifest(installer);
        const ManifestRow* panel = CompositionTests::FindRow(manifest, "BuildStationPanel");
        const ManifestRow* drawer = CompositionTests::FindRow(manifest, "BuildStationCellDrawerView");
        // Stops the test before the pointers are read, as a row that isn't found comes back null.
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(drawer, nullptr);
        EXPECT_EQ(panel->kind, ERowKind::Panel);
        EXPECT_EQ(drawer->kind, ERowKind::Template);
        EXPECT_FALSE(Flagged(*drawer, "no-callback"));
    }
}

// The rule is an underscore followed by the class name with its first letter in lower case, so
// BuildStationPanel is held in _buildStationPanel. The three exceptions apply to the popup list
// alone.
TEST(PrefabListsTest, EveryFieldIsNamedAfterItsClassButThePopupsThreeOwnNames) {
    // The transparent comparator lets find take the row's class name as it is, without building a
    // std::string for each row.
    const std::map<std::string, std::string, std::less<>> ownNames{
        {"PopupPanel", "_popupPanelView"},
        {"IconPopupColorizableWidget", "_colorizableIconPopupWidget"},
        {"AdvertiseButtonWithIconWidget", "_advertiseButtonWithIconPopupWidget"},
    };
    int irregular = 0;
    for (std::string_view installer :
         {"GameplayPrefabsInstaller", "GameplayUiPrefabsInstaller", "PopupUiPrefabsInstaller", "MapPrefabsInstaller",
          "MapUiPrefabsInstaller", "BaseUiPrefabsInstaller", "RaidUiPrefabsInstaller", "CityUiPrefabsInstaller"}) {
        for (const ManifestRow& row : Manifest(installer).rows) {
            // Plain bindings are left out of the naming rule. Among these installers only the
            // popup list has one, as the count table shows.
            if (row.kind == ERowKind::Bind) continue;
            std::string expected = "_" + std::string(row.className);
            // std::tolower is undefined for negative values, which a plain char may hold, hence
            // the cast to unsigned char first.
            expected[1] = static_cast<char>(std::tolower(static_cast<unsigned char>(expected[1])));
            const auto own = ownNames.find(row.className);
            // The same class in another installer must still follow the general rule, so the
            // installer is checked too.
            if (installer == "PopupUiPrefabsInstaller" && own != ownNames.end()) {
                expected = own->second;
                ++irregular;
            }
            EXPECT_EQ(FieldOf(row), expected) << installer << " " << row.className;
        }
    }
    // Makes sure the exceptions were really met. If one of those classes left the popup list, its
    // entry would go unused and the count would drop below three.
    EXPECT_EQ(irregular, 3);
}

TEST(PrefabListsTest, TheGameplayListsSubInstallersAndTheMapEntriesOneEightAndNine) {
    // Gives each sub-installer as its position and class name, so a row that moves fails as
    // plainly as one that is renamed.
    const auto subInstallers = [](std::string_view installer) {
        std::vector<std::string> found;
        const auto& rows = Manifest(installer).rows;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Positions are counted from one: the row at index 0 is reported as "1
            // ItemIconsDatabase".
            if (rows[i].kind == ERowKind::AssetInstaller)
                found.push_back(std::to_string(i + 1) + " " + std::string(rows[i].className));
        }
        return found;
    };
    EXPECT_EQ(subInstallers("GameplayPrefabsInstaller"),
              (std::vector<std::string>{"1 ItemIconsDatabase", "9 CheatPrefabInstaller", "12 PopupUiPrefabsInstaller",
                                        "13 PrefabRecordList", "18 DummyPrefabsDatabase"}));
    EXPECT_EQ(subInstallers("MapPrefabsInstaller"),
              (std::vector<std::string>{"1 ItemIconsDatabase", "8 PopupUiPrefabsInstaller", "9 PrefabRecordList"}));
}

TEST(PrefabListsTest, ThePopupWindowsBindingsLandAfterTheHierarchyOnTheMapAndBeforeItInGameplay) {
    // Shows that the scene installer is the one that holds the hierarchy builder, which lets its
    // row stand for the hierarchy in the position checks below.
    EXPECT_NE(CompositionTests::FindRow(Manifest("ImraUiSceneInstaller"), "UiHierarchyBuilder"), nullptr);
    // Gives the zero-based index of a row that must be of kind SubInstaller, which differs from
    // the AssetInstaller rows of the test above.
    const auto position = [](std::string_view installer, std::string_view row) {
        const auto& rows = Manifest(installer).rows;
        const auto found =
            std::find_if(rows.begin(), rows.end(), [&](const ManifestRow& r) { return r.className == row; });
        EXPECT_NE(found, rows.end()) << installer << " " << row;
        EXPECT_EQ(found->kind, ERowKind::SubInstaller);
        return found - rows.begin();
    };
    // The two rows must be direct neighbours, in opposite order in the two lists. Another row
    // placed between them fails the check even if their order is kept.
    EXPECT_EQ(position("MapInstaller", "PopupMonoInstaller"), position("MapInstaller", "ImraUiSceneInstaller") + 1);
    EXPECT_EQ(position("GameplayInstaller", "ImraUiSceneInstaller"),
              position("GameplayInstaller", "PopupMonoInstaller") + 1);
    // The popup window's list is the installer those rows run.
    const auto& popup = Manifest("PopupMonoInstaller").rows;
    // Guards front, back and the index below, which need a list that isn't empty.
    ASSERT_EQ(popup.size(), 48u);
    EXPECT_EQ(popup.front().className, "PopupWindow");
    EXPECT_EQ(popup[1].className, "PopupWidgetPoolProvider");
    EXPECT_EQ(popup.back().className, "AdvertiseButtonWithIconWidgetFactory");
}

} // namespace
