// CameraFraming.h: where the camera stands so the level's board, tables and line heads fill the
// picture below and beside the HUD, on any screen shape.
#pragma once

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "game/main/MB.h"
#include "game/ui/CameraController.h"
#include "platform/math/Bounds.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

class Buyer;
class BuyerManager;

/// A camera looking along +z and pitched down by `pitch` degrees (no yaw, no roll), as the
/// game's rig does, with a vertical field of view `fov` degrees, onto a screen of that size.
struct FramingView {
    float pitch = 60;
    float fov = 40;
    int width = 540;
    int height = 960;
};

/// The framing's answer: where the camera stands.
struct FramingFit {
    Vector3 camera;
    bool fits = false;  // false: nothing fitted; the camera stands as far as the search goes
};

/// The screen rectangle (pixels from the bottom-left) that a world box covers, seen from a
/// camera at `camera`; empty (zero size) when part of the box is behind the camera.
Rect ProjectBox(const Bounds& box, const Vector3& camera, const FramingView& view);

/// The nearest camera from which every box of `content` projects inside the picture, `margin`
/// pixels from its edges, and overlaps none of `keepClear` (the HUD's rectangles), with the
/// content centred across and, among the places that fit, midway up and down.
FramingFit FrameFit(const std::vector<Bounds>& content, const std::vector<Rect>& keepClear,
                    const FramingView& view, float margin);

/// Sits on the object the camera rig follows and moves it so that the rig, at its fixed offset,
/// stands where FrameFit says for the laid-out level and the current screen size. Frames again
/// whenever the screen size changes (a window or page resized); a 0x0 screen is skipped. Each
/// frame it hides the buyers far down a line that would show behind the HUD (their renderers
/// only: the line itself plays on).
class CameraFraming : public MB {
public:
    Ref<CameraController> rig;
    /// Gap between the framed content and the picture's edges or the HUD, in pixels of a
    /// 1080-wide screen (scaled with the screen's width).
    float margin = 24;

    void OnStart() override;
    void OnFrame() override;

    /// The world boxes the framing keeps in view: board cells with their figures, the board's
    /// frame, the tables in play and the line heads. Empty before the level is laid out.
    static std::vector<Bounds> Content();
    /// The screen rectangles of what the HUD draws (pixels from the bottom-left), but for the
    /// hint's passing message.
    static std::vector<Rect> HudRects();

private:
    struct LineCut {
        Ref<BuyerManager> line;
        float hideFrom;  // world z from which the line's places are not drawn
        // Per place of the line, the buyer last looked at and its transform's version then:
        // a buyer that has not moved since keeps its state without being looked at again.
        struct Looked {
            ObjectId buyer;
            std::uint32_t version = 0;
        };
        std::vector<Looked> looked;
    };
    void CutLines();
    void HideBuyersBehindHud();

    std::vector<Rect> hudText_;  // the HUD grown by the margin: what the lines keep clear of
    std::vector<LineCut> cuts_;
    std::unordered_map<const Buyer*, bool> shown_;  // the state each buyer was last given
    FramingView view_;
    Vector3 camera_;
    int framedWidth_ = 0;
    int framedHeight_ = 0;
    int settleFrames_ = 0;
};
