// The strict JSON reader: one pass, duplicate keys and deep nesting refused with where they are.

#include "platform/core/JsonReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace Json = Platform::Json;

// Returns the refusal's text, or "(parsed)" when the input is accepted, which matches no expected
// message; an exception of another type escapes and fails the test.
std::string Refusal(const std::string& text) {
    try {
        (void)Json::Parse(text, "doc.json");
    } catch (const Json::ParseError& error) {
        return error.what();
    }
    return "(parsed)";
}

TEST(JsonReader, ReadsWhatThePlainReaderReads) {
    // 18446744073709551615 is the largest unsigned 64-bit value, which a double cannot hold
    // exactly, so the number must be kept as an integer.
    const std::string text = R"({"b": [1, -2, 3.5, "x", true, null, {}], "a": {"c": [[]], "": 18446744073709551615}})";
    EXPECT_EQ(Json::Parse(text, "doc.json"), nlohmann::json::parse(text));
    EXPECT_EQ(Json::Parse("  7 ", "doc.json"), nlohmann::json(7));
}

TEST(JsonReader, RefusalsNameFileLineColumnAndField) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Lines and columns count from 1, and the column is that of the last character read: in the
    // first case the second "a" ends with its closing quote at column 12, and in the third 1e400
    // ends at column 15.
    const Case cases[] = {
        {R"({"a": 1, "a": 2})", R"(doc.json: line 1, column 12, field "a": duplicate key)"},
        {"[{\"x\": [0,\n {\"k\": 1,\n  \"k\": 2}]}]",
         R"(doc.json: line 3, column 5, field "[0].x[1].k": duplicate key)"},
        {R"({"n": [1, 1e400]})", R"(doc.json: line 1, column 15, field "n[1]": number overflow parsing '1e400')"},
        {"{\"a\":\n  [1, }", "doc.json: line 2, column 7, field \"a[1]\": parse error at line 2, column 7"},
        {"", "doc.json: line 1, column 1: parse error at line 1, column 1"},
        {std::string(65, '[') + std::string(65, ']'), "doc.json: line 1, column 65, field \"" +
                                                          [] {
                                                              // Sixty-four arrays are open when the 65th bracket
                                                              // is refused, and each adds its first index to the
                                                              // path.
                                                              std::string path;
                                                              for (int i = 0; i < 64; ++i) path += "[0]";
                                                              return path;
                                                          }() +
                                                          "\": nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        const std::string message = Refusal(c.text);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and any detail after the expected text is left open.
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.text << "\n  gave: " << message;
    }
}

TEST(JsonReader, NestingUpToTheLimitIsRead) {
    const std::string deepest = std::string(Json::MaxDepth, '[') + std::string(Json::MaxDepth, ']');
    EXPECT_EQ(Json::Parse(deepest, "doc.json").dump(), deepest);
    // Far past the limit the refusal comes at the limit, not after reading the rest.
    const std::string attack(1'000'000, '{');
    try {
        (void)Json::Parse(attack, "doc.json");
        FAIL() << "parsed";
    } catch (const Json::ParseError& error) {
        EXPECT_EQ(error.Kind(), Json::ParseError::EKind::Syntax) << error.what(); // an object needs a key first
    }
    const std::string arrays(1'000'000, '[');
    try {
        (void)Json::Parse(arrays, "doc.json");
        FAIL() << "parsed";
    } catch (const Json::ParseError& error) {
        EXPECT_EQ(error.Kind(), Json::ParseError::EKind::TooDeep);
        // The path has one step per open array, so it stops at MaxDepth however long the input is.
        EXPECT_EQ(error.Where().size(), Json::MaxDepth);
    }
}

TEST(JsonReader, ARefusalIsADataError) {
    EXPECT_THROW((void)Json::Parse(R"({"a": 1, "a": 1})", "doc.json"), Platform::DataException);
    EXPECT_EQ(Json::PathText({std::string("rows"), std::size_t{2}, std::string("id")}), "rows[2].id");
    // Passing 1 leaves out the first step. An index is written in brackets with no dot before it,
    // while a name that follows another step gets one.
    EXPECT_EQ(Json::PathText({std::string("rows"), std::size_t{2}, std::string("id")}, 1), "[2].id");
}

} // namespace
