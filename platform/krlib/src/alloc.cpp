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
        auto hit = last_.find(s);
        if (hit != last_.end() && *hit->second == s) return hit->second;
        const std::string* t = &*texts_.emplace(s).first;
        last_[s] = t;
        return t;
    }

private:
    std::unordered_set<std::string> texts_;
    std::unordered_map<const char*, const std::string*> last_;
};

struct AllocState {
    std::unordered_map<const void*, Block> blocks;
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
    for (auto& [p, b] : State().blocks) live.emplace_back(p, &b);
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
    size_t bytes = 0;
    if (!krlib::Bytes(count, size, bytes) || krlib::InjectedFailure()) return nullptr;
    void* p = std::calloc(bytes ? bytes : 1, 1);
    if (!p) return nullptr;
    auto& s = State();
    try {
        s.blocks[p] = krlib::Block{bytes, size, s.texts.Get(tag), s.texts.Get(file), line, ++s.serial};
    } catch (...) {  // no room for the bookkeeping: the allocation fails as a whole
        s.blocks.erase(p);
        std::free(p);
        return nullptr;
    }
    return p;
}

void* KRLIB_realloc(const char* tag, void* block, size_t count, size_t size, const char* file, int line) {
    if (!block) return KRLIB_calloc(tag, count, size, file, line);
    auto& s = State();
    auto it = s.blocks.find(block);
    if (it == s.blocks.end()) {
        krlib::Warn("realloc of a block it did not give out", tag, file, line);
        return nullptr;
    }
    size_t bytes = 0;
    if (!krlib::Bytes(count, size, bytes) || krlib::InjectedFailure()) return nullptr;
    size_t old = it->second.bytes;
    // The bookkeeping of the new block is made first: once the block has moved nothing may fail.
    krlib::Block b;
    try {
        b = it->second;
        b.tag = s.texts.Get(tag);
        b.file = s.texts.Get(file);
    } catch (...) {
        return nullptr;  // the old block is untouched and still tracked
    }
    b.bytes = bytes;
    b.elementSize = size;
    b.line = line;
    auto node = s.blocks.extract(it);
    void* p = std::realloc(block, bytes ? bytes : 1);
    if (!p) {  // the old block is untouched and still tracked
        s.blocks.insert(std::move(node));
        return nullptr;
    }
    if (bytes > old) std::memset(static_cast<char*>(p) + old, 0, bytes - old);
    node.key() = p;
    node.mapped() = std::move(b);
    s.blocks.insert(std::move(node));
    return p;
}

void KRLIB_Free(const char* tag, void* addressOfPointer, size_t, const char* file, int line) {
    if (!addressOfPointer) return;
    void*& p = *static_cast<void**>(addressOfPointer);
    if (!p) return;
    auto& s = State();
    auto it = s.blocks.find(p);
    if (it == s.blocks.end()) {
        krlib::Warn("free of a block it did not give out", tag, file, line);
        return;  // never free what we do not own
    }
    s.blocks.erase(it);
    std::free(p);
    p = nullptr;
}

size_t KRLIB_msize(const void* block) {
    if (!block) return 0;
    auto& s = State();
    auto it = s.blocks.find(block);
    return it == s.blocks.end() ? 0 : it->second.bytes;
}
