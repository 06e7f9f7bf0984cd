// TypeNames.cpp: a reader for the small part of the Itanium name mangling that our types use.
#include "platform/core/TypeNames.h"

#include <cctype>
#include <cstring>
#include <vector>

namespace {

// Reads one type; `ok` drops to false at anything outside the covered grammar.
struct Reader {
    // Next unread character. Reading moves it forward, and reaching end means the whole name was
    // consumed.
    const char* p;
    const char* end;
    // Once false it is not set back, so a failure deep in nested arguments still reaches Readable.
    bool ok = true;
    std::vector<std::string> subs;  // substitution candidates, in the order the mangling adds them

    // Also false at the end of the input, so callers can test a character without a bounds check
    // first.
    bool At(char c) const { return p < end && *p == c; }
    std::string Fail() {
        ok = false;
        return {};
    }
    bool Bad() {
        ok = false;
        return false;
    }

    // <source-name> ::= <length> <identifier>
    std::string SourceName() {
        if (p >= end || !std::isdigit(static_cast<unsigned char>(*p))) return Fail();
        std::size_t n = 0;
        while (p < end && std::isdigit(static_cast<unsigned char>(*p))) {
            n = n * 10 + static_cast<std::size_t>(*p++ - '0');
            // Checked after each digit: a length longer than the text left fails at once, which
            // also keeps n from overflowing on a long run of digits.
            if (n > static_cast<std::size_t>(end - p)) return Fail();
        }
        std::string s(p, n);
        p += n;
        return s == "_GLOBAL__N_1" ? "(anonymous namespace)" : s;
    }

    // S_ is the first candidate, S0_ the second, S1_ the third, ... (digits are base 36).
    bool Substitution(std::string& out) {
        // Returning false here leaves p and ok untouched, so Step can go on to read a plain name.
        // The lowercase t of "St" ends up here too.
        if (!At('S') || p + 1 >= end ||
            !(p[1] == '_' || std::isdigit(static_cast<unsigned char>(p[1])) ||
              std::isupper(static_cast<unsigned char>(p[1]))))
            return false;
        ++p;
        std::size_t index = 0;
        if (!At('_')) {
            std::size_t n = 0;
            while (p < end && !At('_')) {
                const char c = *p++;
                if (std::isdigit(static_cast<unsigned char>(c)))
                    n = n * 36 + static_cast<std::size_t>(c - '0');
                else if (std::isupper(static_cast<unsigned char>(c)))
                    n = n * 36 + static_cast<std::size_t>(c - 'A' + 10);
                else
                    return Bad();
                // Stops an overlong number before it can overflow; the exact range check on index
                // follows the loop.
                if (n > subs.size()) return Bad();
            }
            // "S_" has no digits and keeps index 0, so numbered forms are shifted by one: "S0_"
            // gives 1, "SA_" gives 10 + 1 = 11.
            index = n + 1;
        }
        if (!At('_') || index >= subs.size()) return Bad();
        ++p;
        out = subs[index];
        return true;
    }

    // Template arguments I <type>+ E, appended to name.
    void Args(std::string& name) {
        ++p;
        name += '<';
        for (bool first = true; ok && !At('E'); first = false) {
            // At is false at the end of the input, so without this test a name missing its E would
            // not be reported here as cut short.
            if (p >= end) {
                Fail();
                return;
            }
            if (!first) name += ", ";
            name += Type();
        }
        ++p;
        // Separates closing brackets: "1AI1BIiEE" becomes "A<B<int> >".
        if (name.back() == '>') name += ' ';
        name += '>';
    }

    // One step of a name, with its template arguments; each step adds its candidates.
    void Step(std::string& out) {
        std::string sub;
        if (Substitution(sub)) {
            // A candidate already holds its full qualified name, so it replaces out and is not
            // added to subs again.
            out = sub;
        } else {
            const bool inStd = p + 1 < end && p[0] == 'S' && p[1] == 't';
            if (inStd) p += 2;
            std::string name = SourceName();
            // Also catches a malformed substitution, which returns false with ok already cleared.
            if (!ok) return;
            if (inStd) name = "std::" + name;
            out = out.empty() ? name : out + "::" + name;
            subs.push_back(out);
        }
        if (At('I')) {
            Args(out);
            // Added after the arguments have added theirs: "9SingletonI4FoodE" gives Singleton,
            // Food, Singleton<Food>. Changing this order would make later S references pick the
            // wrong name.
            subs.push_back(out);
        }
    }

    // Recursive through Step and Args, which calls back here for each argument. Built-in scalars
    // return early and add no candidate, so they don't shift the numbering.
    std::string Type() {
        static const struct {
            char code;
            const char* name;
        } kBuiltins[] = {{'v', "void"},
                         {'b', "bool"},
                         {'c', "char"},
                         {'a', "signed char"},
                         {'h', "unsigned char"},
                         {'s', "short"},
                         {'t', "unsigned short"},
                         {'i', "int"},
                         {'j', "unsigned int"},
                         {'l', "long"},
                         {'m', "unsigned long"},
                         {'x', "long long"},
                         {'y', "unsigned long long"},
                         {'f', "float"},
                         {'d', "double"}};
        if (p >= end) return Fail();
        for (const auto& b : kBuiltins)
            if (*p == b.code) {
                ++p;
                return b.name;
            }
        std::string out;
        if (At('N')) {  // N <step>+ E
            ++p;
            while (ok && p < end && !At('E')) Step(out);
            // Rejects a nested name with no closing E, and an empty "NE".
            if (!At('E') || out.empty()) return Fail();
            ++p;
            return out;
        }
        Step(out);
        return out;
    }
};

}  // namespace

namespace TypeNames {

std::string Readable(const char* mangled) {
    if (!mangled) return {};
    Reader r{mangled, mangled + std::strlen(mangled), true, {}};
    std::string out = r.Type();
    // Text left over counts as failure too: "ii" reads as int with one character remaining, so
    // "ii" itself is returned.
    return r.ok && r.p == r.end ? out : std::string(mangled);
}

}  // namespace TypeNames
