/*
 * Keeps a set of bits in 32-bit words and can fill it from a selection text. Init drops the old
 * words and allocates zeroed ones, so resizing or parsing loses earlier bits. Bits count from 0,
 * selection items from 1.
 */
#include "CQnBitArray.h"

#include <algorithm>
#include <vector>

#include "SelStr.h"

namespace {
const int kMaxSelectionText = 2000;
}

CQnBitArray::CQnBitArray(int n) { Init(n > 0 ? static_cast<unsigned>(n) : 0u); }

CQnBitArray::~CQnBitArray() { Free(); }

void CQnBitArray::Init(unsigned n) {
    Free();
    nBits = n;
    // Rounds up without overflowing for large n: 32 bits take one word, 33 take two.
    nWords = n == 0 ? 0 : static_cast<int>((n - 1) / 32 + 1);
    if (nWords > 0) bitWords = new uint32_t[static_cast<size_t>(nWords)]();
}

void CQnBitArray::ClearAll() { std::fill(bitWords, bitWords + nWords, 0u); }

void CQnBitArray::Free() {
    delete[] bitWords;
    bitWords = nullptr;
    nBits = 0;
    nWords = 0;
}

void CQnBitArray::Set(unsigned i) {
    // Indexes at or past nBits are ignored.
    if (i < nBits) bitWords[i / 32] |= 1u << (i % 32);
}

BOOL CQnBitArray::IsSet(unsigned i) const { return i < nBits && (bitWords[i / 32] >> (i % 32)) & 1u ? TRUE : FALSE; }

int CQnBitArray::ParseSelection(const char* text, int n, int* errPos) {
    int dummy = 0;
    if (!errPos) errPos = &dummy;
    *errPos = 0;
    // Sized before the scan, so a rejected text leaves n cleared bits.
    Init(n > 0 ? static_cast<unsigned>(n) : 0u);
    std::vector<SelStrSegment> segments;
    if (!SelStr_Scan(text, kMaxSelectionText, segments, *errPos)) return 0;
    for (const auto& s : segments)
        // From the first item of the progression at or above 1: raising the start to 1 would shift a
        // progression of larger steps onto other items ("6-0-6" names 6, not 1).
        for (int64_t item = SelStr_FirstFrom(s, 1); item <= n && item <= s.last; item += s.step)
            Set(static_cast<unsigned>(item - 1));
    return 1;
}
