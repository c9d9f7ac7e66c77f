#pragma once
// Records the log lines written while it lives, so tests can assert on them.

#include "platform/log.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

class LogCapture {
public:
    struct Line {
        Engine::LogLevel level;
        std::string text;
    };

    LogCapture()
        : _id(Engine::Log::AddObserver(
              [this](Engine::LogLevel level, std::string_view text) { _lines.push_back({level, std::string(text)}); })) {}
    ~LogCapture() { Engine::Log::RemoveObserver(_id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const Line& line : _lines) {
            if (line.level == Engine::LogLevel::Error) errors.push_back(line.text);
        }
        return errors;
    }

    // True when some error line contains every one of `fragments`.
    bool HasError(std::initializer_list<std::string_view> fragments) const {
        return HasLine(Engine::LogLevel::Error, fragments);
    }
    bool HasWarning(std::initializer_list<std::string_view> fragments) const {
        return HasLine(Engine::LogLevel::Warning, fragments);
    }
    // True when some line of any level contains `fragment`.
    bool Mentions(std::string_view fragment) const {
        return std::any_of(_lines.begin(), _lines.end(),
                           [&](const Line& line) { return line.text.find(fragment) != std::string::npos; });
    }

private:
    bool HasLine(Engine::LogLevel level, std::initializer_list<std::string_view> fragments) const {
        return std::any_of(_lines.begin(), _lines.end(), [&](const Line& line) {
            return line.level == level &&
                   std::all_of(fragments.begin(), fragments.end(), [&](std::string_view fragment) {
                       return line.text.find(fragment) != std::string::npos;
                   });
        });
    }

    std::vector<Line> _lines;
    int _id;
};
