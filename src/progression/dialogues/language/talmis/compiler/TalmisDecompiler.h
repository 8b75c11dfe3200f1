#pragma once

#include "persistence/binary/NetDataReader.h"
#include "progression/dialogues/language/talmis/SyntaxTree.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvantis::Languages::Talmis::Compiler {

// Reads compiled script bytes back into the token list the parser takes. Every byte is checked: the
// records are walked once ahead, and only records found whole are then read without the reader's checks;
// damaged bytes fail with an exception and never give a list without its end of file. One script at a time.
class TalmisDecompiler {
public:
    // Records read in one call before the reader gives up on finding the end of file.
    static constexpr std::int32_t MaxRecords = 100000;

    // The folder Decompile by path reads under.
    explicit TalmisDecompiler(std::filesystem::path dataFolder = {});

    std::shared_ptr<Tokens> Decompile(std::span<const std::uint8_t> bytes);
    // The file at the relative path under the data folder.
    std::shared_ptr<Tokens> Decompile(std::string_view relativePath);

    // Records read over every call of this reader.
    std::int32_t RecordsRead() const { return _index; }

private:
    std::shared_ptr<Tokens> Read();
    bool CountUses(std::int32_t& tokens);
    void ReadRecord();
    void ReadCounted();
    std::string CachedText();
    // The cached text at a valid index: a copy, or the text itself at its last counted read.
    std::string Take(std::size_t index);
    void Add(Token kind, std::string text);
    // A token of the kind with no text, at the end of the list.
    SyntaxToken& AddBare(Token kind);

    std::uint8_t _version = 0;
    QuorvelLib::Utils::NetDataReader _reader;
    std::vector<std::string> _stringsCache;
    // Reads of each cached text still to come; its last read takes the text instead of a copy.
    std::vector<std::int32_t> _uses;
    bool _countedUses = false;
    std::span<const std::uint8_t> _source;
    std::shared_ptr<Tokens> _tokens;
    bool _shortMode = false;
    std::int32_t _cacheSize = 0;
    std::int32_t _index = 0;
    // A file's bytes, kept for the next file that fits.
    std::vector<std::uint8_t> _buffer;
    std::filesystem::path _dataFolder;
};

} // namespace Orvantis::Languages::Talmis::Compiler
