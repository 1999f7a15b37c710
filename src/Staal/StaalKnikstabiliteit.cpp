/*
 * Checks a steel column for buckling stability and provides the input page and report that go with
 * the check. One record carries input, results, status and messages: the page fills it, the
 * calculation turns it into a block for the steel library and writes the outcome back, and the two
 * print functions read it. The profile's axis index decides which section axis takes the unbraced
 * buckling length, so that split has to be done before knikY and knikZ are used. The report relies
 * on governing values that the calculation sets, so it comes after the calculation. The page's
 * state lives in a single module object, which the dialog handlers and the exported functions
 * share.
 */
#include "StaalKnikstabiliteit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "CQnRct.h"
#include "KrConAntwoorden.h"
#include "KrConApp.h"
#include "KrConFiguren.h"
#include "KrConMeldingen.h"
#include "KrConModulePagina.h"
#include "KrConValideer.h"
#include "QnSjabloon.h"
#include "QnString.h"
#include "kr_guard.h"
#include "plat_krlib.h"
#include "KrConTeksten.h"
#include "StaalModuleStaat.h"
#include "StaalKnikRapport.h"
#include "StaalStaaf.h"
#include "StlKipBelasting.h"
#include "StlProfMat.h"
#include "StlStaal.h"
#include "krutl_aliases.h"
#include "plat_krgrf.h"
#include "plat_krprf.h"

namespace {

// The text collection behind T(): the labels of the report and the explanation lines on the page
// are fetched from it by number.
constexpr unsigned kTeksten = 16015;
constexpr int32_t kArtikelTorsieknik = 43284;  // the clause of torsional and flexural-torsional buckling, 6.3.1.4
constexpr int kModuleCode = 17;
constexpr int32_t kGeschoord = 2, kOngeschoord = 1;
// Serves twice: a check value above it is marked in the report, and a governing check must exceed
// the stability results by this factor before it is reported on its own.
constexpr float kMasker = 1.004999f;

int AsIndex(const char* naam) { return StaalKnik_AsIndex(naam); }

// The field may fill all 48 characters without a terminator, so the length is bounded before the
// string is built.
std::string Naam(const char* veld) { return std::string(veld, strnlen(veld, 48)); }

// A text field of 24 characters, not terminated when the text fills it.
void Kopieer24(char* doel, const char* tekst) {
    // Clearing first leaves no tail of a longer, earlier text. A text of 24 characters or more
    // fills the field without a terminator, so readers must bound the length as HeelArtikel does.
    std::memset(doel, 0, 24);
    if (tekst) std::memcpy(doel, tekst, strnlen(tekst, 24));
}

std::string T(int n) { return StaalKnik_Tekst(kTeksten, n); }

// Blanks as wide as the label (in place of a blank text of the collection, so the mask follows
// the label's real width), then the value's column: "CCCCCCCC" when it is above the mark.
std::string MaskerKolom(const std::string& label, float uc) {
    // The eight characters cover the %8.3f value printed after the label. With a label of 20
    // characters and a check of 1.02 the mask is 20 blanks and eight C's; with 1.004 it is all
    // blanks.
    return std::string(label.size(), ' ') + (uc > kMasker ? "CCCCCCCC" : "        ");
}

bool IsKoker(const char* naam) {
    const KRPRF_TYPE t = KRPRF_GetType(naam, nullptr);
    return t == 11 || t == 12;
}

// The texts of the buckling case per axis, as the check takes them: the unbraced axis is braced
// (37) when its buckling length does not exceed the system length and no leaning load acts, else
// sway (36); the braced axis is braced.
void KnikgevalTeksten(const STR_STAAL_KNIKSTABILITEIT* r, int* y, int* z) {
    // A leaning load makes the unbraced axis sway in the check: the line says so as well.
    const bool pendel = std::fabs(r->normaalkracht) < std::fabs(r->aanpendelend);
    // With index 0 the y axis is the unbraced one. For L = 4 m, a buckling length of 4 m gives 37
    // and one of 6 m gives 36; a normal force of -100 kN with a leaning load of -150 kN gives 36
    // in both cases.
    if (AsIndex(Naam(r->profiel).c_str()) == 0) {
        *y = r->lengte >= r->knikY && !pendel ? 37 : 36;
        *z = 37;
    } else {
        *y = 37;
        *z = r->lengte >= r->knikZ && !pendel ? 37 : 36;
    }
}

}  // namespace

// Derives knikY and knikZ from the two entered lengths, so it must run again after either length
// or the profile changes. With 8 m unbraced and 4 m braced, index 0 gives knikY = 8 and knikZ = 4;
// otherwise they swap.
void StaalKnikstabiliteit_VerdeelKniklengtes(STR_STAAL_KNIKSTABILITEIT* r) {
    const std::string naam = Naam(r->profiel);
    if (AsIndex(naam.c_str()) == 0) {
        r->knikY = r->knikOngeschoord;
        r->knikZ = r->knikGeschoord;
    } else {
        r->knikY = r->knikGeschoord;
        r->knikZ = r->knikOngeschoord;
    }
}

