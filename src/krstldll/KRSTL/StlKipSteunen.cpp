/*
 * Reads the texts that state where the flanges of a member are held sideways, and works out which
 * restraints act. A text is a list of part lengths in metres, or LST= with a spacing.
 * KRSTL_GetKipSteunAfst turns one text into parts while checking it against the other flange's;
 * KRSTL_BepaalKipSteunAfst does so for both flanges and stores the parts in millimetres in
 * kip_knikkip[set]. KRSTL_Kip_BepalingEffectieveKipsteunen goes the other way: it empties those
 * parts, clears the section flags of restraints that do not act and packs the remaining lengths
 * into a new text.
 */
#include "StlKipSteunen.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "DecimaalTeken.h"
#include "NA3P11_Bijlage_NB_NB.h"
#include "NumList.h"
#include "StlCapaciteit.h"
#include "StlGeldig.h"
#include "StlKipBelasting.h"
#include "StlNumeriek.h"
#include "StlProfMat.h"
#include "kr_guard.h"

namespace {

constexpr int kMaxDelen = KIP_MAX_DELEN;
constexpr int kMaxPosities = 50;

// The prefix must be in capitals, since only t is converted. A shorter t fails at its terminator,
// so nothing beyond it is read.
bool BegintMet(const char* t, const char* prefix) {
    if (!t) return false;
    for (size_t i = 0; prefix[i]; ++i)
        if (std::toupper(static_cast<unsigned char>(t[i])) != prefix[i]) return false;
    return true;
}

bool IsL1(const char* t) { return BegintMet(t, "L1=") || BegintMet(t, "L1:"); }

bool GelijkZonderHoofdletters(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b))) return false;
    return *a == *b;
}

// m = ceil(L / s + 0.999), the number of parts of a spacing; above `grens` it answers grens + 1
// (the quotient may lie beyond every integer, or be no number).
int SpacingAantal(float L, float s, int grens) {
    // L = 10 and s = 3 give 4.332, rounded up to 5 parts: the zero-length start, three of 3 and a
    // rest of 1. Adding 0.999 rather than 1 keeps rounding noise in an exact division such as 9 /
    // 3 from producing an extra part.
    const double m = std::ceil(static_cast<double>(L / s + 0.999f));
    if (std::isnan(m) || m > grens) return grens + 1;
    return m < 0.0 ? 0 : static_cast<int>(m);
}

// m parts: 0, m - 2 times s, the rest. The list is made only for a count that the part array
// holds: a tiny spacing must not build (and merge) millions of positions.
std::vector<float> SpacingLijst(float L, float s) {
    const int m = SpacingAantal(L, s, kMaxDelen);
    if (m > kMaxDelen) return {};
    std::vector<float> v;
    if (m < 2) return {0.0f};
    v.push_back(0.0f);
    for (int i = 0; i < m - 2; ++i) v.push_back(s);
    // The rest is derived from L, so the parts add up to the member length.
    v.push_back(L - (m - 2) * s);
    return v;
}

// Reads the other flange's text: a spacing as one number after the first four characters, a
// list as lengths. The reader's error goes to fout; a spacing of more parts than a flange holds
// sets teVeel.
std::vector<float> LeesAnder(const char* ander, float L, int* fout, bool* teVeel) {
    *fout = 0;
    *teVeel = false;
    if (!ander || !*ander) return {};
    float buf[kMaxDelen] = {};
    int n = 0;
    if (KRSTL_IsLstNotatie(ander)) {
        // The notation test has assured at least one character after the prefix. A spacing that is
        // unreadable or not positive gives an empty list.
        if (!NumList_ParseFloats(ander + 4, buf, 1, &n, fout) || n < 1 || buf[0] <= 0.0f) return {};
        // More parts than a flange holds: refused as too many positions, without building them.
        *teVeel = SpacingAantal(L, buf[0], kMaxDelen) > kMaxDelen;
        return SpacingLijst(L, buf[0]);
    }
    NumList_ParseFloats(ander, buf, kMaxDelen, &n, fout);
    return std::vector<float>(buf, buf + std::min(n, kMaxDelen));
}

