// 32-bit address slots. A record whose layout is fixed at 32 bits (because a host stores it or
// checks its size) keeps each pointer field as a 32-bit handle from one process-wide table, in
// the way movable global memory is handled. Ptr32<T> is that field: it reads and writes like a
// pointer and stays four bytes wide, so the record keeps its size and can be copied byte by byte.
#pragma once

#include <cstddef>
#include <cstdint>

namespace win32 {

// A handle is the slot index in the low 24 bits and the slot's generation in the high 8 bits,
// so that a handle of a released block does not resolve to a later block in the same slot.
inline constexpr uint32_t kAddressSlotIndexBits = 24;
inline constexpr uint32_t kAddressSlotIndexMask = (1u << kAddressSlotIndexBits) - 1;

// One slot: the handle it is given out under (0 while it is free) and its address.
struct AddressSlotEntry {
    const void* address = nullptr;
    uint32_t handle = 0;
    uint8_t generation = 0;  // of the next handle of this slot
};
// The slots as the table last published them; read on every access through a handle, so the
// lookup below is done in place.
struct AddressSlotTable {
    const AddressSlotEntry* entries;
    uint32_t count;
    // Counts every change of a handle's address: an address read through a handle may be kept
    // while the count stays the same.
    uint64_t changes;
};
extern AddressSlotTable gAddressSlots;

// The handle of an address; the same address gives the same handle while it is registered.
// Null gives 0.
uint32_t AddressSlot(const void* address);
// The address behind a handle; null for 0, an unknown handle or a released one.
inline void* AddressOfSlot(uint32_t handle) {
    const uint32_t index = handle & kAddressSlotIndexMask;
    if (index == 0 || index >= gAddressSlots.count) return nullptr;
    const AddressSlotEntry& s = gAddressSlots.entries[index];
    return s.handle == handle ? const_cast<void*>(s.address) : nullptr;
}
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
