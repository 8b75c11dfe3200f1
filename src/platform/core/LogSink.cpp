#include "platform/core/LogSink.h"

#include <cstdio>

namespace Platform {

std::string_view ToString(ELogLevel level) {
    switch (level) {
    case ELogLevel::Log: return "Log";
    case ELogLevel::Warning: return "Warning";
    case ELogLevel::Error: return "Error";
    case ELogLevel::Exception: return "Exception";
    }
    return "Log";
}

LogSink& LogSink::Instance() {
    static LogSink sink;
    return sink;
}

void LogSink::Write(ELogLevel level, std::string_view text) {
    if (_output) {
        _output(level, text);
        return;
    }
    std::string line;
    line.reserve(text.size() + 16);
    line += '[';
    line += ToString(level);
    line += "] ";
    line += text;
    if (line.empty() || line.back() != '\n') line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void LogSink::SetOutput(Listener output) { _output = std::move(output); }

LogCapture::LogCapture() {
    auto& sink = LogSink::Instance();
    _previous = std::move(sink._output);
    sink._output = [this](ELogLevel level, std::string_view text) { _lines.push_back({level, std::string(text)}); };
}

LogCapture::~LogCapture() { LogSink::Instance()._output = std::move(_previous); }

std::size_t LogCapture::Count(ELogLevel level) const {
    std::size_t n = 0;
    for (const auto& line : _lines) n += line.level == level ? 1 : 0;
    return n;
}

} // namespace Platform
