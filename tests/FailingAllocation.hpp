// Refusing one allocation on purpose, to check that memory that cannot be had is reported.
//
// The test binary replaces the nothrow form of array new (the form the programs use where a
// refusal is an ordinary result): while a refusal is armed it counts such allocations down and
// refuses one; every other request behaves as the standard form does.
#pragma once

namespace graphs::test {

// Arms a refusal for the lifetime of the object: the first Skip nothrow array allocations go
// through, the next one is refused, later ones go through again.
class RefuseNothrowArray {
public:
    explicit RefuseNothrowArray(int Skip = 0);
    ~RefuseNothrowArray();
    RefuseNothrowArray(const RefuseNothrowArray&) = delete;
    RefuseNothrowArray& operator=(const RefuseNothrowArray&) = delete;

    // True once the armed refusal has happened.
    bool Happened() const;
};

} // namespace graphs::test
