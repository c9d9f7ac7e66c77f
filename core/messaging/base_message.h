#pragma once
// The base of every bus message. A message is a small record, routed by its
// class name alone; it is shared, so a listener may keep it after delivery
// (`shared_from_this()` on a message that was posted as a shared pointer).

#include <memory>
#include <string>
#include <string_view>

namespace Keelwork::Messaging {

class BaseMessage : public std::enable_shared_from_this<BaseMessage> {
public:
    enum class SendModeType { SendToAll = 0, SendToFirst = 1 };

    virtual ~BaseMessage() = default;

    // The class name without namespace: the routing key.
    std::string_view Name() const { return _name; }
    // The text shown by message logs and the simulator.
    virtual std::string ToString() const { return {}; }

    // A sender may change this before posting.
    SendModeType SendMode = SendModeType::SendToAll;

protected:
    explicit BaseMessage(std::string_view name) : _name(name) {}

private:
    std::string_view _name;  // always a string literal of the class name
};

}  // namespace Keelwork::Messaging

// Placed first in a message's class body: fixes its routing name to its class
// name, so two classes can only share a name if they share a spelling.
#define ZS_MESSAGE(Type)                                                 \
public:                                                                  \
    static constexpr std::string_view StaticName() { return #Type; }