// Lays a parabola through the moments at 0, L/2 and L and gives the library its values at the
// quarter points and the place of its extreme. For L = 4000 and moments 0, 20e6, 0: a = -5, b =
// 20000, the quarter points are 15e6 and the extreme lies at 2000.
float StaalKnikstabiliteit_EquivalenteQ(float L, float mBegin, float mMidden, float mEind) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    Parabool_DoorDriePunten(0.0f, L / 2.0f, L, mBegin, mMidden, mEind, &a, &b, &c);
    const auto M = [&](float x) { return a * x * x + b * x + c; };
    // A nearly straight moment line has no extreme, and dividing by its tiny a would give a
    // meaningless place; the 0 chosen here becomes L / 2 on the next line.
    float xv = std::fabs(a) > 1e-10f ? -b / (2.0f * a) : 0.0f;
    // An extreme at or before the start, or beyond the end, is not on the column; mid-span is used
    // instead.
    if (xv <= 0.001f || xv > L) xv = L / 2.0f;
    float q = 0.0f, F = 0.0f;
    int32_t niet = 0, soort = 0;
    KRSTL_Bep_Kip_Equiv_qlast(mBegin, M(L / 4.0f), mMidden, M(0.75f * L), mEind, xv, L, 0, 0, 50000.0f, 50.0f, 0, 0,
                              &q, &F, &niet, &soort);
    return q;
}

