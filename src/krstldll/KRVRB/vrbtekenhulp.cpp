/*
 * Counts up integers in place and inserts polygon points into an array the caller owns.
 */
#include "vrbtekenhulp.h"

KR_CAPI int32_t* Int_Ophogen(int32_t* getal, int32_t waarde) {
    if (getal) *getal += waarde;
    return getal;
}

KR_CAPI int32_t Polygoon_VoegPuntIn(KRVRB_POLYGOON_PUNT* punten, int32_t index, int32_t* aantal, int32_t capaciteit,
                                    float x, float y, int32_t merk) {
    if (!punten || !aantal) return 0;
    const int32_t n = *aantal;
    // With capacity 10 a ninth point still fits and a tenth is refused.
    if (n < 0 || n + 1 >= capaciteit || index < 0 || index > n) return 0;
    // Shifting from the back copies each point before it is overwritten.
    for (int32_t i = n; i > index; --i) punten[i] = punten[i - 1];
    punten[index] = {x, y, merk};
    *aantal = n + 1;
    return 1;
}
