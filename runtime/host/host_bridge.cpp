/*
 * Carries calls from the game to an installed host, and lets answers back in only for pairs of
 * object and operation names on an allow list. Answer checks the pair, then the text's length,
 * then finds the object and sends it the message. AnswerReceiver is for a host that knows just the
 * operation: it takes the object's name from the list. The host pointer and the list belong to the
 * whole process, not to a world, and are used without a lock.
 */
#include "platform/host.h"

#include "platform/engine/game_object.h"
#include "platform/log.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Engine::HostBridge {
namespace {

struct AllowedAnswer {
    std::string objectName;
    std::string operation;
};

struct BridgeState {
    Host* host = nullptr;
    std::vector<AllowedAnswer> allowed;
};

BridgeState& State() {
    static BridgeState state;
    return state;
}

}  // namespace

// The bridge does not own the host, which must stay alive while installed; passing null takes it
// out.
void Install(Host* host) { State().host = host; }
Host* Installed() { return State().host; }
bool HasHost() { return State().host != nullptr; }

bool Call(std::string_view method, std::optional<std::string_view> argument) {
    Host* host = State().host;
    if (!host) return false;
    try {
        host->Call(method, argument);
    } catch (const std::exception&) {
        // A host that cannot show an advert is no reason to stop playing.
    }
    // Also reached after a swallowed exception, so true means a host was installed, not that the
    // call worked.
    return true;
}

void Allow(std::string objectName, std::string operation) {
    // Keeps each pair in the list once, however often it is allowed.
    if (IsAllowed(objectName, operation)) return;
    State().allowed.push_back({std::move(objectName), std::move(operation)});
}

void Disallow(std::string_view objectName) {
    std::erase_if(State().allowed, [&](const AllowedAnswer& entry) { return entry.objectName == objectName; });
}

bool IsAllowed(std::string_view objectName, std::string_view operation) {
    const auto& allowed = State().allowed;
    return std::any_of(allowed.begin(), allowed.end(), [&](const AllowedAnswer& entry) {
        return entry.objectName == objectName && entry.operation == operation;
    });
}

// When several objects take the same operation, the pair allowed first wins. The name is returned
// as a copy, so it stays valid if the list changes while the answer is delivered.
std::optional<std::string> ReceiverOf(std::string_view operation) {
    for (const AllowedAnswer& entry : State().allowed)
        if (entry.operation == operation) return entry.objectName;
    return std::nullopt;
}

bool Answer(std::string_view objectName, std::string_view operation, std::string_view text) {
    if (!IsAllowed(objectName, operation)) {
        Log::Warning("Host answer refused: {}.{} is not an answer the game takes", objectName, operation);
        return false;
    }
    // Counted in bytes, not characters; text exactly at the limit passes.
    if (text.size() > kMaxAnswerLength) {
        Log::Warning("Host answer refused: {}.{} came with {} bytes of text (at most {})", objectName, operation,
                     text.size(), kMaxAnswerLength);
        return false;
    }
    GameObject* target = GameObject::Find(objectName);
    if (!target) {
        Log::Warning("Host answer {}.{} dropped: no active object of that name", objectName, operation);
        return false;
    }
    return target->SendMessage(operation, std::string(text));
}

bool AnswerReceiver(std::string_view operation, std::string_view text) {
    std::optional<std::string> receiver = ReceiverOf(operation);
    return receiver && Answer(*receiver, operation, text);
}

}  // namespace Engine::HostBridge
