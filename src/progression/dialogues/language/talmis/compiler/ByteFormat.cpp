/*
 * Holds the rules of the compiled form that depend on single token codes: which record follows a
 * type byte, how assignment signs map to numbers, and how a code is named in messages. Codes come
 * in as plain integers, so each function has an answer for values outside its list. The file also
 * joins relative paths to the data folder and passes messages to the log sink.
 */
#include "progression/dialogues/language/talmis/compiler/ByteFormat.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"

#include <array>

namespace Orvantis::Languages::Talmis::Compiler {

namespace {

// A sign's position is its stored code, so "+=" is 1 and "%=" is 5. Reordering the list would
// change the meaning of data already compiled; a new sign belongs at the end.
constexpr std::array<std::string_view, 6> Signs = {"=", "+=", "-=", "*=", "/=", "%="};

} // namespace

ERecord RecordOf(std::int32_t code) {
    switch (static_cast<Token>(code)) {
    case Token::Number:
    case Token::Identifier:
    case Token::Variable:
    case Token::OpenMethod:
    case Token::ScopeIdentifier:
    case Token::ParameterIdentifier:
    case Token::NodeIdentifier:
    case Token::ReplyGotoIdentifier:
    case Token::ReplyMultiline:
    case Token::Object:
    case Token::String:
    case Token::Text:
        return ERecord::Cached;
    case Token::TagIdentifier:
    case Token::LocalizationIdentifier:
        return ERecord::Localized;
    case Token::Assign:
        return ERecord::Assign;
    case Token::Comment:
        return ERecord::Skipped;
    case Token::Any:
    case Token::Operator:
    case Token::LoudConditionOperator:
    case Token::InvertLoudConditionOperator:
    case Token::MetaIdentifier:
        return ERecord::Forbidden;
    default:
        break;
    }
    // Kinds not listed above carry no data and need only their type byte. Zero, negative codes and
    // codes past MetaIdentifier are forbidden, so a kind added after it stays forbidden until this
    // bound moves.
    return code > 0 && code < static_cast<std::int32_t>(Token::MetaIdentifier) ? ERecord::TypeOnly : ERecord::Forbidden;
}

std::string KindName(std::int32_t code) {
    if (code < 0 || code > static_cast<std::int32_t>(Token::MetaIdentifier)) return std::to_string(code);
    return std::string(ToString(static_cast<Token>(code)));
}

std::int32_t AssignCode(std::string_view sign) {
    for (std::size_t i = 0; i < Signs.size(); ++i)
        if (Signs[i] == sign) return static_cast<std::int32_t>(i);
    return -1;
}

std::string_view AssignSign(std::int32_t code) {
    return code >= 0 && code < static_cast<std::int32_t>(Signs.size()) ? Signs[static_cast<std::size_t>(code)]
                                                                       : std::string_view{};
}

std::filesystem::path InsideDataFolder(const std::filesystem::path& folder, std::string_view relativePath) {
    const std::filesystem::path relative(relativePath);
    // Joining with a rooted path would drop the folder and keep only the right side, so such paths
    // are refused before the join.
    if (relative.has_root_path() || relative.has_root_name() || relative.has_root_directory())
        throw Platform::Exception("Path '" + std::string(relativePath) + "' is not relative to the data folder");
    // Compared part by part: "a..b" passes as a name, while "x/../y" is refused even though it
    // would end up inside the folder.
    for (const auto& part : relative)
        if (part == "..")
            throw Platform::Exception("Path '" + std::string(relativePath) + "' reaches outside the data folder");
    return folder / relative;
}

void Logger::Log(const char* message) {
    std::string line = message == nullptr ? std::string("NULL") : std::string(message);
    line += '\n';
    Platform::LogSink::Instance().Write(Platform::ELogLevel::Log, line);
}

} // namespace Orvantis::Languages::Talmis::Compiler