// Whether the restraint positions of both lists (in thousandths, distinct) number more than 50.
bool TeVeelPosities(const float* a, int na, const std::vector<float>& b) {
    CArray<int32_t, int32_t> posities;
    // Both lists are summed from the member start into one array, so restraints of the two flanges
    // at one place count once. Lengths 2 and 3 beside a single 5 give 2000, 5000 and 5000: two
    // positions.
    const auto voeg = [&posities](const float* v, int n) {
        double p = 0.0;
        for (int i = 0; i < n; ++i) {
            p += v[i];
            posities.Add(static_cast<int32_t>(std::lround(p * 1000.0)));
        }
    };
    voeg(a, na);
    voeg(b.data(), static_cast<int>(b.size()));
    KRUTL_iVerwijderDubbeleWaarden(posities);
    return posities.GetSize() > kMaxPosities;
}

}  // namespace

KR_CAPI int32_t KRSTL_IsLstNotatie(const char* tekst) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return tekst && std::strlen(tekst) >= 5 && (BegintMet(tekst, "LST=") || BegintMet(tekst, "LST:")) ? 1 : 0;
    });
}

// A null or empty text counts as fully held. The buffer takes two numbers so that a second one
// shows in n and a list is not taken for a lone zero.
KR_CAPI int32_t KRSTL_IsVolledigKipGesteund(const char* tekst) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!tekst || !*tekst) return 1;
        float v[2] = {};
        int n = 0, fout = 0;
        return NumList_ParseFloats(tekst, v, 2, &n, &fout) && n == 1 && v[0] < 0.001f ? 1 : 0;
    });
}

// Compares the texts, not the values: LST=2 against LST=2.0, or against LST:2, counts as
// different. A spacing beside a list passes.
KR_CAPI int32_t KRSTL_CheckKipSteunAfst_Lst_BovOnd(const char* boven, const char* onder) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return KRSTL_IsLstNotatie(boven) && KRSTL_IsLstNotatie(onder) && !GelijkZonderHoofdletters(boven, onder)
                   ? KIPSTEUN_FOUT_LST_VERSCHILLEND
                   : 0;
    });
}

