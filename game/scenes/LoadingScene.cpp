// LoadingScene.cpp: the boot scene's objects.
#include "game/scenes/LoadingScene.h"

#include "game/main/Initializer.h"
#include "game/main/LoadingScreen.h"
#include "game/scenes/MainCanvas.h"
#include "game/scenes/MainScene.h"
#include "game/services/ABTestManager.h"
#include "game/services/ExceptionHandler.h"
#include "game/services/ProgressionEventHandler.h"
#include "game/services/SocialSdkInitializer.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void BuildLoadingScene() {
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->Tag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->ClearFlags(CameraClearFlags::SolidColor);
    camera->BackgroundColor(Color(0.98f, 0.86f, 0.55f, 1));

    // The error overlay lives for the process: made by the first boot only.
    if (!Objects::FindObjectOfType<ExceptionHandler>(true)) {
        SceneObject* overlay = SceneObject::Create("ExceptionHandler");
        overlay->AddComponent<ExceptionHandler>();
        Objects::DontDestroyOnLoad(overlay);
    }
    SceneObject::Create("ABTestManager")->AddComponent<ABTestManager>();
    SceneObject::Create("SocialSdkInitializer")->AddComponent<SocialSdkInitializer>();
    SceneObject::Create("ATTHandler")->AddComponent<ATTHandler>();

    SceneObject* root = CreateScreenCanvas("Canvas");
    SceneObject* screen = SceneObject::Create("LoadingScreen", root->GetTransform());
    SceneObject* label = SceneObject::Create("LoadingText", screen->GetTransform());
    UI::RectTransform* rt = UI::RectTransform::Of(label);
    rt->AnchorMin(Vector2(0.5f, 0.45f));
    rt->AnchorMax(Vector2(0.5f, 0.45f));
    rt->SizeDelta(Vector2(800, 140));
    auto* text = label->AddComponent<UI::Text>();
    text->SetText("LOADING...");
    text->FontSize(80);
    text->Alignment(TextAnchor::MiddleCenter);
    // Dark enough to read on the peach background at the pulse's faintest.
    text->SetColor(Color(0.22f, 0.1f, 0.04f, 1));
    text->RaycastTarget(false);
    screen->AddComponent<LoadingScreen>();

    // Last: its Awake starts the services, whose components above already exist.
    SceneObject::Create("Initializer")->AddComponent<Initializer>();
}

void RegisterScenes() {
    SceneManager::Register(kLoadingSceneName, BuildLoadingScene);
    RegisterMainScene();
}
