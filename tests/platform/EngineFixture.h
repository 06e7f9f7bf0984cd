// EngineFixture.h: a clean headless engine per test, with the log captured.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/headless/HeadlessSession.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

/// The session lives as long as the test's fixture object: it is built before SetUp and torn
/// down after TearDown, so every test starts on a fresh engine with an empty log.
class EngineTest : public ::testing::Test {
protected:
    /// A captured log entry (message without the error type; see LogEntry).
    using Entry = LogEntry;

    static HeadlessSession::Options EngineOptions() {
        HeadlessSession::Options o;
        o.save = HeadlessSession::Save::None;
        o.seed.reset();
        return o;
    }
    EngineTest() : EngineTest(EngineOptions()) {}
    explicit EngineTest(HeadlessSession::Options options) : session(std::move(options)) {}

    void Frames(int n) { session.Frames(n); }
    int Errors() const { return session.Errors(); }

    HeadlessSession session;
    // The scripted input and recordings; session.Backend() is the backend itself.
    HeadlessDevice& backend = session.Device();
    std::vector<LogEntry>& log = session.Entries();
};
