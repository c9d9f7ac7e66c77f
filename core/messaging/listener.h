#pragma once
// A bus listener: a receiver object together with the member it calls. Two
// listeners made separately from the same receiver and member compare equal,
// so a component removes its subscription with a freshly made listener.
//
//   messenger.AddListener<LevelStartedMessage>(Listener(this, &Hud::OnLevelStarted));
//   messenger.RemoveListener<LevelStartedMessage>(Listener(this, &Hud::OnLevelStarted));
//
// A listener is five words of plain data: copying and calling it never allocates.

#include "core/messaging/base_message.h"

#include <cstring>
#include <string_view>
#include <type_traits>

namespace Keelwork::Messaging {

class Listener {
public:
    template <class Receiver, class Message>
        requires std::is_base_of_v<BaseMessage, Message>
    Listener(Receiver* receiver, bool (Receiver::*member)(Message&)) : _receiver(receiver) {
        using Member = decltype(member);
        static_assert(sizeof(Member) <= sizeof(_member), "member pointer too large for a listener");
        std::memcpy(_member, &member, sizeof(Member));
        _call = &Call<Receiver, Message>;
        _kind = &kKind<Receiver, Message>;
    }

    // The same listener with the member fixed at compile time, so a call is
    // one indirect jump straight into the member:
    //   Listener::Of<&Hud::OnLevelStarted>(this)
    template <auto Member, class Receiver>
    static Listener Of(Receiver* receiver) {
        Listener listener(receiver, Member);
        listener._call = &CallFixed<Receiver, typename MemberTraits<decltype(Member)>::Message, Member>;
        return listener;
    }

    // Calls the member on the receiver. The messenger only subscribes a typed
    // member under its own message's name, so the cast is always right.
    bool operator()(BaseMessage& message) const { return _call(_receiver, _member, message); }

    bool operator==(const Listener& other) const {
        return _receiver == other._receiver && _kind == other._kind &&
               std::memcmp(_member, other._member, sizeof(_member)) == 0;
    }

    const void* Receiver() const { return _receiver; }
    // The message class the member takes, or empty when it takes any message.
    std::string_view MessageName() const { return _kind->messageName; }

private:
    using Caller = bool (*)(void*, const unsigned char*, BaseMessage&);
    struct AnyClass;
    static constexpr std::size_t kMemberSize = sizeof(void (AnyClass::*)());

    template <class T>
    struct MemberTraits;
    template <class R, class M>
    struct MemberTraits<bool (R::*)(M&)> {
        using Message = M;
    };
    // One per receiver and message class: members of different classes never
    // compare equal, however their bits look.
    struct Kind {
        std::string_view messageName;
    };
    template <class M>
    static constexpr std::string_view NameOf() {
        if constexpr (std::is_same_v<M, BaseMessage>)
            return {};
        else
            return M::StaticName();
    }
    template <class R, class M>
    static constexpr Kind kKind{NameOf<M>()};

    template <class R, class M, auto Member>
    static bool CallFixed(void* receiver, const unsigned char*, BaseMessage& message) {
        return (static_cast<R*>(receiver)->*Member)(static_cast<M&>(message));
    }
    template <class R, class M>
    static bool Call(void* receiver, const unsigned char* stored, BaseMessage& message) {
        bool (R::*member)(M&);
        std::memcpy(&member, stored, sizeof(member));
        return (static_cast<R*>(receiver)->*member)(static_cast<M&>(message));
    }

    void* _receiver;
    Caller _call;
    const Kind* _kind;
    alignas(void*) unsigned char _member[kMemberSize] = {};
};

}  // namespace Keelwork::Messaging
