// Run-length packing of the byte blocks of the project file: a run header 3 to 127 followed by
// the value byte, or a literal header 128 + n followed by n bytes (n 1 to 127).
#pragma once

#include <cstdint>

// The number of equal bytes at the start (at most 127) when at least 3, else 0.
int RleRunLength(const uint8_t* p, int n);
// The number of bytes at the start up to the next three equal bytes (at most 127).
int RleLiteralLength(const uint8_t* p, int n);
// 1: packed, the capacity becomes the packed length. 0: not packed; an empty input writes
// nothing, otherwise the input is copied unchanged (out must hold length bytes).
int RlePack(uint8_t* out, int* capacity, const uint8_t* in, int length);
// Unpacks into at most outSize bytes; the bytes written, or -1 when a block would write past
// outSize or read past the packed length (nothing of that block is written).
int RleUnpack(uint8_t* out, int outSize, const uint8_t* in, int length);
// The sum of the output lengths of all blocks of the packed bytes.
int RleUnpackedSize(const uint8_t* in, int length);
