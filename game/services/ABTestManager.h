// ABTestManager.h: the one A/B test variable, read from the remote configuration at boot.
#pragma once

#include <optional>
#include <string>

#include "game/main/MB.h"

class ABTestManager : public MB {
public:
    /// The one live manager; it survives scene loads.
    static inline Ref<ABTestManager> Instance;
    /// Unset until Init runs.
    static inline std::optional<std::string> TestABVariable;

    /// A second manager (its scene loaded again) removes its own object.
    void OnCreate() override;
    /// Reads "ab_test_key" (default "default") and logs "AB:TestABVariable: <value>".
    void Init();
};

/// Forgets what the services and their packages hold for the process (A/B variable, publisher
/// readiness and events, social state, remote values): a new headless session starts as a
/// fresh process would.
void ResetServiceStatics();
