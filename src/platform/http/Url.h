#pragma once

#include "platform/core/Result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Http {

using QueryPairs = std::vector<std::pair<std::string, std::string>>;

// An absolute http or https address taken apart. Anything else does not parse.
struct Url {
    std::string scheme; // "http" or "https", lower case
    std::string host;   // lower case; an IPv6 host keeps its brackets
    std::uint16_t port = 0;
    std::string path;  // "/" at least
    std::string query; // after "?", without it
    std::string fragment;

    static Platform::Result<Url> Parse(std::string_view text);
    // "scheme://host:port", as a connection is made to.
    std::string Origin() const;
    // The path with its query, as a request line sends it.
    std::string Target() const;
    std::string Text() const;
};

// Percent-escapes everything but the unreserved characters (letters, digits, "-._~"), byte by
// byte of the UTF-8 text; spaces become "%20".
std::string Escape(std::string_view text);
// The reverse; "+" is a space, as in a form. A broken escape ("%4", "%zz") is kept as written.
std::string Unescape(std::string_view text);

// "a=1&b=x%20y" into its pairs in order, unescaped; an empty pair is skipped.
QueryPairs ParseQuery(std::string_view query);
std::string BuildQuery(const QueryPairs& pairs);
// The address with the first pair of that name set to value (added at the end when there is
// none); the pairs keep their order.
Platform::Result<std::string> WithQueryPair(std::string_view url, std::string_view name, std::string_view value);
// A reference resolved against a base address: absolute addresses stand, "/x" replaces the path,
// "x" replaces the last segment, "?q" the query.
Platform::Result<std::string> Join(std::string_view base, std::string_view reference);

} // namespace Platform::Http
