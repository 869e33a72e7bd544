// A call made on entering a scope and one made on leaving it (a bracket, or a static-initialiser step).
#pragma once

#include <functional>

// Runs `enter` when constructed and `leave` (if any) when destroyed.
class ScopedCall {
public:
    explicit ScopedCall(std::function<void()> enter, std::function<void()> leave = {});
    ~ScopedCall();
    ScopedCall(const ScopedCall&) = delete;
    ScopedCall& operator=(const ScopedCall&) = delete;

private:
    std::function<void()> m_leave;
};
