/*
 * Writes two report blocks for a concrete-filled hollow section: the composite data and the
 * flexural buckling table with a cell for each of the two axes. The data block runs the composite
 * calculation on a private copy of the profile and prints the sizes from the original record. The
 * buckling block calculates no resistances but formats what the result record already holds. Both
 * take row formats and labels by index from a numbered text table, print extra rows when their
 * switch is 2, and finish by passing the abort state to the page.
 */
#include "UitvoerStaalGevuldeBuis.h"

#include <cstring>
#include <string>

#include "ProcesStaal.h"
#include "ProcesStaalPagina.h"
#include "StaalBeton.h"
#include "StlAlloc.h"
#include "StlCapaciteit.h"
#include "StlUnityCheck.h"
#include "UitvoerStaalGedetailleerd.h"
#include "UitvoerStaalTekst.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_krprf.h"

using namespace uitvoerstaal;

namespace {

void Keep(CKrgPagina* p, int regels, int eersteKeer) {
    const int32_t keep[2] = {regels, 0};
    krg_PrintVrij(p, keep, 2, 0.0f, nullptr, nullptr, eersteKeer);
}

// A value of a packed record, taken by value (the row templates take their arguments by
// reference).
template <class T>
T V(T x) {
    return x;
}

// The text serves as the printf format, so the arguments must match its conversions in number,
// order and type; changing a table text means checking the call that uses it.
template <class... A>
void Rij(CKrgPagina* p, const std::string& formaat, const A&... args) {
    krg_Printf(p, formaat.c_str(), args...);
}

}  // namespace

int UitvoerStaal_GevuldeBuisGegevens(CKrgPagina* p, const STR_PROFIEL_GEG* PG, const STR_MATERIAAL_GEG* MG,
                                     const STR_KRACHTEN* KR, int pi, int m, const StaalToetsOpties* opties) {
    if (!p || !PG || !KR || ProcesStaal_IsAfgebroken(p)) return -1;
    STR_PROFIEL_GEG* kopie = nullptr;
    if (!KRSTL_Malloc_Pg(1, &kopie) || !kopie) return -1;
    KRSTL_Copy_Pg(kopie, &PG[pi]);
    // The concrete data is reached through the copy, so the copy may be freed only after the last
    // row that reads it.
    const STR_EXTRA_PROFIEL_GEG* extra = kopie->pExtra_PG;
    const STR_STAALBETON* sb = extra ? extra->pStaalBeton : nullptr;
    if (!sb) {
        KRSTL_Free_Pg(&kopie);
        return -1;
    }
    STAALBETONPRFRES r{};
    int noot = 0;
    const int ok = StaalBeton_BepGevuldeBuis(kopie, 1, KR->Nx_sd, KR->NG_sd, sb, &r, &noot);
    // A calculation that did not answer 1 may leave partial values; clearing them makes the full
    // print show zeros instead. The note flag is kept and still decides on the remark below.
    if (ok != 1) std::memset(static_cast<void*>(&r), 0, sizeof r);
    const bool vol = opties && opties->schakelaar[UitvoerProfiel] == 2;
    Teksten t(20115u);
    Keep(p, vol ? 17 : 9, 0);
    krg_SetAttrib(p, "");
    krg_Sel_font(p, 7);
    // The name may fill its whole field without a terminator, hence the bounded length.
    const std::string naam(PG[pi].naam, strnlen(PG[pi].naam, sizeof PG[pi].naam));
    const std::string mat = MG ? std::string(MG[m].naam, strnlen(MG[m].naam, sizeof MG[m].naam)) : std::string();
    // The first three characters of the name are dropped: "ABC120" prints as "120", and a name of
    // three characters or fewer as an empty text.
    Rij(p, t(0), naam.size() > 3 ? naam.substr(3) : std::string(), mat);
    const STR_PROFIEL_GEG& P = PG[pi];
    // The box (type 40) has the five sizes and the corner and side bars, the round tube (type
    // 41) its diameter and wall and one ring of bars.
    const bool koker = P.type == PRF_CC_K;
    if (koker) Rij(p, t(1), V(P.h), V(P.b), V(P.tw), V(P.r1), V(P.r2));
    else Rij(p, t(2), V(P.h), V(P.tw));
    Rij(p, t(3), std::string(sb->naam_beton, strnlen(sb->naam_beton, sizeof sb->naam_beton)));
    // Type 0 describes the reinforcement by bar counts, other types by a percentage. A box
    // qualifies on the sum, so 0 corner bars with 4 side bars still prints both bar rows. A round
    // tube looks at its ring alone, and without reinforcement a dash is printed.
    if (sb->Wap_Type == 0 && koker && sb->Wap_nStaven + sb->nFlankStaven > 0) {
        Rij(p, t(4), V(sb->fsk), V(sb->Dekking));
        Rij(p, t(5), Kort(Fmt(t(7), V(sb->Wap_nStaven), V(sb->Wap_Diam)), 79));
        Rij(p, t(6), Kort(Fmt(t(8), V(sb->nFlankStaven), V(sb->dFlankDiam)), 79));
    } else if (sb->Wap_Type == 0 && !koker && sb->Wap_nStaven > 0) {
        Rij(p, t(4), V(sb->fsk), V(sb->Dekking));
        Rij(p, t(5), Kort(Fmt(t(9), V(sb->Wap_nStaven), V(sb->Wap_Diam)), 79));
    } else if (sb->Wap_Type != 0 && sb->Wap_Perc > 0.0) {
        Rij(p, t(4), V(sb->fsk), V(sb->Dekking));
        Rij(p, t(5), Kort(Fmt(t(10), V(sb->Wap_Perc)), 79));
    } else {
        Rij(p, t(5), std::string("-"));
    }
    krg_PrintSkipLine(p, 1);
    if (vol) {
        Rij(p, t(11));
        Rij(p, t(12), V(r.gamma_a), V(r.gamma_c), V(r.gamma_s));
        krg_PrintSkipLine(p, 1);
        krg_SetAttrib(p, t(13).c_str());
        Rij(p, t(14), V(r.fyd), V(r.Ea));
        Rij(p, t(15), V(r.fcd), V(r.Ecd));
        Rij(p, t(16), V(r.fsd), V(r.Es));
        krg_PrintSkipLine(p, 1);
        krg_SetAttrib(p, t(17).c_str());
        Rij(p, t(18), r.EA / 1e3, r.EI_y / 1e9, r.EI_z / 1e9);
        krg_SetAttrib(p, t(19).c_str());
        // Dividing by the steel modulus turns the stiffnesses into equivalent steel values: an EI
        // of 2.1e12 with Ea 210000 gives 1e7, printed as 1000 after the division by 1e4. The test
        // also prevents a division by zero when the results were cleared.
        if (r.Ea > 0.0) Rij(p, t(20), r.EA / r.Ea, r.EI_y / r.Ea / 1e4, r.EI_z / r.Ea / 1e4);
        krg_SetAttrib(p, "");
    }
    if (noot) {
        krg_SetAttrib(p, t(ok == 1 ? 21 : 22).c_str());
        Rij(p, t(23));
    }
    krg_Sel_font(p, 2);
    krg_SetAttrib(p, "");
    ProcesStaalPagina_OfAfgebroken(p, IsProcAborted() != 0);
    KRSTL_Free_Pg(&kopie);
    // Any answer other than 1 becomes 0, which keeps it apart from the -1 for a block that was not
    // printed.
    return ok == 1 ? 1 : 0;
}

