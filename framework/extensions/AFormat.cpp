// AFormat.cpp: the placeholder rule and the clock text.
#include "framework/extensions/AFormat.h"

#include <cmath>

namespace {

// Non-overlapping occurrences, left to right; inserted text is not searched again.
std::string ReplaceAll(std::string_view s, std::string_view key, std::string_view value) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = s.find(key); at != std::string_view::npos; at = s.find(key, from)) {
        out.append(s.substr(from, at - from));
        out.append(value);
        from = at + key.size();
    }
    out.append(s.substr(from));
    return out;
}

bool Occurs(std::string_view s, std::string_view key) {
    return !key.empty() && s.find(key) != std::string_view::npos;
}

}  // namespace

namespace A {

std::string Format(std::string_view format, const std::vector<std::string>& keyDatas) {
    if (keyDatas.size() < 2) return std::string(format);
    if (keyDatas.size() == 2) {
        const std::string& key = keyDatas[0];
        const std::string& value = keyDatas[1];
        if (Occurs(format, key)) return ReplaceAll(format, key, value);
        std::string out(format);
        out.append(value);
        return out;
    }
    std::string out(format);
    for (std::size_t i = 0; i + 1 < keyDatas.size(); i += 2)
        if (Occurs(out, keyDatas[i])) out = ReplaceAll(out, keyDatas[i], keyDatas[i + 1]);
    return out;
}

std::string TimeStr(float time) {
    double whole = std::floor(static_cast<double>(time));
    if (!(whole > 0) || std::isinf(whole)) whole = 0;  // negative, NaN and infinite times
    // Hours are dropped, so only the position within the hour matters; fmod keeps it exact for
    // times far beyond the int range.
    int inHour = static_cast<int>(std::fmod(whole, 3600.0));
    int mm = inHour / 60, ss = inHour % 60;
    char buf[6] = {static_cast<char>('0' + mm / 10), static_cast<char>('0' + mm % 10), ':',
                   static_cast<char>('0' + ss / 10), static_cast<char>('0' + ss % 10), '\0'};
    return buf;
}

}  // namespace A
