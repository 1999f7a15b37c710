// The lateral-torsional buckling restraint texts: two flange texts (split at the first byte
// 0xFF) read for a member length and fork length taken from the head of the input, in every
// mode, and into the buckling set of a member record.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "StlKipSteunen.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 9) return 0;
    float L = 0, lgaf = 0;
    std::memcpy(&L, data, 4);
    std::memcpy(&lgaf, data + 4, 4);
    const uint8_t keuze = data[8];
    std::string boven, onder;
    krfuzz::Split(data + 9, size - 9, boven, onder);
    boven = boven.substr(0, boven.find('\0'));
    onder = onder.substr(0, onder.find('\0'));
    (void)KRSTL_IsLstNotatie(boven.c_str());
    (void)KRSTL_IsVolledigKipGesteund(boven.c_str());
    (void)KRSTL_CheckKipSteunAfst_Lst_BovOnd(boven.c_str(), onder.c_str());
    float lengtes[KIP_MAX_DELEN + 1];
    const int32_t aantal = 1 + keuze % KIP_MAX_DELEN;
    for (int32_t mode : {1, 3})
        for (int32_t strikt : {0, 1}) {
            lengtes[aantal] = 12345.0f;  // a guard behind the room the caller gives
            int16_t n = 0;
            int32_t k = 0, m = 0, f = 0;
            const int32_t r =
                KRSTL_GetKipSteunAfst(boven.c_str(), onder.c_str(), L, lgaf, strikt, mode, lengtes, aantal, &n, &k, &m, &f);
            if (lengtes[aantal] != 12345.0f) __builtin_trap();
            if (n < 0 || (n > aantal && k != KIP_KEUZE_UITGEBREID_BOVOND)) __builtin_trap();
            // A list accepted without error makes up the member (or restrains it continuously).
            if (strikt && r == 1 && k == KIP_KEUZE_LIJST && n > 1 && n <= aantal && std::isfinite(L) && L > 0.01f &&
                L < 1e4f) {
                double som = 0.0;
                for (int i = 0; i < n; ++i) som += lengtes[i];
                if (std::fabs(som - L) > std::max(0.0002 * L, 0.001) + 1e-3 * L) __builtin_trap();
            }
        }
    STR_KRACHTEN KR;
    std::memset(static_cast<void*>(&KR), 0, sizeof KR);
    KR.lschema[0] = L * 1000.0f;
    int32_t melding = 0, ok[2] = {0, 0}, fout = 0;
    KRSTL_BepaalKipSteunAfst(&KR, boven.c_str(), onder.c_str(), lgaf * 1000.0f, keuze & 1, (keuze >> 1) & 1, 0, &melding,
                             ok, &fout);
    for (int z = 0; z < 2; ++z)
        if (KR.kip_knikkip[0].aantal_delen[z] < 0 || KR.kip_knikkip[0].aantal_delen[z] > KIP_MAX_DELEN) __builtin_trap();
    return 0;
}
