// File access of the insulation databases: a whole file read into memory, bounded reads from it,
// a file written whole or not at all, and the tracked record arrays they are read into.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "plat_krlib.h"

namespace isobestand {

// Files larger than this are not databases of this library.
constexpr size_t kMaxGrootte = 64u << 20;

enum class Lezing { Ok, NietOpen, TeGroot };

// The whole file; NietOpen when it cannot be opened for reading.
Lezing LeesAlles(const std::string& pad, std::vector<uint8_t>& bytes);
// Writes the bytes to the file through a neighbour that replaces it only when complete; the
// file is left as it was when that fails.
bool SchrijfAlles(const std::string& pad, const std::vector<uint8_t>& bytes);
bool Bestaat(const std::string& pad);

// The path with its last three characters replaced by "tmp"; empty for a shorter path.
std::string DumpPad(const std::string& pad);
// A folder path with a separator appended unless it ends in one; empty when the result would
// pass 259 characters.
std::string Samen(const std::string& folder, const char* naam);
// The path as given; empty for none or one of more than 259 characters.
std::string GeldigPad(const char* pad);
std::string KleineLetters(std::string s);
bool GelijkZonderCase(const char* a, const char* b);
// Copies at most size - 1 characters and terminates.
void Kopieer(char* doel, size_t grootte, const char* bron);

// n zeroed records of T from the tracked allocator (null for n of 0 or less, or out of memory),
// tagged with the caller's file and line; and their release, which clears the pointer.
template <class T>
T* Nieuw(const char* tag, int32_t n, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return n > 0 ? static_cast<T*>(KRLIB_calloc(tag, static_cast<size_t>(n), sizeof(T), file, line)) : nullptr;
}
template <class T>
void Vrij(const char* tag, T*& p, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    if (p) KRLIB_Free(tag, &p, sizeof(T), file, line);
    p = nullptr;
}

// Bounded little-endian reads from a byte buffer; a read past the end fails, and every later read.
class Lezer {
public:
    explicit Lezer(const std::vector<uint8_t>& bytes) : d_(bytes) {}
    bool Lees(void* doel, size_t n) {
        if (!ok_ || n > d_.size() - pos_) return ok_ = false;
        if (n == 0) return true;  // an empty file has no bytes to copy from (its data is null)
        std::memcpy(doel, d_.data() + pos_, n);
        pos_ += n;
        return true;
    }
    int32_t I32() {
        int32_t v = 0;
        Lees(&v, sizeof v);
        return v;
    }
    double F64() {
        double v = 0.0;
        Lees(&v, sizeof v);
        return v;
    }
    bool Naar(size_t pos) {
        if (!ok_ || pos > d_.size()) return ok_ = false;
        pos_ = pos;
        return true;
    }
    size_t Positie() const { return pos_; }
    size_t Rest() const { return d_.size() - pos_; }
    size_t Grootte() const { return d_.size(); }
    bool Ok() const { return ok_; }
    void Fout() { ok_ = false; }

private:
    const std::vector<uint8_t>& d_;
    size_t pos_ = 0;
    bool ok_ = true;
};

// Little-endian writes into a byte buffer.
class Schrijver {
public:
    void Schrijf(const void* bron, size_t n) {
        const auto* p = static_cast<const uint8_t*>(bron);
        d_.insert(d_.end(), p, p + n);
    }
    void I32(int32_t v) { Schrijf(&v, sizeof v); }
    void F64(double v) { Schrijf(&v, sizeof v); }
    void Nullen(size_t n) { d_.insert(d_.end(), n, 0); }
    void ZetI32(size_t pos, int32_t v) { std::memcpy(d_.data() + pos, &v, sizeof v); }
    size_t Positie() const { return d_.size(); }
    const std::vector<uint8_t>& Bytes() const { return d_; }

private:
    std::vector<uint8_t> d_;
};

}  // namespace isobestand
