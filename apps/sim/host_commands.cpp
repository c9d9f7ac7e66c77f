// The host in scripts: a scripted host that records every call the game makes
// and answers as a script says. It joins at the first of these commands;
// until then the game runs with no host.
//   host calls                     one "host call METHOD [ARG]" line per call, oldest first
//   host answer [reward|fail|TEXT] the rewarded-video answer: "Reward", "fail", TEXT or none
//   host adtag                     the host says it can show adverts
//   host auto reward|fail|off      answer every rewarded video at once, or not
//   host send OBJECT OPERATION [TEXT]
//                                  any answer, as a host could send it
// An answer the game does not take prints "host refused" (a warning says why).
//   offer coins|levels|guns|guns-and-levels
//                                  asks for a rewarded video as the store's
//                                  button for that reward does

#include "apps/sim/script_command.h"
#include "platform/engine/world.h"
#include "platform/host.h"
#include "shell/advertising/ad_empty.h"
#include "shell/advertising/components/advert_buttons.h"
#include "shell/advertising/iap_manager.h"

#include <map>
#include <ostream>
#include <string>

namespace {

// One per world, so a new run starts with no calls recorded. When it goes,
// the game has no host again and so no adverts.
struct SimHost : Engine::Subsystem {
    Engine::ScriptedHost host;
    SimHost() { Engine::HostBridge::Install(&host); }
    ~SimHost() override {
        if (Engine::HostBridge::Installed() == &host) Engine::HostBridge::Install(nullptr);
        AdEmpty::AdTag = false;
    }
};

Engine::ScriptedHost& Host() { return Engine::World::Current().Get<SimHost>().host; }

// A refused answer is what a script may be testing, so it is said, not failed.
CommandResult Answered(ScriptContext& context, bool delivered) {
    if (!delivered) context.out << "host refused\n";
    return CommandResult::Ok();
}

CommandResult Calls(ScriptContext& context) {
    for (const auto& call : Host().Calls())
        context.out << "host call " << call.method << (call.argument ? " " + *call.argument : "") << '\n';
    return CommandResult::Ok();
}

CommandResult Answer(ScriptContext& context, const ScriptLine& line) {
    const std::string given = line.words.size() < 3 ? std::string() : line.Rest(2);
    const std::string result = given == "reward" ? "Reward" : given;
    AdEmpty::Ensure();
    return Answered(context, Host().AnswerReward(result));
}

CommandResult Auto(const ScriptLine& line) {
    static const std::map<std::string, Engine::ScriptedHost::AutoAnswer> kModes{
        {"reward", Engine::ScriptedHost::AutoAnswer::Reward},
        {"fail", Engine::ScriptedHost::AutoAnswer::Fail},
        {"off", Engine::ScriptedHost::AutoAnswer::Off}};
    auto mode = line.words.size() == 3 ? kModes.find(line.words[2]) : kModes.end();
    if (mode == kModes.end()) return CommandResult::BadInput("usage: host auto reward|fail|off");
    Host().SetAuto(mode->second);
    return CommandResult::Ok();
}

CommandResult Send(ScriptContext& context, const ScriptLine& line) {
    if (line.words.size() < 4) return CommandResult::BadInput("usage: host send OBJECT OPERATION [TEXT]");
    Host();
    AdEmpty::Ensure();
    return Answered(context, Engine::HostBridge::Answer(line.words[2], line.words[3], line.words.size() > 4 ? line.Rest(4) : ""));
}

CommandResult RunHost(ScriptContext& context, const ScriptLine& line) {
    const std::string& what = line.words[1];
    if (what == "calls" && line.words.size() == 2) return Calls(context);
    if (what == "answer") return Answer(context, line);
    if (what == "adtag" && line.words.size() == 2) {
        Host();
        AdEmpty::Ensure();
        return Answered(context, Host().SendAdTag());
    }
    if (what == "auto") return Auto(line);
    if (what == "send") return Send(context, line);
    return CommandResult::BadInput("usage: host calls | answer TEXT | adtag | auto MODE | send OBJECT OPERATION [TEXT]");
}

CommandResult RunOffer(ScriptContext&, const ScriptLine& line) {
    const std::string& what = line.words[1];
    Host();
    if (what == "coins")
        OnButtonClickWatchVideoForCoins::Offer();
    else if (what == "levels")
        IAPManager::OfferProduct(IAPManager::PRODUCT_UNLOCK_ALL_LEVELS);
    else if (what == "guns")
        IAPManager::OfferProduct(IAPManager::PRODUCT_UNLOCK_ALL_GUNS);
    else if (what == "guns-and-levels")
        IAPManager::OfferProduct(IAPManager::PRODUCT_UNLOCK_ALL_GUNS_AND_LEVELS);
    else
        return CommandResult::BadInput("usage: offer coins|levels|guns|guns-and-levels");
    return CommandResult::Ok();
}

const SimCommandRegistration kHost{{"host", "calls | answer TEXT | adtag | auto MODE | send OBJECT OPERATION [TEXT]", 1,
                                    SimCommand::kRestOfLine, RunHost, "drives a scripted host: its calls, answers and messages"}};
const SimCommandRegistration kOffer{{"offer", "coins|levels|guns|guns-and-levels", 1, 1, RunOffer, "asks for a rewarded video as the store's button for that reward does"}};

}  // namespace
