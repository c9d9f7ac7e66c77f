#pragma once
// The message bus. Listeners subscribe to a message class by name; messages
// are queued and delivered in one batch per frame (ProcessQueue), or at once
// (TriggerMessage). A message class is routed by name once (one hash look-up,
// then remembered by its type), queued messages live in a reused pool and
// ring, and a delivery walks the list by position with a live length, so
// listeners may subscribe, unsubscribe and post while they are being called.

#include "core/messaging/base_message.h"
#include "core/messaging/listener.h"
#include "core/messaging/message_pool.h"
#include "core/messaging/ring_queue.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Keelwork::Messaging {

// What leaves the bus when a listener throws: it names the message, so the
// frame loop's log says whose listener failed. The rest of that message's
// listeners are skipped; queued messages wait for the next pump.
class ListenerFailure : public std::runtime_error {
public:
    ListenerFailure(std::string_view messageName, std::string_view cause);
    const std::string& MessageName() const { return _messageName; }

private:
    std::string _messageName;
};

class Messenger {
public:
    using MessageListenerDelegate = Listener;

    Messenger() : _pool(new MessagePool) {}
    ~Messenger();
    Messenger(const Messenger&) = delete;
    Messenger& operator=(const Messenger&) = delete;

    // Appends the listener to the class's list (made on first use); no duplicate check.
    void AddListener(std::string_view messageName, const Listener& listener);
    template <class T>
    void AddListener(const Listener& listener) {
        AddListener(T::StaticName(), listener);
    }

    // Removes the first equal entry. False (and a warning) when no listener of
    // that class was ever added; a listener not in the list is no failure.
    bool RemoveListener(std::string_view messageName, const Listener& listener);
    template <class T>
    bool RemoveListener(const Listener& listener) {
        return RemoveListener(T::StaticName(), listener);
    }

    // False, dropping the message, when its class never had a listener.
    bool QueueMessage(std::shared_ptr<BaseMessage> message);
    // Same, making the message (in the pool) only when somebody listens for its class.
    template <class T, class... Args>
    bool QueueMessage(Args&&... args) {
        ListenerList* list = RouteOf<T>();
        if (!list) return false;
        _messageQueue.Push({std::allocate_shared<T>(PoolAllocator<T>(*_pool), std::forward<Args>(args)...), list});
        return true;
    }

    // Delivers now; false when the class never had a listener.
    bool TriggerMessage(BaseMessage& message);
    // Delivers every queued message, including those queued meanwhile.
    void ProcessQueue();

    std::size_t QueueLength() const { return _messageQueue.Size(); }
    // Listeners of a class; -1 when it never had one.
    int ListenerCount(std::string_view messageName) const;

private:
    using ListenerList = std::vector<Listener>;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    // A queued message keeps the list it was routed to: lists are never
    // removed and map nodes never move, so delivery needs no second look-up.
    struct Queued {
        std::shared_ptr<BaseMessage> message;
        ListenerList* listeners = nullptr;
    };

    ListenerList* Find(std::string_view messageName);
    bool Deliver(BaseMessage& message, ListenerList& listeners);

    // Each message class numbered once per process, on first use.
    template <class T>
    static std::size_t RouteSlot() {
        static const std::size_t slot = NextRouteSlot();
        return slot;
    }
    static std::size_t NextRouteSlot();
    // The list of T's name, remembered once found (lists are never removed).
    template <class T>
    ListenerList* RouteOf() {
        std::size_t slot = RouteSlot<T>();
        if (slot < _routes.size() && _routes[slot]) return _routes[slot];
        ListenerList* list = Find(T::StaticName());
        if (list) Remember(slot, *list);
        return list;
    }
    void Remember(std::size_t slot, ListenerList& list);

    std::unordered_map<std::string, ListenerList, NameHash, std::equal_to<>> _listeners;
    std::vector<ListenerList*> _routes;  // by message class slot; null until found
    MessagePool* _pool;                  // outlives the messenger while a kept message lives
    RingQueue<Queued> _messageQueue;
};

}  // namespace Keelwork::Messaging
