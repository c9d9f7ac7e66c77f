#pragma once
// The host the game runs inside: it shows adverts and pages when the game asks
// by method name, and answers by sending an operation, with one text, to a
// scene object by name.
//
// Calls go out through HostBridge::Call; without an installed host they do
// nothing. Answers come in through HostBridge::Answer, on the main thread,
// and reach the scene only when the object and operation were allowed first
// (the advert component allows its two); anything else is refused with a
// warning, so a host cannot call arbitrary operations of the game.
//
//   HostBridge::Install(&host);                    // the desktop overlay, a scripted host
//   HostBridge::Call("ADShowReward", "Reward");    // the advert asks for a rewarded video
//   HostBridge::Answer("AdEmpty", "ReceiveRewardFromAndroid", "Reward");

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Host {
public:
    virtual ~Host() = default;
    // Runs a host method by name with no argument or one text.
    virtual void Call(std::string_view method, std::optional<std::string_view> argument) = 0;
};

namespace HostBridge {

// Longest answer text delivered; longer ones are refused.
inline constexpr std::size_t kMaxAnswerLength = 256;

// None (nullptr) means no host: calls do nothing.
void Install(Host* host);
Host* Installed();
bool HasHost();

// Runs a host method; false without a host. A host that throws is ignored:
// a failed advert must never stop the game.
bool Call(std::string_view method, std::optional<std::string_view> argument = std::nullopt);

// Lets the host send `operation` to the scene object named `objectName`.
void Allow(std::string objectName, std::string operation);
void Disallow(std::string_view objectName);
bool IsAllowed(std::string_view objectName, std::string_view operation);
// The object the first allowed entry for `operation` names, or none.
std::optional<std::string> ReceiverOf(std::string_view operation);

// Delivers a host answer at once: SendMessage(operation, text) on the active
// object of that name. False, with a warning, when the pair is not allowed,
// the text is too long or no such object exists.
bool Answer(std::string_view objectName, std::string_view operation, std::string_view text = {});
// Answers the object allowed to receive `operation` (the advert object for
// the reward and ad-tag answers); false when none is.
bool AnswerReceiver(std::string_view operation, std::string_view text = {});

}  // namespace HostBridge

// A host for tests and the simulator: records every call and, when asked,
// answers each rewarded video at once.
class ScriptedHost : public Host {
public:
    struct CallRecord {
        std::string method;
        std::optional<std::string> argument;
    };
    enum class AutoAnswer { Off, Reward, Fail };

    void Call(std::string_view method, std::optional<std::string_view> argument) override;

    const std::vector<CallRecord>& Calls() const { return _calls; }
    void ClearCalls() { _calls.clear(); }
    AutoAnswer Auto() const { return _auto; }
    void SetAuto(AutoAnswer mode) { _auto = mode; }

    // Sends an answer as the host would, to the advert object (the object
    // allowed to receive that operation).
    bool AnswerReward(std::string_view result);
    bool SendAdTag();

private:
    std::vector<CallRecord> _calls;
    AutoAnswer _auto = AutoAnswer::Off;
};

}  // namespace Engine
