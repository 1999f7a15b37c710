#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "krlib_state.h"
#include "plat_krlib.h"

namespace krlib {

SizeHint gSizeHints[kSizeHints] = {};
uint64_t gBlockChanges = 0;

namespace {

// The bookkeeping of one block. Tag and file point into the interned texts of the state, so
// that giving out a block copies no text.
struct Block {
    size_t bytes;
    size_t elementSize;
    const std::string* tag;
    const std::string* file;
    int line;
    uint64_t serial;
};

// Texts seen as tags and file names, each kept once; the last text seen at an address is
// remembered so that a repeated literal is found without hashing it.
class Texts {
public:
    const std::string* Get(const char* s) {
        if (!s) s = "";
        // a literal is met again and again: a text remembered per address class first, then the map
        const size_t k = Slot(s);
        if (hintKeys_[k] == s && *hints_[k] == s) return hints_[k];
        auto hit = last_.find(s);
        const std::string* t = nullptr;
        if (hit != last_.end() && *hit->second == s) {
            t = hit->second;
        } else {
            t = &*texts_.emplace(s).first;
            last_[s] = t;
        }
        hintKeys_[k] = s;
        hints_[k] = t;
        return t;
    }

private:
    static constexpr size_t kHints = 64;
    static size_t Slot(const char* s) { return (reinterpret_cast<uintptr_t>(s) >> 3) & (kHints - 1); }
    std::unordered_set<std::string> texts_;
    std::unordered_map<const char*, const std::string*> last_;
    const char* hintKeys_[kHints] = {};
    const std::string* hints_[kHints] = {};
};

// Every entry of the size hints is a live block with its size: set when a block is entered or
// its size looked up, cleared when the block leaves.
void RememberSize(const void* p, size_t bytes) { gSizeHints[SizeHintSlot(p)] = SizeHint{p, bytes}; }
void ForgetSize(const void* p) {
    SizeHint& h = gSizeHints[SizeHintSlot(p)];
    if (h.block == p) h = SizeHint{};
}

// The live blocks by address: open addressing with linear probing in a power-of-two table at
// most half full, so that finding a block's size takes a hash and a probe or two.
class BlockIndex {
public:
    Block* Find(const void* p) {
        if (!p || keys_.empty()) return nullptr;
        for (size_t i = Home(p);; i = (i + 1) & mask_) {
            if (keys_[i] == p) return &blocks_[i];
            if (!keys_[i]) return nullptr;
        }
    }
    // The block of p is entered or replaced; may throw std::bad_alloc when the table must grow,
    // which never happens while the number of blocks does not exceed an earlier number.
    void Put(const void* p, const Block& b) {
        // one probe: the block of p replaced where it is, or entered in the first free slot
        if (2 * (count_ + 1) > keys_.size()) Grow();
        size_t i = Home(p);
        while (keys_[i] && keys_[i] != p) i = (i + 1) & mask_;
        blocks_[i] = b;
        RememberSize(p, b.bytes);
        ++gBlockChanges;
        if (keys_[i]) return;
        keys_[i] = p;
        ++count_;
    }
    void Erase(const void* p) {
        ForgetSize(p);
        ++gBlockChanges;
        if (keys_.empty()) return;
        size_t i = Home(p);
        while (keys_[i] != p) {
            if (!keys_[i]) return;
            i = (i + 1) & mask_;
        }
        // backward shift: every later entry of the run that may move closer to its home does
        for (size_t j = (i + 1) & mask_; keys_[j]; j = (j + 1) & mask_) {
            const size_t h = Home(keys_[j]);
            if (((j - h) & mask_) >= ((j - i) & mask_)) {
                keys_[i] = keys_[j];
                blocks_[i] = blocks_[j];
                i = j;
            }
        }
        keys_[i] = nullptr;
        --count_;
    }
    size_t size() const { return count_; }
    template <class F>
    void ForEach(F f) const {
        for (size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i]) f(keys_[i], blocks_[i]);
    }

private:
    size_t Home(const void* p) const {
        uint64_t x = reinterpret_cast<uintptr_t>(p);
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdULL;
        x ^= x >> 33;
        return static_cast<size_t>(x) & mask_;
    }
    void Grow() {
        const size_t n = std::max<size_t>(64, 2 * keys_.size());
        std::vector<const void*> keys(n, nullptr);
        std::vector<Block> blocks(n);
        keys.swap(keys_);
        blocks.swap(blocks_);
        mask_ = n - 1;
        for (size_t k = 0; k < keys.size(); ++k)
            if (keys[k]) {
                size_t i = Home(keys[k]);
                while (keys_[i]) i = (i + 1) & mask_;
                keys_[i] = keys[k];
                blocks_[i] = blocks[k];
            }
    }
    std::vector<const void*> keys_;  // probed alone, so that a lookup touches few cache lines
    std::vector<Block> blocks_;
    size_t mask_ = 0;
    size_t count_ = 0;
};

// The live blocks are asked for on every size lookup: a constant-initialised index, so that a
// lookup passes no guard of a function-local static.
constinit BlockIndex gBlocks;

struct AllocState {
    BlockIndex& blocks = gBlocks;
    Texts texts;
    uint64_t serial = 0;
    int failNext = 0;
    int succeedFirst = 0;
};

AllocState& State() {
    static AllocState state;
    return state;
}

bool InjectedFailure() {
    AllocState& s = State();
    if (s.failNext <= 0) return false;
    if (s.succeedFirst > 0) {
        --s.succeedFirst;
        return false;
    }
    --s.failNext;
    return true;
}

bool Bytes(size_t count, size_t size, size_t& bytes) {
    if (size != 0 && count > SIZE_MAX / size) return false;
    bytes = count * size;
    return true;
}

std::string Text(const char* s) { return s ? s : ""; }

void Warn(const char* what, const char* tag, const char* file, int line) {
    std::ostringstream os;
    os << "KRLIB allocator: " << what << " (" << Text(tag) << ", " << Text(file) << ":" << line << ")\n";
    OutputDebugStringA(os.str().c_str());
}

}  // namespace

