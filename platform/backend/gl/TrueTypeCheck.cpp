// TrueTypeCheck.cpp: walks a TrueType file the way stb_truetype will, with every read bounded.
#include "platform/backend/gl/TrueTypeCheck.h"

#include <vector>

namespace {

/// Big-endian reads that the caller has bounded with Has.
struct Bytes {
    const std::uint8_t* data;
    std::size_t size;

    bool Has(std::uint64_t offset, std::uint64_t length) const {
        // The offset is tested first so that size - offset cannot wrap, and no sum is formed that
        // could overflow. With a size of 100, offset 96 and length 4 pass while length 5 fails.
        return offset <= size && length <= size - offset;
    }
    std::uint16_t U16(std::size_t at) const {
        return static_cast<std::uint16_t>(data[at] << 8 | data[at + 1]);
    }
    std::int16_t S16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::uint32_t U32(std::size_t at) const { return std::uint32_t(U16(at)) << 16 | U16(at + 2); }
};

// A table's extent, with the offset counted from the start of the file. It stays not found until
// the directory lists its tag.
struct Table {
    std::size_t offset = 0;
    std::size_t length = 0;
    bool found = false;
};

std::string TagName(std::uint32_t tag) {
    std::string s;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = static_cast<char>((tag >> shift) & 0xff);
        // Bytes outside printable ASCII become '?', so a damaged tag still gives a readable
        // message. 0x676C7966 comes out as "glyf".
        s += c >= ' ' && c <= '~' ? c : '?';
    }
    return s;
}

// The array of five admits only four-character literals plus their terminator. Going through
// uint8_t keeps a negative char from spreading its sign over the higher bytes.
constexpr std::uint32_t Tag(const char (&t)[5]) {
    return std::uint32_t(std::uint8_t(t[0])) << 24 | std::uint32_t(std::uint8_t(t[1])) << 16 |
           std::uint32_t(std::uint8_t(t[2])) << 8 | std::uint32_t(std::uint8_t(t[3]));
}

/// The fonts's glyphs: where each outline lies in glyf, and its components once parsed.
class Glyphs {
public:
    // Keeps a reference to `b`, which must outlive this object. `starts` holds one entry more than
    // there are glyphs, already checked to be in order and inside glyf, and the methods below
    // subtract and read on that basis.
    Glyphs(const Bytes& b, const Table& glyf, std::vector<std::uint32_t> starts)
        : b_(b), glyf_(glyf), starts_(std::move(starts)) {}

    std::string CheckAll() {
        const std::size_t count = starts_.size() - 1;
        components_.assign(count, {});
        state_.assign(count, 0);
        // Every outline is parsed before any nesting is walked, because CheckOutline fills the
        // component lists that CheckNesting follows and proves each child index in range.
        for (std::size_t g = 0; g < count; ++g) {
            std::string e = CheckOutline(g);
            if (!e.empty()) return "glyph " + std::to_string(g) + " " + e;
        }
        for (std::size_t g = 0; g < count; ++g) {
            std::string e = CheckNesting(g, 0);
            if (!e.empty()) return e;
        }
        return "";
    }

private:
    std::string CheckOutline(std::size_t g) {
        const std::size_t begin = glyf_.offset + starts_[g];
        const std::size_t length = starts_[g + 1] - starts_[g];
        if (length == 0) return "";  // no outline (a space)
        if (length < 10) return "is shorter than its header";
        const std::int16_t contours = b_.S16(begin);
        if (contours > 0) return CheckSimple(begin, length, std::size_t(contours));
        if (contours == -1) return CheckComposite(g, begin, length);
        return "";  // other negative counts draw nothing
    }

