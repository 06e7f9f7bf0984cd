// ExceptionHandler.h: error and exception log messages shown on screen, fading out.
#pragma once

#include <string>

#include "platform/anim/KeyCurve.h"
#include "platform/core/Log.h"
#include "platform/math/Color.h"
#include "platform/ui/Overlay.h"

/// Shows the last Error or Exception log message as "{type}: {message}\n{trace}", in
/// `foregroundColor` on `backgroundColor`, at full strength when it arrives and fading along
/// `curve` to nothing over `time` seconds of game time. Warnings and plain logs never show.
class ExceptionHandler : public OverlayBehaviour {
public:
    KeyCurve curve = KeyCurve::EaseInOut(0, 1, 1, 0);
    Color foregroundColor{1, 0, 0, 1};
    Color backgroundColor{1, 1, 1, 1};
    int fontSize = 30;
    float time = 3;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void OnOverlay() override;

    /// Takes one log message (what the log subscription calls).
    void HandleLog(const std::string& message, const std::string& trace, LogType type);

    const std::string& Error() const { return error_; }
    /// The fade value of the last OnFrame (1: full strength, 0: gone).
    float T() const { return t_; }
    const OverlayStyle& Style() const { return style_; }
    /// Height in pixels of the label for `text`, wrapped at `width` (the screen's).
    static float LabelHeight(const std::string& text, int fontSize, float width);

private:
    float dt_ = 0;
    float t_ = 0;
    std::string error_;
    OverlayStyle style_;
    int subscription_ = 0;
};
