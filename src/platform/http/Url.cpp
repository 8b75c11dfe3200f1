/*
 * Takes http and https addresses apart, puts them back together, and converts query text to and
 * from name and value pairs. Url::Parse checks an address and fills the fields that Origin, Target
 * and Text later join again. WithQueryPair and Join both work by parsing an address, changing
 * fields and returning Text(), so their results come out in one normal form. Query text stays
 * escaped inside a Url; ParseQuery and BuildQuery do the unescaping and escaping.
 */
#include "platform/http/Url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Platform::Http {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for negative values, so the lambda takes each byte as unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Gives -1 for anything but a hex digit, which Unescape tests before it does arithmetic with the
// result.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsUnreserved(unsigned char c) { return std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~'; }

} // namespace

Platform::Result<Url> Url::Parse(std::string_view text) {
    const auto refuse = [&](const char* why) {
        return Platform::Fail("the address \"" + std::string(text) + "\" does not parse: " + why);
    };
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and count
    // as control characters.
    for (const char c : text) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return refuse("it holds a space or a control character");
    }
    const std::size_t colon = text.find("://");
    if (colon == std::string_view::npos) return refuse("it has no scheme");
    Url url;
    url.scheme = Lower(text.substr(0, colon));
    if (url.scheme != "http" && url.scheme != "https") return refuse("only http and https are spoken");
    std::string_view rest = text.substr(colon + 3);
    const std::size_t authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    // substr throws when it starts past the end, so a missing path is handled apart.
    rest = authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
    if (authority.find('@') != std::string_view::npos) return refuse("credentials in an address are not sent");
    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        // An IPv6 host has colons of its own, so a port is looked for only after the closing
        // bracket.
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return refuse("an IPv6 host is not closed");
        url.host = Lower(authority.substr(0, close + 1));
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return refuse("something follows the host");
            portText = after.substr(1);
        }
    } else {
        // With no colon, portColon is npos and substr takes the whole authority as host.
        const std::size_t portColon = authority.rfind(':');
        url.host = Lower(authority.substr(0, portColon));
        if (portColon != std::string_view::npos) portText = authority.substr(portColon + 1);
    }
    if (url.host.empty() || url.host == "[]") return refuse("it has no host");
    for (const char c : url.host) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '[' || c == ']' || c == ':'))
            return refuse("the host holds a character no host name has");
    }
    url.port = url.scheme == "https" ? 443 : 80;
    if (!portText.empty()) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), value);
        // The end test refuses "80x". The range is tested before the cast, which would turn 65616
        // into 80.
        if (error != std::errc{} || end != portText.data() + portText.size() || value == 0 || value > 65535)
            return refuse("the port is not a number from 1 to 65535");
        url.port = static_cast<std::uint16_t>(value);
    }
    // The fragment is cut off before the query is sought, since a "?" behind "#" belongs to the
    // fragment: "/x#a?b" has no query.
    const std::size_t hash = rest.find('#');
    if (hash != std::string_view::npos) {
        url.fragment = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
    }
    const std::size_t question = rest.find('?');
    if (question != std::string_view::npos) {
        url.query = std::string(rest.substr(question + 1));
        rest = rest.substr(0, question);
    }
    url.path = rest.empty() ? "/" : std::string(rest);
    return url;
}

std::string Url::Origin() const { return scheme + "://" + host + ":" + std::to_string(port); }

std::string Url::Target() const { return query.empty() ? path : path + "?" + query; }

std::string Url::Text() const {
    // The port is left out only when it is the default of this very scheme, so http on 443 still
    // shows it.
    const bool usual = (scheme == "http" && port == 80) || (scheme == "https" && port == 443);
    std::string text = scheme + "://" + host + (usual ? "" : ":" + std::to_string(port)) + Target();
    if (!fragment.empty()) text += "#" + fragment;
    return text;
}

std::string Escape(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            escaped += c;
        } else {
            escaped += '%';
            // The high four bits come first: "/" is 0x2F and becomes "%2F".
            escaped += digits[byte >> 4];
            escaped += digits[byte & 0x0f];
        }
    }
    return escaped;
}

std::string Unescape(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            plain += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            // "%2F" is 2 * 16 + 15 = 47, a "/". The result is not scanned again, so "%2541" gives
            // "%41".
            plain += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

QueryPairs ParseQuery(std::string_view query) {
    QueryPairs pairs;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        // npos + 1 wraps to 0, so without this test the last pair would be read forever.
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        // Splitting comes before unescaping, so an escaped "&" or "=" stays inside its name or
        // value. "a=b=c" is "a" with "b=c"; a name without "=" gets an empty value.
        pairs.emplace_back(Unescape(pair.substr(0, equals)),
                           equals == std::string_view::npos ? std::string{} : Unescape(pair.substr(equals + 1)));
    }
    return pairs;
}

std::string BuildQuery(const QueryPairs& pairs) {
    std::string query;
    for (const auto& [name, value] : pairs) {
        if (!query.empty()) query += '&';
        query += Escape(name) + "=" + Escape(value);
    }
    return query;
}

Platform::Result<std::string> WithQueryPair(std::string_view url, std::string_view name, std::string_view value) {
    auto parsed = Url::Parse(url);
    if (!parsed) return Platform::Fail(parsed.Error());
    QueryPairs pairs = ParseQuery(parsed->query);
    const auto found = std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.first == name; });
    if (found != pairs.end())
        found->second = std::string(value);
    else
        pairs.emplace_back(std::string(name), std::string(value));
    // The whole query is written anew, so other pairs may change their spelling: "a+b" becomes
    // "a%20b=".
    parsed->query = BuildQuery(pairs);
    return parsed->Text();
}

Platform::Result<std::string> Join(std::string_view base, std::string_view reference) {
    if (reference.find("://") != std::string_view::npos) {
        auto absolute = Url::Parse(reference);
        if (!absolute) return Platform::Fail(absolute.Error());
        return absolute->Text();
    }
    auto parsed = Url::Parse(base);
    if (!parsed) return Platform::Fail(parsed.Error());
    parsed->fragment.clear();
    if (reference.empty()) return parsed->Text();
    if (reference.front() == '?') {
        parsed->query = std::string(reference.substr(1));
        return parsed->Text();
    }
    std::string_view path = reference;
    parsed->query.clear();
    const std::size_t question = path.find('?');
    if (question != std::string_view::npos) {
        parsed->query = std::string(path.substr(question + 1));
        path = path.substr(0, question);
    }
    // path is not empty here: an empty reference and one starting with "?" have already returned.
    if (path.front() == '/') {
        if (path.size() > 1 && path[1] == '/') return Platform::Fail("an address without a scheme is not followed");
        parsed->path = std::string(path);
    } else {
        // Keeps the base up to its last slash: "/a/b" with "c" gives "/a/c".
        parsed->path = parsed->path.substr(0, parsed->path.rfind('/') + 1) + std::string(path);
    }
    return parsed->Text();
}

} // namespace Platform::Http
