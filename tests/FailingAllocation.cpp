#include "FailingAllocation.hpp"

#include <cstddef>
#include <new>

namespace {

int Countdown = -1;   // allocations to let through before the refusal; -1 when none is armed
bool Refused = false; // whether the armed refusal has happened

} // namespace

void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept
{
    if (Countdown >= 0 && Countdown-- == 0) {
        Refused = true;
        return nullptr;
    }
    try {
        return ::operator new[](Size);
    } catch (...) {
        return nullptr;
    }
}

namespace graphs::test {

RefuseNothrowArray::RefuseNothrowArray(int Skip)
{
    Countdown = Skip;
    Refused = false;
}

RefuseNothrowArray::~RefuseNothrowArray()
{
    Countdown = -1;
}

bool RefuseNothrowArray::Happened() const
{
    return Refused;
}

} // namespace graphs::test
