// LevelInfo.cpp: strict JSON reading of level assets, and the rule that picks one per level.
#include "game/puzzle/LevelInfo.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "game/puzzle/Rules.h"
#include "platform/base/Errors.h"
#include "platform/core/Log.h"
#include "platform/resources/Assets.h"
#include "platform/resources/StampedFiles.h"

namespace {

using Json = nlohmann::json;

const char* KindName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a fractional number";
        default:
            return "an unsupported value";
    }
}

[[noreturn]] void Bad(const std::string& source, const std::string& field, long long index,
                      const std::string& what) {
    std::string msg = source + ": field \"" + field + "\"";
    if (index >= 0) msg += " index " + std::to_string(index);
    throw ContentError(msg + ": " + what);
}

const Json& Field(const Json& root, const std::string& source, const char* name) {
    auto it = root.find(name);
    if (it == root.end()) Bad(source, name, -1, "missing");
    return *it;
}

int IntField(const Json& root, const std::string& source, const char* name) {
    const Json& v = Field(root, source, name);
    if (!v.is_number_integer())
        Bad(source, name, -1, std::string("expected an integer, found ") + KindName(v));
    // Both signed and unsigned JSON integers land here; keep them inside 32 bits.
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u > 2147483647u) Bad(source, name, -1, "integer out of 32-bit range");
        return static_cast<int>(u);
    }
    auto s = v.get<std::int64_t>();
    if (s < -2147483647LL - 1 || s > 2147483647LL)
        Bad(source, name, -1, "integer out of 32-bit range");
    return static_cast<int>(s);
}

// A count of board rows, columns or lines: a negative one is a format error, not a misfit.
int CountField(const Json& root, const std::string& source, const char* name) {
    int v = IntField(root, source, name);
    if (v < 0) Bad(source, name, -1, std::to_string(v) + " is negative; a count is 0 or more");
    return v;
}

std::vector<std::string> StringsField(const Json& root, const std::string& source,
                                      const char* name) {
    const Json& v = Field(root, source, name);
    if (!v.is_array())
        Bad(source, name, -1, std::string("expected an array of strings, found ") + KindName(v));
    std::vector<std::string> out;
    out.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_string())
            Bad(source, name, static_cast<long long>(i),
                std::string("expected a string, found ") + KindName(v[i]));
        out.push_back(v[i].get<std::string>());
    }
    return out;
}

}  // namespace

LevelInfo LevelInfo::Parse(const std::string& text, const std::string& source) {
    // JSON text never holds a raw NUL byte: the reader would otherwise take what comes before
    // one as the whole file, or fail on UTF-16 with a message about the end of the input.
    if (const std::size_t nul = text.find('\0'); nul != std::string::npos) {
        const bool utf16 =
            text.rfind("\xFF\xFE", 0) == 0 || text.rfind("\xFE\xFF", 0) == 0 || nul <= 1;
        throw ContentError(
            source + (utf16 ? ": not UTF-8 text (it looks like UTF-16); save it "
                              "as UTF-8"
                            : ": not valid JSON (a NUL byte at byte " + std::to_string(nul) + ")"));
    }
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {
        // Syntax errors and numbers too large to hold both land here. nlohmann's message
        // carries the line and column; keep those, they are what an editor needs, without the
        // library's "[json.exception...] " tag in front.
        std::string why = e.what();
        if (why.rfind("[json.exception.", 0) == 0)
            if (std::size_t end = why.find("] "); end != std::string::npos) why.erase(0, end + 2);
        throw ContentError(source + ": not valid JSON (" + why + ")");
    }
    if (!root.is_object())
        throw ContentError(source + ": expected a JSON object, found " + KindName(root));

    LevelInfo info;
    info.source = source;
    info.levelNumber = IntField(root, source, "levelNumber");
    info.numberOfRows = CountField(root, source, "numberOfRows");
    info.numberOnEachRow = CountField(root, source, "numberOnEachRow");
    info.StickManPositions = StringsField(root, source, "StickManPositions");
    info.numberOfBallPlacements = CountField(root, source, "numberOfBallPlacements");
    info.BallPositions = StringsField(root, source, "BallPositions");
    info.numberOfLifts = CountField(root, source, "numberOfLifts");
    info.StickMansInsideLift = StringsField(root, source, "StickMansInsideLift");
    info.cameraDistance = IntField(root, source, "cameraDistance");
    return info;
}

LevelInfo LevelInfo::Load(const std::string& resourcePath) {
    std::optional<std::string> text = Assets::ReadText(resourcePath);
    if (!text) throw ContentError(resourcePath + ": no such level file");
    return Parse(*text, resourcePath);
}

namespace {

// A level file as read: the parse, or why it did not load. Every scene load asks for all levels,
// and parsing them again is most of what that would cost, so the reads are kept (StampedFiles).
struct ReadLevel {
    LevelInfo info;
    std::string errorType;  // of a file that did not load
};

ReadLevel ReadOne(const std::string& path) {
    ReadLevel r;
    try {
        r.info = LevelInfo::Load(path);
    } catch (const EngineError& e) {
        r.errorType = e.TypeName();
        r.info.source = path;
        r.info.loadError = e.what();
    }
    return r;
}

}  // namespace

std::vector<LevelInfo> LevelInfo::LoadAll(const std::string& folder) {
    std::vector<LevelInfo> out;
    for (const auto& level : StampedFiles::ReadAll<ReadLevel>(folder, ".json", ReadOne)) {
        // A bad file is reported at every load, kept or read afresh.
        if (!level->info.Valid()) Log::Exception(level->errorType, level->info.loadError);
        out.push_back(level->info);
    }
    return out;
}

std::string LevelInfo::ToJson() const {
    Json j;
    j["levelNumber"] = levelNumber;
    j["numberOfRows"] = numberOfRows;
    j["numberOnEachRow"] = numberOnEachRow;
    j["StickManPositions"] = StickManPositions;
    j["numberOfBallPlacements"] = numberOfBallPlacements;
    j["BallPositions"] = BallPositions;
    j["numberOfLifts"] = numberOfLifts;
    j["StickMansInsideLift"] = StickMansInsideLift;
    j["cameraDistance"] = cameraDistance;
    return j.dump(2) + "\n";
}

int LevelAssetIndex(int level, int count) {
    if (level < 1)
        throw ContentError("saved level " + std::to_string(level) +
                           " selects no level asset (levels start at 1)");
    if (count <= 0) throw ContentError("no level assets under LevelData/");
    using namespace Rules;
    int index = level <= kLastOrderedLevel
                    ? (level - 1) % count
                    : ((level % (kLastOrderedLevel + 1)) % kCycleLength) + kCycleFirstAsset;
    if (index >= count)
        throw ContentError("level " + std::to_string(level) + " uses level asset " +
                           std::to_string(index) + ", but only " + std::to_string(count) +
                           " are loaded");
    return index;
}

namespace {
// From level 24 on the choice repeats every 24 levels, so these levels show every asset the
// rule plays and the first level of each.
constexpr int kLevelsThatShowTheRule = 2 * (Rules::kLastOrderedLevel + 1);
}  // namespace

int PlayedAssets() {
    int most = -1;
    for (int level = 1; level <= kLevelsThatShowTheRule; ++level)
        most = std::max(most, LevelAssetIndex(level, kLevelsThatShowTheRule));
    return most + 1;
}

int FirstLevelOfAsset(int index) {
    for (int level = 1; level <= kLevelsThatShowTheRule; ++level)
        if (LevelAssetIndex(level, kLevelsThatShowTheRule) == index) return level;
    return 0;
}