    std::string CheckSimple(std::size_t begin, std::size_t length, std::size_t contours) {
        // Positions in `at` are relative to the glyph's start, so they compare directly with its
        // length. The two extra bytes tested next are the instruction count.
        std::size_t at = 10 + 2 * contours;  // past the end points
        if (at + 2 > length) return "has contours past its end";
        // The last contour's end index gives the point count: two contours ending at 3 and 7 make
        // 8 points.
        const std::size_t points = std::size_t(b_.U16(begin + 10 + 2 * contours - 2)) + 1;
        if (points > std::size_t(kMaxPoints))
            return "has more than " + std::to_string(kMaxPoints) + " points";
        long last = -1;
        std::vector<bool> lone(points);
        for (std::size_t c = 0; c < contours; ++c) {
            const long end = b_.U16(begin + 10 + 2 * c);
            // Ends must strictly rise and stay below the point count. This has to come before the
            // next line, which uses the end as an index.
            if (end <= last || std::size_t(end) >= points) return "has contour ends out of order";
            lone[std::size_t(end)] = end == last + 1;  // a contour of one point
            last = end;
        }
        // This may step beyond the glyph. The flag loop runs at least once and tests `at` before
        // it reads, so an overlong instruction block is caught there.
        at += 2 + b_.U16(begin + at);  // the instructions
        std::size_t xBytes = 0, yBytes = 0;
        std::uint8_t flags = 0;
        unsigned repeat = 0;
        // Walks points rather than flag bytes, since one flag can cover several points. Flag 0x09
        // with a repeat byte of 3 covers four points at two bytes each for x and for y, so 16
        // coordinate bytes must follow.
        for (std::size_t i = 0; i < points; ++i) {
            if (repeat == 0) {
                if (at >= length) return "has flags past its end";
                flags = b_.data[begin + at++];
                if (flags & 8) {
                    if (at >= length) return "has flags past its end";
                    repeat = b_.data[begin + at++];
                }
            } else {
                --repeat;
            }
            // stb reads the point after a contour that starts off the curve, past the end of
            // its points for a one-point contour.
            if (lone[i] && !(flags & 1)) return "has a one-point contour off the curve";
            // A short coordinate takes one byte, an unchanged one takes none and any other takes
            // two. Bits 2 and 16 decide this for x, bits 4 and 32 for y.
            xBytes += (flags & 2) ? 1 : (flags & 16) ? 0 : 2;
            yBytes += (flags & 4) ? 1 : (flags & 32) ? 0 : 2;
        }
        if (at + xBytes + yBytes > length) return "has coordinates past its end";
        return "";
    }

    std::string CheckComposite(std::size_t g, std::size_t begin, std::size_t length) {
        std::size_t at = 10;
        for (bool more = true; more;) {
            if (at + 4 > length) return "has components past its end";
            const std::uint16_t flags = b_.U16(begin + at);
            const std::uint16_t child = b_.U16(begin + at + 2);
            at += 4;
            // Components placed by matching points are not supported by the baker.
            if (!(flags & 2)) return "places a component by points";
            // The rest of the record depends on its flags: two or four bytes of offsets, then
            // none, two, four or eight bytes of scale. Flags 0x23 give 4 + 4 = 8 bytes in all,
            // with another component following.
            at += (flags & 1) ? 4 : 2;
            at += (flags & 8) ? 2 : (flags & 0x40) ? 4 : (flags & 0x80) ? 8 : 0;
            if (at > length) return "has components past its end";
            if (child >= components_.size()) return "uses a glyph that does not exist";
            if (components_[g].size() >= 64) return "has more than 64 components";
            components_[g].push_back(child);
            more = (flags & 0x20) != 0;
        }
        return "";
    }

    // Depth-first over components: a cycle would make the baker recurse for ever.
    std::string CheckNesting(std::size_t g, int depth) {
        // A finished glyph returns at once, so a component shared by many glyphs is walked only
        // once.
        if (state_[g] == 2) return "";
        if (state_[g] == 1) return "glyph " + std::to_string(g) + " contains itself";
        if (depth > 8) return "glyph " + std::to_string(g) + " nests components too deeply";
        state_[g] = 1;
        for (std::uint16_t child : components_[g]) {
            std::string e = CheckNesting(child, depth + 1);
            // Leaving early keeps this glyph marked as on the path. That does no harm, because
            // CheckAll stops at the first error and resets the states when it starts.
            if (!e.empty()) return e;
        }
        state_[g] = 2;
        return "";
    }

