#pragma once
// The message bus. Listeners subscribe to a message class by name; messages
// are queued and delivered in one batch per frame (ProcessQueue), or at once
// (TriggerMessage). Routing is one hash look-up by name per message, and a
// delivery walks the list by position with a live length, so listeners may
// subscribe, unsubscribe and post while they are being called.

#include "core/messaging/base_message.h"
#include "core/messaging/listener.h"

#include <cstddef>
#include <deque>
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

    Messenger() = default;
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
    // Same, making the message only when somebody listens for its class.
    template <class T, class... Args>
    bool QueueMessage(Args&&... args) {
        ListenerList* list = Find(T::StaticName());
        if (!list) return false;
        _messageQueue.push_back({std::make_shared<T>(std::forward<Args>(args)...), list});
        return true;
    }

    // Delivers now; false when the class never had a listener.
    bool TriggerMessage(BaseMessage& message);
    // Delivers every queued message, including those queued meanwhile.
    void ProcessQueue();

    std::size_t QueueLength() const { return _messageQueue.size(); }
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
        ListenerList* listeners;
    };

    ListenerList* Find(std::string_view messageName);
    bool Deliver(BaseMessage& message, ListenerList& listeners);

    std::unordered_map<std::string, ListenerList, NameHash, std::equal_to<>> _listeners;
    std::deque<Queued> _messageQueue;
};

}  // namespace Keelwork::Messaging
