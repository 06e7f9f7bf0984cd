// ScriptFuzz.cpp: driver scripts are outside input; parsing never crashes, and a refused
// script yields no commands.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "apps/driver/Args.h"
#include "apps/driver/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    ScriptParse p = ParseScript(text, {"Pause", "Replay"}, {"Playing", "GameOver"});
    if (!p.error.empty() && !p.commands.empty()) std::abort();
    std::vector<std::string> words;
    std::string w;
    for (char c : text) {
        if (c == ' ' || c == '\n') {
            if (!w.empty()) words.push_back(w);
            w.clear();
        } else {
            w += c;
        }
    }
    ParseArgs(words);
    return 0;
}
