#pragma once
// A list of handlers that announce something about items (an item was
// unlocked, the selection changed). A handler is a receiver with one of its
// members, so it is removed by naming the same pair again:
//
//   levels.Unlocked.Add(this, &LevelButton::OnUnlocked);
//   levels.Unlocked.Remove(this, &LevelButton::OnUnlocked);
//   levels.Unlocked(level);
//
// Handlers run in the order they were added, by position with a live length,
// so one may remove itself (or add another) while it runs.

#include <cstring>
#include <vector>

namespace Keelwork::GameStructure::GameItems::ObjectModel {

template <class... Args>
class ItemEvent {
public:
    template <class Receiver>
    using Member = void (Receiver::*)(Args...);

    template <class Receiver>
    void Add(Receiver* receiver, Member<Receiver> member) {
        _handlers.push_back(Make(receiver, member));
    }
    // Removes the first handler made from the same receiver and member.
    template <class Receiver>
    void Remove(Receiver* receiver, Member<Receiver> member) {
        const Handler wanted = Make(receiver, member);
        for (auto it = _handlers.begin(); it != _handlers.end(); ++it)
            if (*it == wanted) {
                _handlers.erase(it);
                return;
            }
    }

    void operator()(Args... args) const {
        for (std::size_t i = 0; i < _handlers.size(); ++i) {
            const Handler handler = _handlers[i];
            handler.call(handler.receiver, handler.member, args...);
        }
    }

    std::size_t Count() const { return _handlers.size(); }

private:
    struct AnyClass;
    static constexpr std::size_t kMemberSize = sizeof(void (AnyClass::*)());
    using Caller = void (*)(void*, const unsigned char*, Args...);

    struct Handler {
        void* receiver;
        Caller call;
        const char* kind;  // one per receiver class: members of different classes never compare equal
        alignas(void*) unsigned char member[kMemberSize];
        bool operator==(const Handler& other) const {
            return receiver == other.receiver && kind == other.kind &&
                   std::memcmp(member, other.member, kMemberSize) == 0;
        }
    };
    template <class Receiver>
    static constexpr char kKind = 0;

    template <class Receiver>
    static void Call(void* receiver, const unsigned char* stored, Args... args) {
        Member<Receiver> member;
        std::memcpy(&member, stored, sizeof(member));
        (static_cast<Receiver*>(receiver)->*member)(args...);
    }
    template <class Receiver>
    static Handler Make(Receiver* receiver, Member<Receiver> member) {
        static_assert(sizeof(member) <= kMemberSize, "member pointer too large for a handler");
        Handler handler{receiver, &Call<Receiver>, &kKind<Receiver>, {}};
        std::memcpy(handler.member, &member, sizeof(member));
        return handler;
    }

    std::vector<Handler> _handlers;
};

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel
