/*
 * Writes a fixed log line for each social or promotion request, with myScript as the way in for
 * AdsetupCalls. Callers must test that pointer, since it is null before Awake and after the
 * current instance is destroyed.
 */
#include "shell/advertising/btn_act_ads_related.h"

#include "platform/engine/registry.h"
#include "platform/log.h"

ZS_REGISTER_COMPONENT(BtnAct_AdsRelated);

BtnAct_AdsRelated* BtnAct_AdsRelated::myScript = nullptr;

void BtnAct_AdsRelated::Operations(Engine::OperationList& operations) {
    operations.Add("Call_FBLike", [this](const std::string& url) { Call_FBLike(url); });
    operations.Add("Call_FbShare", [this] { Call_FbShare(); });
    operations.Add("Call_MoreGames", [this] { Call_MoreGames(); });
    operations.Add("Call_Feedback", [this] { Call_Feedback(); });
}

void BtnAct_AdsRelated::Awake() { myScript = this; }
void BtnAct_AdsRelated::OnDestroy() {
    // Clears the pointer only if it is still this instance, so a later one stays reachable.
    if (myScript == this) myScript = nullptr;
}

// The URL is accepted to fit the operation's signature but is not used.
void BtnAct_AdsRelated::Call_FBLike(const std::string&) { Engine::Log::Info("Like Here"); }
void BtnAct_AdsRelated::Call_FbShare() { Engine::Log::Info("Fb Share Here"); }
void BtnAct_AdsRelated::Call_MoreGames() { Engine::Log::Info("MG Here"); }
void BtnAct_AdsRelated::Call_Feedback() { Engine::Log::Info("Feed Back Here"); }
