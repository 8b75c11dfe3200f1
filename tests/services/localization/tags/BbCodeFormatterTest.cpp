/*
 * Checks how texts with bracket tags become rich text. A raw string is parsed, its tags are
 * offered to a provider and its sub-providers, and what they write into one output string is
 * compared with the expected text. GameTags wires the game's whole chain, while smaller chains are
 * built by hand to see who is asked first and to follow the incident tag through three entity
 * contexts. Errors in a text do not reach the caller but go to the log, so a LogCapture has to
 * exist before the text is formatted.
 */
#include "services/localization/tags/BbCodeFormatter.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Map/MapContext.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "services/localization/bbcode/BbCodeParser.h"
#include "services/localization/bbcode/BbFormatter.h"
#include "services/localization/tags/BbCodeSubProviders.h"
#include "services/localization/tags/QuestInfoBbFormatter.h"
#include "support/services/localization/GameTags.h"
#include "ui/framework/styles/StyleConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace BbCodeFormatterTest {
namespace {

using namespace Zelk::BbCode;

using Testing::TextTable;
using Tags = Testing::GameTags;

struct TagCase {
    std::string raw;
    std::string rich;
};

TEST(BbCodeFormatter, WritesEveryTagOfTheGame) {
    Tags tags;
    // Letter case counts differently from tag to tag: Player and player both work, but name:Dog
    // writes nothing where Name:Dog writes Rex. An item loses only its leading "Items.", so
    // Items.Tools.Saw shows as Tools.Saw. A key without a text is shown as the key itself, and an
    // npc key keeps its colour around it. The title's closing marks come in the same order as its
    // opening ones, not in reverse. The last case leaves just the two spaces between its tags.
    const std::vector<TagCase> cases = {
        {"Hello [Player:name/]!", "Hello Ann!"},
        {"[player:Name/]", "Ann"},
        {"[Player/]", ""},
        {"[Player:Age/]", ""},
        {"[Name:Dog/]", "Rex"},
        {"[Name:Cat/]", ""},
        {"[name:Dog/]", ""},
        {"[b]x[/b] [u]y[/u]", "<b>x</b> <u>y</u>"},
        {"[color:FF0000]x[/color]", "<#FF0000>x</color>"},
        {"[color:#FF0000]x[/color]", "<#FF0000>x</color>"},
        {"[item:Items.Knife/]", "<color=white><b>[Knife]</b></color>"},
        {"[item:Knife/]", "<color=white><b>[Knife]</b></color>"},
        {"[item:Items.Tools.Saw/]", "<color=white><b>[Tools.Saw]</b></color>"},
        {"[localize:Ui.Hello/] [Localize:Ui.Hello/] [localize:Ui.None/]", "Hi Hi Ui.None"},
        {"[npc:Npc.Smith/] [Npc:Npc.Trader/]", "<#62A3DF>Smith</color> <#62A3DF>Npc.Trader</color>"},
        {"[title]A[/title]", "<#FFAA00><b><size=40>A</color></b></size>"},
        {"[QUIET]q[/QUIET]", "q"},
        {"[UPPER]a[/UPPER] [lower]B[/lower] [SmallCaps]c[/SmallCaps]",
         "<uppercase>a</uppercase> <lowercase>B</lowercase> <smallcaps>c</smallcaps>"},
        {"[Policy/]", "<link=\"https://example.org/policy\">Privacy</link>"},
        {"[POLICY/]", "<link=\"https://example.org/policy\">Privacy</link>"},
        {"[policy/]", "<link=></link>"},
        {"[licenseagreement/]", "<link=\"https://example.org/terms\">Terms</link>"},
        {"[upper/] [title/] [zzz/]", "  "},
    };
    // Opened before the loop because the cases must also log nothing, the unknown single tag
    // [zzz/] included.
    Platform::LogCapture capture;
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(tags.formatter.Parse(c.raw), c.rich);
    }
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(BbCodeFormatter, ContainersNoBranchAcceptsAreLoggedAndTheirBodyWritten) {
    Tags tags;
    Platform::LogCapture capture;
    EXPECT_EQ(tags.formatter.Parse("[zzz]x[/zzz]"), "x");
    // Unlike the single [zzz/], which is dropped in silence, one unknown container gives two
    // lines. They name the same tag but differ in the source they mention, and their order is
    // checked too.
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_NE(capture.Lines()[0].text.find("BbCodeFormatProvider"), std::string::npos);
    EXPECT_NE(capture.Lines()[0].text.find("Cant find format for [zzz(){0[1]}]!"), std::string::npos);
    EXPECT_NE(capture.Lines()[1].text.find("DialoguePanel"), std::string::npos);
    EXPECT_NE(capture.Lines()[1].text.find("Cant find format for [zzz(){0[1]}]!"), std::string::npos);
}

TEST(BbCodeFormatter, BrokenOrOverlongTextsAreShownRawWithOneErrorLine) {
    Tags tags;
    Platform::LogCapture capture;
    EXPECT_EQ(tags.formatter.Parse("[b]x"), "[b]x");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, Platform::ELogLevel::Error);
    // The raw text is appended to the message with nothing between them.
    EXPECT_EQ(capture.Lines()[0].text, "Close tag for [b(){0:3} Opening] was not found![b]x");
    capture.Clear();

