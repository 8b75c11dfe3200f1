// Addresses: escaping, queries and joins, and what does not parse.
#include "platform/http/Url.h"

#include <gtest/gtest.h>

namespace UrlTest {
namespace {

using namespace Platform::Http;

TEST(Url, EscapesReservedAndNonAsciiCharactersAndBack) {
    struct Case {
        const char* plain;
        const char* escaped;
    };
    const Case cases[] = {
        {"abc-._~XYZ09", "abc-._~XYZ09"},
        {"a b&c=d/e?f", "a%20b%26c%3Dd%2Fe%3Ff"},
        {"+%#", "%2B%25%23"},
        {"Zoë ❄", "Zo%C3%AB%20%E2%9D%84"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Escape(c.plain), c.escaped) << c.plain;
        EXPECT_EQ(Unescape(c.escaped), c.plain) << c.escaped;
    }
    EXPECT_EQ(Unescape("a+b"), "a b");
    EXPECT_EQ(Unescape("100%"), "100%") << "a broken escape stays as written";
    EXPECT_EQ(Unescape("%4"), "%4");
    EXPECT_EQ(Unescape("%zz"), "%zz");
}

TEST(Url, QueriesKeepTheirOrderAndAPairIsReplacedByName) {
    const QueryPairs pairs = ParseQuery("b=2&a=x%20y&&c");
    EXPECT_EQ(pairs, (QueryPairs{{"b", "2"}, {"a", "x y"}, {"c", ""}}));
    EXPECT_EQ(BuildQuery(pairs), "b=2&a=x%20y&c=");
    auto replaced = WithQueryPair("https://example.org/p?b=2&a=1#top", "a", "new value");
    ASSERT_TRUE(replaced.Ok());
    EXPECT_EQ(*replaced, "https://example.org/p?b=2&a=new%20value#top");
    auto added = WithQueryPair("http://example.org:8080", "id", "7");
    ASSERT_TRUE(added.Ok());
    EXPECT_EQ(*added, "http://example.org:8080/?id=7");
}

TEST(Url, JoinsAReferenceToABase) {
    struct Case {
        const char* base;
        const char* reference;
        const char* joined;
    };
    const Case cases[] = {
        {"https://a.org/dir/file?x=1", "other", "https://a.org/dir/other"},
        {"https://a.org/dir/file", "/root/x?y=2", "https://a.org/root/x?y=2"},
        {"https://a.org/dir/file", "?q=3", "https://a.org/dir/file?q=3"},
        {"https://a.org/dir/", "http://b.org/z", "http://b.org/z"},
    };
    for (const Case& c : cases) {
        auto joined = Join(c.base, c.reference);
        ASSERT_TRUE(joined.Ok()) << c.reference << ": " << joined.Error();
        EXPECT_EQ(*joined, c.joined);
    }
}

TEST(Url, RefusesAddressesThatDoNotParse) {
    for (const char* bad : {"", "example.org/x", "ftp://example.org/", "http://", "http://:80/", "http://a.org:0/",
                            "http://a.org:99999/", "http://a.org:8x/", "http://user:pass@a.org/", "http://a b.org/",
                            "http://a.org/\r\nHost: evil", "http://[::1/"}) {
        EXPECT_FALSE(Url::Parse(bad).Ok()) << bad;
    }
    auto parsed = Url::Parse("HTTPS://Example.ORG:8443/a/b?c=d#e");
    ASSERT_TRUE(parsed.Ok());
    EXPECT_EQ(parsed->scheme, "https");
    EXPECT_EQ(parsed->host, "example.org");
    EXPECT_EQ(parsed->port, 8443);
    EXPECT_EQ(parsed->Target(), "/a/b?c=d");
    EXPECT_EQ(parsed->Origin(), "https://example.org:8443");
}

} // namespace

} // namespace UrlTest
