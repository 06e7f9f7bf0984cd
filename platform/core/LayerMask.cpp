// LayerMask.cpp: the layer-name table.
#include "platform/core/LayerMask.h"

#include <array>

#include "platform/base/Errors.h"

namespace {
// Filled once, on first use. Slots not set here, such as 3, hold an empty string, which
// LayerToName hands back as "no name".
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> n = [] {
        std::array<std::string, 32> a;
        a[0] = "Default";
        a[1] = "TransparentFX";
        a[2] = "Ignore Raycast";
        a[4] = "Water";
        a[5] = "UI";
        return a;
    }();
    return n;
}
}  // namespace

namespace LayerMask {

std::string LayerToName(int layer) {
    if (layer < 0 || layer > 31) return "";
    return Names()[static_cast<std::size_t>(layer)];
}

int NameToLayer(const std::string& name) {
    // Unnamed layers store "", so without this test an empty name would match layer 3.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (Names()[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

void SetLayerName(int layer, const std::string& name) {
    if (layer < 0 || layer > 31)
        throw IndexOutOfRangeError(static_cast<long long>(layer), 32, "layer");
    Names()[static_cast<std::size_t>(layer)] = name;
}

// Water and UI give (1 << 4) | (1 << 5) = 48. The -1 of an unknown name must be skipped, as a
// negative shift is undefined.
std::uint32_t GetMask(const std::vector<std::string>& names) {
    std::uint32_t m = 0;
    for (const auto& n : names)
        if (int l = NameToLayer(n); l >= 0) m |= 1u << l;
    return m;
}

}  // namespace LayerMask
