#include "core/MIRU_ScopedCall.h"

#include <utility>

ScopedCall::ScopedCall(std::function<void()> enter, std::function<void()> leave) : m_leave(std::move(leave)) {
    if (enter) enter();
}

ScopedCall::~ScopedCall() {
    if (m_leave) m_leave();
}
