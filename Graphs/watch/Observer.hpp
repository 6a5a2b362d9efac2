// Observer: how an algorithm tells a watcher what it does, step by step.
// Time: nothing for NullObserver; for ObserverPair a test of each pointer per event.  Memory: none.
//
// An algorithm that can be watched takes an observer as a template parameter and calls it with one
// small event record per step, Watch(TakenFromHeap{U}), in the manner of the Boost Graph
// Library's visitors (vertex discovered, edge examined, distance lowered...). Each algorithm's
// header lists its events and the order in which they come. An event refers to the records as
// they are at that moment; an observer reads what it needs before it returns and changes nothing.
//
// An observer is any type that can be called with each event of its algorithm; one that has no
// use for some of them takes those with a catch-all template and drops them. NullObserver drops
// all of them: every call inlines to nothing, and what an event would have been built from is
// then never read, so an algorithm run with it is the same code as the algorithm written without
// any observer. That is how the plain programs run. ObserverPair hands each event to two
// observers, either of which may be absent (the trace and the picture of one run).
#pragma once

namespace graphs {

struct NullObserver {
    template <typename Event>
    void operator()(const Event&) const
    {
    }
};

template <typename First, typename Second>
struct ObserverPair {
    First* A;  // null: none
    Second* B; // null: none

    template <typename Event>
    void operator()(const Event& E)
    {
        if (A != nullptr) (*A)(E);
        if (B != nullptr) (*B)(E);
    }
};

} // namespace graphs
