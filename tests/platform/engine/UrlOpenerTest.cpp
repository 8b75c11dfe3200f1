// The headless device records the web addresses it is asked to open and refuses everything else.

#include "platform/engine/UrlOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(HeadlessUrlOpener, OpensOnlyAbsoluteWebAddresses) {
    struct Case {
        std::string address;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.org/policy", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/Terms?x=1#top", true},
        {"", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"javascript:alert(1)", false},
        {"example.org/policy", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n", false},
        {std::string("https://example.org/\0x", 22), false},
    };
    Platform::Engine::HeadlessUrlOpener opener;
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(opener.OpenURL(c.address), c.opened) << c.address;
        if (c.opened) expected.push_back(c.address);
    }
    EXPECT_EQ(opener.Opened(), expected);
}

} // namespace
