#pragma once
// Queued by the game manager once per frame, before it delivers the queue.

#include "core/messaging/base_message.h"

namespace Keelwork::Messaging {

class UpdateMessage : public BaseMessage {
    ZS_MESSAGE(UpdateMessage)
public:
    UpdateMessage() : BaseMessage(StaticName()) {}
};

}  // namespace Keelwork::Messaging
