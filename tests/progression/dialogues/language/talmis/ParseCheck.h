#pragma once

// Scripts through the two passes and the parser, as the dialogue compiler runs them, and what each parse
// left: the dumped tree or the stop, the reports and the log lines.

#include "TalmisCheck.h"
#include "TreeDump.h"

#include "progression/dialogues/language/talmis/TalmisParser.h"

#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TalmisCheck {

using Talmis::IErrorHandler;
using Talmis::ParserException;
using Talmis::SyntaxToken;
using Talmis::TalmisParser;

// The list the parser takes from a text: both passes, then every line break taken out.
inline std::shared_ptr<Tokens> FromText(const std::string& text) {
    Checked checked = Check(text);
    EXPECT_FALSE(checked.parseError) << checked.parseError->Message;
    EXPECT_FALSE(checked.error) << checked.error->Message;
    auto tokens = std::make_shared<Tokens>(std::move(checked.tokens));
    tokens->RemoveIf([](const SyntaxToken& token) { return token.Type == Token::NewLine; });
    return tokens;
}

using Kinds = std::vector<std::pair<Token, std::string>>;

// A list made by hand, as bytes can bring it: the given tokens and an end of file.
inline std::shared_ptr<Tokens> Hand(const Kinds& tokens) {
    auto list = std::make_shared<Tokens>();
    for (const auto& [kind, value] : tokens) list->Add(SyntaxToken(value, kind, -1, -1, -1, ""));
    list->Add(SyntaxToken("EOF", Token::Eof, -1, -1, -1, ""));
    return list;
}

// A node's opening "== n ==", then the given tokens.
inline Kinds InNode(const Kinds& body) {
    Kinds all = {{Token::NodeOperator, "=="}, {Token::NodeIdentifier, "n"}, {Token::NodeEnd, "=="}};
    all.insert(all.end(), body.begin(), body.end());
    return all;
}

// A whole node of one expression statement "~{...}".
inline Kinds InExpression(const Kinds& expression) {
    Kinds all = {{Token::ExpressionOperator, "~"}, {Token::LeftCurlyBracket, "{"}};
    all.insert(all.end(), expression.begin(), expression.end());
    all.push_back({Token::RightCurlyBracket, "}"});
    all.push_back({Token::NodeEnd, "==="});
    return InNode(all);
}

struct Report {
    std::string token;
    std::string message;
    bool operator==(const Report&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Report& report) {
        return out << "at \"" << report.token << "\": " << report.message;
    }
};

class Reports : public IErrorHandler {
public:
    void Error(const SyntaxToken& token, const std::string& message) override {
        List.push_back({token.Value, message});
    }
    std::vector<Report> List;
};

struct Parsed {
    bool stopped = false;
    std::string dump;
    std::vector<Report> reports;
    std::vector<std::string> logs;
    std::shared_ptr<Talmis::SyntaxTree> tree;
};

inline Parsed ParseList(std::shared_ptr<Tokens> tokens) {
    Parsed parsed;
    Reports reports;
    TalmisParser parser(reports);
    Platform::LogCapture capture;
    try {
        parsed.tree = std::make_shared<Talmis::SyntaxTree>(parser.Parse(std::move(tokens)));
        parsed.dump = Dump(parsed.tree->Statements);
    } catch (const ParserException&) {
        parsed.stopped = true;
    }
    parsed.reports = reports.List;
    for (const auto& line : capture.Lines()) parsed.logs.push_back(line.text);
    return parsed;
}

inline Parsed ParseText(const std::string& text) { return ParseList(FromText(text)); }

// The first statement of the first node.
template <class T>
const T& FirstInNode(const Parsed& parsed) {
    const auto& node = static_cast<const Talmis::Statement::Node&>(*parsed.tree->Statements.at(0));
    return static_cast<const T&>(*node.Body.at(0));
}

// A node around the given body lines.
inline std::string Node(const std::string& body) { return "== n ==\n" + body + "===\n"; }
// The dump of that node.
inline std::string NodeDump(const std::string& body) { return "[Node(n)[" + body + "]]"; }

} // namespace TalmisCheck
