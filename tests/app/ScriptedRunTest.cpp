// The main job with a script: the script is read before anything plays, its lines run after the
// start instead of the fixed frames, the first failure ends the run with exit 1, save-and-quit
// saves, and the state digest printed at the quit comes back after the next start loads the save.

#include "MainJob.h"

#include "platform/engine/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Ecs::Bootstrap::GameApplication;
using Tests::App::GameRun;
using Tests::App::MainJob;
using Tests::App::Step;

class ScriptedRun : public MainJob {
protected:
    // The script written beside the data folder (never into it, which a run may clear).
    std::string Script(const std::string& name, const std::string& text) {
        const std::filesystem::path path = scripts.Path() / name;
        EXPECT_TRUE(Platform::Engine::Files::WriteAtomically(path, text).Ok());
        return path.string();
    }

    static std::vector<std::string> Lines(const GameRun& run) {
        std::vector<std::string> lines;
        for (const Step& step : run.steps) {
            if (step.text.starts_with("line ")) lines.push_back(step.text);
        }
        return lines;
    }

    Support::Engine::TempFolder scripts;
};

TEST_F(ScriptedRun, AScriptThatDoesNotReadOrParseFailsBeforeAnythingPlays) {
    const std::string bad = Script("bad.script", "# a loop\nwait 1\ndance\n");
    GameRun run = Play({"--script", bad});
    EXPECT_EQ(run.exitCode, GameApplication::ExitFailed);
    ASSERT_EQ(run.steps.size(), 1u);
    EXPECT_EQ(run.steps[0].frame, 0);
    EXPECT_EQ(run.steps[0].text, "script " + bad + ": line 3: no command 'dance'");
    EXPECT_FALSE(std::filesystem::exists(SavePath()));

    const std::string missing = (scripts.Path() / "missing.script").string();
    run = Play({"--script", missing});
    EXPECT_EQ(run.exitCode, GameApplication::ExitFailed);
    ASSERT_EQ(run.steps.size(), 1u);
    EXPECT_TRUE(run.steps[0].text.starts_with("script " + missing + " cannot be read: ")) << run.steps[0].text;
}

TEST_F(ScriptedRun, LinesRunAfterTheStartAndTheFirstFailureEndsTheRunBeforeTheSave) {
    const GameRun run = Play({"--script", Script("fail.script", "accept-consent\n"
                                                                "expect location Location.City\n"
                                                                "wait 0.5\n"
                                                                "expect level 7\n"
                                                                "wait 1\n")});
    EXPECT_EQ(run.exitCode, GameApplication::ExitFailed);
    EXPECT_EQ(Lines(run),
              (std::vector<std::string>{"line 1 ok: accept-consent", "line 2 ok: expect location Location.City",
                                        "line 3 ok: wait 0.5", "line 4 failed: expect level 7: saw level 1"}));
    // The consent was tapped during the start, before the splash could go.
    EXPECT_LT(run.Find("consent panel shown: accept tapped").frame, run.Find("splash hidden").frame);
    // Half a second of the headless clock's fixed step, from the hidden splash on.
    EXPECT_EQ(run.Find("line 3 ok").frame, run.Find("splash hidden").frame + 30);
    EXPECT_FALSE(run.Has("played "));
    EXPECT_FALSE(run.Has("save written"));
    EXPECT_EQ(run.steps.back().text, "0 unhandled errors");
}

TEST_F(ScriptedRun, SaveAndQuitSavesAndTheNextStartShowsTheSameDigestAfterLoading) {
    // A new game saved where it starts, in the City, with its chapter under way.
    const std::string script = Script("save.script", "accept-consent\nexpect location Location.City\nsave-and-quit\n");
    const GameRun first = Play({"--script", script});
    ASSERT_EQ(first.exitCode, GameApplication::ExitPlayed);
    EXPECT_EQ(Lines(first),
              (std::vector<std::string>{"line 1 ok: accept-consent", "line 2 ok: expect location Location.City",
                                        "line 3 ok: save-and-quit"}));
    EXPECT_TRUE(first.Has("save written"));
    EXPECT_GT(first.Find("line 3 ok").frame, first.Find("save written").frame);
    // A new game prints its digest only at its quit.
    const auto saved = Tests::App::Digests(first);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].front(), "digest location Location.City");

    // The consent given is kept: the second start shows no panel, and the step has nothing to tap.
    const GameRun second = Play({"--script", script});
    ASSERT_EQ(second.exitCode, GameApplication::ExitPlayed);
    EXPECT_TRUE(second.Has("save file loaded"));
    EXPECT_FALSE(second.Has("consent panel shown"));
    const auto loaded = Tests::App::Digests(second);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0], saved[0]) << "after loading";
    EXPECT_EQ(loaded[1], saved[0]) << "at the second quit";
}

