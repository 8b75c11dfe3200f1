// Declarations of the message generator: handler matching and the generator's settings.

#include "composition/CodeGenerators.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace CodeGeneratorsTest {
namespace {

using namespace CodeGenerators;

// Checks handler attributes, which compare a given server type with their declared one, and the
// generator settings, which come from a loader or from built-in folders. The tests share no state;
// each builds its own attributes or settings asset.
TEST(HandlerAttributeTest, MatchComparesTheServerTypeOnly) {
    struct Case {
        ServerType declared;
        ClientType client;
        ServerType given;
        bool matches;
    };
    // The second row declares a client type and still matches, and the third fails only because
    // Instance is not Game. Both attribute classes run through the same table, so they must agree.
    const std::vector<Case> cases{
        {ServerType::Game, ClientType::None, ServerType::Game, true},
        {ServerType::Game, ClientType::Lobby, ServerType::Game, true},
        {ServerType::Instance, ClientType::Instance, ServerType::Game, false},
        {ServerType::Instance, ClientType::None, ServerType::Instance, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ServerHandlerAttribute(c.declared, c.client).Match(c.given), c.matches);
        EXPECT_EQ(ClientHandlerAttribute(c.declared, c.client).Match(c.given), c.matches);
    }
    EXPECT_EQ(ServerHandlerAttribute(ServerType::Instance).Client(), ClientType::None);
}

TEST(HandlerAttributeTest, MatchRejectsNothingAndOtherTypes) {
    const ServerHandlerAttribute handler(ServerType::Game);
    EXPECT_THROW(handler.Match(std::any{}), Platform::Exception);
    EXPECT_THROW(handler.Match(std::any{0}), Platform::Exception);
    // The enum has to be the right one: ClientType is refused even though it is an enum too, just
    // as a plain int and an empty value are.
    EXPECT_THROW(handler.Match(std::any{ClientType::None}), Platform::Exception);
}

TEST(NetworkGeneratorSettingsTest, GetSettingsFallsBackToTheBuiltInFolders) {
    NetworkGeneratorSettings asset;
    asset.Settings = {"Custom/Generated", "Custom/Handlers"};
    std::string asked;
    // The loader records the name it was asked for and returns the local asset, so the checks
    // cover both the request and the use of its result.
    const auto found = NetworkGeneratorSettings::GetSettings([&](std::string_view name) {
        asked = name;
        return &asset;
    });
    EXPECT_EQ(asked, "NetworkGeneratorSettings");
    EXPECT_EQ(found.Folder, "Custom/Generated");
    EXPECT_EQ(found.Handlers, "Custom/Handlers");
    EXPECT_EQ(found.Namespace(), "Network");

    // Two ways of having no asset: a loader that was never set and one that returns null. Both
    // must end in the same defaults, so the empty loader must not be called.
    for (const auto& loader : {NetworkGeneratorSettings::ResourceLoader{},
                               NetworkGeneratorSettings::ResourceLoader{[](std::string_view) { return nullptr; }}}) {
        const auto fallback = NetworkGeneratorSettings::GetSettings(loader);
        EXPECT_EQ(fallback.Folder, "Scripts/Generated/Network");
        EXPECT_EQ(fallback.Handlers, "Scripts/Network/");
        EXPECT_EQ(fallback.Namespace(), "Network");
    }
}

} // namespace

} // namespace CodeGeneratorsTest