// Converts the record to the library's units, sets up the calculation block, runs the check and
// sorts the unity checks into the result fields. Status assignments follow one another, so a later
// one replaces an earlier one. The early returns leave the check results at zero.
void StaalKnikstabiliteit_Bereken(STR_STAAL_KNIKSTABILITEIT* r) {
    if (!r) return;
    const float f = r->belastingFactor;
    // The record may hold the results of an earlier run. They are cleared before anything can
    // return, and the maxima taken further on need to start from 0.
    std::memset(r->artikel, 0, sizeof r->artikel);
    r->omegaAs = r->omegaAnder = 0.0f;
    r->ucStabiliteit = r->ucStabiliteitZ = r->ucMaatgevend = r->ucTorsieknik = 0.0f;
    r->ncrTorsie = r->chiTorsie = 0.0f;
    std::memset(r->artikelMaatgevend, 0, sizeof r->artikelMaatgevend);
    r->statusSoort = 1;
    r->status = 0;
    // The count is reset so that messages of a previous calculation do not stay in the list.
    KrGlobalArray meldingen = StaalMeldingLijst_Lees(r->meldingen);
    meldingen.count = 0;
    // The list goes back into the record at every way out.
    struct Terug {
        // Both members are references, so the destructor writes the array as the added messages
        // left it. The object is declared after the array and is therefore destroyed before it.
        StaalMeldingLijst& lijst;
        KrGlobalArray& array;
        ~Terug() { StaalMeldingLijst_Schrijf(lijst, array); }
    } terug{r->meldingen, meldingen};
    // Done here as well as on the page, so that the calculation depends on the two entered lengths
    // and not on knikY and knikZ as they arrive in the record.
    StaalKnikstabiliteit_VerdeelKniklengtes(r);
    KRSTL_SetKipKnikResMode(0);

    // A local copy with a forced terminator, because the calls below take a plain C string; a name
    // that fills all 48 characters loses its last one.
    char naam[48];
    std::memcpy(naam, r->profiel, sizeof naam);
    naam[sizeof naam - 1] = '\0';
    const int i = AsIndex(naam);
    const float N = r->normaalkracht, Na = r->aanpendelend;
    // Compared by size because compression is negative: -100 kN against -150 kN means the leaning
    // load is the larger.
    const bool pendel = std::fabs(N) < std::fabs(Na);
    int32_t klasY = kGeschoord, klasZ = kGeschoord;
    // Both axes start with the column's own factored force in N; only the unbraced axis then gets
    // the leaning load in its place. With a factor of 1.2, -100 kN becomes -120000 N.
    float aanpY = f * N * 1000.0f, aanpZ = f * N * 1000.0f;
    if (i == 0) {
        // Sway follows from a buckling length greater than the system length, or from a larger
        // leaning load. An index other than 0 or 1 leaves both axes braced.
        klasY = r->lengte < r->knikY || pendel ? kOngeschoord : kGeschoord;
        aanpY = f * Na * 1000.0f;
    } else if (i == 1) {
        klasZ = r->lengte < r->knikZ || pendel ? kOngeschoord : kGeschoord;
        aanpZ = f * Na * 1000.0f;
    }

    // From here on lengths are in mm, moments in Nmm and forces in N. With a factor of 1.2, 4 m
    // becomes 4000 and 10 kNm becomes 12e6.
    const float L = r->lengte * 1000.0f;
    const float Mb = f * r->momentBegin * 1e6f, Mm = f * r->momentMidden * 1e6f, Me = f * r->momentEind * 1e6f;
    const float q = StaalKnikstabiliteit_EquivalenteQ(L, Mb, Mm, Me);
    STR_STAAL blok{};
    StaalProfielInvoer invoer{};
    // The block gets the start, mid-span and end values, with L / 2 as the place of the middle
    // moment. A class of 0 or less in the record is raised to 1, and the buckling lengths go in as
    // mm.
    const int ok = StaalStaaf_VulRekenblok(&invoer, &blok, L, Mb, 0.0f, f * N * 1000.0f, Mm, Mm, L / 2.0f, Me, 0.0f,
                                           f * N * 1000.0f, q, 0.0f, naam, sizeof naam, std::max(1, r->klasse),
                                           r->gewalstGelast, r->warmKoud, r->fyd, r->knikY * 1000.0f,
                                           r->knikZ * 1000.0f, klasY, klasZ, aanpY, aanpZ, L, 1.0f, kModuleCode);
    if (!blok.PG) {
        StaalStaaf_Vrijgeven(blok);  // what the set-up did allocate is freed all the same
        return;
    }
    // PG[0] may be read only after the null test above. A failed set-up or a profile type that
    // this module does not accept ends in status 75 with kind 4.
    if (!ok || !IsStaalProfielTypeOk(blok.PG[0].type, kModuleCode)) {
        r->status = 75;
        r->statusSoort = 4;
        StaalStaaf_Vrijgeven(blok);
        return;
    }
    // The critical forces below read MG[0], so the material must be present before they are worked
    // out.
    if (!blok.MG) {
        StaalStaaf_Vrijgeven(blok);
        return;
    }

    // The factor for lateral-torsional buckling is the entered value, not one worked out here.
    // Like the other settings in blok.KR, it has to be in place before StaalStaaf_Toets runs.
    blok.KR.kip_knikkip[0].chi_LT = r->chiLT;
    blok.KR.kip_knikkip[0].kipkeuze = 2;
    // Three moments do not tell a uniform load from a point load: C_my of Table B.3 takes the
    // uniform-load row, never below the point-load row (0 / M / 0: 0.95, not 0.90).
    blok.KR.q_bel[0] = q;
    // Torsional buckling (6.3.1.4) of a doubly symmetric section is checked as the steel job
    // checks it: N_cr,T of the section, held against twist at both ends (l_T the system length).
    // Without it the library reports the mode not checked and the column would pass unchecked.
    if (KRPRF_IsProfKenmerk(blok.PG[0].type, KRPRF_KENMERK_TORSIEKNIK))
        blok.KR.f_e_theta = StaalStaaf_NcrTorsie(blok.PG[0], blok.MG[0], L);
    // A tee or a channel: flexural-torsional buckling with N_cr,TF of the monosymmetric section, as
    // the steel job takes it; another section (an angle) stays not checked.
    else if (KRPRF_IsProfKenmerk(blok.PG[0].type, KRPRF_KENMERK_BUIGTORSIEKNIK))
        blok.KR.f_e_tk = StaalStaaf_NcrBuigTorsie(blok.PG[0], blok.MG[0], blok.KR.lknik[0], blok.KR.lknik[1], L, 0.0f);
    // Everything read from UC, RES and BEL below is the outcome of this call, so nothing that
    // steers the check may be set after it.
    StaalStaaf_Toets(blok);

    // Each warning goes into the message list, and the last one with a matching number decides
    // status and kind. Message 37 followed by 25 ends at 75 and 4, while 25 followed by 37 ends at
    // 121 and 5; number 23 is listed without changing the status.
    for (int k = 0; k < blok.nuc; ++k) {
        const STR_UNITY_CHECK& u = blok.UC[k];
        if (!KRSTL_IsStaalWarning(u.eTypeMelding)) continue;
        KRKON_AddMelding(3, 203, 0, u.eMelding, &meldingen);
        if (u.eMelding == 37) {
            r->status = 121;
            r->statusSoort = 5;
        } else if (u.eMelding >= 21 && u.eMelding <= 38 && u.eMelding != 23) {
            r->status = 75;
            r->statusSoort = 4;
        }
    }
    // Sorts the buckling checks into three maxima. Checks with another plaats are skipped here,
    // but they still take part in the governing check further down, which is given the whole
    // array.
    for (int k = 0; k < blok.nuc; ++k) {
        const STR_UNITY_CHECK& u = blok.UC[k];
        if (u.plaats != 0) continue;
        int32_t v[12] = {};
        KRSTL_Bep_Soort_Artikel(u.plaats, u.eTypeMelding, u.artikel, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                                &v[7], &v[8], &v[9], &v[10], &v[11]);
        if (!v[6] && !v[8] && !v[9]) continue;  // flexural, torsional and flexural-torsional buckling
        // The torsional modes have a line of their own: no axis of the section buckles in them.
        float& doel = u.artikel == kArtikelTorsieknik ? r->ucTorsieknik
                      : u.formule == 44451 || u.formule == 44464 ? r->ucStabiliteitZ
                                                                  : r->ucStabiliteit;
        // doel refers straight to a field of the record, so this raises the chosen maximum in
        // place: 0.62 followed by 0.71 under formula 44451 leaves ucStabiliteitZ at 0.71.
        doel = std::max(doel, u.uc);
    }

    // Zero stands for not checked, and then the critical force and the reduction factor stay 0
    // too. The force goes from N to kN, so 2.5e6 is stored as 2500.
    if (r->ucTorsieknik != 0.0f) {
        const bool tf = blok.KR.f_e_theta <= 0.0f;  // the flexural-torsional mode
        r->ncrTorsie = (tf ? blok.KR.f_e_tk : blok.KR.f_e_theta) / 1000.0f;
        r->chiTorsie = tf ? blok.RES.omega_tk : blok.RES.omega_theta;
    }
    // Without a buckling check there are no factors or clause to report: they stay zero and empty,
    // and status 112 replaces whatever the warnings set.
    if (blok.BEL.knik == 0) {
        r->status = 112;
    } else {
        // The clamp keeps the index inside the two buckling factors. With index 1, omegaAs takes
        // entry 1 and omegaAnder entry 0.
        const int j = std::clamp(i, 0, 1);
        r->omegaAs = blok.RES.omega_buc[j];
        r->omegaAnder = blok.RES.omega_buc[1 - j];
        // A leaning load bends the column: its moment is checked by (6.61) and (6.62) of 6.3.3.
        Kopieer24(r->artikel, KrCon_Tekst(blok.BEL.buiging[0] || blok.BEL.buiging[1] || pendel ? 43288 : 43281));
        if (KRSTL_Zoek_Uc_Waarschuwing(blok.nuc, blok.UC, 18, 1, 10) ||
            KRSTL_Zoek_Uc_Waarschuwing(blok.nuc, blok.UC, 40, 1, 10))
            r->status = 71;
        // True when the normal force is the larger compression: -100 < -50 gives 111, while -50
        // against -100 does not. The 0.001 kN keeps equal forces from tripping it by rounding.
        // Being last, it replaces a 71 set just above.
        if (f * N + 0.001f < f * Na) r->status = 111;
    }

    float uc = 0.0f;
    int16_t index = 0;
    KRSTL_Bep_Maatg_Unity(blok.nuc, blok.UC, &uc, &index);
    // The index counts from 1, and the range test guards the array access below. The margin stops
    // a nearly equal check from being reported twice: against a stability result of 0.90, a check
    // of 0.904 is left out (0.904 / 1.004999 = 0.8995) and one of 0.91 is reported.
    if (uc / kMasker > r->ucStabiliteit && uc / kMasker > r->ucStabiliteitZ && uc / kMasker > r->ucTorsieknik &&
        index >= 1 && index <= blok.nuc) {
        r->ucMaatgevend = uc;
        Kopieer24(r->artikelMaatgevend, KrCon_Tekst(blok.UC[index - 1].artikel));
    }

    // Starting from the input, the sections can only raise the class and lower the stress. Class 2
    // with sections of class 1 and 3 gives 3; 235 with sections at 235 and 210 gives 210.
    r->klasseMaatgevend = r->klasse;
    r->fydMaatgevend = r->fyd;
    const STR_DOORSN_STAALSTAAF* dg = blok.IG.DG;
    for (int s = 0; dg && s < blok.IG.nDrsn; ++s) {
        r->klasseMaatgevend = std::max(r->klasseMaatgevend, dg[s].ePG_Klasse);
        // On its effective section a class-4 section is checked at f_y, not at its plate-buckling stress.
        r->fydMaatgevend = std::min(r->fydMaatgevend, StaalStaaf_Toetsspanning(blok, dg[s]));
    }
    // dg points into the block, so the release has to come after the last section has been read.
    StaalStaaf_Vrijgeven(blok);
}