    const Bytes& b_;
    Table glyf_;
    std::vector<std::uint32_t> starts_;
    std::vector<std::vector<std::uint16_t>> components_;
    std::vector<std::uint8_t> state_;  // 0 unvisited, 1 on the path, 2 done
};

/// The subtable at `at` (absolute), with `avail` bytes left in cmap, for the lookups stb makes.
std::string CheckCharacterMap(const Bytes& b, std::size_t at, std::size_t avail) {
    if (avail < 4) return "its character map is cut short";
    const std::uint16_t format = b.U16(at);
    if (format == 0) {
        if (b.U16(at + 2) > avail) return "its character map is cut short";
        return "";
    }
    if (format == 6) {
        // A ten-byte header, then one two-byte glyph id per code point: a count of 100 needs 210
        // bytes.
        if (avail < 10 || 10 + 2 * std::size_t(b.U16(at + 8)) > avail)
            return "its character map is cut short";
        return "";
    }
    if (format == 12 || format == 13) {
        // The product is taken in 64 bits because a 32-bit group count times 12 could wrap a
        // 32-bit size and pass the test.
        if (avail < 16 || 16 + 12 * std::uint64_t(b.U32(at + 12)) > avail)
            return "its character map is cut short";
        return "";
    }
    if (format != 4) return "its character map has format " + std::to_string(format);
    if (avail < 14) return "its character map is cut short";
    // The field holds twice the segment count, which is also the byte length of each of the four
    // parallel arrays. A value of 78 means 39 segments and 16 + 312 = 328 bytes; the search fields
    // must then be 64, 5 and 14.
    const std::size_t segX2 = b.U16(at + 6);
    const std::size_t segments = segX2 / 2;
    if (segments == 0 || segX2 % 2) return "its character map has no segments";
    if (16 + 8 * segments > avail) return "its character map is cut short";
    // The binary search stb runs trusts these three; they must be what the count implies.
    std::size_t power = 1, log = 0;
    while (power * 2 <= segments) power *= 2, ++log;
    if (b.U16(at + 8) != 2 * power || b.U16(at + 10) != log || b.U16(at + 12) != segX2 - 2 * power)
        return "its character map has inconsistent search fields";
    // The end codes are followed by two bytes of padding, then the start codes, the deltas (not
    // read here) and the range offsets.
    const std::size_t ends = at + 14, starts = at + 16 + segX2, ranges = at + 16 + 3 * segX2;
    for (std::size_t i = 0; i < segments; ++i) {
        const std::uint16_t first = b.U16(starts + 2 * i), last = b.U16(ends + 2 * i);
        const std::uint16_t range = b.U16(ranges + 2 * i);
        // A zero range offset means the glyph id comes from the delta alone, so there is no array
        // read to bound.
        if (range == 0 || first > last) continue;
        // The glyph id of code point c sits at &range + range + 2 * (c - first).
        const std::uint64_t end =
            std::uint64_t(ranges + 2 * i) + range + 2 * std::uint64_t(last - first) + 2;
        // `end` is one past the last byte read. A range offset of 4 stored at 200, for codes 65 to
        // 90, gives 200 + 4 + 50 + 2 = 256.
        if (end > at + avail) return "its character map points past its end";
    }
    return "";
}

}  // namespace

