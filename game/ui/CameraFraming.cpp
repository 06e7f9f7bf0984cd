// CameraFraming.cpp: the fit search over camera distance and height, and the level's framed
// boxes.
#include "game/ui/CameraFraming.h"

#include <algorithm>
#include <cmath>

#include "game/puzzle/Buyer.h"
#include "game/puzzle/BuyerManager.h"
#include "game/puzzle/GridManager.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/puzzle/TableGrid.h"
#include "game/ui/CanvasController.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/HintButton.h"
#include "platform/core/BackendInUse.h"
#include "platform/core/Objects.h"
#include "platform/math/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace {

// Heights the framing keeps in view above the floor: a standing figure with its head, a unit
// at its table with its stack and count, a line head with the item it holds up.
constexpr float kFigureTop = 0.66f;
constexpr float kTableTop = 1.5f;
constexpr float kHeadTop = 0.8f;
// Half a cell beyond the outer cells: the board's frame and rim.
constexpr float kCellHalf = 0.25f;
constexpr float kFrameRim = 0.14f;

// Steps of the search: distances halve the remaining range each step; heights are sampled.
constexpr int kDistanceSteps = 24;
constexpr int kHeightSamples = 48;
constexpr float kNearest = 0.5f, kFarthest = 60;

struct Basis {
    float sinP, cosP, k, aspect;
    explicit Basis(const FramingView& v)
        : sinP(std::sin(v.pitch * MathUtil::Deg2Rad)),
          cosP(std::cos(v.pitch * MathUtil::Deg2Rad)),
          k(1 / std::tan(v.fov * 0.5f * MathUtil::Deg2Rad)),
          aspect(float(v.width) / float(v.height)) {}
    float Depth(const Vector3& d) const { return -d.y * sinP + d.z * cosP; }
};

Vector3 CameraAt(const Basis& b, float x, float lookZ, float distance) {
    return Vector3(x, distance * b.sinP, lookZ - distance * b.cosP);
}

// The screen rectangle of a box seen from camera, with the view's trigonometry worked out once.
Rect Project(const Bounds& box, const Vector3& camera, const Basis& b, const FramingView& view) {
    const Vector3 lo = box.Min(), hi = box.Max();
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y,
                        (corner & 4) ? hi.z : lo.z);
        const Vector3 d = p - camera;
        const float cz = b.Depth(d);
        if (cz <= 1e-3f) return Rect::Zero();
        const float cy = d.y * b.cosP + d.z * b.sinP;
        const float px = (d.x * b.k / (cz * b.aspect) + 1) * 0.5f * float(view.width);
        const float py = (cy * b.k / cz + 1) * 0.5f * float(view.height);
        x0 = std::min(x0, px), x1 = std::max(x1, px);
        y0 = std::min(y0, py), y1 = std::max(y1, py);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// `grown`: the HUD's rectangles grown by the margin.
bool Fits(const std::vector<Bounds>& content, const std::vector<Rect>& grown, const Vector3& camera,
          const Basis& b, const FramingView& view, float margin) {
    const Rect inside =
        Rect::MinMaxRect(margin, margin, float(view.width) - margin, float(view.height) - margin);
    // From the back: the board's outline, the tables and the line heads come last in the list
    // and are the ones that leave the picture first, so a view that fails mostly fails at once.
    for (auto it = content.rbegin(); it != content.rend(); ++it) {
        Rect r = Project(*it, camera, b, view);
        if (r.width <= 0 || r.XMin() < inside.XMin() || r.XMax() > inside.XMax() ||
            r.YMin() < inside.YMin() || r.YMax() > inside.YMax())
            return false;
        for (const Rect& hud : grown)
            if (hud.Overlaps(r)) return false;
    }
    return true;
}

// The middle of the longest run of look-at heights from which the content fits at that
// distance; nullopt when none does.
std::optional<float> FittingLook(const std::vector<Bounds>& content, const std::vector<Rect>& grown,
                                 const Basis& b, float x, float z0, float z1, float distance,
                                 const FramingView& view, float margin) {
    const float reach = distance;  // the view spans about its own distance along the floor
    const float from = z0 - reach, to = z1 + reach;
    int bestStart = -1, bestLength = 0, runStart = -1;
    for (int i = 0; i <= kHeightSamples; ++i) {
        const float z = from + (to - from) * float(i) / float(kHeightSamples);
        const bool ok = Fits(content, grown, CameraAt(b, x, z, distance), b, view, margin);
        if (ok && runStart < 0) runStart = i;
        if ((!ok || i == kHeightSamples) && runStart >= 0) {
            const int end = ok ? i + 1 : i;
            if (end - runStart > bestLength) bestStart = runStart, bestLength = end - runStart;
            runStart = -1;
        }
    }
    if (bestLength == 0) return std::nullopt;
    const float middle = float(bestStart) + float(bestLength - 1) * 0.5f;
    return from + (to - from) * middle / float(kHeightSamples);
}

}  // namespace

