#pragma once
// Operations a component can be called on by name: a checkpoint's broadcast,
// the host's messages, animation events and delayed calls.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class OperationList {
public:
    using Plain = std::function<void()>;
    using WithText = std::function<void(const std::string&)>;

    void Add(std::string name, Plain operation) { _entries.push_back({std::move(name), std::move(operation), {}}); }
    void Add(std::string name, WithText operation) { _entries.push_back({std::move(name), {}, std::move(operation)}); }

    // Calls the named operation; false when this list has no such name. A
    // plain operation ignores the text; a text operation gets "" when none.
    bool Call(std::string_view name, const std::string& text) const;
    bool Has(std::string_view name) const;

private:
    struct Entry {
        std::string name;
        Plain plain;
        WithText withText;
    };
    std::vector<Entry> _entries;
};

}  // namespace Engine
