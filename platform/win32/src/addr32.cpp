#include <unordered_map>
#include <vector>

#include "plat_addr32.h"

namespace win32 {
namespace {

// A handle is the slot index in the low 24 bits and the slot's generation in the high 8 bits,
// so that a handle of a released block does not resolve to a later block in the same slot.
constexpr uint32_t kIndexBits = 24;
constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;

struct Slot {
    const void* address = nullptr;
    uint8_t generation = 0;
    bool used = false;
};

// The slots are read on every access through a handle: a constant-initialised table, so that a
// lookup passes no guard of a function-local static. Index 0 is never given out.
constinit std::vector<Slot> gSlots;

struct Table {
    std::vector<uint32_t> freeIndices;
    std::unordered_map<const void*, uint32_t> byAddress;
};

Table& State() {
    static Table table;
    return table;
}

uint32_t HandleOf(uint32_t index, const Slot& s) { return index | (static_cast<uint32_t>(s.generation) << kIndexBits); }

Slot* Find(uint32_t handle) {
    uint32_t index = handle & kIndexMask;
    if (index == 0 || index >= gSlots.size()) return nullptr;
    Slot& s = gSlots[index];
    if (!s.used || HandleOf(index, s) != handle) return nullptr;
    return &s;
}

uint32_t Register(const void* address) {
    auto& t = State();
    uint32_t index;
    if (!t.freeIndices.empty()) {
        index = t.freeIndices.back();
        t.freeIndices.pop_back();
    } else {
        if (gSlots.empty()) gSlots.emplace_back();  // index 0
        if (gSlots.size() > kIndexMask) return 0;  // table full: no handle
        index = static_cast<uint32_t>(gSlots.size());
        gSlots.emplace_back();
    }
    Slot& s = gSlots[index];
    s.address = address;
    s.used = true;
    uint32_t handle = HandleOf(index, s);
    t.byAddress[address] = handle;
    return handle;
}

}  // namespace

uint32_t AddressSlot(const void* address) {
    if (!address) return 0;
    auto& t = State();
    auto it = t.byAddress.find(address);
    return it != t.byAddress.end() ? it->second : Register(address);
}

void* AddressOfSlot(uint32_t handle) {
    Slot* s = Find(handle);
    return s ? const_cast<void*>(s->address) : nullptr;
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
    Find(handle)->address = to;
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
    s->used = false;
    s->address = nullptr;
    ++s->generation;
    t.freeIndices.push_back(handle & kIndexMask);
}

size_t LiveAddressSlots() { return State().byAddress.size(); }

}  // namespace win32
