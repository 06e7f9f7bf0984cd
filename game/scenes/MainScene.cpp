// MainScene.cpp: builds "Main": game controller, interface, camera, and the puzzle's scene pool.
#include "game/scenes/MainScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/main/GameController.h"
#include "game/puzzle/AllShotManager.h"
#include "game/puzzle/Buyer.h"
#include "game/puzzle/BuyerManager.h"
#include "game/puzzle/Food.h"
#include "game/puzzle/FoodBadge.h"
#include "game/puzzle/FoodLook.h"
#include "game/puzzle/FoodsManager.h"
#include "game/puzzle/GridManager.h"
#include "game/puzzle/IceCreamLift.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/puzzle/Liquid.h"
#include "game/puzzle/LvlInfo.h"
#include "game/puzzle/Rules.h"
#include "game/puzzle/TableGrid.h"
#include "game/puzzle/TapInput.h"
#include "game/scenes/BoardCells.h"
#include "game/scenes/CameraRig.h"
#include "game/scenes/CharacterTemplates.h"
#include "game/scenes/LiftGauge.h"
#include "game/scenes/LiquidShader.h"
#include "game/scenes/MainCanvas.h"
#include "game/scenes/MainLayout.h"
#include "game/scenes/MainLooks.h"
#include "game/services/AdManager.h"
#include "game/services/ProgressionEventHandler.h"
#include "game/ui/CameraFraming.h"
#include "platform/anim/Animator.h"
#include "platform/core/InternedName.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshHolder.h"
#include "platform/render/MeshVisual.h"
#include "platform/render/Outline.h"
#include "platform/render/SkinnedMeshVisual.h"
#include "platform/render/SpriteVisual.h"
#include "platform/render/WorldText.h"

using namespace MainLayout;