void UitvoerStaal_KnikGevuldeBuis(CKrgPagina* p, const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR,
                                  const STR_RESULTATEN* RES, const StaalToetsOpties* opties) {
    if (!p || !IG || !KR || !RES || ProcesStaal_IsAfgebroken(p)) return;
    // Without options the short table is printed.
    const bool vol = opties && opties->schakelaar[UitvoerKnik] == 2;
    Teksten t(20155u);
    Teksten klass(40002u);
    Keep(p, vol ? 14 : 9, 1);
    krg_PrintSkipLine(p, 1);
    krg_SetAttrib(p, "");
    krg_Sel_font(p, 3);
    Rij(p, t(1), "");
    krg_Sel_font(p, 2);
    krg_SetAttrib(p, t(0).c_str());
    krg_PrintAt(p, 0.0f, Fmt(t(3), klass(IG->klassifikatie[0]), klass(IG->klassifikatie[1])).c_str(), -1);
    Rij(p, t(2));
    krg_SetAttrib(p, "");
    krg_PrintUnderLine(p);
    krg_Sel_font(p, 7);
    // Every row is a label with a cell per axis, both axes always.
    auto rij = [&](int label, auto cel) {
        const std::string c[2] = {Kort(cel(0), 24), Kort(cel(1), 24)};
        Rij(p, t(label), c[0], c[1]);
    };
    // Makes a cell function for a plain array: format number, array and scale factor. With factor
    // 1e-3 a stored 250000 is printed as 250.
    auto getal = [&](int cel, const float* v, double f) {
        return [&t, cel, v, f](int a) { return Fmt(t(cel), v[a] * f); };
    };
    // Choice 3 prints a fixed text in place of the buckling length; otherwise the length is
    // divided by 1000, so 3500 becomes 3.5. The choice is made per axis, so one row can hold both
    // forms.
    rij(20, [&](int a) { return KR->lk_keuze[a] != 3 ? Fmt(t(19), KR->lknik[a] / 1000.0) : t(65); });
    if (vol) {
        rij(27, getal(25, RES->beta_M, 1.0));
        rij(29, getal(28, RES->mu, 1.0));
        rij(32, getal(31, RES->Nsd, 1e-3));
    }
    rij(44, getal(43, RES->f_euler, 1e-3));
    if (vol) {
        rij(47, getal(46, RES->knik_lambda_rel, 1.0));
        rij(50, getal(49, RES->phi, 1.0));
        rij(53, getal(52, RES->alpha, 1.0));
    }
    rij(56, [&](int a) { return Fmt(t(55), KRSTL_GetKromme(RES->kromme_buc[a]), static_cast<double>(RES->omega_buc[a])); });
    if (vol) rij(62, getal(61, RES->NbRd, 1e-3));
    // The general services have no GUI-test flag: the rows and the amplification rows are always
    // written.
    UitvoerStaal_VergrotingsRegels(p, KR, RES, 0, 1, 20155u, 40);
    krg_Sel_font(p, 2);
    krg_SetAttrib(p, "");
    ProcesStaalPagina_OfAfgebroken(p, IsProcAborted() != 0);
}
