// ExceptionHandler.cpp: log subscription while enabled, fade in OnFrame, label in the overlay.
#include "game/services/ExceptionHandler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/BackendInUse.h"
#include "platform/core/Time.h"
#include "platform/render/PixelTexture.h"

void ExceptionHandler::OnCreate() {
    dt_ = time;  // nothing visible until the first message
    style_.wordWrap = true;
    style_.background = PixelTexture::Create(1, 1);
}

void ExceptionHandler::OnActivate() {
    Ref<ExceptionHandler> self(this);
    subscription_ = Log::Subscribe([self](const std::string& m, const std::string& s, LogType t) {
        if (ExceptionHandler* h = self.Get()) h->HandleLog(m, s, t);
    });
}

void ExceptionHandler::OnDeactivate() {
    Log::Unsubscribe(subscription_);
    subscription_ = 0;
}

void ExceptionHandler::HandleLog(const std::string& message, const std::string& trace,
                                 LogType type) {
    if (type != LogType::Error && type != LogType::Exception) return;
    error_ = std::string(Log::TypeName(type)) + ": " + message + "\n" + trace;
    dt_ = 0;
}

void ExceptionHandler::OnFrame() {
    const float span = time > 0 ? time : 0;
    dt_ = std::clamp(dt_ + Time::DeltaTime(), 0.0f, span);
    t_ = curve.Evaluate(span > 0 ? dt_ / span : 1.0f);
    style_.fontSize = fontSize;
    Color fg = foregroundColor;
    fg.a *= t_;
    style_.textColor = fg;
    Color bg = backgroundColor;
    bg.a *= t_;
    if (!(bg == style_.background->GetPixel(0, 0))) {
        style_.background->SetPixel(0, 0, bg);
        style_.background->Apply();
    }
}

float ExceptionHandler::LabelHeight(const std::string& text, int fontSize, float width) {
    // The white box takes the text's height, not the screen's: an estimate of the wrapped lines
    // from the font's average glyph width (about 0.55 of its size), plus one spare line.
    const float glyph = 0.55f * static_cast<float>(fontSize);
    const float perLine = std::max(1.0f, std::floor(width / glyph));
    float lines = 1;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines += std::max(1.0f, std::ceil(static_cast<float>(end - start) / perLine));
        start = end + 1;
    }
    return lines * 1.2f * static_cast<float>(fontSize);
}

void ExceptionHandler::OnOverlay() {
    if (error_.empty()) return;
    const float width = static_cast<float>(Engine::ScreenWidth());
    const float height =
        std::min(static_cast<float>(Engine::ScreenHeight()), LabelHeight(error_, fontSize, width));
    Overlay::Label(Rect(0, 0, width, height), error_, style_);
}