// Expects a calculated record: the class and design stress are compared with their governing
// values, which the calculation fills in.
void StaalKnikstabiliteit_PrintInvoer(CKrgPagina* pagina, const STR_STAAL_KNIKSTABILITEIT* r, const char* titel) {
    if (!pagina || !r) return;
    const bool ongeschoord = r->lengte < r->knikY || std::fabs(r->normaalkracht) < std::fabs(r->aanpendelend);
    StaalKnik_PrintKop(pagina, kTeksten, titel, 15017, 14, ongeschoord ? 1 : 31);
    krg_Sel_font(pagina, kVasteBreedte);  // the block's columns are character columns
    const std::string naam = Naam(r->profiel);
    const auto d = [](float v) { return static_cast<double>(v); };

    krg_Printf(pagina, "%s %s", T(2).c_str(), naam.c_str());
    // A hollow section is described by hot-finished or cold-formed, any other profile by rolled or
    // welded; the two choices are separate fields of the record.
    const bool koker = IsKoker(naam.c_str());
    const std::string methode =
        koker ? static_cast<const char*>(QnRct_GetResTekst("KRPRF_STAAL_PRODMETHODE_WARM_OF_KOUD", r->warmKoud, 1, 2))
              : static_cast<const char*>(QnRct_GetResTekst("KRPRF_STAAL_GEWALST_OF_GELAST", r->gewalstGelast, 1, 2));
    krg_Printf(pagina, "%s %-s", T(5).c_str(), methode.c_str());

    // A governing class that differs from the input takes the room of the right-hand column, so
    // the first moment moves to a line of its own, indented to the same column.
    if (r->klasseMaatgevend != r->klasse) {
        krg_Printf(pagina, "%s%8d %s %d", T(4).c_str(), r->klasse, T(24).c_str(), r->klasseMaatgevend);
        krg_Printf(pagina, "%32s   %-26s%10.2f", "", T(12).c_str(), d(r->momentBegin));
    } else {
        krg_Printf(pagina, "%s%8d   %-26s%10.2f", T(4).c_str(), r->klasse, T(12).c_str(), d(r->momentBegin));
    }
    krg_Printf(pagina, "%s%-11s%-26s%10.2f", T(3).c_str(), "", T(13).c_str(), d(r->momentMidden));
    // The same split for the design stress. The tolerance ignores rounding: 235 against 234.995
    // prints as one value, 235 against 210 prints both.
    if (std::fabs(r->fydMaatgevend - r->fyd) >= 0.01f) {
        krg_Printf(pagina, "%s%8.0f %s %.1f", T(6).c_str(), d(r->fyd), T(24).c_str(), d(r->fydMaatgevend));
        krg_Printf(pagina, "%32s   %-26s%10.2f", "", T(14).c_str(), d(r->momentEind));
    } else {
        krg_Printf(pagina, "%s%8.0f   %-26s%10.2f", T(6).c_str(), d(r->fyd), T(14).c_str(), d(r->momentEind));
    }
    krg_Printf(pagina, "%s%8.3f   %-26s%10.2f", T(7).c_str(), d(r->chiLT), T(15).c_str(), d(r->normaalkracht));
    krg_Printf(pagina, "%s%10.2f %-26s%10.2f", T(9).c_str(), d(r->lengte), T(16).c_str(), d(r->aanpendelend));
    krg_Printf(pagina, "%s%10.2f %-26s%10.2f", T(42).c_str(), d(r->knikOngeschoord), T(17).c_str(),
               d(r->belastingFactor));
    krg_Printf(pagina, "%s%10.2f", T(43).c_str(), d(r->knikGeschoord));
    krg_PrintLine(pagina, T(33).c_str(), -1);
    int y = 0, z = 0;
    KnikgevalTeksten(r, &y, &z);
    krg_Printf(pagina, "%s %-10s", T(40).c_str(), T(y).c_str());
    krg_Printf(pagina, "%s %-10s", T(41).c_str(), T(z).c_str());
}

