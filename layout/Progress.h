#pragma once

#include <cstdint>
#include <string>

// Where composition reports its progress: started once with the number of
// steps, stepped once per block drawn, finished once at the end.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;

    // An empty message keeps the sink's own text.
    virtual void ProgressStart(const std::string& message, std::int32_t total) = 0;
    virtual void ProgressStep() = 0;
    virtual void ProgressFinish() = 0;
};

// A sink for runs that show no progress at all.
class SilentProgress final : public ProgressSink {
public:
    void ProgressStart(const std::string&, std::int32_t) override {}
    void ProgressStep() override {}
    void ProgressFinish() override {}
};
