// Run-length packing of data blocks: runs of 3 to 127 equal bytes as (count, value), other bytes
// as literal tokens (128 + count, then the bytes, at most 127).
#pragma once

#include <cstdint>

// Packs length bytes; 1 when packed (capacity in, packed length out), 0 when the input is empty
// or the packed form does not fit (the input is then copied plain, as far as it fits).
int PackRunLength(uint8_t* out, int* capacity, const uint8_t* in, int length);
// Unpacks into at most capacity bytes; answers the bytes written, or -1 when the packed data
// would write past the capacity or a token runs past the packed bytes.
int UnpackRunLength(uint8_t* out, int capacity, const uint8_t* in, int length);