namespace {

// A clause text of the record (24 characters kept) as the report prints it: the whole text of the
// check when the field holds its first 24 characters, else cut after its last whole word.
std::string HeelArtikel(const char (&veld)[24]) {
    const std::string t(veld, strnlen(veld, sizeof veld));
    // A text shorter than the field was stored whole, so there is nothing to restore.
    if (t.size() < sizeof veld) return t;
    for (const int id : {43281, 43288}) {
        const std::string heel = KrCon_Tekst(id);
        if (heel.compare(0, t.size(), t) == 0) return heel;
    }
    // The last word may be cut off, so it is dropped and an ellipsis (0x85 in Windows-1252) takes
    // its place: "abc def ghi jkl mnop qrs" becomes "abc def ghi jkl mnop" with the ellipsis. A
    // text without a usable blank is kept as it is.
    const size_t blank = t.find_last_of(' ');
    return blank == std::string::npos || blank == 0 ? t : t.substr(0, blank) + "\x85";
}

}  // namespace

// Prints from the record alone, so it must follow the calculation. A torsional or governing check
// of 0 counts as absent and its lines are left out.
void StaalKnikstabiliteit_PrintResultaten(CKrgPagina* pagina, const STR_STAAL_KNIKSTABILITEIT* r, void* hostData) {
    if (!pagina || !r) return;
    const int32_t keep[2] = {r->status ? 9 : 6, 0};
    krg_PrintVrij(pagina, keep, 2, 0.0f, nullptr, nullptr, 0);
    krg_Sel_font(pagina, kVasteBreedte);  // the block's columns are character columns
    const auto d = [](float v) { return static_cast<double>(v); };
    krg_PrintSkipLine(pagina, 1);
    krg_PrintLine(pagina, T(18).c_str(), -1);
    krg_PrintSkipLine(pagina, 1);
    krg_Printf(pagina, "%s%8s", T(19).c_str(), HeelArtikel(r->artikel).c_str());
    // The labels name the section's axes, as the unity checks below do: a turned profile buckles
    // sway about its weak axis, so its omegaAs belongs beside "zwakke as".
    const bool gedraaid = AsIndex(Naam(r->profiel).c_str()) == 1;
    // The swap puts buckling factor 0 of the library in the left column for index 0 and index 1
    // alike.
    krg_Printf(pagina, "%s%8.3f %-30s%8.3f", T(20).c_str(), d(gedraaid ? r->omegaAnder : r->omegaAs), T(23).c_str(),
               d(gedraaid ? r->omegaAs : r->omegaAnder));

    // Room for the 30 columns of the second label plus the terminator, so that the mask is as wide
    // as the %-30s in the line below.
    char tweede[31];
    std::snprintf(tweede, sizeof tweede, "%-30s", T(21).c_str());
    // The mask must follow the print format exactly: label, eight columns, a blank, 30 columns and
    // eight more. It is set before the line is printed and cleared after it, so that the next line
    // is not marked as well.
    krg_SetAttrib(pagina, (MaskerKolom(T(22), r->ucStabiliteit) + " " + MaskerKolom(tweede, r->ucStabiliteitZ)).c_str());
    krg_Printf(pagina, "%s%8.3f %-30s%8.3f", T(22).c_str(), d(r->ucStabiliteit), T(21).c_str(), d(r->ucStabiliteitZ));
    krg_SetAttrib(pagina, "");
    if (r->ucTorsieknik != 0.0f) {
        krg_SetAttrib(pagina, MaskerKolom(T(27), r->ucTorsieknik).c_str());
        krg_Printf(pagina, "%s%8.3f", T(27).c_str(), d(r->ucTorsieknik));
        krg_SetAttrib(pagina, "");
        // the rule of the torsional check beside it: N_cr,T and chi_T (6.3.1.4), of a tee or a
        // channel N_cr,TF and chi_TF
        const bool tf = KRPRF_IsProfKenmerk(KRPRF_GetType(Naam(r->profiel).c_str(), nullptr),
                                            KRPRF_KENMERK_BUIGTORSIEKNIK) != 0;
        krg_Printf(pagina, "%s%8.1f %-30s%8.3f", T(tf ? 44 : 28).c_str(), d(r->ncrTorsie), T(tf ? 45 : 29).c_str(),
                   d(r->chiTorsie));
    }
    if (r->ucMaatgevend != 0.0f) {
        const std::string art = HeelArtikel(r->artikelMaatgevend);
        char eerste[200];
        // Everything that stands before the value is built as one string, because the mask needs
        // its full width, clause text included.
        std::snprintf(eerste, sizeof eerste, "%s%8s %-30s", T(25).c_str(), art.c_str(), T(26).c_str());
        krg_SetAttrib(pagina, MaskerKolom(eerste, r->ucMaatgevend).c_str());
        krg_Printf(pagina, "%s%8s %-30s%8.3f", T(25).c_str(), art.c_str(), T(26).c_str(), d(r->ucMaatgevend));
        krg_SetAttrib(pagina, "");
    }
    // The messages come back out of the record, where the calculation stored them.
    const KrGlobalArray lijst = StaalMeldingLijst_Lees(r->meldingen);
    ToonEnPrintMeldingen(StaalKnikstabiliteit_Pagina(), hostData, pagina, KRKON_LIJST_MODULE, r->status, &lijst);
}

