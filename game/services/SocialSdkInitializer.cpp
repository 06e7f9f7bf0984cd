// SocialSdkInitializer.cpp: activation right away when initialised, else after the init callback.
#include "game/services/SocialSdkInitializer.h"

#include <optional>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/packages/social/SocialSdk.h"

void SocialSdkInitializer::OnCreate() {
    if (SocialSdk::IsInitialized()) {
        SocialSdk::ActivateApp();
        return;
    }
    Ref<SocialSdkInitializer> self(this);
    SocialSdk::Init(
        [self] {
            if (SocialSdkInitializer* s = self.Get())
                s->InitCallback();
            else if (SocialSdk::IsInitialized())
                SocialSdk::ActivateApp();
        },
        &SocialSdkInitializer::OnHide);
}

void SocialSdkInitializer::InitCallback() {
    if (SocialSdk::IsInitialized())
        SocialSdk::ActivateApp();
    else
        Log::Info("Failed to Initialize the Social SDK");
}

namespace {
// The time scale before the game was hidden; absent while it is shown.
std::optional<float> g_scaleBeforeHide;
}  // namespace

void SocialSdkInitializer::OnHide(bool isGameShown) {
    if (!isGameShown) {
        if (!g_scaleBeforeHide) g_scaleBeforeHide = Time::TimeScale();
        Time::TimeScale(0.0f);
    } else {
        Time::TimeScale(g_scaleBeforeHide.value_or(1.0f));
        g_scaleBeforeHide.reset();
    }
}