    // The parser's state left by the failure is noticed by the next text, which still formats.
    EXPECT_EQ(tags.formatter.Parse("[b]y[/b]"), "<b>y</b>");
    // What the broken text left behind is reported as a warning, not as a second error, and the
    // output is not affected.
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Warning), 1u);
    capture.Clear();

    // 8 characters of tags and body plus 1092 make 1100, which is over the limit of 1024 named in
    // the message.
    const std::string overlong = "[b]x[/b]" + std::string(1092, 'a');
    // Parser and formatter called directly let the exception out. BbCodeFormatter, called next
    // with the same text, turns it into a log line and the raw text.
    EXPECT_THROW((void)Orvantis::Languages::BbCode::BbFormatter::Format(
                     Orvantis::Languages::BbCode::BbCodeParser::Parse(overlong), tags.provider),
                 Orvantis::Languages::BbCode::BbCodeStepLimitException);
    EXPECT_EQ(tags.formatter.Parse(overlong), overlong);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, Platform::ELogLevel::Error);
    // The text comes back whole, but the log quotes only its first 40 characters: the 8 of
    // [b]x[/b] and 32 of the filler.
    EXPECT_EQ(capture.Lines()[0].text,
              "BBCodeParsingError: Endless loop or too long text (mote than 1024) [b]x[/b]" + std::string(32, 'a'));
}

// Formatting into a string that held another text leaves nothing of it, whichever way the new one
// goes: tagged, plain, shorter or broken.
TEST(BbCodeFormatter, FormattingIntoAStringReplacesWhatItHeld) {
    Tags tags;
    Platform::LogCapture capture;
    const std::vector<TagCase> cases = {
        {"[b]a long first text[/b]", "<b>a long first text</b>"},
        {"plain", "plain"},
        {"[u]x[/u]", "<u>x</u>"},
        {"", ""},
        {"[b]y", "[b]y"},
        {"[Title]7[/Title]", "<#FFAA00><b><size=40>7</color></b></size>"},
        {"no tags left", "no tags left"},
    };
    // Declared outside the loop so that each case starts from the result of the one before. The
    // order of the cases therefore matters: "plain" has to replace a longer text, and "" has to
    // leave the string empty.
    std::string into = "what the string held before";
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.raw);
        tags.formatter.ParseInto(c.raw, into);
        EXPECT_EQ(into, c.rich);
        EXPECT_EQ(tags.formatter.Parse(c.raw), c.rich) << "as a new string";
    }
    // Errors are counted apart from warnings, because a text that follows a broken one can log a
    // warning of its own, as the test above shows.
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 2u) << "the broken text, once per call";
}

TEST(BbCodeFormatter, LocalizeFormatsTheTextOfAKey) {
    Tags tags;
    // The text of the key has a tag itself, so the lookup has to come first and the formatting
    // after it.
    tags.texts.texts["Ui.Greeting"] = "Hello [Player:Name/]";
    EXPECT_EQ(tags.formatter.Localize("Ui.Greeting"), "Hello Ann");
    EXPECT_EQ(tags.formatter.Localize("Ui", "Greeting"), "Hello Ann");
    // A key without a text comes back as the key, ready to be shown.
    EXPECT_EQ(tags.formatter.Localize("Ui.Missing"), "Ui.Missing");
}

// Accepts every tag and writes its mark, to see which sub-provider was asked first.
class MarkingProvider final : public IBbFormatSubProvider {
public:
    explicit MarkingProvider(std::string mark) : _mark(std::move(mark)) {}
    bool Accepts(const BbTag&) const override { return true; }
    // Open and Close put the mark on the inner side of the brackets, so a container reads <1a1>
    // and a single tag just 1.
    void Open(const BbCodeText&, std::string& builder, const BbTag&) override { builder += "<" + _mark; }
    void Close(const BbCodeText&, std::string& builder, const BbTag&) override { builder += _mark + ">"; }
    void Void(const BbCodeText&, std::string& builder, const BbTag&) override { builder += _mark; }

private:
    std::string _mark;
};

