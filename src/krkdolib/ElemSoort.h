// The element-kind codes of the concrete modules' input records turned into the codes that the
// concrete library's calls expect.
#pragma once

#include <cstdint>

// The code narrowed to the kinds 0 to 3; -1 for every other value.
int32_t KRKDOLIB_ElemSoortBeperk(int32_t code);
// Element type 2 to 6 of a narrowed code 0 to 4; 0 for every other value.
int32_t KRKDOLIB_ElemSoortNaarElemType(int32_t code);
// The code of the spacing and bar-distance rules: 0 to 3 unchanged, 4 and 5 exchanged, else -1.
int32_t KRKDOLIB_ElemSoortNaarBetonSoort(int32_t code);
