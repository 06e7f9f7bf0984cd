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
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

// Puts together the boot scene and registers the scene builders by name. A build makes the camera,
// then the service objects, then a canvas holding the loading text, and ends with the object that
// starts the boot. The builder can run again in the same process: the error overlay is looked up
// first and reused, while the other objects are created anew by each run.
void BuildLoadingScene() {
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->Tag("MainCamera");
    auto* camera = cam->Add<Camera>();
    camera->ClearFlags(CameraClearFlags::SolidColor);
    // The same colour as the icon scene's background; change both together to keep them matching.
    camera->BackgroundColor(Color(0.98f, 0.86f, 0.55f, 1));

    // The error overlay lives for the process: made by the first boot only.
    if (!Objects::FindFirst<ExceptionHandler>(true)) {
        SceneObject* overlay = SceneObject::Create("ExceptionHandler");
        overlay->Add<ExceptionHandler>();
        Objects::KeepAcrossLoads(overlay);
    }
    SceneObject::Create("ABTestManager")->Add<ABTestManager>();
    SceneObject::Create("SocialSdkInitializer")->Add<SocialSdkInitializer>();
    SceneObject::Create("ATTHandler")->Add<ATTHandler>();

    SceneObject* root = CreateScreenCanvas("Canvas");
    SceneObject* screen = SceneObject::Create("LoadingScreen", root->GetTransform());
    SceneObject* label = SceneObject::Create("LoadingText", screen->GetTransform());
    UI::UiRect* rt = UI::UiRect::Of(label);
    // Both anchors are one point, 45% up the screen, so the size below is the label's full 800 by
    // 140 layout units, not a margin added to a stretched area.
    rt->AnchorMin(Vector2(0.5f, 0.45f));
    rt->AnchorMax(Vector2(0.5f, 0.45f));
    rt->SizeDelta(Vector2(800, 140));
    auto* text = label->Add<UI::Text>();
    text->SetText("LOADING...");
    text->FontSize(80);
    text->Alignment(TextAnchor::MiddleCenter);
    // Dark enough to read on the peach background at the pulse's faintest.
    text->SetColor(Color(0.22f, 0.1f, 0.04f, 1));
    text->RaycastTarget(false);
    screen->Add<LoadingScreen>();

    // Last: its OnCreate starts the services, whose components above already exist.
    SceneObject::Create("Initializer")->Add<Initializer>();
}

// Passes the builder itself without calling it, so no object is created here.
void RegisterScenes() {
    Scenes::Register(kLoadingSceneName, BuildLoadingScene);
    RegisterMainScene();
}