// The game's first loop on the shipped content, its scripts over one data folder, under the
// sanitizers: every step checked, nothing logged as an error, the digests equal across the restart.
TEST_F(ScriptedRun, TheLoopPlaysOnTheShippedContentAndResumesAfterARestart) {
    const std::filesystem::path content = VARNHOLT_CONTENT_DIR;
    PlayHome();
    const GameRun loop = Play({"--script", (content / "scripts" / "loop.script").string()});
    EXPECT_EQ(loop.exitCode, GameApplication::ExitPlayed);
    for (const std::string& line : Lines(loop)) EXPECT_NE(line.find(" ok: "), std::string::npos) << line;
    ASSERT_TRUE(loop.Has("save written"));
    // The City, reached by a trip, walks on its own mesh, not on the base's.
    const Step cityMesh = loop.Find("walkable mesh of \"City\": ");
    EXPECT_NE(cityMesh.text.find("City.navcache.json"), std::string::npos) << cityMesh.text;
    EXPECT_GT(cityMesh.frame, loop.Find("walkable mesh of \"Base\": ").frame);

    // The consent was given at the City's start, where the new game began.
    EXPECT_FALSE(loop.Has("consent panel shown"));

    const GameRun after = Play({"--script", (content / "scripts" / "after-restart.script").string()});
    EXPECT_EQ(after.exitCode, GameApplication::ExitPlayed);
    EXPECT_FALSE(after.Has("consent panel shown"));
    for (const std::string& line : Lines(after)) EXPECT_NE(line.find(" ok: "), std::string::npos) << line;
    EXPECT_TRUE(after.Has("save file loaded"));

    // The loop goes on from the chapter's save: its start shows the loaded state, its end the saved.
    const auto saved = Tests::App::Digests(loop);
    const auto loaded = Tests::App::Digests(after);
    ASSERT_EQ(saved.size(), 2u);
    ASSERT_EQ(loaded.size(), 2u);
    // The restart's own visit to the base is counted at its start.
    EXPECT_EQ(Tests::App::WithoutVisitCounts(loaded[0]), Tests::App::WithoutVisitCounts(saved[1]));
    EXPECT_EQ(Tests::App::WithoutVisitCounts(loaded[1]), Tests::App::WithoutVisitCounts(saved[1]));
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error) + logs.Count(Platform::ELogLevel::Exception), 0u);
    EXPECT_EQ(loop.steps.back().text, "0 unhandled errors");
    EXPECT_EQ(after.steps.back().text, "0 unhandled errors");

    // On the same folder the City's nest, started on the loop's way home, is reached in the City.
    const GameRun nest = Play({"--script", (content / "scripts" / "nest.script").string()});
    EXPECT_EQ(nest.exitCode, GameApplication::ExitPlayed);
    for (const std::string& line : Lines(nest)) EXPECT_NE(line.find(" ok: "), std::string::npos) << line;
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error) + logs.Count(Platform::ELogLevel::Exception), 0u);
    EXPECT_EQ(nest.steps.back().text, "0 unhandled errors");

    // Saved in the City with its chapter over: the next start asks for the base, not the City.
    const GameRun back = Play({"--script", (content / "scripts" / "nest-after-restart.script").string()});
    EXPECT_EQ(back.exitCode, GameApplication::ExitPlayed);
    for (const std::string& line : Lines(back)) EXPECT_NE(line.find(" ok: "), std::string::npos) << line;
    EXPECT_TRUE(back.Has("location \"Location.Base\" requested"));
    EXPECT_FALSE(back.Has("location \"Location.City\" requested"));
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error) + logs.Count(Platform::ELogLevel::Exception), 0u);
    EXPECT_EQ(back.steps.back().text, "0 unhandled errors");
}

} // namespace

