// ExceptionHandler.cpp: log subscription while enabled, fade in Update, label in the overlay.
#include "game/services/ExceptionHandler.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/Texture2D.h"

namespace {
const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Log:
            return "Log";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
    }
    return "Error";
}
}  // namespace

void ExceptionHandler::Awake() {
    dt_ = time;  // nothing visible until the first message
    style_.wordWrap = true;
    style_.background = Texture2D::Create(1, 1);
}

void ExceptionHandler::OnEnable() {
    Ref<ExceptionHandler> self(this);
    subscription_ = Log::Subscribe([self](const std::string& m, const std::string& s, LogType t) {
        if (ExceptionHandler* h = self.Get()) h->HandleLog(m, s, t);
    });
}

void ExceptionHandler::OnDisable() {
    Log::Unsubscribe(subscription_);
    subscription_ = 0;
}

void ExceptionHandler::HandleLog(const std::string& message, const std::string& trace,
                                 LogType type) {
    if (type != LogType::Error && type != LogType::Exception) return;
    error_ = std::string(LogTypeName(type)) + ": " + message + "\n" + trace;
    dt_ = 0;
}

void ExceptionHandler::Update() {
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

void ExceptionHandler::OnGUI() {
    if (error_.empty()) return;
    GUI::Label(Rect(0, 0, static_cast<float>(Engine::ScreenWidth()),
                    static_cast<float>(Engine::ScreenHeight())),
               error_, style_);
}
