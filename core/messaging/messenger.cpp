/*
 * Routes each message to the listeners registered under its class name, either at once through
 * TriggerMessage or later through QueueMessage and ProcessQueue; both ways end in Deliver.
 * AddListener creates the list for a name, and a message whose name has no list is refused. Lists
 * stay in the map even when emptied, because queued messages and _routes hold plain pointers to
 * them.
 */
#include "core/messaging/messenger.h"

#include "core/messaging/message_log_handler.h"
#include "platform/log.h"

#include <fmt/format.h>
#include <algorithm>

namespace Keelwork::Messaging {

ListenerFailure::ListenerFailure(std::string_view messageName, std::string_view cause)
    : std::runtime_error(fmt::format("a listener of {} failed: {}", messageName, cause)), _messageName(messageName) {}

// Released, not deleted: messages still queued or kept by listeners may give their blocks back
// after this body has run.
Messenger::~Messenger() { _pool->ReleaseOwner(); }

std::size_t Messenger::NextRouteSlot() {
    // One counter serves all messengers and each call uses up a number, so a caller must keep the
    // slot it gets.
    static std::size_t next = 0;
    return next++;
}

void Messenger::Remember(std::size_t slot, ListenerList& list) {
    // Gaps are filled with null: slot 5 in a table of 2 grows it to 6 and leaves slots 2 to 4
    // empty.
    if (slot >= _routes.size()) _routes.resize(slot + 1, nullptr);
    _routes[slot] = &list;
}

Messenger::ListenerList* Messenger::Find(std::string_view messageName) {
    auto found = _listeners.find(messageName);
    return found == _listeners.end() ? nullptr : &found->second;
}

int Messenger::ListenerCount(std::string_view messageName) const {
    auto found = _listeners.find(messageName);
    // -1 means the name never had a list; 0 means its list is now empty.
    return found == _listeners.end() ? -1 : static_cast<int>(found->second.size());
}

void Messenger::AddListener(std::string_view messageName, const Listener& listener) {
    // A member that takes one message class may only hear that class.
    if (!listener.MessageName().empty() && listener.MessageName() != messageName) {
        Engine::Log::Error("A listener of {} cannot be added for {}", listener.MessageName(), messageName);
        return;
    }
    auto [entry, added] = _listeners.try_emplace(std::string(messageName));
    // Duplicates are kept, so a listener added twice is called twice and needs two removals.
    entry->second.push_back(listener);
    if constexpr (kMessageLogFed)
        MessageLogHandler::AddLogEntry(LogEntryType::AddListener, messageName, "", "Listener added");
}

bool Messenger::RemoveListener(std::string_view messageName, const Listener& listener) {
    ListenerList* list = Find(messageName);
    if (!list) {
        Engine::Log::Warning("No listener of {} was ever added, so none can be removed", messageName);
        return false;
    }
    // Erases the first equal entry only. The result says whether the name has a list, not whether
    // this listener was in it.
    if (auto found = std::find(list->begin(), list->end(), listener); found != list->end()) list->erase(found);
    if constexpr (kMessageLogFed)
        MessageLogHandler::AddLogEntry(LogEntryType::RemoveListener, messageName, "", "Listener removed");
    return true;
}

bool Messenger::QueueMessage(std::shared_ptr<BaseMessage> message) {
    if (!message) return false;
    ListenerList* list = Find(message->Name());
    if (!list) return false;
    // The pointer leads to the live list, so listeners added between queueing and processing still
    // hear the message.
    _messageQueue.Push({std::move(message), list});
    return true;
}

bool Messenger::TriggerMessage(BaseMessage& message) {
    ListenerList* list = Find(message.Name());
    if (!list) return false;
    return Deliver(message, *list);
}

void Messenger::ProcessQueue() {
    // Messages queued by listeners during delivery are handled in this same call. If a delivery
    // throws, the rest stay queued for the next call.
    while (!_messageQueue.Empty()) {
        // Off the queue before delivery: a failing listener must not see it again.
        Queued next = _messageQueue.Pop();
        Deliver(*next.message, *next.listeners);
    }
}

bool Messenger::Deliver(BaseMessage& message, ListenerList& listeners) {
    bool stoppedAtFirst = false;
    try {
        // By position with the length read at every step: listeners added
        // meanwhile are called in this pass. A listener reads its own fields
        // before it calls the member, so the list may grow under the call.
        for (std::size_t i = 0; i < listeners.size() && !stoppedAtFirst; ++i) {
            // The call must stand left of &&, or SendToAll messages would reach nobody. With
            // SendToFirst and results false, true, true, the third listener is not called.
            stoppedAtFirst = listeners[i](message) && message.SendMode == BaseMessage::SendModeType::SendToFirst;
        }
    } catch (const ListenerFailure&) {
        // This handler must precede the std::exception one, which would also catch ListenerFailure
        // and wrap it again under the outer message's name.
        throw;  // a nested delivery already named its message
    } catch (const std::exception& error) {
        throw ListenerFailure(message.Name(), error.what());
    } catch (...) {
        throw ListenerFailure(message.Name(), "unknown error");
    }
    if constexpr (kMessageLogFed) {
        if (!stoppedAtFirst)
            MessageLogHandler::AddLogEntry(LogEntryType::Send, message.Name(), message.ToString(),
                                           fmt::format("Sent to {} listeners.", listeners.size()));
    }
    // True means a list existed, even if it was empty or each listener returned false.
    return true;
}

}  // namespace Keelwork::Messaging
