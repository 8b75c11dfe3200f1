/*
 * Wires the tag formatters together as members of one object: the shared context and text table
 * come first, then the sub-providers made from them, then the provider that gets the list of
 * sub-providers, and last the formatter. Members are built in the order they are declared, so that
 * order is part of the wiring.
 */
#pragma once

#include "ecs/Shared/SharedContextExtensions.h"
#include "services/localization/tags/BbCodeFormatter.h"
#include "services/localization/tags/BbCodeSubProviders.h"
#include "support/services/localization/TextTable.h"
#include "ui/framework/styles/StyleConfig.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

// The game's text tags over their sub-providers in binding order (the incident tag aside), with the
// player named Ann and a dog named Rex, a Title style and two page addresses.
struct GameTags {
    // This body runs after every member is built, so the names and texts are filled in once the
    // formatters already exist.
    GameTags() {
        shared.SetCharacterNames({});
        Ecs::Shared::SharedContextExtensions::ChangeCharacterName(shared, "Player", "Ann");
        Ecs::Shared::SharedContextExtensions::ChangeCharacterName(shared, "Dog", "Rex");
        texts.texts = {{"Ui.Hello", "Hi"},
                       {"Npc.Smith", "Smith"},
                       {"Ui.Options.Policy", "Privacy"},
                       {"Ui.Options.LicenseAgreement", "Terms"}};
    }
    // Formats hands out pointers to this object's own members, so a copied provider would still
    // have been given the original's sub-providers.
    GameTags(const GameTags&) = delete;
    GameTags& operator=(const GameTags&) = delete;

    static Ui::Styles::StyleConfig Styles() {
        Ui::Styles::StyleConfig config;
        config.BbCodes = {Zelk::BbCode::BbStyle{"Title", "FFAA00", true, 40},
                          Zelk::BbCode::BbStyle{"Quiet", "", false, 0}};
        return config;
    }

    // The provider's initializer calls this, so a new sub-provider must be declared above the
    // provider as well as listed here at its place in the order.
    std::vector<Zelk::BbCode::IBbFormatSubProvider*> Formats() {
        return {&gameInfo, &localize, &npc, &style, &standard, &policy, &license};
    }

    ::SharedContext shared;
    TextTable texts;
    Ui::Styles::StyleConfig styles = Styles();
    Ui::Windows::OptionsLinks links{"https://example.org/terms", "https://example.org/policy",
                                    "https://example.org/community", "https://example.org/subscriptions"};
    Zelk::BbCode::GameInfoBbFormatter gameInfo{shared};
    Zelk::BbCode::LocalizeBbFormatter localize{texts};
    Zelk::BbCode::NpcBbFormatter npc{texts};
    Zelk::BbCode::BbCodeStyleFormatter style{{styles}};
    Zelk::BbCode::BbCodeStandardFormatter standard;
    Zelk::BbCode::PolicyBbFormatter policy{links, texts};
    Zelk::BbCode::LicenseAgreementBbFormatter license{links, texts};
    Zelk::BbCode::BbCodeFormatProvider provider{{texts, Formats()}};
    Zelk::BbCode::BbCodeFormatter formatter{provider, texts};
};

} // namespace Testing
