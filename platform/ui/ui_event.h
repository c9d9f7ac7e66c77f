#pragma once
// A UI event (a button's click, a slider's value change): listeners added in
// code, plus calls wired in scene files that name an object and one of its
// operations. Invoking runs the wired calls first, then the listeners in the
// order they were added.

#include "platform/engine/fields.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// A call wired in data: SendMessage(Operation, Argument) on Target. With no
// Argument the event's value goes as text ("0.5", "true", "0.2 1" for a
// pair), or "" for none.
struct PersistentCall {
    Ref<GameObject> Target;
    std::string Operation;
    std::string Argument;

    void Fields(FieldVisitor& v) {
        ZS_FIELD(v, Target);
        ZS_FIELD(v, Operation);
        ZS_FIELD(v, Argument);
    }
    void Call(const std::string& value) const;
};

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Answers an id for RemoveListener.
    int AddListener(Listener listener) {
        _listeners.push_back({++_lastId, std::move(listener)});
        return _lastId;
    }
    void RemoveListener(int id) { std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; }); }
    void RemoveAllListeners() { _listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(_listeners.size()); }

    // Listeners added or removed while it runs take effect from the next call.
    void Invoke(Args... args) const {
        if (!Calls.empty()) {
            std::string value = ValueText(args...);
            for (const PersistentCall& call : Calls) call.Call(value);
        }
        std::vector<Entry> listeners = _listeners;
        for (const Entry& entry : listeners) entry.listener(args...);
    }

    std::vector<PersistentCall> Calls;
    void Fields(FieldVisitor& v) { ZS_FIELD(v, Calls); }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    static std::string ValueText() { return {}; }
    static std::string ValueText(const Vec2& value) { return fmt::format("{} {}", value.x, value.y); }
    template <class T>
    static std::string ValueText(const T& value) {
        return fmt::format("{}", value);
    }

    std::vector<Entry> _listeners;
    int _lastId = 0;
};

}  // namespace Engine