// ---- the page and the exports -------------------------------------------------------------------

namespace {

// The number under which the page's template is registered; the creation of the page has to ask
// for the same one.
constexpr int kSjabloon = 22207;

// Module-wide: the upper limit of the leaning load is the normal force read last.
KRVALIDATE StaalKnikstabiliteit_ValidatieTabel[] = {
    {IDC_KS_CHI_LT, "0.01", "1", "Chi_LT", -1},
    {IDC_KS_LENGTE, "0.05", "100000", "L-systeem ongeschoord", -1},
    {0, "-1e38", "+1e38", "L-systeem geschoord", -1},
    {IDC_KS_KNIK_ONGESCHOORD, "0.05", "100000", "Kniklengte ongeschoord", -1},
    {IDC_KS_KNIK_GESCHOORD, "0.05", "100000", "Kniklengte geschoord", -1},
    {IDC_KS_MOMENT_BEGIN, "-999999", "999999", "Moment begin", -1},
    {IDC_KS_MOMENT_MIDDEN, "-999999", "999999", "Moment midden", -1},
    {IDC_KS_MOMENT_EIND, "-999999", "999999", "Moment eind", -1},
    {IDC_KS_NORMAALKRACHT, "-999999", "0", "Normaalkracht", -1},
    {IDC_KS_AANPENDELEND, "-999999", "0", "Aanpendelende belasting", -1},
    {IDC_KS_FACTOR, "0.01", "10", "Belastingfactor", -1},
};
constexpr int kRijen =
    static_cast<int>(sizeof StaalKnikstabiliteit_ValidatieTabel / sizeof StaalKnikstabiliteit_ValidatieTabel[0]);
// Index, counted from 0, of the leaning load's row in the table above, whose upper limit is
// rewritten at run time. It has to move along when a row is inserted before it.
constexpr int kRijAanpendelend = 9;

// Ties a control to a float field of the record. Laying out, filling and reading the page all loop
// over the list below, so a new number needs an entry there and a row with its limits in the
// validation table.
struct Getal {
    int control;
    float STR_STAAL_KNIKSTABILITEIT::*veld;
};
const Getal kGetallen[] = {
    {IDC_KS_CHI_LT, &STR_STAAL_KNIKSTABILITEIT::chiLT},
    {IDC_KS_LENGTE, &STR_STAAL_KNIKSTABILITEIT::lengte},
    {IDC_KS_KNIK_ONGESCHOORD, &STR_STAAL_KNIKSTABILITEIT::knikOngeschoord},
    {IDC_KS_KNIK_GESCHOORD, &STR_STAAL_KNIKSTABILITEIT::knikGeschoord},
    {IDC_KS_MOMENT_BEGIN, &STR_STAAL_KNIKSTABILITEIT::momentBegin},
    {IDC_KS_MOMENT_MIDDEN, &STR_STAAL_KNIKSTABILITEIT::momentMidden},
    {IDC_KS_MOMENT_EIND, &STR_STAAL_KNIKSTABILITEIT::momentEind},
    {IDC_KS_NORMAALKRACHT, &STR_STAAL_KNIKSTABILITEIT::normaalkracht},
    {IDC_KS_AANPENDELEND, &STR_STAAL_KNIKSTABILITEIT::aanpendelend},
    {IDC_KS_FACTOR, &STR_STAAL_KNIKSTABILITEIT::belastingFactor},
};

// The one instance of the module's state. The handlers below get only a window handle and reach
// the record through it, so there is one working record at a time.
StaalModuleStaat<STR_STAAL_KNIKSTABILITEIT> gModule;

HWND MeldingRegel() { return gModule.MeldingRegel(); }

void RegistreerSjabloon() {
    win32::DialogTemplate t;
    t.cx = 460;
    t.cy = 340;
    t.style = WS_CHILD;
    const auto add = [&](const char* cls, int id, DWORD style, int x, int y, int cx, int cy) {
        t.controls.push_back(QnSjabloonItem(cls, id, style, x, y, cx, cy));
    };
    add("Edit", IDC_KS_PROFIEL, WS_TABSTOP, 150, 10, 120, 14);
    add("Button", IDC_KS_PROFIELDIALOOG, WS_TABSTOP, 280, 10, 30, 14);
    add("ComboBox", IDC_KS_METHODE, WS_TABSTOP | CBS_DROPDOWNLIST, 150, 30, 120, 100);
    add("ComboBox", IDC_KS_KLASSE, WS_TABSTOP | CBS_DROPDOWNLIST, 150, 50, 60, 100);
    add("ComboBox", IDC_KS_STAALSOORT, WS_TABSTOP | CBS_DROPDOWN, 150, 70, 60, 100);
    int y = 90;
    // The order of the list is the order on the page. Ten fields of 20 units from y = 90 put the
    // first explanation line at 290.
    for (const Getal& g : kGetallen) {
        add("Edit", g.control, WS_TABSTOP, 150, y, 80, 14);
        y += 20;
    }
    add("Static", IDC_KS_UITLEG1, 0, 10, y, 440, 14);
    add("Static", IDC_KS_UITLEG2, 0, 10, y + 20, 440, 14);
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(kSjabloon), std::move(t));
}

