// Rgx.cpp: regular-expression shortcuts over a per-thread cache of compiled patterns.
#include "framework/extensions/Rgx.h"

#include <list>
#include <utility>

#include "platform/base/Errors.h"

namespace Rgx {

// Runs searches, replacements and splits on compiled patterns taken from one cache. IsMatch,
// Replace and Split all go through Compiled, which returns a reference into a list ordered by last
// use. The list is thread-local, so it needs no lock.
const std::regex& Compiled(const std::string& pattern) {
    // Most-recently used first; a handful of patterns covers every caller.
    thread_local std::list<std::pair<std::string, std::regex>> cache;
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (it->first == pattern) {
            // Splicing relinks the node without copying the regex, and front() is then the entry
            // just found.
            if (it != cache.begin()) cache.splice(cache.begin(), cache, it);
            return cache.front().second;
        }
    }
    std::regex re;
    try {
        re = std::regex(pattern, std::regex::ECMAScript);
    } catch (const std::regex_error& e) {
        throw FormatError("the regular expression \"" + pattern +
                          "\" does not compile: " + e.what());
    }
    // Reached only after a successful compile, so a bad pattern throws without entering or
    // evicting anything.
    cache.emplace_front(pattern, std::move(re));
    // The 17th pattern pushes out the one unused for longest, never the new front entry.
    if (cache.size() > 16) cache.pop_back();
    return cache.front().second;
}

bool IsMatch(std::string_view input, const std::string& pattern) {
    return std::regex_search(input.begin(), input.end(), Compiled(pattern));
}

std::string Replace(std::string_view input, const std::string& pattern,
                    std::string_view replacement) {
    std::string out;
    std::regex_replace(std::back_inserter(out), input.begin(), input.end(), Compiled(pattern),
                       std::string(replacement));
    return out;
}

std::vector<std::string> Split(std::string_view input, const std::string& pattern) {
    std::vector<std::string> pieces;
    const std::regex& re = Compiled(pattern);
    auto begin = input.begin();
    auto from = begin;
    for (std::cregex_iterator it(input.data(), input.data() + input.size(), re), end; it != end;
         ++it) {
        auto at = begin + it->position(0);
        pieces.emplace_back(from, at);
        from = at + it->length(0);
    }
    // The rest after the last match is always added: "a,,b" split on "," gives "a", "" and "b",
    // and text without a match comes back as one piece.
    pieces.emplace_back(from, input.end());
    return pieces;
}

}  // namespace Rgx