std::string TrueTypeCheck(const std::uint8_t* data, std::size_t size) {
    const Bytes b{data, size};
    if (!b.Has(0, 12)) return "is too short for a font";
    const std::uint32_t version = b.U32(0);
    if (version != 0x00010000 && version != Tag("true")) return "is not a TrueType font";
    const std::size_t count = b.U16(4);
    if (!b.Has(12, 16 * count)) return "has a table directory past its end";

    // The references taken below index this list by position, so its order must match theirs. Each
    // minimum length covers the fixed fields read from that table without a further check.
    struct Wanted {
        std::uint32_t tag;
        std::size_t minLength;
        Table table;
    } wanted[] = {{Tag("cmap"), 4, {}}, {Tag("head"), 54, {}}, {Tag("hhea"), 36, {}},
                  {Tag("hmtx"), 4, {}}, {Tag("maxp"), 6, {}},  {Tag("loca"), 2, {}},
                  {Tag("glyf"), 0, {}}};
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t rec = 12 + 16 * i;
        const std::uint32_t tag = b.U32(rec), offset = b.U32(rec + 8), length = b.U32(rec + 12);
        // Applies to tables that are not wanted as well, so one bad extent anywhere refuses the
        // font.
        if (!b.Has(offset, length)) return "has its '" + TagName(tag) + "' table past its end";
        for (Wanted& w : wanted)
            if (w.tag == tag && !w.table.found) w.table = {offset, length, true};  // the first wins
    }
    for (const Wanted& w : wanted) {
        if (!w.table.found) return "has no '" + TagName(w.tag) + "' table";
        if (w.table.length < w.minLength) return "has a '" + TagName(w.tag) + "' table too short";
    }
    const Table& cmap = wanted[0].table;
    const Table& head = wanted[1].table;
    const Table& hhea = wanted[2].table;
    const Table& hmtx = wanted[3].table;
    const Table& maxp = wanted[4].table;
    const Table& loca = wanted[5].table;
    const Table& glyf = wanted[6].table;

    const std::uint16_t unitsPerEm = b.U16(head.offset + 18);
    if (unitsPerEm < 16 || unitsPerEm > 16384)
        return "has an em of " + std::to_string(unitsPerEm) + " units";
    const std::uint16_t locFormat = b.U16(head.offset + 50);
    if (locFormat > 1) return "has an unknown glyph index format";
    const std::size_t glyphs = b.U16(maxp.offset + 4);
    if (glyphs == 0) return "has no glyphs";
    const std::size_t longMetrics = b.U16(hhea.offset + 34);
    if (longMetrics == 0) return "has no horizontal metrics";
    // The first glyphs have four-byte metrics and the rest only two bytes each: 5 glyphs with 3
    // long metrics need 12 + 4 = 16 bytes.
    const std::size_t metricsBytes =
        4 * longMetrics + (glyphs > longMetrics ? 2 * (glyphs - longMetrics) : 0);
    if (metricsBytes > hmtx.length) return "has a 'hmtx' table too short";

    const std::size_t entry = locFormat ? 4 : 2;
    // One entry more than there are glyphs, because a glyph's length is the next start minus its
    // own.
    if ((glyphs + 1) * entry > loca.length) return "has a 'loca' table too short";
    std::vector<std::uint32_t> starts(glyphs + 1);
    for (std::size_t g = 0; g <= glyphs; ++g) {
        const std::size_t at = loca.offset + g * entry;
        // The short format stores half the offset: entries 0, 50 and 80 mean starts 0, 100 and
        // 160, so glyph 1 has 60 bytes. Equal neighbours are allowed and mean an empty glyph.
        starts[g] = locFormat ? b.U32(at) : 2u * b.U16(at);
        if (starts[g] > glyf.length) return "has glyph " + std::to_string(g) + " past 'glyf'";
        if (g > 0 && starts[g] < starts[g - 1]) return "has glyphs out of order in 'loca'";
    }

    // The character map stb picks: the last Unicode subtable listed.
    const std::size_t subtables = b.U16(cmap.offset + 2);
    if (4 + 8 * subtables > cmap.length) return "has a 'cmap' table too short";
    std::size_t picked = 0;
    bool found = false;
    for (std::size_t i = 0; i < subtables; ++i) {
        const std::size_t rec = cmap.offset + 4 + 8 * i;
        const std::uint16_t platform = b.U16(rec), encoding = b.U16(rec + 2);
        // There is no break after a match, so a later Unicode subtable replaces an earlier one.
        if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) {
            picked = b.U32(rec + 4);
            found = true;
        }
    }
    if (!found) return "has no Unicode character map";
    // Also keeps the length passed on the next line from wrapping below zero.
    if (picked == 0 || picked >= cmap.length) return "has its character map past 'cmap'";
    std::string e = CheckCharacterMap(b, cmap.offset + picked, cmap.length - picked);
    if (!e.empty()) return e;

    // Runs last because it relies on the starts checked above. The temporary refers to `b`, which
    // lives until this function returns.
    return Glyphs(b, glyf, std::move(starts)).CheckAll();
}
