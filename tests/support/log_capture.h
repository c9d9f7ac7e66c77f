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
        std::vector<std::string> errors = Errors();
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& error) {
            return std::all_of(fragments.begin(), fragments.end(),
                               [&](std::string_view fragment) { return error.find(fragment) != std::string::npos; });
        });
    }

private:
    std::vector<Line> _lines;
    int _id;
};