std::string LeakReport() {
    // in the order of the block addresses
    std::vector<std::pair<const void*, const Block*>> live;
    live.reserve(State().blocks.size());
    State().blocks.ForEach([&](const void* p, const Block& b) { live.emplace_back(p, &b); });
    std::sort(live.begin(), live.end(), [](const auto& a, const auto& b) { return std::less<const void*>()(a.first, b.first); });
    std::ostringstream os;
    for (auto& [p, b] : live)
        os << *b->tag << " (" << b->bytes << " bytes, element " << b->elementSize << ") " << *b->file << ":" << b->line
           << "\n";
    return os.str();
}

size_t LiveBlockCount() { return State().blocks.size(); }
void FailNextAllocations(int count) {
    State().failNext = count;
    State().succeedFirst = 0;
}
void FailAllocationsAfter(int succeed, int count) {
    State().failNext = count;
    State().succeedFirst = succeed;
}
int PendingAllocationFailures() { return State().failNext; }

void ResetAllocator() {
    // Blocks still live stay valid for their owners; only the bookkeeping of failures is reset.
    State().failNext = 0;
    State().succeedFirst = 0;
}

}  // namespace krlib

using krlib::State;

void* KRLIB_calloc(const char* tag, size_t count, size_t size, const char* file, int line) {
    return PlatGuard(krlib::kFout, nullptr, [&]() -> void* {
    size_t bytes = 0;
    if (!krlib::Bytes(count, size, bytes) || krlib::InjectedFailure()) return nullptr;
    void* p = std::calloc(bytes ? bytes : 1, 1);
    if (!p) return nullptr;
    auto& s = State();
    try {
        s.blocks.Put(p, krlib::Block{bytes, size, s.texts.Get(tag), s.texts.Get(file), line, ++s.serial});
    } catch (...) {  // no room for the bookkeeping: the allocation fails as a whole
        s.blocks.Erase(p);
        std::free(p);
        return nullptr;
    }
    return p;
    });
}

void* KRLIB_realloc(const char* tag, void* block, size_t count, size_t size, const char* file, int line) {
    return PlatGuard(krlib::kFout, nullptr, [&]() -> void* {
    if (!block) return KRLIB_calloc(tag, count, size, file, line);
    auto& s = State();
    krlib::Block* found = s.blocks.Find(block);
    if (!found) {
        krlib::Warn("realloc of a block it did not give out", tag, file, line);
        return nullptr;
    }
    size_t bytes = 0;
    if (!krlib::Bytes(count, size, bytes) || krlib::InjectedFailure()) return nullptr;
    size_t old = found->bytes;
    // The bookkeeping of the new block is made first: once the block has moved nothing may fail.
    krlib::Block b;
    try {
        b = *found;
        b.tag = s.texts.Get(tag);
        b.file = s.texts.Get(file);
    } catch (...) {
        return nullptr;  // the old block is untouched and still tracked
    }
    b.bytes = bytes;
    b.elementSize = size;
    b.line = line;
    const krlib::Block was = *found;
    s.blocks.Erase(block);
    void* p = std::realloc(block, bytes ? bytes : 1);
    if (!p) {  // the old block is untouched and still tracked (as many blocks as before: no growth)
        s.blocks.Put(block, was);
        return nullptr;
    }
    if (bytes > old) std::memset(static_cast<char*>(p) + old, 0, bytes - old);
    s.blocks.Put(p, b);
    return p;
    });
}

void KRLIB_Free(const char* tag, void* addressOfPointer, size_t, const char* file, int line) {
    PlatGuardVoid(krlib::kFout, [&] {
    if (!addressOfPointer) return;
    void*& p = *static_cast<void**>(addressOfPointer);
    if (!p) return;
    auto& s = State();
    if (!s.blocks.Find(p)) {
        krlib::Warn("free of a block it did not give out", tag, file, line);
        return;  // never free what we do not own
    }
    s.blocks.Erase(p);
    std::free(p);
    p = nullptr;
    });
}

size_t KRLIB_msize(const void* block) {
    return PlatGuard(krlib::kFout, 0, [&]() -> size_t {
    if (!block) return 0;
    const krlib::SizeHint& h = krlib::gSizeHints[krlib::SizeHintSlot(block)];
    if (h.block == block) return h.bytes;
    const krlib::Block* b = krlib::gBlocks.Find(block);
    if (!b) return 0;
    krlib::RememberSize(block, b->bytes);
    return b->bytes;
    });
}