namespace {

// ---------------------------------------------------------------- shared looks

std::shared_ptr<Mesh> CubeMesh() {
    static std::shared_ptr<Mesh> cube = [] {
        auto m = Mesh::Create();
        m->Name("Cube");
        std::vector<Vector3> v;
        std::vector<int> t;
        const Vector3 n[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
        for (const Vector3& f : n) {
            // Two axes spanning the face, ordered so the triangles face outwards.
            Vector3 a = std::fabs(f.y) > 0 ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
            Vector3 b = Vector3::Cross(f, a);
            int base = static_cast<int>(v.size());
            for (int k = 0; k < 4; ++k) {
                float s = (k == 1 || k == 2) ? 0.5f : -0.5f, u = (k >= 2) ? 0.5f : -0.5f;
                v.push_back(f * 0.5f + a * s + b * u);
            }
            for (int i : {0, 1, 2, 0, 2, 3}) t.push_back(base + i);
        }
        m->Vertices(v);
        m->Triangles(t);
        m->RecalculateNormals();
        return m;
    }();
    return cube;
}

// A box mesh with its centre and size built in, so a part needs no scaled holder object. One
// mesh per shape, shared by every part of that shape.
std::shared_ptr<Mesh> Box(const Vector3& center, const Vector3& size) {
    static std::vector<std::pair<std::pair<Vector3, Vector3>, std::shared_ptr<Mesh>>> cache;
    for (auto& [key, mesh] : cache)
        if (key.first == center && key.second == size) return mesh;
    auto m = Mesh::Create();
    m->Name("Box");
    std::vector<Vector3> v = CubeMesh()->Vertices();
    for (Vector3& p : v) p = center + p * size;
    m->Vertices(v);
    m->Triangles(CubeMesh()->Triangles());
    m->Normals(CubeMesh()->Normals());
    cache.push_back({{center, size}, m});
    return m;
}

MaterialPtr Lit(const Color& c) {
    auto m = Material::Create("Standard");
    m->SetColor(c);
    return m;
}

// A box-shaped part drawn with a shared material (the game asks for own copies where it
// colours a part). Plain props use the renderer that holds its own mesh (one component instead
// of a filter and a renderer: the pool has a few thousand parts); parts the game needs as mesh
// renderers ask for MeshVisual.
template <class R = SkinnedMeshVisual>
R* Part(SceneObject* o, const MaterialPtr& mat, std::shared_ptr<Mesh> mesh = CubeMesh()) {
    if constexpr (std::is_same_v<R, SkinnedMeshVisual>) {
        auto* r = o->Add<SkinnedMeshVisual>();
        r->SharedMesh(std::move(mesh));
        r->SharedMaterial(mat);
        return r;
    } else {
        o->Add<MeshHolder>()->SharedMesh(std::move(mesh));
        auto* r = o->Add<MeshVisual>();
        r->SharedMaterial(mat);
        return r;
    }
}

SceneObject* Child(const char* name, Transform* parent, const Vector3& local,
                   const Vector3& scale = Vector3::One()) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->GetTransform()->LocalPosition(local);
    o->GetTransform()->LocalScale(scale);
    return o;
}

struct Looks {
    MaterialPtr body = Lit(Color(0.9f, 0.9f, 0.9f, 1));
    MaterialPtr base = Lit(Color(0.35f, 0.35f, 0.4f, 1));
    MaterialPtr table = Lit(Color(0.85f, 0.75f, 0.6f, 1));
    MaterialPtr lock = Lit(Color(0.3f, 0.3f, 0.3f, 1));
    MaterialPtr belt = Lit(Color(0.25f, 0.25f, 0.25f, 1));
    MaterialPtr buyer = Lit(Color(0.62f, 0.66f, 0.74f, 1));
    // Painted meshes (obstacles, lifts, frames): their vertex colours show through white.
    MaterialPtr painted = Lit(Color::White());
};

// ---------------------------------------------------------------- unit

// Procedural stand, walk and refusal animations of a unit's figure.
void AddUnitAnimators(SceneObject* mainObj, SceneObject* model, Food* food) {
    auto* walk = mainObj->Add<Animator>();
    walk->AddState("Stand", 1, true, [](Animator& a, float, float) {
        Transform* t = a.GetTransform();
        if (t->LocalPosition().y != 0)
            t->LocalPosition(Vector3(t->LocalPosition().x, 0, t->LocalPosition().z));
    });
    walk->AddState("Walk", 0.4f, true, [](Animator& a, float u, float) {
        Transform* t = a.GetTransform();
        t->LocalPosition(Vector3(t->LocalPosition().x, 0.04f * std::fabs(std::sin(u * 6.2831853f)),
                                 t->LocalPosition().z));
    });
    // Read every frame of every walking unit: by interned name, a pointer compare.
    static const InternedName kMode("Mode");
    walk->AddTransition("Stand", "Walk", [](Animator& a) { return a.GetInteger(kMode) == 1; });
    walk->AddTransition("Walk", "Stand", [](Animator& a) { return a.GetInteger(kMode) == 0; });
    food->ManAnim = walk;

    auto* shake = model->Add<Animator>();
    shake->AddState("Idle", 1, true);
    AnimatorState refuse;
    refuse.name = "t";
    refuse.length = 0.45f;
    refuse.loop = false;
    refuse.next = "Idle";
    // A head shake with a sideways jolt, big enough to read from the camera: "cannot go".
    refuse.update = [](Animator& a, float u, float) {
        float swing = u < 1 ? std::sin(u * 18.849556f) * (1 - u) : 0;
        a.GetTransform()->LocalRotation(Quaternion::Euler(0, 35 * swing, 0));
        a.GetTransform()->LocalPosition(Vector3(0.05f * swing, 0, 0));
    };
    shake->AddState(refuse);
    food->ModelsParent = shake;
}

Food* BuildUnit(const std::string& name, Transform* parent, const Vector3& local, Looks& looks,
                bool active) {
    SceneObject* root = SceneObject::Create(name, parent);
    // Switched off before anything is attached: the parts below are born inactive.
    root->SetActive(active);
    root->GetTransform()->LocalPosition(local);
    // The figure takes the tap: a column around body and head (the badge has its own box), held
    // just above the cell so the cell's upward probe starts outside it.
    auto* box = root->Add<BoxCollider>();
    box->Center(Vector3(0, 0.31f, 0));
    box->Size(Vector3(0.24f, 0.58f, 0.24f));
    auto* food = root->Add<Food>();

    SceneObject* mainObj = Child("MainObj", root->GetTransform(), Vector3::Zero());
    food->MainObj = mainObj->GetTransform();
    Part(Child("Base", mainObj->GetTransform(), Vector3::Zero()), looks.base,
         MainLooks::CellMarker());
    // The figure, body and head in one mesh, with its outline; beside it the food symbol on
    // the figure's back, turned to face the camera behind and above the board. Both hang from
    // one holder that the refusal shake turns, so the badge shakes too but takes no outline.
    SceneObject* models = Child("Models", mainObj->GetTransform(), Vector3::Zero());
    SceneObject* model = Child("Model", models->GetTransform(), Vector3::Zero());
    food->AllSkinnedMeshes.emplace_back(Part(model, looks.body, MainLooks::Figure()));
    auto* outline = model->Add<Outline>();
    outline->OutlineWidth(0);
    outline->OutlineColor(Color::Black());
    SceneObject* badge = Child("Badge", models->GetTransform(), Vector3(0, 0.3f, -0.16f),
                               Vector3(0.24f, 0.24f, 0.24f));
    badge->GetTransform()->EulerAngles(Vector3(-40, 0, 0));
    badge->Add<MeshHolder>()->SharedMesh(FoodLook::Badge(0));
    badge->Add<MeshVisual>()->SharedMaterial(FoodLook::BadgeMaterial());
    badge->Add<FoodBadge>();
    // The disc and its raised symbol, turned with the badge.
    badge->Add<BoxCollider>()->Size(Vector3(1, 0.4f, 1));
    AddUnitAnimators(mainObj, models, food);

    food->FoodParent =
        Child("FoodParent", root->GetTransform(), Vector3(0, 0.75f, 0))->GetTransform();
    SceneObject* label = Child("Count", root->GetTransform(), Vector3(0, 1.4f, 0));
    label->SetActive(false);
    auto* text = label->Add<WorldText>();
    text->Anchor(TextAnchor::MiddleCenter);
    text->Alignment(TextAlignment::Center);
    text->CharacterSize(0.15f);
    food->meshPro = text;

    SceneObject* block = Child("Block", root->GetTransform(), Vector3::Zero());
    block->SetActive(false);
    Part(block, looks.lock, Box(Vector3(0, 0.3f, 0), Vector3(0.45f, 0.6f, 0.45f)));
    food->Block = block;

    SceneObject* obstacle = Child("Obstacle", root->GetTransform(), Vector3::Zero());
    obstacle->SetActive(false);
    auto* obox = obstacle->Add<BoxCollider>();
    obox->Center(Vector3(0, 0.2f, 0));
    obox->Size(Vector3(0.45f, 0.4f, 0.45f));
    Part(obstacle, looks.painted, MainLooks::Obstacle());
    food->obstacleTf = obstacle->GetTransform();

    food->cursorPoint =
        Child("CursorPoint", root->GetTransform(), Vector3(0, 0.9f, 0))->GetTransform();
    return food;
}

// ---------------------------------------------------------------- buyers

// At unit scale, so it keeps its size when it lands on a unit's stack.
SceneObject* BuildBuyerItem(Transform* buyer, int type) {
    SceneObject* item = Child("Item", buyer, Vector3(0, 0.6f, -0.12f));
    item->SetActive(false);
    Part(item, FoodLook::BadgeMaterial(), FoodLook::Item(type));
    return item;
}

Buyer* BuildBuyer(int index, Transform* line, Looks& looks) {
    SceneObject* root = Child(("Buyer " + std::to_string(index)).c_str(), line,
                              Vector3(0, 0.1f + 0.05f * static_cast<float>(index),
                                      kHeadZ + 0.225f * static_cast<float>(index)));
    root->SetActive(false);
    auto* buyer = root->Add<Buyer>();
    // First child: the figure's holder at unit scale, which the line scales up to 1.15.
    SceneObject* model = Child("Model", root->GetTransform(), Vector3::Zero());
    Part(model, looks.buyer, MainLooks::Buyer());
    // Item models are made when a level asks for them (Buyer::SelectModel).
    buyer->FruitList.resize(kFoodTypes);
    buyer->makeItem = BuildBuyerItem;
    buyer->curve = KeyCurve({Keyframe(0, 0, 0, 4), Keyframe(0.5f, 1, 0, 0), Keyframe(1, 0, -4, 0)});
    return buyer;
}

void BuildBuyerLines(LevelSpawner* ls, Looks& looks) {
    SceneObject* parent = SceneObject::Create("Buyers");
    ls->buyersParent = parent->GetTransform();
    // The layout narrows the line area by setting its holder's x scale to 0.75 (three lines) or
    // 0.98 (four), so at unit scale the holder spans the widest (four-line) area; the drawn
    // backdrop is its child.
    SceneObject* area = Child("Languu", parent->GetTransform(), Vector3(0, -0.02f, kHeadZ + 4.5f));
    Part(Child("Backdrop", area->GetTransform(), Vector3::Zero(),
               Vector3(kLines * kLineSpacing + 0.4f, 0.02f, 10)),
         looks.base);
    ls->Languu = area->GetTransform();
    for (int i = 0; i < kLines; ++i) {
        SceneObject* belt = Child(("Belt " + std::to_string(i)).c_str(), parent->GetTransform(),
                                  Vector3(0, 0, kHeadZ + 4.5f), Vector3(0.3f, 0.02f, 10));
        belt->SetActive(false);
        Part(belt, looks.belt);

        SceneObject* line = Child(("Line " + std::to_string(i)).c_str(), parent->GetTransform(),
                                  Vector3(static_cast<float>(i) * kLineSpacing, 0, 0));
        line->SetActive(false);
        auto* manager = line->Add<BuyerManager>();
        manager->ConveyRen = belt->Get<Renderer>();
        for (int j = 0; j < kBuyersPerLine; ++j) BuildBuyer(j, line->GetTransform(), looks);
        // Last child, after the buyer places, so buyer j stays child j.
        manager->TargetPos =
            Child("TargetPos", line->GetTransform(), Vector3(0, 0, kHeadZ))->GetTransform();
        ls->listOfBuyers.emplace_back(line->GetTransform());
    }
}

// ---------------------------------------------------------------- board pool

IceCreamLift* BuildLift(int index, Looks& looks) {
    SceneObject* root = Child(("Lift " + std::to_string(index)).c_str(), nullptr,
                              Vector3(0, 0, -20 - 2.0f * static_cast<float>(index)));
    root->SetActive(false);
    // The lift's own trigger reaches into the cell in front of it (towards the exit) and no
    // other. It sits below the board, out of the way of the cell's upward probe.
    auto* sensor = root->Add<BoxCollider>();
    sensor->IsTrigger(true);
    sensor->Center(Vector3(0, -0.2f, kCell));
    sensor->Size(Vector3(0.2f, 0.2f, 0.2f));
    auto* lift = root->Add<IceCreamLift>();

    SceneObject* body = Child("Body", root->GetTransform(), Vector3::Zero());
    auto* bbox = body->Add<BoxCollider>();
    bbox->Center(Vector3(0, MainLooks::kLiftTop * 0.5f, 0));
    bbox->Size(Vector3(0.45f, MainLooks::kLiftTop, 0.45f));
    Part(body, looks.painted, MainLooks::Lift());
    // The queue gauge: its own liquid material, since the liquid writes to the shared one.
    SceneObject* gauge = Child("Gauge", root->GetTransform(), Vector3::Zero());
    gauge->Add<MeshHolder>()->SharedMesh(MainLooks::LiftGauge());
    auto liquidMat = Material::Create(LiquidShader());
    liquidMat->SetColor(Color(1.0f, 0.72f, 0.3f, 1));
    liquidMat->SetColor("_TopColor", Color(1.0f, 0.86f, 0.55f, 1));
    gauge->Add<MeshVisual>()->SharedMaterial(liquidMat);
    auto* meter = gauge->Add<LiftGauge>();
    meter->lift = lift;
    meter->height = MainLooks::kGaugeHeight;
    meter->liquid = gauge->Add<Liquid>();

    // The count stands on the drum in front of its arrow, low enough to leave the fed cell's
    // figure in view.
    SceneObject* label =
        Child("Label", root->GetTransform(), Vector3(0, MainLooks::kLiftTop + 0.15f, -0.1f));
    auto* text = Child("Count", label->GetTransform(), Vector3::Zero())->Add<WorldText>();
    text->Anchor(TextAnchor::MiddleCenter);
    text->Alignment(TextAlignment::Center);
    // Upright and seen from above, so drawn taller than the units' stack counts.
    text->CharacterSize(0.28f);
    lift->CountText = text;

    SceneObject* inventory = Child("Inventroy", root->GetTransform(), Vector3::Zero());
    lift->Inventroy = inventory->GetTransform();
    for (int k = 0; k < kLiftCapacity; ++k)
        BuildUnit("Lifted " + std::to_string(k), inventory->GetTransform(), Vector3::Zero(), looks,
                  false);
    return lift;
}

void BuildBoardPool(LevelSpawner* ls, Looks& looks) {
    SceneObject* foods = SceneObject::Create("Foods");
    ls->foodsParent = foods->GetTransform();
    for (int r = 0; r < kRows; ++r) {
        SceneObject* row = Child(("Row " + std::to_string(r)).c_str(), foods->GetTransform(),
                                 Vector3(0, 0, -kCell * static_cast<float>(r)));
        ListOfFoods list;
        for (int c = 0; c < kColumns; ++c)
            list.rowOfFoods.emplace_back(
                BuildUnit("Food " + std::to_string(r) + "," + std::to_string(c),
                          row->GetTransform(), Vector3(kCell * static_cast<float>(c), 0, 0), looks,
                          false)
                    ->GetTransform());
        ls->listOfFoods.push_back(std::move(list));
    }
    // A frame for every board size the pool can hold, named "<rows>x<cells per row>"; each is
    // centred on the board as LoadLevel centres it (x) and spans the rows used (z).
    SceneObject* frames = SceneObject::Create("Borders");
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c) {
            std::string name = std::to_string(r) + "x" + std::to_string(c);
            SceneObject* f = Child(name.c_str(), frames->GetTransform(),
                                   Vector3(0, -0.03f, -kCell * static_cast<float>(r - 1) * 0.5f));
            f->SetActive(false);
            Part(f, looks.painted, MainLooks::BoardFrame(r, c));
            ls->listOfBorders.emplace_back(f->GetTransform());
        }
    for (int k = 0; k < kLifts; ++k)
        ls->listOfLifts.emplace_back(BuildLift(k, looks)->GetTransform());
}

