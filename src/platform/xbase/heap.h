// The base of every value that lives on the heap: a reference count, and for containers a place in
// the collector's list so that cycles (windows, controls and blocks form them) can be freed.
#pragma once

#include <cstdint>
#include <utility>

namespace xb {

class Value;

// Walks the values a container holds. The collector uses it to find cycles; it must see every
// value that can lead back to the container.
class Visitor {
public:
    virtual void visit(const Value& value) = 0;

protected:
    ~Visitor() = default;
};

class Heap {
public:
    Heap() = default;
    Heap(const Heap&) = delete;
    Heap& operator=(const Heap&) = delete;
    virtual ~Heap();

    void retain() const noexcept { ++refs_; }
    void release() const noexcept {
        if (--refs_ == 0) destroy();
    }
    std::uint32_t refCount() const noexcept { return refs_; }

    // Containers list the values they hold, and drop them when the collector breaks a cycle.
    virtual void traverse(Visitor&) const {}
    virtual void clear() {}

protected:
    // A container joins the collector's list; plain data (text) does not.
    void trackAsContainer();

private:
    void destroy() const noexcept;
    friend class Collector;

    mutable std::uint32_t refs_ = 0;
    std::uint32_t gcRefs_ = 0;
    Heap* gcPrev_ = nullptr;
    Heap* gcNext_ = nullptr;
    bool tracked_ = false;
    mutable bool dying_ = false;
};

// An owning pointer to a heap object.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(T* p) noexcept
        : p_(p) { // NOLINT(google-explicit-constructor)
        if (p_) p_->retain();
    }
    Ref(const Ref& o) noexcept
        : Ref(o.p_) {}
    Ref(Ref&& o) noexcept
        : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& o) noexcept
        : Ref(o.get()) {} // NOLINT
    ~Ref() {
        if (p_) p_->release();
    }
    Ref& operator=(Ref o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    T* get() const noexcept { return p_; }
    T* operator->() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    bool operator==(const Ref& o) const noexcept { return p_ == o.p_; }

private:
    T* p_ = nullptr;
};

template <class T, class... A> Ref<T> make(A&&... args) {
    return Ref<T>(new T(std::forward<A>(args)...));
}

// The cycle collector. Reference counts free most values at once; collect() frees groups of
// containers that only refer to each other.
class Collector {
public:
    // Frees every unreachable cycle; returns how many containers were freed.
    static std::size_t collect();
    // Inline: the script engine asks between every two statements.
    static std::size_t trackedCount() { return tracked_; }

private:
    friend class Heap;
    static inline std::size_t tracked_ = 0;
};

} // namespace xb
