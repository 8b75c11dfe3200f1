#include "progression/dialogues/language/talmis/compiler/TalmisDecompiler.h"

#include "progression/dialogues/language/talmis/Errors.h"
#include "progression/dialogues/language/talmis/ScriptLog.h"
#include "progression/dialogues/language/talmis/compiler/ByteFormat.h"

#include "platform/core/Exception.h"
#include "platform/engine/Files.h"

#include <cstring>

namespace Orvantis::Languages::Talmis::Compiler {

TalmisDecompiler::TalmisDecompiler(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {
    _stringsCache.reserve(100);
}

std::shared_ptr<Tokens> TalmisDecompiler::Decompile(std::span<const std::uint8_t> bytes) {
    _reader.SetSource(bytes);
    _tokens = std::make_shared<Tokens>();
    _stringsCache.clear();
    return Read();
}

std::shared_ptr<Tokens> TalmisDecompiler::Decompile(std::string_view relativePath) {
    const std::filesystem::path path = InsideDataFolder(_dataFolder, relativePath);
    if (!Platform::Engine::Files::IsFile(path))
        throw Platform::Exception("File with path '" + path.string() + "' was not found!");
    auto bytes = Platform::Engine::Files::ReadWhole(path);
    if (!bytes) throw Platform::Exception(bytes.Error());
    if (_buffer.size() < bytes->size()) _buffer.resize(bytes->size());
    if (!bytes->empty()) std::memcpy(_buffer.data(), bytes->data(), bytes->size());
    _reader.SetSource(std::span<const std::uint8_t>(_buffer.data(), bytes->size()));
    _tokens = std::make_shared<Tokens>();
    _stringsCache.clear();
    return Read();
}

void TalmisDecompiler::Add(Token kind, std::string text) {
    _tokens->Add(SyntaxToken(std::move(text), kind, -1, -1, -1, ""));
}

const std::string& TalmisDecompiler::CachedText() {
    const std::int32_t index = _shortMode ? _reader.GetShort() : _reader.GetByte();
    if (index < 0 || index >= static_cast<std::int32_t>(_stringsCache.size()))
        throw ArgumentOutOfRangeException("index");
    return _stringsCache[static_cast<std::size_t>(index)];
}

void TalmisDecompiler::ReadRecord() {
    const std::int32_t code = _reader.GetByte();
    const auto kind = static_cast<Token>(code);
    switch (RecordOf(code)) {
    case ERecord::Cached:
        Add(kind, CachedText());
        return;
    case ERecord::Localized:
        // The "#" or "$" operator, then the tag or key.
        Add(kind, std::string());
        Add(kind, CachedText());
        return;
    case ERecord::Assign: {
        const std::string_view sign = AssignSign(_reader.GetByte());
        if (!sign.empty()) Add(Token::Assign, std::string(sign));
        return;
    }
    case ERecord::Skipped:
        return;
    case ERecord::Forbidden:
        throw NotImplementedException("TokenType[" + KindName(code) + ":" + std::to_string(_index) + "]");
    case ERecord::TypeOnly:
        break;
    }
    Add(kind, std::string());
}

std::shared_ptr<Tokens> TalmisDecompiler::Read() {
    _version = _reader.GetByte();
    if (_version != 0) throw Platform::DataException("Wrong version!");
    const std::uint8_t mode = _reader.GetByte();
    if (mode >= 2) throw Platform::DataException(std::string("Unsupported! ") + (_shortMode ? "True" : "False"));
    _shortMode = mode == 1;
    _cacheSize = _shortMode ? _reader.GetShort() : _reader.GetByte();
    for (std::int32_t i = 0; i < _cacheSize; ++i) _stringsCache.push_back(_reader.GetStringOptimal());

    std::int32_t records = 0;
    bool ended = false;
    while (!_reader.EndOfData() && records < MaxRecords) {
        ReadRecord();
        ++_index;
        ++records;
        if (_tokens->Empty()) throw ArgumentOutOfRangeException("index");
        if (_tokens->Last().Type == Token::Eof) {
            ended = true;
            break;
        }
    }
    _stringsCache.clear();
    if (!ended) {
        if (records >= MaxRecords) ScriptLog(Platform::ELogLevel::Error, "[TalmisDecompiler.Guard]", {});
        _tokens.reset();
        throw Platform::DataException("Compiled script has no end of file after " + std::to_string(records) +
                                      " records");
    }
    return std::move(_tokens);
}

} // namespace Orvantis::Languages::Talmis::Compiler
