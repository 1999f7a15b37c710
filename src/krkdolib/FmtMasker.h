// Report texts with picture masks: a text that begins with '~' or '&' may carry its numbers as
// masks (%AAA, %DDD.DD, %EEE, %FFF.F, %GGG, %III) whose length is the field width and whose
// characters behind the point are the decimals; they are turned into printf formats here.
#pragma once

#include "plat_mfc.h"

// The printf format of the mask at p (a '%') into out (size bytes); answers the number of
// characters the mask occupies, 0 when p holds no mask.
int Fmt_MaskerNaarFormaat(const char* p, char* out, int size);

// A text beginning with '~' or '&' and shorter than 1000 characters: the text without its first
// character, masks converted, in a process-wide buffer that the next call overwrites. Any other
// text is answered itself.
const char* Fmt_MaskerNaarPrintf(const char* text);

// The items of the numbered text collection `group`, each followed by the separator.
CString QnRct_Samenvoegen(int group, const char* separator);

// Largest length not above `limit` at which the text can be cut without splitting a printf
// conversion (a cut inside one is moved to its '%').
size_t Fmt_VeiligeLengte(const char* text, size_t limit);
