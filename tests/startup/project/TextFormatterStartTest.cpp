// The project's text formatter as the project container binds it: the game's tags written through
// the content's texts, style configuration and page addresses, the sub-providers in binding order.

#include "services/localization/tags/BbCodeFormatter.h"
#include "services/localization/tags/BbCodeSubProviders.h"
#include "services/localization/tags/QuestInfoBbFormatter.h"
#include "support/startup/BootedProject.h"
#include "ui/framework/windows/keys/OptionsLinks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TextFormatterStartTest {
namespace {

using namespace Zelk::BbCode;

using BootedTexts = Support::Startup::BootedProject;

TEST_F(BootedTexts, TheGamesTagsFormatThroughTheProjectsFormatter) {
    IBbCodeFormatter& formatter = Project().Resolve<IBbCodeFormatter>();
    const auto& links = Project().Resolve<Ui::Windows::OptionsLinks>();
    EXPECT_EQ(links.Policy, "https://varnholt.example/privacy");
    EXPECT_EQ(formatter.Parse("[b]A[/b] [UPPER]b[/UPPER] [Policy/]"),
              "<b>A</b> <uppercase>b</uppercase> <link=\"" + links.Policy + "\">Privacy policy</link>");
    // No incident is under way at the player's location: the nest count has nothing to count.
    EXPECT_EQ(formatter.Parse("[Incident:Nests/]"), "No data!");
}

TEST_F(BootedTexts, TheProviderAsksTheSubProvidersInBindingOrder) {
    std::vector<const IBbFormatSubProvider*> expected = {
        &Project().Resolve<GameInfoBbFormatter>(),  &Project().Resolve<QuestInfoBbFormatter>(),
        &Project().Resolve<LocalizeBbFormatter>(),  &Project().Resolve<NpcBbFormatter>(),
        &Project().Resolve<BbCodeStyleFormatter>(), &Project().Resolve<BbCodeStandardFormatter>(),
        &Project().Resolve<PolicyBbFormatter>(),    &Project().Resolve<LicenseAgreementBbFormatter>()};
    std::vector<const IBbFormatSubProvider*> bound;
    for (IBbFormatSubProvider* format : Project().ResolveAll<IBbFormatSubProvider>()) bound.push_back(format);
    EXPECT_EQ(bound, expected);
}

} // namespace

} // namespace TextFormatterStartTest