namespace {

// The base's broken forge on the shipped content, from home: its build screen opens on it,
// starts the repair, and the advert boost skips it; repaired, the forge opens its station window.
TEST_F(ScriptedRun, TheBasesForgeIsRepairedFromItsBuildScreenByTheAdvertBoost) {
    const std::filesystem::path content = VARNHOLT_CONTENT_DIR;
    PlayHome();
    const GameRun run = Play({"--script", (content / "scripts" / "build-station.script").string()});
    EXPECT_EQ(run.exitCode, GameApplication::ExitPlayed);
    const std::vector<std::string> lines = Lines(run);
    EXPECT_FALSE(lines.empty());
    for (const std::string& line : lines) EXPECT_NE(line.find(" ok: "), std::string::npos) << line;
    // Every command played, the last one the station window closing again.
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_NE(lines.back().find("wait-until element Root.Station inactive"), std::string::npos) << lines.back();
}

// Building mode on the shipped content, from home: the HUD's building button opens the
// building window over the base, a drag on its touch surface pans the building camera away from
// the player, the catalogue's Station tab lists the workbench's button, its tap describes the new
// piece in the information panel, whose first ingredient cell opens the where-to-find window with
// the item's sources, and the menu's Cancel drops it, a wooden floor from the Structure
// tab is dragged inside the base's building area and laid through the menu's Apply for two planks,
// the next one dragged past the area's edge is refused there, and the exit button closes building
// mode back to the HUD with the floor still paid.
TEST_F(ScriptedRun, TheBuildingButtonOpensBuildingModeWhereAFloorIsLaidAndPaidFor) {
    const std::filesystem::path content = VARNHOLT_CONTENT_DIR;
    PlayHome();
    const GameRun run = Play({"--script", (content / "scripts" / "building.script").string()});
    EXPECT_EQ(run.exitCode, GameApplication::ExitPlayed);
    const std::vector<std::string> lines = Lines(run);
    for (const std::string& line : lines) EXPECT_NE(line.find(" ok: "), std::string::npos) << line;
    ASSERT_EQ(lines.size(), 56u);
    // The workbench's ground highlight shows, fades in building mode and shows again after it.
    EXPECT_NE(lines[6].find("highlight Outdoor.Workbench shown"), std::string::npos) << lines[6];
    EXPECT_NE(lines[9].find("highlight Outdoor.Workbench hidden"), std::string::npos) << lines[9];
    EXPECT_NE(lines[53].find("highlight Outdoor.Workbench shown"), std::string::npos) << lines[53];
    EXPECT_NE(lines[11].find("wait-until camera-target away 1"), std::string::npos) << lines[11];
    EXPECT_NE(lines[15].find("wait-until element Root.BuildingWindow.BuildingConstruction.Station.Workbench active"),
              std::string::npos)
        << lines[15];
    EXPECT_NE(lines[18].find("expect element Root.BuildingWindow.Information.Header active"), std::string::npos)
        << lines[18];
    // An ingredient cell opens the where-to-find window over the information panel.
    EXPECT_NE(lines[22].find("wait-until element Root.WhereToFind2.WhereToFindPanel.LocationEntry.0 active"),
              std::string::npos)
        << lines[22];
    EXPECT_NE(lines[23].find("expect element Root.WhereToFind2.WhereToFindPanel.LocationEntry.0 shown"),
              std::string::npos)
        << lines[23];
    EXPECT_NE(lines[29].find("expect item Planks 6"), std::string::npos) << lines[29];
    EXPECT_NE(lines[35].find("wait-until cursor Success"), std::string::npos) << lines[35];
    EXPECT_NE(lines[37].find("tap Root.BuildingWindow.ContextMenu.Apply"), std::string::npos) << lines[37];
    EXPECT_NE(lines[38].find("wait-until item Planks 4"), std::string::npos) << lines[38];
    EXPECT_NE(lines[46].find("expect cursor FailedDuePosition"), std::string::npos) << lines[46];
    EXPECT_NE(lines[47].find("expect item Planks 4"), std::string::npos) << lines[47];
    EXPECT_NE(lines[50].find("tap Root.BuildingWindow.ClosePanel.CloseButton"), std::string::npos) << lines[50];
    EXPECT_NE(lines[52].find("wait-until element Root.BuildingWindow.Touch inactive"), std::string::npos) << lines[52];
    EXPECT_NE(lines.back().find("expect item Planks 4"), std::string::npos) << lines.back();
}

// The radio window on the shipped content, from home: opened at the base, its one-time help
// closed, with no task selected, its first task's conditions shown as rows and the task taken from the details, the
// card bar's chests on its marks, and a chest opening the chest window, all without an error.
TEST_F(ScriptedRun, TheRadioWindowTakesATaskAndItsCardBarOpensTheChestWindow) {
    const std::filesystem::path content = VARNHOLT_CONTENT_DIR;
    PlayHome();
    const GameRun run = Play({"--script", (content / "scripts" / "radio-window.script").string()});
    EXPECT_EQ(run.exitCode, GameApplication::ExitPlayed);
    const std::vector<std::string> lines = Lines(run);
    for (const std::string& line : lines) EXPECT_NE(line.find(" ok: "), std::string::npos) << line;
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_NE(lines[9].find("tap Root.HelpMessage.HelpMessagePanel.ContinueButton"), std::string::npos) << lines[9];
    EXPECT_NE(lines[11].find("wait-until element Root.Radio.Description.SelectTask active"), std::string::npos)
        << lines[11];
    EXPECT_NE(lines[15].find("expect element Root.Radio.Description.Tasks.Condition0 shown"), std::string::npos)
        << lines[15];
    EXPECT_NE(lines[19].find("expect quest Radio.Mining.Stone Tracked"), std::string::npos) << lines[19];
    EXPECT_NE(lines[22].find("expect element Root.Radio.Progress.Bar.003 shown"), std::string::npos) << lines[22];
    EXPECT_NE(lines.back().find("wait-until element Root.RadioReward active"), std::string::npos) << lines.back();
}

// The base's dog on the shipped content, from home: healed in the House and left staying at its
// kennel by the dog house's search, it is told to follow and walks beside the player to the toolbox
// and back across the yard to the forge; told to stay, it goes back to its kennel, and the save
// keeps it staying.
TEST_F(ScriptedRun, TheBasesHealedDogFollowsThePlayerAcrossTheYardAndStaysAtItsKennel) {
    const std::filesystem::path content = VARNHOLT_CONTENT_DIR;
    PlayHome();
    const GameRun run = Play({"--script", (content / "scripts" / "dog.script").string()});
    EXPECT_EQ(run.exitCode, GameApplication::ExitPlayed);
    const std::vector<std::string> lines = Lines(run);
    for (const std::string& line : lines) EXPECT_NE(line.find(" ok: "), std::string::npos) << line;
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_NE(lines[8].find("order Dog follow"), std::string::npos) << lines[8];
    EXPECT_NE(lines[14].find("order Dog stay"), std::string::npos) << lines[14];
    EXPECT_NE(lines.back().find("save-and-quit"), std::string::npos) << lines.back();
    // The digest after the save: the dog told to stay (state 8), not still following (7).
    const std::vector<std::vector<std::string>> digests = Digests(run);
    ASSERT_FALSE(digests.empty());
    EXPECT_NE(std::find(digests.back().begin(), digests.back().end(),
                        "digest character Dog: at Location.Base PetDefault state 8 level 1 experience 0 items 2"),
              digests.back().end());
    EXPECT_EQ(run.steps.back().text, "0 unhandled errors");
}

// The store on the shipped content, from home (the tutorial's end), whose start shows the start-up
// offer before the HUD: opened from the HUD's store column, the free
// coin pack's button gives its coins, the purchase gift's deal shows its window, the paid pack's button
// gives its own coins and the purchase gift's, whose window then shows and closes by its get-reward
// button; the Equipment pack opens the product window, which sells it; the HUD's backpack button
// opens the backpack offer, whose discounted price buys a bigger backpack, worn at once; the HUD's
// subscription button sells the subscription and hides; the HUD's VIP chest button opens the chest
// offer, which sells the upgrade and takes the button away; the motorcycle bought in the shop makes
// the City's trip cost 2.
TEST_F(ScriptedRun, TheShopsDealButtonsBuyTheCoinPacksThePurchaseGiftAndAnEquipmentPack) {
    const std::filesystem::path content = VARNHOLT_CONTENT_DIR;
    PlayHome();
    const GameRun run = Play({"--script", (content / "scripts" / "shop.script").string()});
    EXPECT_EQ(run.exitCode, GameApplication::ExitPlayed);
    const std::vector<std::string> lines = Lines(run);
    for (const std::string& line : lines) EXPECT_NE(line.find(" ok: "), std::string::npos) << line;
    ASSERT_EQ(lines.size(), 78u);
    EXPECT_NE(lines[4].find("tap Root.OffersPreview.ProductPreviewPanel.CloseButton"), std::string::npos) << lines[4];
    EXPECT_NE(lines[11].find("tap-deal Pack.Coins.Free"), std::string::npos) << lines[11];
    EXPECT_NE(lines[16].find("tap Root.PurchaseGift.Panel.CloseButton"), std::string::npos) << lines[16];
    EXPECT_NE(lines[23].find("tap Root.PurchaseGift.Panel.GetRewardButton"), std::string::npos) << lines[23];
    EXPECT_NE(lines[25].find("expect trade Currency.Coins 920"), std::string::npos) << lines[25];
    EXPECT_NE(lines[33].find("tap Root.OffersPreview.ProductPanel.SimpleButton"), std::string::npos) << lines[33];
    EXPECT_NE(lines[36].find("wait-until item Bandage 7"), std::string::npos) << lines[36];
    EXPECT_NE(lines[44].find("tap Root.BackpackOfferPanel.BackpackOfferPanel.DiscountButton"), std::string::npos)
        << lines[44];
    EXPECT_NE(lines[46].find("wait-until item Backpack.Large 1 Spine"), std::string::npos) << lines[46];
    EXPECT_NE(lines[53].find("wait-until element Root.Hud.HudPaidButtonsPanel.Subscription inactive"),
              std::string::npos)
        << lines[53];
    EXPECT_NE(lines[55].find("wait-until element Root.ChestOfferPanel.ChestOffer.Visual active"), std::string::npos)
        << lines[55];
    EXPECT_NE(lines[58].find("wait-until element Root.Hud.HudPaidButtonsPanel.ChestVip inactive"), std::string::npos)
        << lines[58];
    EXPECT_NE(lines.back().find("expect trade Currency.Energy 17"), std::string::npos) << lines.back();
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error) + logs.Count(Platform::ELogLevel::Exception), 0u);
    EXPECT_EQ(run.steps.back().text, "0 unhandled errors");
}

} // namespace

