// The compiled form byte for byte: golden records, the cache's order and width, the localized form, and
// every way damaged bytes fail without reading past their end.

#include "../ParseCheck.h"

#include "progression/dialogues/language/talmis/Errors.h"
#include "progression/dialogues/language/talmis/compiler/ByteFormat.h"
#include "progression/dialogues/language/talmis/compiler/TalmisCompiler.h"
#include "progression/dialogues/language/talmis/compiler/TalmisDecompiler.h"

#include "persistence/binary/NetDataReader.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace ByteFormatTest {
namespace {

using namespace TalmisCheck;
using Orvantis::Languages::Talmis::ArgumentOutOfRangeException;
using Orvantis::Languages::Talmis::NotImplementedException;
using Orvantis::Languages::Talmis::Compiler::Logger;
using Orvantis::Languages::Talmis::Compiler::TalmisCompiler;
using Orvantis::Languages::Talmis::Compiler::TalmisDecompiler;
using Bytes = std::vector<std::uint8_t>;

// Compiles a token list on a fresh compiler. An empty list still yields the byte 12 at the end, so
// callers leave the end of file out of what they pass in and add it only to what they expect back.
Bytes Compile(const Kinds& tokens) {
    TalmisCompiler compiler;
    return compiler.Compile(*Hand(tokens));
}

Kinds Read(const Bytes& bytes) {
    TalmisDecompiler decompiler;
    const auto tokens = decompiler.Decompile(bytes);
    Kinds read;
    for (int32_t i = 0; i < tokens->Count(); ++i) read.emplace_back((*tokens)[i].Type, (*tokens)[i].Value);
    return read;
}

// The count must not exceed the size, since the start iterator would then lie before the first
// byte.
Bytes Tail(const Bytes& bytes, std::size_t count) {
    return Bytes(bytes.end() - static_cast<std::ptrdiff_t>(count), bytes.end());
}

// The smallest script: version 0, mode 0 for the narrow cache, a count of zero strings, then
// record code 12 for the end of file. Positions are not stored, so a token read from bytes carries
// -1 in all three fields.
TEST(TalmisByteFormatTest, EndOfFileAloneIsFourBytesAndReadsBackWithoutPositions) {
    const Bytes bytes = Compile({});
    EXPECT_EQ(bytes, (Bytes{0, 0, 0, 12}));
    TalmisDecompiler decompiler;
    const auto tokens = decompiler.Decompile(bytes);
    ASSERT_EQ(tokens->Count(), 1);
    EXPECT_EQ((*tokens)[0].Type, Token::Eof);
    EXPECT_EQ((*tokens)[0].Value, "");
    EXPECT_EQ((*tokens)[0].Position, -1);
    EXPECT_EQ((*tokens)[0].Line, -1);
    EXPECT_EQ((*tokens)[0].Offset, -1);
}

// k identifiers, then a text with a tag: k + 3 cached strings ("t", "#", "mood").
Kinds ManyTextsAndATag(int k) {
    // The order fixes the cache indexes: w0 takes 0, "t" takes k, "#" takes k + 1 and "mood" takes
    // k + 2. With k = 251 the tag therefore sits at index 253, and the cache holds 254 strings.
    Kinds tokens;
    for (int i = 0; i < k; ++i) tokens.push_back({Token::Identifier, "w" + std::to_string(i)});
    tokens.push_back({Token::Text, "t"});
    tokens.push_back({Token::TagIdentifier, "#"});
    tokens.push_back({Token::TagIdentifier, "mood"});
    return tokens;
}

TEST(TalmisByteFormatTest, TheCacheTurnsWideAtTwoHundredFiftyFiveStrings) {
    // 254 strings is the last size that fits the narrow form, where the count and each index take
    // one byte. One more identifier makes 255 strings; the mode byte becomes 1, and the count and
    // indexes become two bytes, low byte first, so 255 is written as 255, 0 and the tag's index
    // 254 as 254, 0.
    const Bytes narrow = Compile(ManyTextsAndATag(251));
    EXPECT_EQ(narrow[1], 0);
    EXPECT_EQ(narrow[2], 254);
    // The text's zero index and the tag's index, one byte each; the "#" operator is not written.
    EXPECT_EQ(Tail(narrow, 5), (Bytes{31, 0, 28, 253, 12}));

    const Bytes wide = Compile(ManyTextsAndATag(252));
    EXPECT_EQ(wide[1], 1);
    EXPECT_EQ(wide[2], 255);
    EXPECT_EQ(wide[3], 0);
    EXPECT_EQ(Tail(wide, 7), (Bytes{31, 0, 0, 28, 254, 0, 12}));

    // Both widths must give the same tail, although the narrow bytes hold one identifier fewer:
    // 251 + 3 tokens and the end of file make 255, the wide bytes 256. The size is asserted before
    // the last four tokens are sliced off.
    for (const Bytes& bytes : {narrow, wide}) {
        const Kinds read = Read(bytes);
        ASSERT_EQ(read.size(), 255u + (bytes[1] == 1 ? 1u : 0u));
        // The first cache string stands in for the tagged line; the operator comes back empty.
        EXPECT_EQ(
            Kinds(read.end() - 4, read.end()),
            (Kinds{{Token::Text, "w0"}, {Token::TagIdentifier, ""}, {Token::TagIdentifier, "mood"}, {Token::Eof, ""}}));
    }
}

TEST(TalmisByteFormatTest, ARepeatedNameIsStoredOnce) {
    const Bytes bytes = Compile(
        {{Token::Identifier, "x"}, {Token::Identifier, "y"}, {Token::Identifier, "x"}, {Token::Identifier, "x"}});
    // Two strings are cached in the order they first appear, x at 0 and y at 1. Each of the four
    // identifiers is then a code 2 with its index, 0, 1, 0, 0, so a repeat costs two bytes and no
    // new string.
    EXPECT_EQ(bytes, (Bytes{0, 0, 2, 1, 'x', 1, 'y', 2, 0, 2, 1, 2, 0, 2, 0, 12}));
}

// A text read many times is taken by its last reader only: every earlier one still reads it whole, in
// either cache width, and again when the same reader reads the bytes a second time.
TEST(TalmisByteFormatTest, ATextReadManyTimesComesBackWholeEveryTime) {
    const std::string line = "A line long enough to live on the heap";
    const std::string name = "a_name_longer_than_sixteen";
    // Without fillers the cache holds two strings and stays narrow; with 300 it holds 302 and
    // turns wide. The long line and name are each reused across the four rounds, the name by two
    // kinds of token, so several records share one cache entry.
    for (const int fillers : {0, 300}) {
        Kinds tokens;
        for (int i = 0; i < fillers; ++i)
            tokens.push_back({Token::Identifier, std::string("w").append(std::to_string(i))});
        for (int i = 0; i < 4; ++i) {
            tokens.push_back({Token::Text, line});
            tokens.push_back({Token::Identifier, name});
            tokens.push_back({Token::Variable, name});
        }
        const Bytes bytes = Compile(tokens);
        EXPECT_EQ(bytes[1], fillers > 0 ? 1 : 0);
        // Added after compiling because the compiler's output already ends with this token; the
        // expected list needs it for the counts to match.
        tokens.push_back({Token::Eof, ""});
        TalmisDecompiler decompiler;
        for (int pass = 0; pass < 2; ++pass) {
            const auto read = decompiler.Decompile(bytes);
            ASSERT_EQ(read->Count(), static_cast<std::int32_t>(tokens.size())) << fillers;
            for (std::int32_t i = 0; i < read->Count(); ++i)
                ASSERT_EQ((*read)[i].Value, tokens[static_cast<std::size_t>(i)].second) << i << " of pass " << pass;
        }
    }
}

// Whole records are read straight from the bytes and damaged ones through the checked reads; one reader
// going from one kind to the other carries nothing over, and every token is made as before: no position,
// the blank scope.
TEST(TalmisByteFormatTest, AReaderGoesBetweenDamagedAndWholeScriptsWithoutCarryingAnythingOver) {
    const Bytes whole = Compile({{Token::Text, "A line long enough to live on the heap"},
                                 {Token::Variable, "count"},
                                 {Token::Assign, "+="},
                                 {Token::Number, "2"},
                                 {Token::Text, "A line long enough to live on the heap"}});
    const Kinds expected = Read(whole);
    ASSERT_EQ(expected.size(), 6u);
    // Each input breaks at a different stage: an index 1 into a cache of one string, the forbidden
    // code 13 after one good record, and a string that claims five bytes where one is left.
    const std::vector<Bytes> damaged = {{0, 0, 1, 1, 'a', 2, 1, 12}, {0, 0, 0, 3, 13, 12}, {0, 0, 1, 5, 'a'}};
    TalmisDecompiler decompiler;
    for (const Bytes& bad : damaged) {
        EXPECT_ANY_THROW(decompiler.Decompile(bad));
        const auto read = decompiler.Decompile(whole);
        ASSERT_EQ(read->Count(), static_cast<std::int32_t>(expected.size()));
        for (std::int32_t i = 0; i < read->Count(); ++i) {
            const SyntaxToken& token = (*read)[i];
            EXPECT_EQ(token.Type, expected[static_cast<std::size_t>(i)].first) << i;
            EXPECT_EQ(token.Value, expected[static_cast<std::size_t>(i)].second) << i;
            EXPECT_EQ(token.Position, -1);
            EXPECT_EQ(token.Line, -1);
            EXPECT_EQ(token.Offset, -1);
            EXPECT_EQ(token.Scope(), "            ");
        }
    }
}

TEST(TalmisByteFormatTest, ALocalizedLineReadsBackAsTheFirstCacheStringAndItsKey) {
    // The node name "n" is the first string to enter the cache. The localized line is written with
    // index zero instead of an index of its own, so it reads back as "n", while the key after the
    // "$" keeps its real text.
    const auto tokens = FromText("== n ==\nThe gate $gate_key\n===\n");
    TalmisCompiler compiler;
    const Bytes bytes = compiler.Compile(*tokens);
    TalmisDecompiler decompiler;
    const auto read = decompiler.Decompile(bytes);
    int32_t text = -1;
    for (int32_t i = 0; i < read->Count(); ++i)
        if ((*read)[i].Type == Token::Text) text = i;
    // Guards the indexing below: the line is followed by two tokens of the same kind, first the
    // operator with no text and then the key.
    ASSERT_GE(text, 0);
    EXPECT_EQ((*read)[text].Value, "n");
    EXPECT_EQ((*read)[text + 1].Type, Token::LocalizationIdentifier);
    EXPECT_EQ((*read)[text + 1].Value, "");
    EXPECT_EQ((*read)[text + 2].Type, Token::LocalizationIdentifier);
    EXPECT_EQ((*read)[text + 2].Value, "gate_key");

    Reports reports;
    TalmisParser parser(reports);
    // The line's own text is gone: the game shows the key's localized line.
    EXPECT_EQ(TreeDump().Of(parser.Parse(read).Statements), "[Node(n)[Text(n|gate_key)]]");
    EXPECT_EQ(TreeDump().Of(parser.Parse(tokens).Statements), "[Node(n)[Text(The gate |gate_key)]]");
}

TEST(TalmisByteFormatTest, AssignmentsCarryTheirSignCode) {
    const Bytes bytes = Compile({{Token::Assign, "%="}, {Token::Assign, "="}, {Token::Assign, "/="}});
    // The byte after code 55 is the sign's own code, not a cache index, which is why the string
    // count stays zero. Here "=" is 0, "/=" is 4 and "%=" is 5.
    EXPECT_EQ(bytes, (Bytes{0, 0, 0, 55, 5, 55, 0, 55, 4, 12}));
    EXPECT_EQ(Read(bytes),
              (Kinds{{Token::Assign, "%="}, {Token::Assign, "="}, {Token::Assign, "/="}, {Token::Eof, ""}}));
}

TEST(TalmisByteFormatTest, RecordsTheReaderTakesAsTheyCome) {
    struct Case {
        const char* name;
        Bytes bytes;
        Kinds tokens;
    };
    // In the wide count 0xFF 0xFF is -1 as a signed 16-bit number, so no string is read and the
    // next byte is already a record. The comment and the unknown assignment code come after a
    // parenthesis, code 3, because a record that adds no token fails when it is the first one.
    const std::vector<Case> cases = {
        {"a stray line break", {0, 0, 0, 25, 12}, {{Token::NewLine, ""}, {Token::Eof, ""}}},
        {"a comment is skipped", {0, 0, 0, 3, 11, 12}, {{Token::LeftParenthesis, ""}, {Token::Eof, ""}}},
        {"bytes after the end", {0, 0, 0, 12, 0xFF, 0x00, 0x07}, {{Token::Eof, ""}}},
        {"a negative wide count reads no strings", {0, 1, 0xFF, 0xFF, 12}, {{Token::Eof, ""}}},
        {"a wide index", {0, 1, 1, 0, 2, 'h', 'i', 33, 0, 0, 12}, {{Token::NodeIdentifier, "hi"}, {Token::Eof, ""}}},
        {"an assignment code past the six adds nothing",
         {0, 0, 0, 3, 55, 6, 12},
         {{Token::LeftParenthesis, ""}, {Token::Eof, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(c.bytes), c.tokens);
    }
}

TEST(TalmisByteFormatTest, LineBreaksAndCommentsAreNotWritten) {
    // The writer drops both kinds, leaving the same four bytes as an empty script. The reader is
    // more lenient than the writer and still accepts a line break record, code 25, when it meets
    // one.
    EXPECT_EQ(Compile({{Token::NewLine, "\n"}, {Token::Comment, "// x"}}), (Bytes{0, 0, 0, 12}));
}

TEST(TalmisByteFormatTest, LoudReplyConditionsCannotBeCompiled) {
    TalmisCompiler compiler;
    const auto tokens = FromText("== n ==\n-> Go | n ~!if (x) #t\n===\n");
    // The message is compared as well as the type, because it has to name the token kind that has
    // no compiled form.
    try {
        compiler.Compile(*tokens);
        ADD_FAILURE() << "compiled";
    } catch (const NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "TokenType[LoudConditionOperator]");
    }
}

TEST(TalmisByteFormatTest, TooManyStringsCannotBeCompiled) {
    Kinds tokens;
    // Every number is a different text, so the cache grows by one string per token and passes the
    // limit by exactly one. Removing the last token brings it to the limit itself, which still
    // compiles in wide mode.
    for (int i = 0; i < TalmisCompiler::MaxWideStrings + 1; ++i)
        tokens.push_back({Token::Identifier, std::to_string(i)});
    EXPECT_THROW(Compile(tokens), NotImplementedException);
    tokens.pop_back();
    EXPECT_EQ(Compile(tokens)[1], 1);
}

// Returns the message of the expected exception type, or "no failure" when the read succeeds. An
// exception of another type is not caught here and fails the calling test, so each call also pins
// the type.
template <class TException>
std::string FailureOf(TalmisDecompiler& decompiler, const Bytes& bytes) {
    try {
        decompiler.Decompile(bytes);
    } catch (const TException& e) {
        return e.what();
    }
    return "no failure";
}

TEST(TalmisByteFormatTest, DamagedBytesFailWithTheirReason) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::string message;
    };
    // An empty message means that only the exception type is checked. In the cut cases the bytes
    // promise more than they hold: a length of 5 before a single byte, a code 2 with no index
    // after it, or a wide index with one of its two bytes.
    const std::vector<Case> data = {
        {"version 1", {1, 0, 0, 12}, "Wrong version!"},
        {"mode 2", {0, 2, 0, 12}, "Unsupported! False"},
        {"no bytes", {}, ""},
        {"no end of file", {0, 0, 0}, "Compiled script has no end of file after 0 records"},
        {"cut before the end of file", {0, 0, 0, 3, 4}, "Compiled script has no end of file after 2 records"},
        {"a cut string", {0, 0, 1, 5, 'a'}, ""},
        {"a cut index", {0, 0, 1, 1, 'a', 2}, ""},
        {"a cut wide index", {0, 1, 1, 0, 1, 'a', 2, 0}, ""},
    };
    for (const Case& c : data) {
        SCOPED_TRACE(c.name);
        // A fresh reader for each case, since the mode failure prints the flag left by an earlier
        // read; "Unsupported! False" holds only while no wide script has been read.
        TalmisDecompiler decompiler;
        const std::string message = FailureOf<Platform::DataException>(decompiler, c.bytes);
        EXPECT_NE(message, "no failure");
        if (!c.message.empty()) {
            EXPECT_EQ(message, c.message);
        }
    }

