/*
 * Turns pointers into 32-bit handles and keeps those handles steady while an address moves. A
 * handle packs a slot index in its low bits and the slot's generation above them; a map finds the
 * handle of a known address, and released indices are handed out again. Readers look at the slot
 * array through gAddressSlots, whose change counter goes up when a slot is filled, moved or freed.
 * No lock is taken here, so calls must not overlap.
 */
#include <unordered_map>
#include <vector>

#include "plat_addr32.h"

namespace win32 {
namespace {

constexpr uint32_t kIndexMask = kAddressSlotIndexMask;

using Slot = AddressSlotEntry;

// The slots, shown to the readers of handles through gAddressSlots. Index 0 is never given out.
constinit std::vector<Slot> gSlots;

// After the slots grew: the readers see the new array.
void Publish() {
    // Growing the vector may move its storage, which would leave the readers with a dangling
    // pointer.
    gAddressSlots.entries = gSlots.data();
    gAddressSlots.count = static_cast<uint32_t>(gSlots.size());
}

struct Table {
    std::vector<uint32_t> freeIndices;
    std::unordered_map<const void*, uint32_t> byAddress;
};

Table& State() {
    static Table table;
    return table;
}

uint32_t HandleOf(uint32_t index, const Slot& s) {
    return index | (static_cast<uint32_t>(s.generation) << kAddressSlotIndexBits);
}

Slot* Find(uint32_t handle) {
    uint32_t index = handle & kIndexMask;
    if (index == 0 || index >= gSlots.size()) return nullptr;
    Slot& s = gSlots[index];
    if (s.handle != handle) return nullptr;  // a free slot has handle 0
    return &s;
}

// Expects a non-null address that is not in the map yet. A reused index needs no Publish, since
// the array keeps its place and size.
uint32_t Register(const void* address) {
    auto& t = State();
    uint32_t index;
    if (!t.freeIndices.empty()) {
        index = t.freeIndices.back();
        t.freeIndices.pop_back();
    } else {
        if (gSlots.empty()) gSlots.emplace_back();  // index 0
        // Index kIndexMask itself still fits; one more would spill into the generation bits.
        if (gSlots.size() > kIndexMask) return 0;  // table full: no handle
        index = static_cast<uint32_t>(gSlots.size());
        gSlots.emplace_back();
        Publish();
    }
    Slot& s = gSlots[index];
    s.address = address;
    s.handle = HandleOf(index, s);
    ++gAddressSlots.changes;
    t.byAddress[address] = s.handle;
    return s.handle;
}

}  // namespace

AddressSlotTable gAddressSlots = {};

uint32_t AddressSlot(const void* address) {
    if (!address) return 0;
    auto& t = State();
    auto it = t.byAddress.find(address);
    return it != t.byAddress.end() ? it->second : Register(address);
}

uint32_t MoveAddressSlot(const void* from, const void* to) {
    if (from == to) return AddressSlot(to);
    if (!to) {
        ReleaseAddressSlot(from);
        return 0;
    }
    auto& t = State();
    auto it = t.byAddress.find(from);
    if (it == t.byAddress.end()) return AddressSlot(to);
    uint32_t handle = it->second;
    t.byAddress.erase(it);
    ReleaseAddressSlot(to);  // a stale registration of the new address gives way
    // Find succeeds: `from` and `to` differ, so releasing `to` left this slot alone.
    Find(handle)->address = to;
    ++gAddressSlots.changes;
    t.byAddress[to] = handle;
    return handle;
}

void ReleaseAddressSlot(const void* address) {
    if (!address) return;
    auto& t = State();
    auto it = t.byAddress.find(address);
    if (it == t.byAddress.end()) return;
    uint32_t handle = it->second;
    t.byAddress.erase(it);
    Slot* s = Find(handle);
    if (!s) return;
    s->handle = 0;
    s->address = nullptr;
    // The next user of this index gets another handle, so an old one fails the comparison in Find.
    ++s->generation;
    ++gAddressSlots.changes;
    t.freeIndices.push_back(handle & kIndexMask);
}

size_t LiveAddressSlots() { return State().byAddress.size(); }

}  // namespace win32
