/*
 * Keeps containers in a doubly linked list and frees those that hold each other in cycles, which
 * reference counts alone cannot release. Containers join through trackAsContainer() and leave in
 * their destructor; collect() walks the list.
 */
#include "platform/xbase/heap.h"

#include "platform/xbase/value.h"

#include <vector>

namespace xb {

namespace {
Heap* trackedHead = nullptr;
} // namespace

Heap::~Heap() {
    if (!tracked_) return;
    if (gcPrev_)
        gcPrev_->gcNext_ = gcNext_;
    else
        trackedHead = gcNext_;
    if (gcNext_) gcNext_->gcPrev_ = gcPrev_;
    --Collector::tracked_;
}

// Call once per object: a second call could link it to itself.
void Heap::trackAsContainer() {
    tracked_ = true;
    gcNext_ = trackedHead;
    if (trackedHead) trackedHead->gcPrev_ = this;
    trackedHead = this;
    ++Collector::tracked_;
}

void Heap::destroy() const noexcept {
    // Destruction can drop references that lead back here; the flag prevents a second delete.
    if (dying_) return;
    dying_ = true;
    delete this;
}

// Trial deletion: a container whose count is explained entirely by references from other tracked
// containers is unreachable unless something reachable leads to it.
std::size_t Collector::collect() {
    std::vector<Heap*> all;
    all.reserve(Collector::tracked_);
    for (Heap* h = trackedHead; h; h = h->gcNext_) {
        // The trial works on a copy, so the real counts stay intact.
        h->gcRefs_ = h->refs_;
        all.push_back(h);
    }
    // If A and B hold each other and a variable holds A, A drops from 2 to 1 and B from 1 to 0. A
    // then leads to B, and both survive.
    struct Subtract final : Visitor {
        void visit(const Value& value) override {
            Heap* h = value.heap();
            if (h && h->tracked_ && h->gcRefs_ > 0) --h->gcRefs_;
        }
    } subtract;
    for (Heap* h : all)
        h->traverse(subtract);

    struct Reach final : Visitor {
        std::vector<Heap*> pending;
        void visit(const Value& value) override {
            Heap* h = value.heap();
            if (h && h->tracked_ && h->gcRefs_ != UINT32_MAX) {
                // The maximum marks a container as reached, so cycles are walked once.
                h->gcRefs_ = UINT32_MAX;
                pending.push_back(h);
            }
        }
    } reach;
    for (Heap* h : all)
        if (h->gcRefs_ > 0 && h->gcRefs_ != UINT32_MAX) {
            h->gcRefs_ = UINT32_MAX;
            reach.pending.push_back(h);
        }
    while (!reach.pending.empty()) {
        Heap* h = reach.pending.back();
        reach.pending.pop_back();
        h->traverse(reach);
    }
    // These references keep each container alive while clear() on another drops its links to it.
    std::vector<Ref<Heap>> garbage;
    for (Heap* h : all)
        if (h->gcRefs_ == 0) garbage.emplace_back(h);
    for (auto& h : garbage)
        h->clear();
    std::size_t freed = garbage.size();
    garbage.clear();
    return freed;
}

} // namespace xb