namespace {

// A raid from the base's station on the shipped content, from home (the tutorial's end): the station's window
// shows the camp of the day, the attack loads the camp, and its exit leads home by the results.
TEST_F(ScriptedRun, TheRaidStationsAttackLoadsTheCampAndItsResultsLeadHome) {
    const std::filesystem::path content = VARNHOLT_CONTENT_DIR;
    PlayHome();
    const GameRun run = Play({"--script", (content / "scripts" / "raid.script").string()});
    EXPECT_EQ(run.exitCode, GameApplication::ExitPlayed);
    const std::vector<std::string> lines = Lines(run);
    for (const std::string& line : lines) EXPECT_NE(line.find(" ok: "), std::string::npos) << line;
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("wait-until location Location.Base"), std::string::npos) << lines.back();
    EXPECT_TRUE(run.Has("walkable mesh of \"RaidCamp\": "));
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error) + logs.Count(Platform::ELogLevel::Exception), 0u);
    EXPECT_EQ(run.steps.back().text, "0 unhandled errors");
}

} // namespace

namespace {

// The base's bed on the shipped content, from home: its popup's button sleeps, after which
// the bed's popup shows the time left, and its advert button watches a video for that bed.
TEST_F(ScriptedRun, TheBasesBedSleepsAndThenWaitsAndItsAdvertIsWatchedForIt) {
    const std::filesystem::path content = VARNHOLT_CONTENT_DIR;
    PlayHome();
    const GameRun run = Play({"--script", (content / "scripts" / "sleep.script").string()});
    EXPECT_EQ(run.exitCode, GameApplication::ExitPlayed);
    const std::vector<std::string> lines = Lines(run);
    for (const std::string& line : lines) EXPECT_NE(line.find(" ok: "), std::string::npos) << line;
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_NE(lines[12].find("wait-until icon Outdoor.Bed timer shown"), std::string::npos) << lines[12];
    // The night slept, the clock stands in the morning.
    EXPECT_NE(lines[13].find("wait-until time-of-day Morning"), std::string::npos) << lines[13];
    EXPECT_NE(lines[17].find("wait-until element Root.Popup.PopupPanel.7 active"), std::string::npos) << lines[17];
    EXPECT_NE(lines[19].find("wait-until trade Product.Sleep.Ads.Advertise 1"), std::string::npos) << lines[19];
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error) + logs.Count(Platform::ELogLevel::Exception), 0u);
    EXPECT_EQ(run.steps.back().text, "0 unhandled errors");
}

} // namespace

