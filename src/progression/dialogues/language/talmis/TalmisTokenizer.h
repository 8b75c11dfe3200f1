#pragma once

#include "progression/dialogues/language/Tokenizer.h"
#include "progression/dialogues/language/talmis/Rule.h"
#include "progression/dialogues/language/talmis/Scope.h"
#include "progression/dialogues/language/talmis/TalmisLanguage.h"
#include "progression/dialogues/language/talmis/Token.h"

namespace Orvantis::Languages::Talmis {

// The dialogue script's tokenizer: its token table, then one syntax table per scope. Built once and used
// for every script (Parse, then SyntaxCheck, each giving its failure back with the tokens).
class TalmisTokenizer : public Common::Tokenizer<Token, Rule, Scope> {
public:
    using Cursor = Common::SyntaxCursor<Token, Rule, Scope>;

    TalmisTokenizer();

    // Words read one token each are folded into one text as written, before a text closes or opens an
    // inline expression or a localization key: up to the last 9 Text tokens before the current one.
    static void OnCloseText(Cursor& cursor);

private:
    void BuildTokenTable();

    // One per scope, in registration order; each fills its table and returns it.
    SyntaxTableType& Begin();
    SyntaxTableType& BuildScopeHeader();
    SyntaxTableType& BuildNode();
    SyntaxTableType& BuildNodeHeader();
    SyntaxTableType& BuildNodeBody();
    SyntaxTableType& BuildReply();
    SyntaxTableType& BuildReplyOneLine();
    SyntaxTableType& BuildFastReply();
    SyntaxTableType& BuildReplyMultiline();
    SyntaxTableType& BuildReplyMultilineBlock();
    SyntaxTableType& BuildExpression();
    SyntaxTableType& BuildConditionSyntax();
    SyntaxTableType& BuildConditionExpression();
    SyntaxTableType& BuildConditionBlock();
    SyntaxTableType& BuildTag();
    SyntaxTableType& BuildLocalization();
    SyntaxTableType& BuildInlineExpression();
    SyntaxTableType& BuildText();
    SyntaxTableType& BuildParenthesisSyntax();
    SyntaxTableType& BuildMethodSyntax();
};

} // namespace Orvantis::Languages::Talmis
