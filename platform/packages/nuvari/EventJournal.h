// EventJournal.h: the append-only file the publisher package delivers its events to.
#pragma once

#include <cstdint>
#include <string>

namespace Nuvari {

/// Appends `line` plus a newline to `folder`/events.jsonl in a single write, first rotating the
/// file to events.1.jsonl (replacing an older one) when the line would take it past
/// `limitBytes`. Returns an empty string on success, else what went wrong.
std::string AppendJournalLine(const std::string& folder, const std::string& line,
                              std::int64_t limitBytes);

}  // namespace Nuvari