// ---------------------------------------------------------------- tables

TableGrid* BuildTable(const char* name, Transform* parent, const Vector3& local, Looks& looks) {
    SceneObject* root = Child(name, parent, local);
    auto* table = root->Add<TableGrid>();
    table->ren = Part(Child("Top", root->GetTransform(), Vector3::Zero()), looks.table,
                      Box(Vector3(0, 0.02f, 0), Vector3(0.45f, 0.04f, 0.45f)));
    SceneObject* spr = Child("Spr", root->GetTransform(), Vector3(0, 0.05f, 0));
    spr->GetTransform()->EulerAngles(Vector3(90, 0, 0));
    spr->Add<SpriteVisual>()->SetSprite(MainLooks::TableSquare(true, 0.44f));
    spr->SetActive(false);
    table->Spr = spr;
    SceneObject* sqr = Child("Sqr", root->GetTransform(), Vector3(0, 0.06f, 0), Vector3::Zero());
    for (int k = 0; k < 2; ++k) {
        SceneObject* edge = Child("Edge", sqr->GetTransform(), Vector3(0, 0, 0));
        edge->GetTransform()->EulerAngles(Vector3(90, 45.0f * static_cast<float>(k), 0));
        edge->Add<SpriteVisual>()->SetSprite(MainLooks::TableSquare(false, 0.6f));
    }
    sqr->SetActive(false);
    table->Sqr = sqr;
    return table;
}