Rect ProjectBox(const Bounds& box, const Vector3& camera, const FramingView& view) {
    return Project(box, camera, Basis(view), view);
}

FramingFit FrameFit(const std::vector<Bounds>& content, const std::vector<Rect>& keepClear,
                    const FramingView& view, float margin) {
    FramingFit fit;
    if (content.empty() || view.width <= 0 || view.height <= 0) return fit;
    const Basis b(view);
    Bounds all = content.front();
    for (const Bounds& box : content) all.Encapsulate(box);
    const float x = all.center.x, z0 = all.Min().z, z1 = all.Max().z;
    std::vector<Rect> grown;
    grown.reserve(keepClear.size());
    for (const Rect& hud : keepClear)
        grown.push_back(Rect::MinMaxRect(hud.XMin() - margin, hud.YMin() - margin,
                                         hud.XMax() + margin, hud.YMax() + margin));

    // The nearest distance that fits: a fit at some distance means a fit from farther away.
    float nearD = kNearest, farD = kFarthest;
    std::optional<float> farLook = FittingLook(content, grown, b, x, z0, z1, farD, view, margin);
    fit.fits = farLook.has_value();
    float lookZ = farLook.value_or(all.center.z);
    if (fit.fits)
        for (int step = 0; step < kDistanceSteps; ++step) {
            const float mid = (nearD + farD) * 0.5f;
            if (std::optional<float> z =
                    FittingLook(content, grown, b, x, z0, z1, mid, view, margin)) {
                farD = mid;
                lookZ = *z;
            } else {
                nearD = mid;
            }
        }
    fit.camera = CameraAt(b, x, lookZ, farD);

    return fit;
}

std::vector<Bounds> CameraFraming::Content() {
    std::vector<Bounds> boxes;
    auto* ls = Objects::FindFirst<LevelSpawner>();
    if (!ls || ls->usedCells.empty()) return boxes;
    Bounds board(ls->usedCells.front().position, Vector3::Zero());
    for (const UsedCell& cell : ls->usedCells) {
        const Vector3 p = cell.position;
        boxes.emplace_back(Vector3(p.x, kFigureTop * 0.5f, p.z),
                           Vector3(2 * kCellHalf, kFigureTop, 2 * kCellHalf));
        board.Encapsulate(p);
    }
    board.Expand(Vector3(2 * (kCellHalf + kFrameRim), 0, 2 * (kCellHalf + kFrameRim)));
    boxes.push_back(board);
    if (auto* gm = Objects::FindFirst<GridManager>())
        for (const Ref<TableGrid>& t : gm->TableGridsGrids)
            if (TableGrid* table = t.Get())
                boxes.emplace_back(table->tf()->Position() + Vector3(0, kTableTop * 0.5f, 0),
                                   Vector3(2 * kCellHalf, kTableTop, 2 * kCellHalf));
    for (const Ref<Transform>& l : ls->listOfBuyers) {
        Transform* line = l.Get();
        if (!line || !line->GetSceneObject()->ActiveInHierarchy()) continue;
        auto* manager = line->GetSceneObject()->Get<BuyerManager>();
        if (!manager || !manager->TargetPos) continue;
        const Vector3 p = manager->TargetPos->Position();
        boxes.emplace_back(Vector3(p.x, kHeadTop * 0.5f, p.z + 0.1f),
                           Vector3(0.45f, kHeadTop, 0.45f));
    }
    return boxes;
}

std::vector<Rect> CameraFraming::HudRects() {
    std::vector<Rect> rects;
    auto* cc = Objects::FindFirst<CanvasController>();
    if (!cc) return rects;
    UI::Canvas::UpdateLayouts();
    std::vector<SceneObject*> roots;
    if (SceneObject* hud = cc->hud.Get()) roots.push_back(hud);
    if (FormatTxt* coin = cc->hudCoin.Get())
        if (Transform* panel = coin->GetTransform()->Parent())
            roots.push_back(panel->GetSceneObject());
    // The hint's message comes and goes over the board; the rest stays where it is, whether or
    // not its text is filled in yet.
    std::vector<const UI::Graphic*> passing;
    for (SceneObject* root : roots)
        for (HintButton* hint : root->FindAllInChildren<HintButton>(true))
            passing.push_back(hint->message.Get());
    for (SceneObject* root : roots)
        for (UI::Graphic* g : root->FindAllInChildren<UI::Graphic>(true)) {
            if (std::find(passing.begin(), passing.end(), g) != passing.end()) continue;
            Rect r = UI::UiRect::Of(g->GetSceneObject())->ScreenRect();
            if (r.width > 0 && r.height > 0) rects.push_back(r);
        }
    return rects;
}