    TalmisDecompiler decompiler;
    // Index 1 is past a cache of one string, and so is the wide index 0xFFFF below. Only the first
    // nine characters are compared, which leaves the rest of the message free to differ.
    EXPECT_EQ(FailureOf<ArgumentOutOfRangeException>(decompiler, {0, 0, 1, 1, 'a', 2, 1, 12}).substr(0, 9),
              "Specified");
    EXPECT_EQ(FailureOf<ArgumentOutOfRangeException>(decompiler, {0, 1, 1, 0, 1, 'a', 2, 0xFF, 0xFF, 12}).substr(0, 9),
              "Specified");
    // A first record that adds no token.
    EXPECT_NE(FailureOf<ArgumentOutOfRangeException>(decompiler, {0, 0, 0, 11, 12}), "no failure");
    // Code 55 takes the next byte as its sign. 9 is past the known signs, so the record adds no
    // token, and as the first record it fails just as the comment above does.
    EXPECT_NE(FailureOf<ArgumentOutOfRangeException>(decompiler, {0, 0, 0, 55, 9, 12}), "no failure");
}

TEST(TalmisByteFormatTest, ForbiddenCodesNameTheRecordsReadBefore) {
    TalmisDecompiler decompiler;
    // The parenthesis, code 3, is one good record; code 13 then fails with that count in its
    // message. The next input fails on its first record and still shows 1, because nothing was
    // added in between.
    EXPECT_EQ(FailureOf<NotImplementedException>(decompiler, {0, 0, 0, 3, 13, 12}), "TokenType[Operator:1]");
    // The count runs over every call of the reader; the failed record is not counted.
    EXPECT_EQ(FailureOf<NotImplementedException>(decompiler, {0, 0, 0, 200}), "TokenType[200:1]");
    // The end of file counts as a record too, which moves the total from 1 to 2.
    decompiler.Decompile(Bytes{0, 0, 0, 12});
    EXPECT_EQ(decompiler.RecordsRead(), 2);
    // Only the part before the kind is compared, since these codes differ in how they are named.
    // Each fails before the end of file behind it is reached.
    for (std::uint8_t code : {0, 20, 21, 59, 60, 255}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(FailureOf<NotImplementedException>(decompiler, {0, 0, 0, code, 12}).substr(0, 10), "TokenType[");
    }
}