// Reads at most 39 characters of the control; the checking against limits is left to the
// validation table.
float LeesGetal(HWND pagina, int control) {
    char tekst[40] = "";
    GetDlgItemTextA(pagina, control, tekst, sizeof tekst);
    return static_cast<float>(QN_StrToDouble(tekst));
}

void ToonKnikgevallen(HWND pagina) {
    // Works on a copy, so the values on the page, which may not have been validated yet, do not
    // reach the module's record.
    STR_STAAL_KNIKSTABILITEIT r = gModule.record;
    char naam[48] = "";
    GetDlgItemTextA(pagina, IDC_KS_PROFIEL, naam, sizeof naam);
    std::memcpy(r.profiel, naam, sizeof r.profiel);
    r.lengte = LeesGetal(pagina, IDC_KS_LENGTE);
    r.knikOngeschoord = LeesGetal(pagina, IDC_KS_KNIK_ONGESCHOORD);
    r.knikGeschoord = LeesGetal(pagina, IDC_KS_KNIK_GESCHOORD);
    StaalKnikstabiliteit_VerdeelKniklengtes(&r);
    const bool as0 = AsIndex(naam) == 0;
    const bool t = as0 ? r.lengte >= r.knikY : r.lengte >= r.knikZ;
    char regel[300];
    // The collection text is itself the format, so texts 34 and 35 must each hold exactly two
    // string placeholders; a longer result is cut at 299 characters.
    std::snprintf(regel, sizeof regel, T(34).c_str(), T(t ? 37 : 36).c_str(), T(as0 ? 38 : 39).c_str());
    SetDlgItemTextA(pagina, IDC_KS_UITLEG1, regel);
    std::snprintf(regel, sizeof regel, T(35).c_str(), T(37).c_str(), T(as0 ? 39 : 38).c_str());
    SetDlgItemTextA(pagina, IDC_KS_UITLEG2, regel);
}

// Returns 1 when the whole page was accepted and 0 at the first refusal. The numbers are stored
// last, so a refused page leaves them unchanged, although the profile or steel grade may already
// have been updated.
int LeesInvoer(HWND pagina, STR_STAAL_KNIKSTABILITEIT* r) {
    const float N = LeesGetal(pagina, IDC_KS_NORMAALKRACHT);
    KRVALIDATE& rij = StaalKnikstabiliteit_ValidatieTabel[kRijAanpendelend];
    // Must come before the validation, which uses this limit. With a normal force of -100 the
    // limit becomes -100.00: a leaning load of -150 passes and one of -50 is refused.
    std::snprintf(rij.boven, sizeof rij.boven, "%4.2f", static_cast<double>(N));
    if (!ValideerDialoogItems(pagina, StaalKnikstabiliteit_ValidatieTabel, 0, kRijen - 1, MeldingRegel())) return 0;
    if (!ControleerProfielnaam(pagina, IDC_KS_PROFIEL, IDC_KS_METHODE, r->profiel, sizeof r->profiel, &r->gewalstGelast,
                               &r->warmKoud, STAAL_MODULE_KNIKSTABILITEIT, &r->status, &r->statusSoort))
        return 0;
    if (!LeesStaalsoort(pagina, IDC_KS_STAALSOORT, &r->fyd)) return 0;
    r->klasse = Combo_GetKeuze1(pagina, IDC_KS_KLASSE);
    for (const Getal& g : kGetallen) r->*g.veld = LeesGetal(pagina, g.control);
    return 1;
}

void InitDialoog(HWND pagina) {
    STR_STAAL_KNIKSTABILITEIT& r = gModule.record;
    // The record comes from the host and its name may fill the field, while the calls below treat
    // it as a C string.
    r.profiel[sizeof r.profiel - 1] = '\0';
    StaalKnikstabiliteit_VerdeelKniklengtes(&r);
    ZetProfielnaamEnProductieMethode(pagina, IDC_KS_PROFIEL, IDC_KS_METHODE, r.profiel, &r.gewalstGelast, &r.warmKoud);
    // The lists are filled before a choice is made in them, since an empty list has nothing to
    // select.
    Combo_VulDoorsnedeKlasse(pagina, IDC_KS_KLASSE);
    Combo_SelecteerGetal(pagina, IDC_KS_KLASSE, r.klasse);
    Combo_VulStaalsoort(pagina, IDC_KS_STAALSOORT);
    Combo_SelecteerStaalsoort(pagina, IDC_KS_STAALSOORT, r.fyd);
    for (const Getal& g : kGetallen) {
        char tekst[40];
        std::snprintf(tekst, sizeof tekst, "%4.2f", static_cast<double>(r.*g.veld));
        // a value the two decimals would change (chi_LT 0.294) is shown whole: the page reads back
        // what it shows, and a stored part would be checked with 0.29
        if (static_cast<float>(std::atof(tekst)) != r.*g.veld)
            std::snprintf(tekst, sizeof tekst, "%.7g", static_cast<double>(r.*g.veld));
        SetDlgItemTextA(pagina, g.control, tekst);
    }
    // Reads the profile and lengths from the controls, so it has to wait until they are filled.
    // Reading the page back afterwards brings the record in line with what the page shows.
    ToonKnikgevallen(pagina);
    LeesInvoer(pagina, &r);
}