// The list notation is handled first, then the spacing. aantal is the room in lengtes and n the
// number of parts. L must be in metres, as the fixed tolerances below are. With strikt set, a list
// answers 1 only when fout ends at 0.
KR_CAPI int32_t KRSTL_GetKipSteunAfst(const char* tekst, const char* ander, float L, float, int32_t strikt,
                                      int32_t mode, float* lengtes, int32_t aantal, int16_t* n, int32_t* keuze,
                                      int32_t* kipsteun_mode, int32_t* fout) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        int16_t nDummy = 0;
        int32_t kDummy = 0, mDummy = 0, fDummy = 0;
        if (!n) n = &nDummy;
        if (!keuze) keuze = &kDummy;
        if (!kipsteun_mode) kipsteun_mode = &mDummy;
        if (!fout) fout = &fDummy;
        // Without an array the room becomes 0, so the writes to lengtes below fall away.
        if (!lengtes) aantal = 0;
        aantal = std::max(aantal, 0);
        for (int i = 0; i < aantal; ++i) lengtes[i] = 0.0f;
        *fout = 0;
        *keuze = KIP_KEUZE_LIJST;
        *kipsteun_mode = 1;
        *n = 0;
        const auto zet = [&](int i, float v) {
            if (i < aantal) lengtes[i] = v;
        };
        if (!tekst) tekst = "";

        if (IsL1(tekst)) {
            *fout = KIPSTEUN_FOUT_GEEN_LENGTE;
            return 0;
        }
        if (KRSTL_CheckKipSteunAfst_Lst_BovOnd(tekst, ander) == KIPSTEUN_FOUT_LST_VERSCHILLEND) {
            *fout = KIPSTEUN_FOUT_LST_VERSCHILLEND;
            return 0;
        }

        if (!KRSTL_IsLstNotatie(tekst)) {
            float buf[kMaxDelen] = {};
            int gelezen = 0, f = 0;
            if (!NumList_ParseFloats(tekst, buf, kMaxDelen, &gelezen, &f)) {
                *fout = gelezen == 0 && f < 0 ? KIPSTEUN_FOUT_GEEN_LENGTE : f;
                return 0;
            }
            int fAnder = 0;
            bool anderTeVeel = false;
            // The other flange is read for the joint count of positions. An error in its text
            // becomes the first value of fout, and can so make this flange fail in strict mode.
            const std::vector<float> anderLijst = LeesAnder(ander, L, &fAnder, &anderTeVeel);
            if (anderTeVeel || TeVeelPosities(buf, gelezen, anderLijst)) {
                *fout = KIPSTEUN_FOUT_TE_VEEL;
                return 0;
            }
            *fout = fAnder;
            int cnt = gelezen;
            double som = 0.0;
            for (int i = 0; i < cnt; ++i) som += buf[i];
            // A sum of about zero stands for full restraint and is kept as one part of length
            // zero.
            if (som < 0.001) {
                buf[0] = 0.0f;
                cnt = 1;
                zet(0, 0.0f);
                *n = 1;
            } else if (som > L + 0.1 || som < L - 0.3) {
                // Sums from L - 0.3 to L + 0.1 are accepted, for L = 10 from 9.7 to 10.1. Outside
                // that, strict mode gives one part of the member length; otherwise the lengths go
                // back as read, as far as there is room.
                if (strikt) {
                    zet(0, L);
                    *n = 1;
                } else {
                    const int k = std::min(cnt, aantal);
                    for (int i = 0; i < k; ++i) lengtes[i] = buf[i];
                    *n = static_cast<int16_t>(k);
                }
                *fout = som > L + 0.1 ? KIPSTEUN_FOUT_TE_GROOT : KIPSTEUN_FOUT_TE_KLEIN;
            } else if (cnt > 0) {
                // The last part takes up the difference, so the parts close on L. Lengths 3, 3 and
                // 3.9 on L = 10 become 3, 3 and 4; the shift of 0.1 exceeds the limit of 0.002 and
                // is reported as corrected.
                const double verschil = L - som;
                buf[cnt - 1] = static_cast<float>(buf[cnt - 1] + verschil);
                if (std::fabs(verschil) > std::max(0.0002 * L, 0.001)) *fout = KIPSTEUN_FOUT_GECORRIGEERD;
                *keuze = KIP_KEUZE_LIJST;
                bool verschillend = false;
                float grootste = buf[0];
                for (int i = 0; i < cnt; ++i) {
                    verschillend = verschillend || std::fabs(buf[i] - buf[0]) > 0.001f;
                    grootste = std::max(grootste, buf[i]);
                }
                *kipsteun_mode = verschillend ? 2 : 1;
                if (cnt > aantal) {  // too many lengths: a regular spacing instead
                    *keuze = KIP_KEUZE_UITGEBREID_BOVOND;
                    *kipsteun_mode = 3;
                    // The first length counts, unless another is at least 1 percent longer. Taking
                    // 0.001 off keeps an exact quotient from falling just below a whole number: L
                    // = 10 and d = 2.5 give 4.0016 and k = 4.
                    const float d = grootste >= 1.01f * buf[0] ? grootste : buf[0];
                    // k parts must fit the flange's part array (and its 16-bit count): more, or a
                    // quotient beyond every integer, is refused as too many lengths.
                    const double q = std::floor(static_cast<double>(L / (d - 0.001f)));
                    if (std::isnan(q) || q > kMaxDelen) {
                        *fout = KIPSTEUN_FOUT_TE_VEEL;
                        *keuze = KIP_KEUZE_LIJST;
                        *kipsteun_mode = 1;
                        *n = 1;
                        zet(0, L);
                        return 0;
                    }
                    const int k = q < 1.0 ? 1 : static_cast<int>(q);  // at least 1, also for -inf
                    zet(0, L / k);
                    *n = static_cast<int16_t>(k);
                    *fout = 0;
                } else {
                    for (int i = 0; i < cnt; ++i) lengtes[i] = buf[i];
                    *n = static_cast<int16_t>(cnt);
                }
            }
            // Mode 1 spells full restraint out as equal short parts, except when both texts are
            // exactly 0. An empty text keeps its single part of zero.
            if (mode == 1 && *tekst && *n == 1 && aantal > 0 && lengtes[0] < 0.001f &&
                !(std::strcmp(tekst, "0") == 0 && ander && std::strcmp(ander, "0") == 0)) {
                // k equal parts that make up the member: with less room than 50, parts of L/50 would
                // stop short of it.
                const int k = std::min(kMaxDelen, aantal);
                for (int i = 0; i < k; ++i) lengtes[i] = L / k;
                *n = static_cast<int16_t>(k);
            }
            return strikt ? (*fout == 0 ? 1 : 0) : 1;
        }

        // The spacing notation.
        if (mode == 3) {
            *n = 1;
            zet(0, 0.0f);
            *fout = KIPSTEUN_FOUT_LST_NIET_TOEGESTAAN;
            return 0;
        }
        float s = 0.0f;
        int gelezen = 0, f = 0;
        // One number is asked for, so a too-many error from the reader means that more follows the
        // spacing; it gets a code of its own.
        if (!NumList_ParseFloats(tekst + 4, &s, 1, &gelezen, &f) || gelezen < 1) {
            *fout = f == KIPSTEUN_FOUT_TE_VEEL ? KIPSTEUN_FOUT_TE_LANG : (f != 0 ? f : KIPSTEUN_FOUT_GEEN_LENGTE);
            return 0;
        }
        // The margin of 0.1 percent allows for rounding: s = 10.005 on L = 10 still gives the
        // parts 0 and 10.
        if (s > 1.001f * L) {
            *n = 1;
            zet(0, s);
            *fout = KIPSTEUN_FOUT_TE_GROOT;
            return 0;
        }
        // Gives a zero spacing its own code; dividing by it in SpacingAantal would end in the code
        // for too many parts.
        if (std::fabs(s) <= DBL_EPSILON) {
            *n = 1;
            zet(0, 0.0f);
            *fout = KIPSTEUN_FOUT_AFSTAND_NUL;
            return 0;
        }
        // The parts must fit the caller's room as well as the flange's array: a count beyond it is
        // refused, never reported as parts that were not written.
        const int ruimte = std::min(kMaxDelen, aantal);
        const std::vector<float> lijst =
            SpacingAantal(L, s, ruimte) > ruimte ? std::vector<float>() : SpacingLijst(L, s);
        if (lijst.empty()) {
            *fout = KIPSTEUN_FOUT_TE_VEEL;
            *n = 1;
            zet(0, L);
            return 0;
        }
        *keuze = KIP_KEUZE_UITGEBREID_BOVOND;
        *kipsteun_mode = 1;
        *n = static_cast<int16_t>(lijst.size());
        for (size_t i = 0; i < lijst.size(); ++i) zet(static_cast<int>(i), lijst[i]);
        // The parts are already in place when the joint count is refused, so a caller must go by
        // the result. An error in the other text is passed on in fout while the answer stays 1.
        if (ander && *ander) {
            float buf[kMaxDelen] = {};
            int na = 0, fa = 0;
            if (NumList_ParseFloats(ander, buf, kMaxDelen, &na, &fa)) {
                if (TeVeelPosities(lijst.data(), static_cast<int>(lijst.size()), std::vector<float>(buf, buf + na))) {
                    *fout = KIPSTEUN_FOUT_TE_VEEL;
                    return 0;
                }
            }
            *fout = fa;
        }
        return 1;
    });
}