TEST(TalmisByteFormatTest, TheModeFailureShowsTheFlagLeftByTheLastRead) {
    TalmisDecompiler decompiler;
    // A wide script with a two-byte count of zero sets the flag. Mode 7 is then refused before it
    // can change the flag, so the message shows True from the previous read and says nothing about
    // mode 7 itself.
    decompiler.Decompile(Bytes{0, 1, 0, 0, 12});
    EXPECT_EQ(FailureOf<Platform::DataException>(decompiler, {0, 7, 0, 12}), "Unsupported! True");
}

TEST(TalmisByteFormatTest, TheGuardStopsAListWithoutAnEnd) {
    Bytes bytes = {0, 0, 0};
    // One record more than the limit stands before the end of file, so the list does end, but only
    // beyond the point where the guard stops. The failure has the same wording as a script that
    // lacks its end, and one log line sets the two apart.
    bytes.resize(bytes.size() + TalmisDecompiler::MaxRecords + 1, 3);
    bytes.push_back(12);
    Platform::LogCapture log;
    TalmisDecompiler decompiler;
    EXPECT_EQ(FailureOf<Platform::DataException>(decompiler, bytes),
              "Compiled script has no end of file after 100000 records");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "[TalmisDecompiler.Guard] \n");
}

// A cache of the given texts as bytes (each in the reader's optimal form), one identifier record per text
// in order, then the end of file.
Bytes CacheOf(const std::vector<std::string>& texts) {
    // The header is narrow, so the number of texts and each index below must fit in one byte.
    Bytes bytes = {0, 0, static_cast<std::uint8_t>(texts.size())};
    for (const std::string& text : texts) {
        // Lengths up to 254 take one byte; 255 marks a longer text whose length follows in two
        // bytes, low byte first. A text of 305 bytes starts with 255, 0x31, 0x01. The two bytes
        // limit a text to 65535 bytes.
        if (text.size() < 255) {
            bytes.push_back(static_cast<std::uint8_t>(text.size()));
        } else {
            bytes.push_back(255);
            bytes.push_back(static_cast<std::uint8_t>(text.size() & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(text.size() >> 8));
        }
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        bytes.push_back(static_cast<std::uint8_t>(Token::Identifier));
        bytes.push_back(static_cast<std::uint8_t>(i));
    }
    bytes.push_back(static_cast<std::uint8_t>(Token::Eof));
    return bytes;
}

// Each cached text reads back as the reader's own string read gives it: whole where it is well-formed, each
// ill-formed part mended, also where a neighbour's count byte would complete a cut sequence (a count from
// 0x80 up is a continuation byte) and where the texts around it are well-formed.
TEST(TalmisByteFormatTest, CachedTextsReadAsTheReaderReadsThem) {
    // The length 0xA9, or 169, is chosen for its count byte. After a text cut at 0xC3 the two
    // neighbouring bytes form a valid two-byte character, so a check run over the whole table
    // instead of text by text would miss the cut.
    const std::string longText(0xA9, 'x');
    const std::string wide = std::string(300, 'y') + "w\xC3\xB6lf";
    const std::vector<std::vector<std::string>> caches = {
        {"Marta", "w\xC3\xB6lf", "", "the gate holds"},
        {"a\xC3", "b"},
        {"\xB6lf", "w\xC3\xB6lf"},
        {"cut \xC3", longText},
        {"cut \xE2\x82", wide},
        {longText + "\xC3", "fine"},
        {"one", "two \xFF three", "four"},
        {"\xF0\x9F\x98\x80", longText + "\xF0\x9F\x98\x80", wide},
    };
    for (const auto& texts : caches) {
        // Kept in a named variable because the reference reader only views these bytes and they
        // must outlive it.
        const Bytes bytes = CacheOf(texts);
        // The reference: the reader's string reads over the same table.
        QuorvelLib::Utils::NetDataReader reader(std::span<const std::uint8_t>(bytes).subspan(3));
        Kinds expected;
        // Reads exactly as many strings as were cached and so stops before the records. Taking the
        // expected texts from this reader keeps the test independent of how an ill-formed part is
        // mended.
        for (std::size_t i = 0; i < texts.size(); ++i)
            expected.emplace_back(Token::Identifier, reader.GetStringOptimal());
        expected.emplace_back(Token::Eof, "");
        SCOPED_TRACE(testing::PrintToString(texts));
        EXPECT_EQ(Read(bytes), expected);
    }
}

TEST(TalmisByteFormatTest, TheLoggerWritesNullAsAWord) {
    Platform::LogCapture log;
    Logger::Log(nullptr);
    Logger::Log("compiled");
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "NULL\n");
    EXPECT_EQ(log.Lines()[1].text, "compiled\n");
}