void OnCommand(HWND pagina, int id, int code, HWND control) {
    STR_STAAL_KNIKSTABILITEIT& r = gModule.record;
    InvoerGewijzigd(pagina, id, control, code, 0);
    // A field that fails its check when it loses focus stops the handling here, so the profile and
    // explanation lines are not updated from a refused value.
    if (code == EN_KILLFOCUS &&
        !ValideerDialoogItem(pagina, StaalKnikstabiliteit_ValidatieTabel, id, kRijen, MeldingRegel()))
        return;
    if (id == IDC_KS_PROFIELDIALOOG && code == BN_CLICKED) {
        // Rows 1 to 3 hold the system length and the unbraced buckling length. The grade and class
        // on the page are stored before the dialog opens, and afterwards the lists are set again
        // from the record, because the dialog can change the grade.
        if (!ValideerDialoogItems(pagina, StaalKnikstabiliteit_ValidatieTabel, 1, 3, MeldingRegel())) return;
        if (!LeesStaalsoort(pagina, IDC_KS_STAALSOORT, &r.fyd)) return;
        r.klasse = Combo_GetKeuze1(pagina, IDC_KS_KLASSE);
        KiesProfielMetDialoog(pagina, IDC_KS_PROFIEL, IDC_KS_METHODE, r.profiel, sizeof r.profiel, &r.fyd, &r.profielVlag,
                              &r.gewalstGelast, &r.warmKoud);
        Combo_SelecteerGetal(pagina, IDC_KS_KLASSE, r.klasse);
        Combo_SelecteerStaalsoort(pagina, IDC_KS_STAALSOORT, r.fyd);
        ToonKnikgevallen(pagina);
    } else if (id == IDC_KS_PROFIEL && code == EN_KILLFOCUS) {
        ControleerProfielnaam(pagina, IDC_KS_PROFIEL, IDC_KS_METHODE, r.profiel, sizeof r.profiel, &r.gewalstGelast,
                              &r.warmKoud, STAAL_MODULE_KNIKSTABILITEIT, &r.status, &r.statusSoort);
        // Another profile can have another axis index, which changes the axis each explanation
        // line names.
        ToonKnikgevallen(pagina);
    } else if (id == IDC_KS_METHODE && code == CBN_SELCHANGE) {
        ProductieMethodeGewijzigd(pagina, IDC_KS_PROFIEL, IDC_KS_METHODE, r.profiel, sizeof r.profiel, &r.gewalstGelast,
                                  &r.warmKoud);
    } else if ((id == IDC_KS_KNIK_ONGESCHOORD || id == IDC_KS_KNIK_GESCHOORD || id == IDC_KS_LENGTE) && code == EN_KILLFOCUS) {
        ToonKnikgevallen(pagina);
    }
}

void DialoogProc(HWND pagina, UINT bericht, WPARAM wParam, LPARAM lParam) {
    switch (bericht) {
        case WM_INITDIALOG: InitDialoog(pagina); break;
        case WM_COMMAND:
            OnCommand(pagina, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            break;
        default: break;
    }
}

}  // namespace

HWND StaalKnikstabiliteit_CreateDialog(KrConHostPart* deel, void* hostData, STR_STAAL_KNIKSTABILITEIT* record, HWND* pagina) {
    return KrGuard(HWND{}, [&]() -> HWND {
        // Cleared before the arguments are tested, so a refused call leaves null in the caller's
        // variable. The template must be registered before the page is made from it.
        if (pagina) *pagina = nullptr;
        if (!deel || !record) return nullptr;
        RegistreerSjabloon();
        return gModule.Maak(deel, hostData, *record, pagina, kSjabloon, DialoogProc, IDC_KS_PROFIEL);
    });
}

int32_t StaalKnikstabiliteit_CheckInputAndGetData(STR_STAAL_KNIKSTABILITEIT* record) {
    // LeesInvoer is handed over as the reader, so this check follows the same rules and order as
    // the one that runs when the page opens.
    return KrGuard(int32_t{0}, [&]() -> int32_t { return gModule.Controleer(record, LeesInvoer); });
}

int32_t StaalKnikstabiliteit_CalculateAndPrint(CKrgPagina* pagina, void* hostData, const char* titel,
                                               STR_STAAL_KNIKSTABILITEIT* record) {
    // The calculation is passed along with both print steps, since they need its results. The
    // function returns 1 whatever happens, even for a null record; the outcome is to be read from
    // the record's status.
    KrGuardVoid([&] {
        if (record)
            gModule.RekenEnPrint(pagina, hostData, titel, *record, StaalKnikstabiliteit_Bereken, StaalKnikstabiliteit_PrintInvoer,
                                 StaalKnikstabiliteit_PrintResultaten);
    });
    return 1;
}

HWND StaalKnikstabiliteit_Pagina() { return gModule.Pagina(); }