// Reads the upper flange, then the lower, each with the other's text beside it. fout therefore
// ends with the code of the lower flange, while melding keeps the last message set and ok the
// result per flange.
KR_CAPI void KRSTL_BepaalKipSteunAfst(STR_KRACHTEN* KR, const char* boven, const char* onder, float lgaf,
                                      int32_t strikteMeldingen, int32_t vlaggen, int32_t set, int32_t* melding,
                                      int32_t ok[2], int32_t* fout) {
    KrGuardVoid([&] {
        int32_t mDummy = 0, fDummy = 0;
        if (!melding) melding = &mDummy;
        if (!fout) fout = &fDummy;
        *melding = 0;
        if (!KR || set < 0 || set > 1) return;
        // Without bit 0 of vlaggen the reader runs in mode 3, which refuses the spacing notation.
        const int32_t mode = (vlaggen & 1) ? 1 : 3;
        STR_KRACHT_KIP_EN_KNIKKIP& kip = KR->kip_knikkip[set];
        kip.gaffelLengte = lgaf;
        // The texts are read before the texts in force are written: a caller may pass those.
        std::string tekst[2] = {boven ? boven : "", onder ? onder : ""};
        std::snprintf(KR->szKipsteunenBoven, sizeof KR->szKipsteunenBoven, "%s", tekst[0].c_str());
        std::snprintf(KR->szKipsteunenOnder, sizeof KR->szKipsteunenOnder, "%s", tekst[1].c_str());
        const float L = KR->lschema[0] / 1000.0f;
        for (int f = 0; f < 2; ++f) {
            const int32_t r = KRSTL_GetKipSteunAfst(tekst[f].c_str(), tekst[1 - f].c_str(), L, lgaf / 1000.0f, 1, mode,
                                                    kip.kip_longest[f], kMaxDelen, &kip.aantal_delen[f],
                                                    &kip.keuze_ongest_lengte[f], &kip.kipsteun_mode[f], fout);
            if (ok) ok[f] = r;
            // A text that cannot be read (the error is its character position) holds no length: it
            // was taken as a flange without restraints.
            if (!r && *fout >= 0) *melding = KIPSTEUN_MELDING_GEEN_LENGTE;
            switch (*fout) {
                case KIPSTEUN_FOUT_TE_KLEIN:
                    if (strikteMeldingen) {
                        *melding = KIPSTEUN_MELDING_LENGTE;
                    } else {  // one part of the fork length
                        kip.aantal_delen[f] = 1;
                        kip.keuze_ongest_lengte[f] = KIP_KEUZE_UITGEBREID_BOVOND;
                        kip.kipsteun_mode[f] = 3;
                        kip.kip_longest[f][0] = lgaf / 1000.0f;
                        char buf[64];
                        std::snprintf(buf, sizeof buf, "LST=%.3f", static_cast<double>(lgaf / 1000.0f));
                        // When the upper flange is the short one, the lower flange is checked
                        // against this replacement. The texts stored in KR stay as entered.
                        tekst[f] = buf;
                    }
                    break;
                case KIPSTEUN_FOUT_GEEN_LENGTE: *melding = KIPSTEUN_MELDING_GEEN_LENGTE; break;
                case KIPSTEUN_FOUT_TE_GROOT: *melding = KIPSTEUN_MELDING_LENGTE; break;
                case KIPSTEUN_FOUT_LST_VERSCHILLEND: *melding = KIPSTEUN_MELDING_LST_VERSCHILLEND; break;
                default: break;
            }
        }
        // Converted to millimetres after both flanges are read, since the reader and the
        // replacement above work in metres.
        for (int f = 0; f < 2; ++f) {
            const int n = std::clamp<int>(kip.aantal_delen[f], 0, kMaxDelen);
            for (int i = 0; i < n; ++i) kip.kip_longest[f][i] *= 1000.0f;
        }
        for (int f = 0; f < 2; ++f)
            if (kip.keuze_ongest_lengte[f] == KIP_KEUZE_LIJST) {
                const int n = std::clamp<int>(kip.aantal_delen[f], 0, kMaxDelen);
                float m = 0.0f;
                for (int i = 0; i < n; ++i) m = std::max(m, kip.kip_longest[f][i]);
                kip.l1[f] = m;
            }
        kip.longest = std::max(kip.l1[0], kip.l1[1]);
        // A spacing list begins with a part of length zero, so the spacing itself stands at index
        // 1: LST=3 on 10 m gives 0, 3000, 3000, 3000 and 1000, and l1 becomes 3000.
        for (int f = 0; f < 2; ++f)
            if (kip.keuze_ongest_lengte[f] == KIP_KEUZE_UITGEBREID_BOVOND) kip.l1[f] = kip.kip_longest[f][1];
    });
}

