#include <cstdlib>
#include <cstring>
#include <functional>
#include <queue>
#include <vector>

#include "globalmem_table.h"
#include "plat_win32.h"

namespace win32 {
namespace {

struct Slot {
    bool used = false;
    bool owned = false;  // false: a view of resource data, not freed here
    void* data = nullptr;
    size_t size = 0;
    UINT flags = 0;
    int locks = 0;
};

// The table and its free list are never destroyed: holders of blocks in other libraries (module
// states with static storage) free them from their own destructors at process exit, which may run
// after this library's.
std::vector<Slot>& Table() {
    static auto* table = new std::vector<Slot>(1);  // handle 0 is never given out
    return *table;
}

// The free slots of the table, lowest first: a new block takes the lowest free handle.
using FreeSlots = std::priority_queue<HGLOBAL, std::vector<HGLOBAL>, std::greater<HGLOBAL>>;
FreeSlots& Free() {
    static auto* free = new FreeSlots;
    return *free;
}

Slot* Get(HGLOBAL h) {
    auto& t = Table();
    if (h == 0 || h >= t.size() || !t[h].used) return nullptr;
    return &t[h];
}

int& FailCount() {
    static int count = 0;
    return count;
}

// A request that a 32-bit process could not satisfy, or an injected failure.
bool Refused(size_t bytes) {
    if (bytes > kMaxGlobalBlock) return true;
    int& n = FailCount();
    if (n <= 0) return false;
    --n;
    return true;
}

HGLOBAL NewSlot() {
    auto& t = Table();
    auto& spare = Free();
    if (!spare.empty()) {
        HGLOBAL h = spare.top();
        spare.pop();
        return h;
    }
    t.emplace_back();
    return static_cast<HGLOBAL>(t.size() - 1);
}

}  // namespace

HGLOBAL HandleForView(const void* data, size_t size) {
    HGLOBAL h = NewSlot();
    Slot& s = Table()[h];
    s.used = true;
    s.owned = false;
    s.data = const_cast<void*>(data);
    s.size = size;
    return h;
}

void FailNextGlobalAllocations(int count) { FailCount() = count; }

void ResetGlobalMemory() { FailCount() = 0; }

size_t LiveGlobalBlocks() {
    size_t n = 0;
    for (auto& s : Table())
        if (s.used && s.owned) ++n;
    return n;
}

}  // namespace win32

using win32::Get;

HGLOBAL WINAPI GlobalAlloc(UINT flags, size_t bytes) {
    void* p = win32::Refused(bytes) ? nullptr : std::malloc(bytes ? bytes : 1);
    if (!p) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    if (flags & GMEM_ZEROINIT) std::memset(p, 0, bytes ? bytes : 1);
    HGLOBAL h = win32::NewSlot();
    auto& s = win32::Table()[h];
    s.used = true;
    s.owned = true;
    s.data = p;
    s.size = bytes;
    s.flags = flags;
    s.locks = 0;
    return h;
}

HGLOBAL WINAPI GlobalReAlloc(HGLOBAL mem, size_t bytes, UINT flags) {
    auto* s = Get(mem);
    if (!s || !s->owned) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    void* p = win32::Refused(bytes) ? nullptr : std::realloc(s->data, bytes ? bytes : 1);
    if (!p) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;  // the block stays as it was
    }
    if ((flags & GMEM_ZEROINIT) && bytes > s->size)
        std::memset(static_cast<char*>(p) + s->size, 0, bytes - s->size);
    s->data = p;
    s->size = bytes;
    return mem;
}

LPVOID WINAPI GlobalLock(HGLOBAL mem) {
    auto* s = Get(mem);
    if (!s) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    ++s->locks;
    return s->data;
}

BOOL WINAPI GlobalUnlock(HGLOBAL mem) {
    auto* s = Get(mem);
    if (!s) return FALSE;
    if (s->locks > 0) --s->locks;
    return s->locks > 0 ? TRUE : FALSE;
}

HGLOBAL WINAPI GlobalFree(HGLOBAL mem) {
    auto* s = Get(mem);
    if (!s) return mem;  // failure: the handle is given back
    if (s->owned) std::free(s->data);
    *s = win32::Slot{};
    win32::Free().push(mem);
    return 0;
}

size_t WINAPI GlobalSize(HGLOBAL mem) {
    auto* s = Get(mem);
    return s ? s->size : 0;
}
