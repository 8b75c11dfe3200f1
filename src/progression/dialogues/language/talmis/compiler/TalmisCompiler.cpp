/*
 * Turns a token list into bytes: the version, a mode byte, the count of distinct strings, the
 * strings, then one record per stored token. Compile first collects the strings in BuildCache,
 * because the width of every index depends on how many there are, and then walks the tokens with
 * WriteToken. _tokenIndex is shared by that walk and by NextIs, and it already points past the
 * token being written. The bytes stay in the writer after Compile, and WriteFile saves them from
 * there, so it has to be called after Compile.
 */
#include "progression/dialogues/language/talmis/compiler/TalmisCompiler.h"

#include "progression/dialogues/language/talmis/Errors.h"
#include "progression/dialogues/language/talmis/ScriptLog.h"
#include "progression/dialogues/language/talmis/compiler/ByteFormat.h"

#include "platform/engine/Files.h"

namespace Orvantis::Languages::Talmis::Compiler {

TalmisCompiler::TalmisCompiler(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {
    _stringsCache.reserve(100);
}

bool TalmisCompiler::NextIs(Token kind) const {
    return _tokenIndex < _tokens->Count() && (*_tokens)[_tokenIndex].Type == kind;
}

void TalmisCompiler::BuildCache() {
    const Tokens& tokens = *_tokens;
    std::unordered_map<std::string_view, std::int32_t> seen;
    for (std::int32_t i = 0; i < tokens.Count(); ++i) {
        const SyntaxToken& token = tokens[i];
        const auto code = static_cast<std::int32_t>(token.Type);
        const ERecord record = RecordOf(code);
        if (record != ERecord::Cached && record != ERecord::Localized) continue;
        // WriteToken stores index 0 for such a text and never looks it up, so it needs no place in
        // the cache on its own account. The same text elsewhere without a key is still collected.
        if ((token.Type == Token::String || token.Type == Token::Text) && i + 1 < tokens.Count() &&
            tokens[i + 1].Type == Token::LocalizationIdentifier)
            continue;
        // Only the first occurrence is added: "a", "b", "a" gives the list "a", "b", and both "a"
        // tokens later get index 0.
        if (seen.emplace(token.Value, static_cast<std::int32_t>(seen.size())).second)
            _stringsCache.push_back(token.Value);
    }
    // The index is the position in the list, which is also the order in which Compile writes the
    // strings, so the two must not drift apart.
    for (std::size_t i = 0; i < _stringsCache.size(); ++i)
        _cacheIndex.emplace(_stringsCache[i], static_cast<std::int32_t>(i));
}

// Uses the same width as the string count in the header, so the one mode byte covers the count and
// every index.
void TalmisCompiler::WriteIndex(std::int32_t index) {
    if (_shortMode)
        _writer.Put(static_cast<std::int16_t>(index));
    else
        _writer.Put(static_cast<std::uint8_t>(index));
}

void TalmisCompiler::WriteCached(const SyntaxToken& token) {
    if (NextIs(Token::LocalizationIdentifier))
        ScriptLog(Platform::ELogLevel::Error, "[WriteString]", {(*_tokens)[_tokenIndex].ToString()});
    const auto found = _cacheIndex.find(token.Value);
    if (found == _cacheIndex.end()) {
        ScriptLog(Platform::ELogLevel::Error, "[TalmisCompiler]", {"UNCACHED!"});
        return;
    }
    _writer.Put(static_cast<std::uint8_t>(token.Type));
    WriteIndex(found->second);
}

// Kinds with special handling are settled in the first switch, ahead of RecordOf. The order
// matters for MetaIdentifier, which is dropped here but which RecordOf calls forbidden and would
// make this throw.
void TalmisCompiler::WriteToken(const SyntaxToken& token) {
    const auto code = static_cast<std::int32_t>(token.Type);
    switch (token.Type) {
    case Token::Comment:
    case Token::NewLine:
    case Token::MetaIdentifier:
        return;
    case Token::String:
    case Token::Text:
        if (NextIs(Token::TagIdentifier) || NextIs(Token::LocalizationIdentifier)) {
            // The line's own text is not stored: the key or tag after the operator stands for it.
            _writer.Put(static_cast<std::uint8_t>(code));
            // The zero only fills the index slot, so the record has the shape of a cached text, a
            // type byte and an index.
            WriteIndex(0);
            // Steps over the operator and the key. With the text at 4, the index is 5 on entry and
            // becomes 7; token 6, the key, is written below and the operator at 5 gets no record.
            _tokenIndex += 2;
            if (_tokenIndex > _tokens->Count())
                throw Platform::DataException("A localized text has no key after its operator");
            WriteToken((*_tokens)[_tokenIndex - 1]);
            return;
        }
        WriteCached(token);
        return;
    case Token::Assign: {
        _writer.Put(static_cast<std::uint8_t>(code));
        const std::int32_t sign = AssignCode(token.Value);
        if (sign >= 0) _writer.Put(static_cast<std::uint8_t>(sign));
        return;
    }
    default:
        break;
    }
    switch (RecordOf(code)) {
    case ERecord::Cached:
    case ERecord::Localized:
        WriteCached(token);
        return;
    case ERecord::Forbidden:
        throw NotImplementedException("TokenType[" + KindName(code) + "]");
    default:
        _writer.Put(static_cast<std::uint8_t>(code));
        return;
    }
}

std::vector<std::uint8_t> TalmisCompiler::Compile(const Tokens& tokens) {
    _tokens = &tokens;
    _tokenIndex = 0;
    _stringsCache.clear();
    _cacheIndex.clear();
    _writer.Reset();
    _writer.Put(Version);

    BuildCache();
    const auto count = static_cast<std::int32_t>(_stringsCache.size());
    // Checked before any count or index is written, since both must fit the 16-bit form.
    if (count > MaxWideStrings) {
        _cacheIndex.clear();
        _stringsCache.clear();
        throw NotImplementedException();
    }
    // Must be set before the first WriteIndex. A count equal to MaxNarrowStrings still uses single
    // bytes.
    _shortMode = count > MaxNarrowStrings;
    _writer.Put(static_cast<std::uint8_t>(_shortMode ? 1 : 0));
    if (_shortMode)
        _writer.Put(static_cast<std::int16_t>(count));
    else
        _writer.Put(static_cast<std::uint8_t>(count));
    for (const std::string& text : _stringsCache) _writer.PutStringOptimal(text);

    // WriteToken may move the index further by itself, so passes can be fewer than tokens: a text
    // with its operator and key takes one pass for three.
    for (std::int32_t written = 0; _tokenIndex < tokens.Count() && written < tokens.Count(); ++written)
        WriteToken(tokens[_tokenIndex++]);

    _cacheIndex.clear();
    _stringsCache.clear();
    _tokens = nullptr;
    return _writer.CopyData();
}

Platform::Result<> TalmisCompiler::WriteFile(std::string_view relativePath) const {
    std::filesystem::path path;
    try {
        path = InsideDataFolder(_dataFolder, relativePath);
    } catch (const Platform::Exception& refused) {
        return Platform::Fail(refused.Message());
    }
    // Only the written length is saved, not whatever else the writer's buffer may span.
    const auto data = _writer.Data().first(static_cast<std::size_t>(_writer.Length()));
    return Platform::Engine::Files::WriteAtomically(
        path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

} // namespace Orvantis::Languages::Talmis::Compiler
