// A fixed-size array of flags, filled from a selection string of numbered items:
// "1,3-5,8-16-2" sets items 1, 3, 4, 5, 8, 10, 12, 14 and 16 (item k is bit k - 1).
#pragma once

#include <cstdint>

#include "plat_win32.h"

class CQnBitArray {
public:
    CQnBitArray() = default;
    explicit CQnBitArray(int n);
    ~CQnBitArray();
    CQnBitArray(const CQnBitArray&) = delete;
    CQnBitArray& operator=(const CQnBitArray&) = delete;

    // Releases the words and makes the array n cleared bits long.
    void Init(unsigned n);
    void ClearAll();
    void Free();
    // Bits at or beyond the size are ignored (and read as clear).
    void Set(unsigned i);
    BOOL IsSet(unsigned i) const;
    // Re-initialises the array to n cleared bits (a negative n as 0) and sets the items the
    // selection names; items above n are ignored. 1 on success with errPos 0; 0 on a syntax
    // error with errPos the position of the offending character in the text, or -1 for a text
    // of more than 2000 characters. A null text selects nothing.
    int ParseSelection(const char* text, int n, int* errPos);

    unsigned GetSize() const { return nBits; }

    uint32_t* bitWords = nullptr;
    unsigned nBits = 0;
    int nWords = 0;
};