namespace {

// A fight in the arena on the shipped content, from home (the tutorial's end): the map leads there, the keeper's
// board starts the fight, the inner gate starts the countdown, the player's fists beat the batch's
// two walkers, and the win pays the batch's tokens.
TEST_F(ScriptedRun, TheArenasKeeperStartsAFightWhoseWinPaysTheBatchsTokens) {
    const std::filesystem::path content = VARNHOLT_CONTENT_DIR;
    PlayHome();
    const GameRun run = Play({"--script", (content / "scripts" / "arena.script").string()});
    EXPECT_EQ(run.exitCode, GameApplication::ExitPlayed);
    const std::vector<std::string> lines = Lines(run);
    for (const std::string& line : lines) EXPECT_NE(line.find(" ok: "), std::string::npos) << line;
    ASSERT_EQ(lines.size(), 45u);
    EXPECT_NE(lines[7].find("send Ellie Location.Arena Outdoor.Keeper Other"), std::string::npos) << lines[7];
    EXPECT_NE(lines[16].find("wait-until location Location.Arena"), std::string::npos) << lines[16];
    // The arena's start shows the start-up offer, as the base's does.
    EXPECT_NE(lines[19].find("tap Root.OffersPreview.ProductPreviewPanel.CloseButton"), std::string::npos) << lines[19];
    EXPECT_NE(lines[28].find("tap-action Ellie"), std::string::npos) << lines[28];
    EXPECT_NE(lines.back().find("wait-until trade Arena.Token 6"), std::string::npos) << lines.back();
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error) + logs.Count(Platform::ELogLevel::Exception), 0u);
    EXPECT_EQ(run.steps.back().text, "0 unhandled errors");
}

} // namespace

