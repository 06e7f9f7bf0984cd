// FormatTxt.h: number labels: a text filled through a "(data)" placeholder, and the countdown.
#pragma once

#include <string>

#include "game/main/MB.h"
#include "platform/core/CloneMap.h"

namespace UI {
class Text;
}  // namespace UI

/// A text element that shows a number through format (the number replaces "(data)", or is
/// appended when the format lacks it).
class FormatTxt : public MB {
public:
    Ref<UI::Text> txt;
    std::string format = "(data)";
    void OnCloned(const CloneMap& map) override;

    /// Nothing when txt is unassigned.
    void Data(float data);
};

/// The countdown label: seconds shown as mm:ss.
class HudTime : public MB {
public:
    Ref<UI::Text> txt;
    void OnCloned(const CloneMap& map) override;

    /// Nothing when txt is unassigned.
    void Data(float data);
};

/// Shows the frames counted over each second through fps.
class FpsCounter : public MB {
public:
    Ref<FormatTxt> fps;
    void OnCloned(const CloneMap& map) override;

    void OnFrame() override;

private:
    int n = 0;
    float dt = 0;
};
