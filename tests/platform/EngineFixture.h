// EngineFixture.h: a clean headless engine per test, with the log captured.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

class EngineTest : public ::testing::Test {
protected:
    struct Entry {
        std::string message;
        std::string trace;
        LogType type;
    };

    void SetUp() override {
        Engine::Reset();
        Engine::Use(&backend);
        Log::SetEcho(false);
        sub_ = Log::Subscribe([this](const std::string& m, const std::string& t, LogType type) {
            log.push_back({m, t, type});
        });
    }
    void TearDown() override {
        Engine::Reset();
        Engine::Use(nullptr);
        Log::Unsubscribe(sub_);
        Log::SetEcho(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::RunFrame();
    }
    int Errors() const {
        int n = 0;
        for (auto& e : log) n += (e.type == LogType::Error || e.type == LogType::Exception);
        return n;
    }

    HeadlessBackend backend;
    std::vector<Entry> log;

private:
    int sub_ = 0;
};
