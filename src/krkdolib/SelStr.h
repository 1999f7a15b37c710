// Selection strings: one-line texts that name numbered items, "1,3-5,8-16-2,81-89,100". Segments
// are separated by ',' or ';'; a segment is a, a-b or a-b-s (from a to b in steps of s); blanks
// are ignored and a separator directly followed by a dash is dropped ("8,-16,-2" reads as
// "8-16-2"). A range written downwards names the items reached from its first number down:
// "16-8-3" names 10, 13 and 16.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat_mfc.h"

// One scanned segment: the items from first to last in steps of step (first <= last, step >= 1).
struct SelStrSegment {
    int64_t first;
    int64_t last;
    int64_t step;
};

// The first item of the segment at or above base, on the segment's own progression (a start below
// the base is not raised onto another progression: "0-10-3" from base 1 starts at 3).
int64_t SelStr_FirstFrom(const SelStrSegment& segment, int64_t base);

// Scans a text of at most maxLength characters into its segments. On a syntax error answers
// false with errorPos the 0-based position of the offending character in the text (blanks
// counted): an illegal character, a leading dash, a third dash in a segment, or a dash without a
// number behind it ("5-", "5,-"); -1 for a longer text.
bool SelStr_Scan(const char* text, int maxLength, std::vector<SelStrSegment>& segments, int& errorPos);

// Sets flags[i] to 1 for every item the text names and to 0 for every other (count flags; the
// numbers are 1-based, or 0-based with zeroBased set). Answers 1 with error 0, or 0 with error the
// position of a syntax error, -1 for a text of more than 1500 characters, or -8 in strict mode
// when a segment reaches outside the flags (the flags of earlier segments stay set). Outside
// strict mode numbers outside the flags are ignored. A null text selects nothing.
int SelStr_Unpack(const char* text, int* flags, int count, int* error, int zeroBased, int strict);
// The numbers the text names, in the order of the text, each segment ascending; numbers below
// the base are left out. On an error the list is empty and error is set as by SelStr_Unpack (-1
// also for a list of more than SelStr_kMaxList numbers).
// numbering 0 counts from 1, any other from 0; a null error position is allowed.
std::vector<int> SelStr_UnpackList(std::string text, int* errorPos, int numbering);
const int SelStr_kMaxList = 1000000;
// The shortest text of the flags (non-zero is selected); 1 with error 0, or 0 with error -1 when
// the text does not fit in size bytes (the segments written so far stay).
int SelStr_Pack(const int* flags, int count, char* text, int size, int* error, int zeroBased);
// The next segment from position on, written into segment (size bytes; SelStr_Pack passes 25);
// position moves behind it. Answers 1, 0 when no selected item is left, -1 when the segment does
// not fit in its buffer.
int SelStr_NextSegment(const int* flags, int* position, int count, char* segment, int size, int zeroBased);