// Gives each test a real data folder of its own. The process id in the name keeps test programs
// running side by side apart, and the folder is removed after each test, so the next one starts
// empty.
class TalmisByteFileTest : public testing::Test {
protected:
    void SetUp() override {
        _folder = std::filesystem::path(testing::TempDir()) / ("talmis_bytes_" + std::to_string(::getpid()));
        // Creates the data folder along with its subfolder, so that writing to "scripts/a.bytes"
        // needs no folder to be made first.
        std::filesystem::create_directories(_folder / "scripts");
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }
    std::filesystem::path _folder;
};

TEST_F(TalmisByteFileTest, AWrittenFileLoadsBack) {
    TalmisCompiler compiler(_folder);
    compiler.Compile(*Hand({{Token::Identifier, "x"}}));
    // WriteFile takes only a path and writes the result of the last Compile call, so the two must
    // be called in this order.
    ASSERT_TRUE(compiler.WriteFile("scripts/a.bytes"));
    TalmisDecompiler decompiler(_folder);
    const auto tokens = decompiler.Decompile(std::string_view("scripts/a.bytes"));
    ASSERT_EQ(tokens->Count(), 2);
    EXPECT_EQ((*tokens)[0].Value, "x");
    // A smaller file after a larger one reuses the buffer and reads only its own bytes.
    compiler.Compile(*Hand({}));
    ASSERT_TRUE(compiler.WriteFile("scripts/a.bytes"));
    EXPECT_EQ(decompiler.Decompile(std::string_view("scripts/a.bytes"))->Count(), 1);
}

