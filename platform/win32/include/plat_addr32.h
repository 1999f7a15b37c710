// 32-bit address slots. A record whose layout is fixed at 32 bits (because a host stores it or
// checks its size) keeps each pointer field as a 32-bit handle from one process-wide table, in
// the way movable global memory is handled. Ptr32<T> is that field: it reads and writes like a
// pointer and stays four bytes wide, so the record keeps its size and can be copied byte by byte.
#pragma once

#include <cstddef>
#include <cstdint>

namespace win32 {

// The handle of an address; the same address gives the same handle while it is registered.
// Null gives 0.
uint32_t AddressSlot(const void* address);
// The address behind a handle; null for 0, an unknown handle or a released one.
void* AddressOfSlot(uint32_t handle);
// A registered block moved (it was reallocated): its handle now stands for the new address.
// Returns the handle (registering the new address when the old one was not registered).
uint32_t MoveAddressSlot(const void* from, const void* to);
// The block behind the address is gone: its handle no longer resolves.
void ReleaseAddressSlot(const void* address);
// Number of registered addresses (tests).
size_t LiveAddressSlots();

}  // namespace win32

template <class T>
struct Ptr32 {
    uint32_t handle;  // no initialiser, so that records holding it stay plain

    T* get() const { return static_cast<T*>(win32::AddressOfSlot(handle)); }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    Ptr32& operator=(T* p) {
        handle = win32::AddressSlot(p);
        return *this;
    }
    Ptr32& operator=(std::nullptr_t) {
        handle = 0;
        return *this;
    }
};
static_assert(sizeof(Ptr32<int>) == 4);