void CameraFraming::OnStart() {
    // The level is laid out by now (the game controller starts first): frame before the first
    // frame's taps are read.
    OnFrame();
}

void CameraFraming::OnFrame() {
    const int w = Engine::ScreenWidth(), h = Engine::ScreenHeight();
    CameraController* controller = rig.Get();
    Camera* cam = Camera::Main();
    if (w <= 0 || h <= 0 || !controller || !cam) return;
    if (w != framedWidth_ || h != framedHeight_) settleFrames_ = 2;
    // After a size change the HUD's layout follows within a frame: frame on that frame and
    // the next.
    if (settleFrames_ > 0) {
        const std::vector<Bounds> content = Content();
        if (content.empty()) return;  // the level is not laid out yet
        FramingView view;
        view.pitch = controller->tf()->EulerAngles().x;
        view.fov = cam->FieldOfView();
        view.width = w;
        view.height = h;
        const float gap = margin * float(w) / 1080;
        const std::vector<Rect> hud = HudRects();
        const FramingFit fit = FrameFit(content, hud, view, gap);
        // The lines are kept from behind everything the HUD draws, its words above all.
        hudText_.clear();
        for (const Rect& r : hud)
            hudText_.push_back(
                Rect::MinMaxRect(r.XMin() - gap, r.YMin() - gap, r.XMax() + gap, r.YMax() + gap));
        // The rig follows this object at its offset; it is also placed at once, so that a tap in
        // the level's first frame, or one after a resize during a pause, meets the picture the
        // player sees.
        tf()->Position(fit.camera - controller->Offset());
        controller->tf()->Position(fit.camera);
        view_ = view;
        camera_ = fit.camera;
        CutLines();
        framedWidth_ = w;
        framedHeight_ = h;
        --settleFrames_;
    }
    HideBuyersBehindHud();
}

void CameraFraming::CutLines() {
    cuts_.clear();
    auto* ls = Objects::FindFirst<LevelSpawner>();
    if (!ls) return;
    for (const Ref<Transform>& l : ls->listOfBuyers) {
        Transform* line = l.Get();
        if (!line || !line->GetSceneObject()->ActiveInHierarchy()) continue;
        auto* manager = line->GetSceneObject()->Get<BuyerManager>();
        if (!manager) continue;
        // The nearest place down the line from which a buyer, with what it holds up, would
        // show behind the HUD's words: it and every place behind it are hidden.
        float hideFrom = INFINITY;
        for (const Ref<Buyer>& b : manager->AllBuyers)
            if (Buyer* buyer = b.Get()) {
                const Vector3 p = buyer->tf()->Position();
                const Rect r = ProjectBox(
                    Bounds(p + Vector3(0, kHeadTop * 0.5f, 0), Vector3(0.3f, kHeadTop, 0.3f)),
                    camera_, view_);
                for (const Rect& hud : hudText_)
                    if (hud.Overlaps(r)) hideFrom = std::min(hideFrom, p.z);
            }
        cuts_.push_back({Ref<BuyerManager>(manager), hideFrom, {}});
    }
}

void CameraFraming::HideBuyersBehindHud() {
    // Renderers are switched only when a buyer crosses its line's cut: the line moving up
    // brings buyers into view one by one.
    for (LineCut& cut : cuts_) {
        BuyerManager* manager = cut.line.Get();
        if (!manager) continue;
        const std::vector<Ref<Buyer>>& buyers = manager->AllBuyers;
        if (cut.looked.size() < buyers.size()) cut.looked.resize(buyers.size());
        for (std::size_t i = 0; i < buyers.size(); ++i) {
            Buyer* buyer = buyers[i].Get();
            if (!buyer) continue;
            // Brought up to date first, so that its next move counts as a new version.
            Transform* t = buyer->tf();
            t->LocalToWorldMatrix();
            LineCut::Looked& looked = cut.looked[i];
            if (looked.buyer == buyers[i].Id() && looked.version == t->WorldVersion()) continue;
            looked = {buyers[i].Id(), t->WorldVersion()};
            const bool shows = t->Position().z < cut.hideFrom;
            auto [at, added] = shown_.try_emplace(buyer, shows);
            if (!added && at->second == shows) continue;
            at->second = shows;
            for (Renderer* r : buyer->FindAllInChildren<Renderer>(true)) r->Enabled(shows);
        }
    }
}
