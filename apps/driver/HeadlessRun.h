// HeadlessRun.h: the game on the headless backend, one frame at a time, with its outputs.
#pragma once

#include <string>

#include "platform/backend/headless/HeadlessSession.h"

/// How many frames a run without --frames plays at most.
constexpr long kDefaultFrameLimit = 36000;

/// A headless session as the driver plays it: the frames played against the run's limit, and
/// the state dumps and pictures it writes. Each output reports its own failure on stderr.
struct HeadlessRun {
    explicit HeadlessRun(HeadlessSession::Options options) : session(std::move(options)) {}
    HeadlessSession session;
    HeadlessBackend& backend = session.Backend();
    long frames = 0;
    long limit = kDefaultFrameLimit;

    /// Plays one frame; false once the run is over: its frame limit, or a stop signal after the
    /// last frame.
    bool Frame();
    /// Writes the state dump to path (missing folders are made); false when it cannot.
    bool Dump(const std::string& path);
    /// Writes a picture of the screen to path; before the first frame it draws the scene as it
    /// stands (nothing was presented yet). False when it cannot.
    bool Shot(const std::string& path) const;
};
