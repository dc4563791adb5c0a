// Ownership: an intrusive reference count with its handle, and the pointer of a sole owner.
#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace refs {

/// The base of objects that several holders share. The count starts at 0, in a copy too.
class basic_counted {
public:
    basic_counted() = default;
    basic_counted(const basic_counted&) noexcept {}
    basic_counted& operator=(const basic_counted&) noexcept { return *this; }
    virtual ~basic_counted() = default;

    /// The number of handles that refer to this object.
    [[nodiscard]] int32_t ReferenceCount() const { return referenceCount; }

private:
    template <class T>
    friend class counted_handle;

    void AddReference() const { referenceCount.fetch_add(1, std::memory_order_relaxed); }
    /// Deletes the object with its last reference.
    void DropReference() const;

    mutable std::atomic<int32_t> referenceCount = 0;
};

/// Holds one reference to a `basic_counted`, or nothing. Handles to one object may be copied and
/// dropped on any thread.
template <class T>
class counted_handle {
public:
    counted_handle() = default;
    /// The count lives in the object, so a handle can be made from a plain pointer at any time.
    counted_handle(T* object) : object(object) {
        if (object) Counted(object)->AddReference();
    }
    counted_handle(const counted_handle& other) : counted_handle(other.object) {}
    counted_handle(counted_handle&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> counted_handle(const counted_handle<U>& other)
        : counted_handle(other.get()) {}
    template <class U>
    requires std::convertible_to<U*, T*> counted_handle(std::unique_ptr<U>&& owned)
        : counted_handle(owned.release()) {}
    ~counted_handle() { Release(); }

    counted_handle& operator=(counted_handle other) noexcept {
        std::swap(object, other.object);
        return *this;
    }

    /// Drops the reference and leaves the handle empty.
    void Release() {
        if (T* held = std::exchange(object, nullptr)) Counted(held)->DropReference();
    }

    [[nodiscard]] T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    explicit operator bool() const { return object != nullptr; }
    bool operator==(const counted_handle&) const = default;
    bool operator==(const T* other) const { return object == other; }

private:
    static const basic_counted* Counted(const T* held) { return held; }

    T* object = nullptr;
};

template <class T, class... Arguments>
counted_handle<T> make_counted(Arguments&&... arguments) {
    return counted_handle<T>(new T(std::forward<Arguments>(arguments)...));
}

}  // namespace refs