namespace {

// Deaths in the City on the shipped content, from home: the player walks up to the mutant unarmed
// and the mutant wins; home's one defibrillator revives, the mutant wins again, and the death
// window's advert revive (the offline advert finishes) closes the window with the player alive.
// The mutant wins a third time, and the give-up carries the player home to the base, where the
// attack the death started is fought and won; the win leads to the convoy, played from its first
// task to its reward.
TEST_F(ScriptedRun, TheMutantKillsTheUnarmedPlayerTheAdvertRevivesAndTheGiveUpGoesHome) {
    const std::filesystem::path content = VARNHOLT_CONTENT_DIR;
    PlayHome();
    const GameRun run = Play({"--script", (content / "scripts" / "death.script").string()});
    EXPECT_EQ(run.exitCode, GameApplication::ExitPlayed);
    const std::vector<std::string> lines = Lines(run);
    for (const std::string& line : lines) EXPECT_NE(line.find(" ok: "), std::string::npos) << line;
    ASSERT_EQ(lines.size(), 61u);
    EXPECT_NE(lines[46].find("walk-to Npc.Mutant"), std::string::npos) << lines[46];
    // The plank the tutorial left in hand was taken off first, into the cell the water freed.
    EXPECT_NE(lines[18].find("tap Root.Inventory.ContextMenu.UnequipButton"), std::string::npos) << lines[18];
    EXPECT_NE(lines[19].find("wait-until weapon Weapon.Fists"), std::string::npos) << lines[19];
    EXPECT_NE(lines[47].find("wait-until element Root.DeadWindow active"), std::string::npos) << lines[47];
    // Home's one defibrillator revives before the advert is offered.
    EXPECT_NE(lines[50].find("tap Root.DeadWindow.DeathPanel.ReviveKitButton"), std::string::npos) << lines[50];
    EXPECT_NE(lines[51].find("wait-until element Root.DeadWindow inactive"), std::string::npos) << lines[51];
    EXPECT_NE(lines[54].find("tap Root.DeadWindow.DeathPanel.AdsButton"), std::string::npos) << lines[54];
    EXPECT_NE(lines[55].find("wait-until element Root.DeadWindow inactive"), std::string::npos) << lines[55];
    EXPECT_NE(lines[56].find("wait-until element Root.DeadWindow active"), std::string::npos) << lines[56];
    EXPECT_NE(lines[58].find("tap Root.DeadWindow.DeathPanel.DefaultButton"), std::string::npos) << lines[58];
    EXPECT_NE(lines[59].find("wait-until location Location.Base"), std::string::npos) << lines[59];
    EXPECT_NE(lines.back().find("save-and-quit"), std::string::npos) << lines.back();
    EXPECT_TRUE(run.Has("save written"));
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error) + logs.Count(Platform::ELogLevel::Exception), 0u);
    EXPECT_EQ(run.steps.back().text, "0 unhandled errors");

    // On the same folder the mutant attack the death started marches on the base, is fought at its
    // gate, is won and cools down.
    const GameRun attack = Play({"--script", (content / "scripts" / "mutant-attack.script").string()});
    EXPECT_EQ(attack.exitCode, GameApplication::ExitPlayed);
    const std::vector<std::string> fight = Lines(attack);
    for (const std::string& line : fight) EXPECT_NE(line.find(" ok: "), std::string::npos) << line;
    ASSERT_EQ(fight.size(), 36u);
    EXPECT_NE(fight[11].find("tap Root.Popup.PopupPanel.7"), std::string::npos) << fight[11];
    EXPECT_NE(fight[15].find("tap Root.Popup.PopupPanel.5"), std::string::npos) << fight[15];
    EXPECT_NE(fight[20].find("tap Root.MutantAttack.MutantAttackPanel.EventButton"), std::string::npos) << fight[20];
    EXPECT_NE(fight[25].find("fight Walker.Weak"), std::string::npos) << fight[25];
    EXPECT_NE(fight[26].find("wait-until element Root.MutantAttack active"), std::string::npos) << fight[26];
    EXPECT_NE(fight[28].find("tap Root.MutantAttack.MutantAttackPanel.EventButton"), std::string::npos) << fight[28];
    EXPECT_NE(fight[30].find("wait-until incident Incident.MutantAttack.Base Cooldown"), std::string::npos)
        << fight[30];
    EXPECT_TRUE(attack.Has("save file loaded"));
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error) + logs.Count(Platform::ELogLevel::Exception), 0u);
    EXPECT_EQ(attack.steps.back().text, "0 unhandled errors");

    // The attack's win leads on the same folder to the convoy: its camp by the map, the scientist's
    // first task, a walker that follows the player into the shown cage and is caught there, the
    // success banner drawn, the reward taken, and the convoy cooling down.
    const GameRun convoy = Play({"--script", (content / "scripts" / "convoy.script").string()});
    EXPECT_EQ(convoy.exitCode, GameApplication::ExitPlayed);
    const std::vector<std::string> escort = Lines(convoy);
    for (const std::string& line : escort) EXPECT_NE(line.find(" ok: "), std::string::npos) << line;
    ASSERT_EQ(escort.size(), 43u);
    EXPECT_NE(escort[8].find("wait-until incident Incident.Convoy Started"), std::string::npos) << escort[8];
    EXPECT_NE(escort[19].find("wait-until location Location.Convoy"), std::string::npos) << escort[19];
    EXPECT_NE(escort[24].find("wait-until element Root.Convoy active"), std::string::npos) << escort[24];
    EXPECT_NE(escort[26].find("tap Root.Convoy.Panel.EventButton"), std::string::npos) << escort[26];
    // The convoy's one-time help, shown as the task starts, is closed first.
    EXPECT_NE(escort[29].find("tap Root.HelpMessage.HelpMessagePanel.ContinueButton"), std::string::npos) << escort[29];
    EXPECT_NE(escort[32].find("expect structure Outdoor.CageNorth shown"), std::string::npos) << escort[32];
    EXPECT_NE(escort[33].find("expect element Root.Hud.Incident.Container hidden"), std::string::npos) << escort[33];
    EXPECT_NE(escort[35].find("wait-until quest Quest.Incident.Convoy.Walkers ReadyToComplete"), std::string::npos)
        << escort[35];
    EXPECT_NE(escort[36].find("expect element Root.Hud.Incident.Container shown"), std::string::npos) << escort[36];
    EXPECT_NE(escort[41].find("tap Root.Convoy.Panel.EventButton"), std::string::npos) << escort[41];
    EXPECT_NE(escort.back().find("wait-until incident Incident.Convoy Cooldown"), std::string::npos) << escort.back();
    EXPECT_TRUE(convoy.Has("save file loaded"));
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error) + logs.Count(Platform::ELogLevel::Exception), 0u);
    EXPECT_EQ(convoy.steps.back().text, "0 unhandled errors");
}

} // namespace
