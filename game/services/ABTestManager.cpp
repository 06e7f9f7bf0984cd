// ABTestManager.cpp: keeps the first instance across scene loads.
#include "game/services/ABTestManager.h"

#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/packages/analytics/RemoteConfig.h"
#include "platform/packages/nuvari/VeltricNuvari.h"
#include "platform/packages/social/SocialSdk.h"

// Keeps a single manager alive across scene loads and fills a static string from the remote
// configuration, which ResetServiceStatics clears along with the state of the service packages.
void ABTestManager::OnCreate() {
    if (ABTestManager* other = Instance.Get(); other && other != this) {
        Objects::Destroy(go());
        return;
    }
    Instance = Ref<ABTestManager>(this);
    Objects::KeepAcrossLoads(go());
}

void ABTestManager::Init() {
    // Assigned before the log line because that line dereferences the optional; the fallback fills
    // it too.
    TestABVariable = RemoteConfig::GetString("ab_test_key", "default");
    Log::Info("AB:TestABVariable: " + *TestABVariable);
}

void ResetServiceStatics() {
    ABTestManager::Instance.Reset();
    ABTestManager::TestABVariable.reset();
    VeltricNuvari::Api().Reset();
    SocialSdk::Reset();
    RemoteConfig::Reset();
}