namespace {

// The moment My at position x, linear between the neighbouring sections (in order of position).
float MomentOp(const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, const std::vector<int>& s, float x) {
    // Without sections the moment is 0. Positions beyond the ends take the end values, which
    // matters when an offset pushes a restraint past the last section.
    if (s.empty()) return 0.0f;
    const auto X = [IG](int i) { return IG->DG[i].xPos; };
    const auto M = [KR](int i) { return KR->KR_D[i].msd[0]; };
    if (x <= X(s.front())) return M(s.front());
    for (size_t k = 1; k < s.size(); ++k)
        if (x <= X(s[k])) {
            const float x1 = X(s[k - 1]), x2 = X(s[k]);
            return x2 > x1 ? M(s[k - 1]) + (x - x1) / (x2 - x1) * (M(s[k]) - M(s[k - 1])) : M(s[k]);
        }
    return M(s.back());
}

bool Bit(int32_t v, int32_t bit) { return (v & bit) != 0; }

}  // namespace

// First empties the part data, then decides per restraint whether it acts, and finally writes one
// common text for both flanges. The entry texts decide where the offset applies and lschema gives
// the length. On refused input the output texts are left untouched.
KR_CAPI void KRSTL_Kip_BepalingEffectieveKipsteunen(const STR_INVOER_GEG* IG, const STR_PROFIEL_GEG* PG,
                                                    STR_KRACHTEN* KR, STR_RESULTATEN* RES, float offset, int32_t set,
                                                    char* boven, char* onder) {
    KrGuardVoid([&] {
        if (!IG || !PG || !KR || !IG->DG || !KR->KR_D || set < 0 || set > 1) return;
        int16_t iProf = 0, iMat = 0, iDrsn = 0;
        KRSTL_GetProfMatIndices(IG, 0, &iProf, &iMat, &iDrsn, 1);
        if (!KRSTL_GeldigeIndex(PG, iProf)) return;
        const STR_PROFIEL_GEG& P = PG[iProf];
        const int a = P.rich == 0 || P.rich == 2 ? 0 : 1;
        STR_KRACHT_KIP_EN_KNIKKIP& kip = KR->kip_knikkip[set];
        kip.aantal_delen[0] = kip.aantal_delen[1] = 0;
        for (auto* arr : {&kip.kip_longest, &kip.kip_msd_li, &kip.kip_msd_mi, &kip.kip_msd_re, &kip.kip_msd_ex,
                          &kip.kip_pos_ex, &kip.kip_q, &kip.kip_F})
            std::memset(arr, 0, sizeof *arr);

        // M0 is the moment below which a section can count as a zero point; d0 is the distance
        // from such a point within which a restraint may be dropped.
        const float M0 = KRSTL_MGrensWaarde(P.w[a]);
        const float d0 = EN3_P11_Kipsteun_EffectieveAfstandTotMomentenNulpunt(P.h);
        // Positions are shifted by offset only for a flange entered in the spacing notation.
        const float offBoven = KRSTL_IsLstNotatie(KR->szKipsteunenBovenInvoer) ? offset : 0.0f;
        const float offOnder = KRSTL_IsLstNotatie(KR->szKipsteunenOnderInvoer) ? offset : 0.0f;
        const float q = KRSTL_Kip_Bepaling_qsd_uit_q_en_p(KR, set);
        const float L = KR->lschema[0];

        // The sections in order of position.
        const int n = std::min(KRSTL_Begrensd(IG->DG.get(), IG->nDrsn), KRSTL_Begrensd(KR->KR_D, IG->nDrsn));
        std::vector<int> s;
        for (int i = 0; i < n; ++i) s.push_back(i);
        std::stable_sort(s.begin(), s.end(), [IG](int x, int y) { return IG->DG[x].xPos < IG->DG[y].xPos; });
        if (s.empty()) return;
        // IG is const, but the sections it points to are not: flags cleared below stay cleared in
        // the caller's data, so another run needs them set afresh.
        STR_DOORSN_STAALSTAAF* DG = IG->DG.get();
        const auto My = [KR](int i) { return KR->KR_D[i].msd[0]; };

        int32_t veld = 0, steun = 0, voorwaarde = 0;
        if (RES) RES->kip_knikkip[set].VoorwaardeKip = 0;
        EN3_P11_Kipsteun_EffectieveFlens(My(s.front()), My(s.back()), q, L, M0, &veld, &steun, &voorwaarde);
        if (RES) RES->kip_knikkip[set].VoorwaardeKip = voorwaarde;

        // Both flanges held over their whole length: the flange the moment compresses is held
        // wherever it is, so the full restraint acts ("0"). The positions below know restraints at
        // sections only and would leave such a member unrestrained between its ends.
        const auto geheel = [](const char* t) { return t[0] != '\0' && KRSTL_IsVolledigKipGesteund(t); };
        // An empty text would also pass KRSTL_IsVolledigKipGesteund, hence the separate test for
        // content; two empty texts go on to the positions.
        if (geheel(KR->szKipsteunenBovenInvoer) && geheel(KR->szKipsteunenOnderInvoer)) {
            if (boven) std::snprintf(boven, 2, "%s", "0");
            if (onder) std::snprintf(onder, 2, "%s", "0");
            return;
        }

        // The loops below leave out the last section and skip the first if it stands at 0, so the
        // flags at the member ends are kept.
        const int laatste = static_cast<int>(s.size()) - 1;
        const auto isEersteOpNul = [&](int k) { return k == 0 && std::fabs(DG[s[0]].xPos) < 0.001f; };
        // Whether a restraint of the other flange (bit) stands within 0.05 h of x.
        const auto andereNabij = [&](float x, int32_t bit) {
            const float band = 0.05f * P.h;
            size_t k = 1;
            while (k < s.size() && DG[s[k]].xPos < x - band) ++k;
            for (; k < s.size() && DG[s[k]].xPos < x + band; ++k)
                if (Bit(DG[s[k]].eSoortPos, bit)) return true;
            return false;
        };

        // Restraints near a moment zero point do not act.
        for (int i : s) {
            // The flag alone is not enough: the moment must also be below M0. Sections with
            // restraints on both flanges are passed over, and condition F_NA3_P11_NB_75 switches
            // this step off.
            if (!Bit(DG[i].eSoortPos, STLPOS_MOMENTNULPUNT) || std::fabs(My(i)) >= M0) continue;
            for (int k = 0; k < laatste && voorwaarde != F_NA3_P11_NB_75; ++k) {
                STR_DOORSN_STAALSTAAF& d = DG[s[k]];
                const bool b = Bit(d.eSoortPos, STLPOS_KIPSTEUN_BOVEN), o = Bit(d.eSoortPos, STLPOS_KIPSTEUN_ONDER);
                if (b == o || isEersteOpNul(k)) continue;
                // The distance is measured after the offset, the search for a partner on the other
                // flange without it. Restraints that lie closer together than 0.05 h, 15 mm for h
                // = 300, thus keep each other in force.
                if (b && std::fabs(d.xPos + offBoven - DG[i].xPos) < d0 && !andereNabij(d.xPos, STLPOS_KIPSTEUN_ONDER))
                    d.eSoortPos &= ~STLPOS_KIPSTEUN_BOVEN;
                if (o && std::fabs(d.xPos + offOnder - DG[i].xPos) < d0 && !andereNabij(d.xPos, STLPOS_KIPSTEUN_BOVEN))
                    d.eSoortPos &= ~STLPOS_KIPSTEUN_ONDER;
            }
        }
        // Only a restraint of the compressed flange acts.
        for (int k = 0; k < laatste; ++k) {
            if (isEersteOpNul(k)) continue;
            STR_DOORSN_STAALSTAAF& d = DG[s[k]];
            if (Bit(d.eSoortPos, STLPOS_KIPSTEUN_BOVEN)) {
                const float M = MomentOp(IG, KR, s, d.xPos + offBoven);
                // If field and support have the same effective flange, restraints of the other
                // flange are dropped. Otherwise the sign at the shifted position decides: M = 50
                // clears the upper flag and keeps the lower one; zero or a negative moment does
                // the reverse.
                if (veld == steun ? veld != KIPSTEUN_BOVENFLENS : M > 0.0f) d.eSoortPos &= ~STLPOS_KIPSTEUN_BOVEN;
            }
            if (Bit(d.eSoortPos, STLPOS_KIPSTEUN_ONDER)) {
                const float M = MomentOp(IG, KR, s, d.xPos + offOnder);
                if (veld == steun ? veld != KIPSTEUN_ONDERFLENS : M <= 0.0f) d.eSoortPos &= ~STLPOS_KIPSTEUN_ONDER;
            }
        }

        // The lengths between the remaining restraints, in metres; the last one closes at the member end.
        std::vector<float> lengtes;
        float vorige = 0.0f;
        const auto voegToe = [&](float x) {
            // Positions past the end are pulled back to L. A step of 1 mm or less is dropped
            // without moving vorige, so the next length includes it. Restraints at 3000 and 6000
            // on L = 10000 give 3, 3 and 4.
            x = std::min(x, L);
            if (x - vorige > 1.0f && lengtes.size() < 99) {
                lengtes.push_back((x - vorige) / 1000.0f);
                vorige = x;
            }
        };
        for (int k : s) {
            const int32_t v = DG[k].eSoortPos;
            // A section that still has both flags counts once, with the offset of the lower
            // flange.
            if (Bit(v, STLPOS_KIPSTEUN_ONDER))
                voegToe(DG[k].xPos + offOnder);
            else if (Bit(v, STLPOS_KIPSTEUN_BOVEN))
                voegToe(DG[k].xPos + offBoven);
        }
        voegToe(L);

        char tekst[204] = {};
        int fout = 0;
        int ok = NumList_Pack(lengtes.data(), static_cast<int>(lengtes.size()), tekst, sizeof tekst, &fout);
        if (ok && lengtes.size() > 1) {
            float terug[KIP_MAX_DELEN] = {};
            int nt = 0, ft = 0;
            // The text may hold rounded numbers, so it is read back and summed. A difference of
            // more than 1 mm goes to the last length, and the text is made again.
            NumList_ParseFloats(tekst, terug, KIP_MAX_DELEN, &nt, &ft);
            double som = 0.0;
            for (int i = 0; i < nt; ++i) som += terug[i];
            const double verschil = L / 1000.0 - som;
            if (std::fabs(verschil) > 0.001) {
                lengtes.back() = static_cast<float>(lengtes.back() + verschil);
                ok = NumList_Pack(lengtes.data(), static_cast<int>(lengtes.size()), tekst, sizeof tekst, &fout);
            }
        }
        // A failed or long text gets another attempt after NumList_Egaliseer. As that may change
        // the lengths, the last one again closes the sum on L.
        if ((!ok || std::strlen(tekst) >= 60) && lengtes.size() > 3) {
            NumList_Egaliseer(lengtes.data(), static_cast<int>(lengtes.size()), 0.01f);
            double som = 0.0;
            for (float l : lengtes) som += l;
            lengtes.back() = static_cast<float>(lengtes.back() + (L / 1000.0 - som));
            ok = NumList_Pack(lengtes.data(), static_cast<int>(lengtes.size()), tekst, sizeof tekst, &fout);
        }
        // The routine has no result value, so a failure shows in the text itself.
        if (!ok)
            std::snprintf(tekst, sizeof tekst, "%s", "99999; pack error");
        else
            Str_NaarDecimaalTeken(tekst);
        // Both flanges get the same text. The limit is the size of tekst, so a caller's buffer
        // must have room for 204 bytes.
        if (boven) std::snprintf(boven, sizeof tekst, "%s", tekst);
        if (onder) std::snprintf(onder, sizeof tekst, "%s", tekst);
    });
}