Transform* BuildLock(const char* name, Transform* parent, const Vector3& local, Looks& looks) {
    SceneObject* root = Child(name, parent, local);
    SceneObject* locked = Child("Locked", root->GetTransform(), Vector3::Zero());
    Part(locked, looks.painted, MainLooks::Padlock());
    locked->GetTransform()->LocalScale(Vector3(1.4f, 1.4f, 1.4f));  // big enough to read as a lock
    SceneObject* holder = Child("Unlocked", root->GetTransform(), Vector3::Zero());
    BuildTable("Table", holder->GetTransform(), Vector3::Zero(), looks);
    holder->SetActive(false);
    return root->GetTransform();
}

}  // namespace

void BuildMainScene() {
    Looks looks;

    // The scene-wide components come first: each is found by a search over the scene the first
    // time it is asked for, and a search ends sooner the earlier its object was made. Their
    // OnStart order is their creation order: the game controller lays the level out, then the
    // cells are made, then the board starts.
    SceneObject* gc = SceneObject::Create("GameController");
    auto* controller = gc->Add<GameController>();
    // The pause panel holds buttons (resume, settings), so a press on it must not resume play
    // by itself.
    controller->isPauseButton = true;
    // Leaderboards, in play and on the result panels: white names on solid bands, the player's
    // row a strong blue; each row's own colour shows on a mark beside the name (the names'
    // colours range from yellow to deep purple, and no one band reads under all of them). The
    // HUD's bands let a little of the board through.
    controller->isLbgNameUseCol = false;
    controller->LbgPlayerCol = Color(0.05f, 0.36f, 0.78f, 1);
    controller->LbgBotCol = Color(0.12f, 0.12f, 0.16f, 0.92f);
    controller->isLbhNameUseCol = false;
    controller->LbhPlayerCol = Color(0.05f, 0.36f, 0.78f, 0.9f);
    controller->LbhBotCol = Color(0.12f, 0.12f, 0.16f, 0.8f);
    BuildMainCanvas();
    // Steep enough that a figure does not hide the cell of the row behind it; the framing
    // places the rig for each level and screen.
    Ref<CameraController> rig =
        BuildCameraRig(Vector3(0, 7.6f, -6.4f), Vector3(kCameraPitch, 0, 0));
    rig->FindInChildren<Camera>()->FieldOfView(kCameraFov);
    auto* framing = rig->followTf->GetSceneObject()->Add<CameraFraming>();
    framing->rig = rig;
    auto* shots = SceneObject::Create("AllShotManager")->Add<AllShotManager>();
    SceneObject::Create("FoodsManager")->Add<FoodsManager>();
    SceneObject* lsObj = SceneObject::Create("LevelSpawner");
    auto* ls = lsObj->Add<LevelSpawner>();
    auto* cells = SceneObject::Create("BoardCells")->Add<BoardCells>();
    auto* gm = SceneObject::Create("GridManager")->Add<GridManager>();
    // The round's leaderboard: the player and four bots.
    BuildCharacters(4);
    SceneObject::Create("TapInput")->Add<TapInput>();
    SceneObject* sun = SceneObject::Create("Directional Light");
    sun->GetTransform()->EulerAngles(Vector3(50, -30, 0));
    sun->Add<Light>();

    // The level spawner's pool.
    ls->ASM = shots;
    ls->lvlInfo = lsObj->Add<LvlInfo>();
    ls->AllGameColors = FoodLook::Colors();
    BuildBoardPool(ls, looks);
    BuildBuyerLines(ls, looks);
    cells->exitRow = SceneObject::Create("ExitGrids")->GetTransform();
    cells->otherRows = SceneObject::Create("Grids")->GetTransform();

    // The base tables in play from the start, and the two that unlock at later levels.
    SceneObject* tables = SceneObject::Create("Tables");
    for (int k = 0; k < Rules::kBaseTables; ++k)
        BuildTable(
            ("Table " + std::to_string(k)).c_str(), tables->GetTransform(),
            Vector3(
                (static_cast<float>(k) - static_cast<float>(Rules::kBaseTables - 1) * 0.5f) * 0.6f,
                0, kTableZ),
            looks);
    gm->Lock1 = BuildLock("Lock1", tables->GetTransform(), Vector3(-1.2f, 0, kTableZ), looks);
    gm->Lock2 = BuildLock("Lock2", tables->GetTransform(), Vector3(1.2f, 0, kTableZ), looks);

    // Publisher glue: level events follow the game state; the ad component has no behaviour.
    SceneObject::Create("ProgressionEventHandler")->Add<ProgressionEventHandler>();
    SceneObject::Create("AdManager")->Add<AdManager>();
}

void RegisterMainScene() {
    RegisterCharacterTemplates();
    Scenes::Register("Main", BuildMainScene);
}
