#pragma once

#include <utility>

namespace VSTGUI {

// Holds one reference on a reference-counted object (remember/forget).
template <class I>
class SharedPointer
{
public:
    SharedPointer() = default;
    // Takes a new reference on ptr, or adopts the caller's reference when remember is false.
    SharedPointer(I* ptr, bool remember = true) : ptr(ptr)
    {
        if (ptr && remember)
            ptr->remember();
    }
    SharedPointer(const SharedPointer& other) : SharedPointer(other.ptr) {}
    template <class T>
    SharedPointer(const SharedPointer<T>& other) : SharedPointer(other.get())
    {}
    SharedPointer(SharedPointer&& other) noexcept : ptr(std::exchange(other.ptr, nullptr)) {}
    ~SharedPointer() { reset(); }

    SharedPointer& operator=(I* newPtr)
    {
        if (newPtr)
            newPtr->remember();
        reset();
        ptr = newPtr;
        return *this;
    }
    SharedPointer& operator=(const SharedPointer& other) { return *this = other.ptr; }
    SharedPointer& operator=(SharedPointer&& other) noexcept
    {
        if (this != &other) {
            reset();
            ptr = std::exchange(other.ptr, nullptr);
        }
        return *this;
    }
    template <class T>
    SharedPointer& operator=(const SharedPointer<T>& other)
    {
        return *this = other.get();
    }

    // Drops the reference and empties the pointer.
    void reset()
    {
        if (I* old = std::exchange(ptr, nullptr))
            old->forget();
    }

    I* get() const { return ptr; }
    I* operator->() const { return ptr; }
    I& operator*() const { return *ptr; }
    operator I*() const { return ptr; }
    explicit operator bool() const { return ptr != nullptr; }

    // The object as another class of its hierarchy, empty when it is none.
    template <class T>
    SharedPointer<T> cast() const
    {
        return SharedPointer<T>(dynamic_cast<T*>(ptr));
    }

private:
    I* ptr {nullptr};
};

// Adopts the single reference of a newly created object.
template <class I>
SharedPointer<I> owned(I* ptr)
{
    return SharedPointer<I>(ptr, false);
}

// Takes a new reference on an existing object.
template <class I>
SharedPointer<I> shared(I* ptr)
{
    return SharedPointer<I>(ptr, true);
}

// Creates an object whose only reference the returned pointer holds.
template <class I, class... Args>
SharedPointer<I> makeOwned(Args&&... args)
{
    return SharedPointer<I>(new I(std::forward<Args>(args)...), false);
}

} // namespace VSTGUI