TEST(BbCodeFormatProvider, AsksItsSubProvidersInOrderAfterItsOwnTags) {
    TextTable texts;
    MarkingProvider first("1");
    MarkingProvider second("2");
    // The provider is given pointers to the two markers, so they are declared before it and
    // outlive it.
    BbCodeFormatProvider provider({texts, {&first, &second}});
    BbCodeFormatter formatter(provider, texts);
    // The mark 2 does not appear, because the first sub-provider accepts everything and the second
    // is never reached. [b] and [item] are the provider's own tags and do not get that far, but
    // [B] is not one of them and falls to the first marker.
    EXPECT_EQ(formatter.Parse("[x]a[/x]-[v/][b]c[/b][B]d[/B]-[item:K/]"),
              "<1a1>-1<b>c</b><1d1>-<color=white><b>[K]</b></color>");
}

TEST(BbCodeFormatProvider, SubProvidersRefuseTheOtherKindOfTag) {
    Tags tags;
    const Orvantis::Languages::BbCode::BbCodeText code;
    std::string builder;
    // The last field tells the two kinds apart: false for a container, which goes through Open and
    // Close, and true for a single tag, which goes through Void.
    const BbTag container{"upper", "", 0, 1, false};
    const BbTag single{"Player", "Name", 0, 0, true};
    EXPECT_THROW(tags.standard.Void(code, builder, container), Platform::Exception);
    EXPECT_THROW(tags.gameInfo.Open(code, builder, single), Platform::Exception);
    EXPECT_THROW(tags.gameInfo.Close(code, builder, single), Platform::Exception);
    try {
        (void)tags.style.Find("Missing");
        ADD_FAILURE() << "found";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(std::string(error.what()), "Can't find style 'Missing'!");
    }
    // The refusals come before anything is written, so a caller's string is left as it was.
    EXPECT_TRUE(builder.empty());
}

} // namespace

namespace {

using namespace Zelk::BbCode;

class FakeIncidentQuests final : public IIncidentQuests {
public:
    std::optional<std::string> QuestOf(IncidentEntity& incident) const override {
        // Answers for Incident.Nest only. With quest unset, that incident has no quest either,
        // which is how the "no quest" case cuts the chain.
        if (incident.incidentId().Id == Ecs::Incidents::IncidentId("Incident.Nest")) return quest;
        return std::nullopt;
    }
    std::optional<std::string> quest;
};

class FakeQuestConditions final : public IQuestConditions {
public:
    const std::vector<QuestCondition>* Find(std::string_view questId) const override {
        const auto found = quests.find(std::string(questId));
        // Points into the map, so the result holds only as long as that quest's entry is kept. An
        // unknown quest gives a null pointer, not an empty list.
        return found == quests.end() ? nullptr : &found->second;
    }
    std::map<std::string, std::vector<QuestCondition>> quests;
};

// A player at a location of the map whose incident runs a quest to destroy nests in the forest.
struct Incidents {
    // Builds the chain that [Incident:Nests/] is followed along. The player's location
    // Location.Swamp names the map entity, its incident Incident.Nest names the incident entity,
    // the quest of that is Quest.Nests, and the scene Forest picks one of its conditions.
    Incidents() {
        shared.InitializeEntityIndices();
        map.InitializeEntityIndices();
        incident.InitializeEntityIndices();
        SharedEntity* player = shared.CreateEntity();
        player->isPlayer(true);
        player->AddCurrentLocation(Plan::LocationId("Location.Swamp"));
        shared.SetScene(Zelk::Scenes::SceneId("Forest"));
        MapEntity* place = map.CreateEntity();
        place->AddName("Location.Swamp");
        place->AddIncident(Ecs::Incidents::IncidentId("Incident.Nest"));
        incident.CreateEntity()->AddIncidentId(Ecs::Incidents::IncidentId("Incident.Nest"));
        quests.quest = "Quest.Nests";
        // There are two nest conditions so that the choice shows: taking the location instead of
        // the scene would give the 9 of Swamp. The Forest demand of 3.9 is written as 3, because
        // the fraction is dropped.
        conditions.quests["Quest.Nests"] = {{"Player.Kill.TargetType.Swamp.Nest", 9},
                                            {"Player.Kill.TargetType.Forest.Nest", 3.9}};
        // The text key is the location's id with "Map." in front.
        texts.texts["Map.Location.Swamp"] = "The Swamp";
    }

