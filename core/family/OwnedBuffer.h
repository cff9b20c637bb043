#pragma once

namespace TarnLib {

// A buffer that an effect owns and frees with itself. It reads like the pointer it holds, and hands
// that pointer by reference to the buffer's replace function, which renews it.
template <typename Buffer>
class OwnedBuffer
{
public:
    ~OwnedBuffer() { delete buffer; }
    OwnedBuffer() = default;
    OwnedBuffer(const OwnedBuffer&) = delete;
    OwnedBuffer& operator=(const OwnedBuffer&) = delete;

    operator Buffer*&() { return buffer; }
    operator const Buffer*() const { return buffer; }
    Buffer* operator->() const { return buffer; }
    Buffer& operator*() const { return *buffer; }

private:
    Buffer* buffer {nullptr};
};

} // namespace TarnLib