TEST_F(TalmisByteFileTest, PathsOutsideTheDataFolderAreRefused) {
    TalmisCompiler compiler(_folder);
    // Gives the compiler something to write, so a refusal below is about the path and not about
    // missing output.
    compiler.Compile(*Hand({}));
    TalmisDecompiler decompiler(_folder / "scripts");
    for (const char* path : {"/tmp/a.bytes", "../a.bytes", "scripts/../../a.bytes"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(compiler.WriteFile(path));
        EXPECT_THROW(decompiler.Decompile(std::string_view(path)), Platform::Exception);
    }
    // A false return alone would not show that nothing was written. Both relative paths resolve to
    // this place, one level above the compiler's folder.
    EXPECT_FALSE(std::filesystem::exists(_folder.parent_path() / "a.bytes"));
}

TEST_F(TalmisByteFileTest, AMissingFileNamesItsPath) {
    TalmisDecompiler decompiler(_folder);
    try {
        decompiler.Decompile(std::string_view("none.bytes"));
        ADD_FAILURE() << "read";
    } catch (const Platform::Exception& e) {
        // The message holds the full path joined from the data folder, not the relative one that
        // was passed in.
        EXPECT_EQ(std::string(e.what()), "File with path '" + (_folder / "none.bytes").string() + "' was not found!");
    }
}

TEST_F(TalmisByteFileTest, AFailedWriteKeepsTheOldFile) {
    TalmisCompiler compiler(_folder);
    compiler.Compile(*Hand({}));
    ASSERT_TRUE(compiler.WriteFile("a.bytes"));
    compiler.Compile(*Hand({{Token::Identifier, "x"}}));
    {
        // The fault is active only inside these braces, so the read that follows meets a working
        // file system.
        Platform::Engine::Files::FaultInjection fault(2, ENOSPC);
        EXPECT_FALSE(compiler.WriteFile("a.bytes"));
    }
    TalmisDecompiler decompiler(_folder);
    // The old script holds just the end of file, one token; the one that failed to be written
    // would give two. A count of 1 shows that the old content is still there and readable.
    EXPECT_EQ(decompiler.Decompile(std::string_view("a.bytes"))->Count(), 1);
}

} // namespace

} // namespace ByteFormatTest