    // The formatter and its provider are built anew for each call and refer to the members here,
    // so a change made to the world between calls is seen by the next one.
    std::string Format(std::string_view raw) {
        QuestInfoBbFormatter questInfo(shared, conditions, quests, incident, map, texts);
        BbCodeFormatProvider provider({texts, {&questInfo}});
        return BbCodeFormatter(provider, texts).Parse(raw);
    }

    ::SharedContext shared;
    ::MapContext map;
    ::IncidentContext incident;
    FakeIncidentQuests quests;
    FakeQuestConditions conditions;
    TextTable texts;
};

TEST(QuestInfoBbFormatter, WalksFromThePlayersLocationToTheNestCondition) {
    Incidents world;
    EXPECT_EQ(world.Format("[Incident:Nests/] [incident:NESTS/]"), "3 3");
    EXPECT_EQ(world.Format("[Incident:Location/]"), "The Swamp");
    // A known tag with an unknown parameter writes "Incorrect tag", while INCIDENT in capitals is
    // not accepted at all and writes nothing. The space at the end is the one between the two
    // tags.
    EXPECT_EQ(world.Format("[Incident:Foo/] [INCIDENT:Nests/]"), "Incorrect tag ");
}

TEST(QuestInfoBbFormatter, AnyMissingLinkWritesNoData) {
    // Each entry cuts one link and leaves the rest whole, in the order in which the chain is
    // followed. Desert is a scene for which the quest has no nest condition.
    const std::vector<std::pair<std::string, std::function<void(Incidents&)>>> breaks = {
        {"no map entity", [](Incidents& w) { w.map.GetEntities()[0]->Destroy(); }},
        {"no incident", [](Incidents& w) { w.map.GetEntities()[0]->RemoveIncident(); }},
        {"no incident entity", [](Incidents& w) { w.incident.GetEntities()[0]->Destroy(); }},
        {"no quest", [](Incidents& w) { w.quests.quest.reset(); }},
        {"no such quest", [](Incidents& w) { w.quests.quest = "Quest.Other"; }},
        {"no condition", [](Incidents& w) { w.shared.ReplaceScene(Zelk::Scenes::SceneId("Desert")); }},
    };
    for (const auto& [name, cut] : breaks) {
        SCOPED_TRACE(name);
        // A new world for each case, so that the cuts do not add up and one failure cannot hide
        // another.
        Incidents world;
        cut(world);
        EXPECT_EQ(world.Format("[Incident:Nests/]"), "No data!");
    }
}

// The game's own reader: the incident's Quest component names the quest.
TEST(QuestInfoBbFormatter, TheIncidentsQuestComponentNamesItsQuest) {
    Incidents world;
    // Used in place of the world's fake, which would name Quest.Nests straight away. The "No
    // data!" below shows that the fake is not asked.
    IncidentQuests quests;
    IncidentEntity& nest = *world.incident.GetEntities()[0];
    auto format = [&] {
        QuestInfoBbFormatter questInfo(world.shared, world.conditions, quests, world.incident, world.map, world.texts);
        BbCodeFormatProvider provider({world.texts, {&questInfo}});
        return BbCodeFormatter(provider, world.texts).Parse("[Incident:Nests/]");
    };
    EXPECT_EQ(quests.QuestOf(nest), std::nullopt);
    EXPECT_EQ(format(), "No data!");
    // The component is the only thing that changes between the two calls of format, so it alone
    // completes the chain.
    nest.AddQuest(Ecs::Quests::QuestId("Quest.Nests"));
    EXPECT_EQ(quests.QuestOf(nest), "Quest.Nests");
    EXPECT_EQ(format(), "3");
}

TEST(QuestInfoBbFormatter, DemandsBeyondTheRangeSaturate) {
    // The fraction is cut towards zero, so -3.9 gives -3 and not -4. Converting a double outside
    // the integer's range is undefined in C++, so 1e12 has to be clamped before the conversion,
    // and a value that is not a number needs a result of its own, 0.
    const std::vector<std::pair<double, std::int32_t>> cases = {
        {3.9, 3}, {-3.9, -3}, {1e12, INT32_MAX}, {-1e12, INT32_MIN}, {std::nan(""), 0}, {2147483647.5, INT32_MAX}};
    for (const auto& [demand, count] : cases) {
        SCOPED_TRACE(demand);
        EXPECT_EQ(QuestInfoBbFormatter::Count(demand), count);
    }
}

} // namespace

} // namespace BbCodeFormatterTest
