/*
 * Records the calls it receives and, if set to, answers the reward call itself through the
 * bridge's allow list.
 */
#include "platform/host.h"

namespace Engine {
namespace {

constexpr std::string_view kRewardMethod = "ADShowReward";
constexpr std::string_view kRewardAnswer = "ReceiveRewardFromAndroid";
constexpr std::string_view kAdTagAnswer = "SetAdTagToTrue";

}  // namespace

void ScriptedHost::Call(std::string_view method, std::optional<std::string_view> argument) {
    // Copied because the views need not outlive the call; a missing argument stays distinct from
    // an empty one.
    _calls.push_back({std::string(method), argument ? std::optional<std::string>(*argument) : std::nullopt});
    if (method != kRewardMethod || _auto == AutoAnswer::Off) return;
    // Sent before Call returns.
    AnswerReward(_auto == AutoAnswer::Reward ? "Reward" : "fail");
}

bool ScriptedHost::AnswerReward(std::string_view result) { return HostBridge::AnswerReceiver(kRewardAnswer, result); }

bool ScriptedHost::SendAdTag() { return HostBridge::AnswerReceiver(kAdTagAnswer, ""); }

}  // namespace Engine
