// EventJournal.cpp: append-only writes, so each line lands whole; rotation past the limit.
#include "platform/packages/nuvari/EventJournal.h"

#include "platform/core/Backend.h"
#include "platform/core/BackendInUse.h"
#include "platform/core/FileSystem.h"

namespace Nuvari {

// Adds one line to the journal through the backend's file system, moving the file aside first when
// it would grow too large. A failed rotation ends the call, so nothing is appended then.
std::string AppendJournalLine(const std::string& folder, const std::string& line,
                              std::int64_t limitBytes) {
    Backend* backend = Engine::CurrentBackend();
    if (!backend) return "no backend is in use to reach " + folder;
    FileSystem& files = backend->Files();
    const std::string path = folder + "/events.jsonl";
    const std::string text = line + "\n";
    const std::int64_t size = files.SizeOf(path);
    // The newline counts: with a limit of 100, a 90-byte file takes 10 more bytes but rotates for
    // 11.
    if (size >= 0 && size + static_cast<std::int64_t>(text.size()) > limitBytes) {
        const std::string old = folder + "/events.1.jsonl";
        if (std::string why = files.Rename(path, old); !why.empty())
            return "cannot rotate " + path + ": " + why;
    }
    return files.Append(path, text, true);
}

}  // namespace Nuvari
