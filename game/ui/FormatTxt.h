// FormatTxt.h: number labels: a text filled through a "(data)" placeholder, and the countdown.
#pragma once

#include <cstdint>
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

private:
    // What Data last wrote, so a HUD counter handed the same number every frame is not
    // formatted again.
    std::uint32_t shownBits_ = 0;
    std::string shownFormat_;
    std::string shownText_;
    bool shown_ = false;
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
