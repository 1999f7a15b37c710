/*
 * Turns each load row into reinforcement areas (design) or resistances and unity checks (check),
 * followed by a crack check in both modes. BuigingBerekenen drives it: it clears the old results,
 * builds the section and works in N and Nmm, while the record holds kN and kNm. All steps share
 * one BETONDRSN, so bars must be placed in it and its section quantities recomputed before Scheur
 * reads them. Findings go through BuigMelding into both a short code list per face and the
 * record's message list. Once the build has been tried, each way out passes BuigOpruimen.
 */
#include "BetonBuiging.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "BetonDoorsnede.h"
#include "BetonStroken.h"
#include "plat_krlib.h"

namespace {

// Applied to values in N, Nmm and mm2, so in practice this separates exactly zero from everything
// else: a load of a thousandth of a newton still counts as a load.
constexpr double kEps = 2.22e-16;
// HoofdwapeningAlsStaven clears this many items on each call, so a table passed to it must have
// room for all of them, although it fills four at most (two faces, two items each).
constexpr int32_t kTabelItems = 20;  // 2,960 bytes of bar items

int32_t StaafTekstSoort(int32_t t) { return t >= 0 && t <= 3 ? BetonElementType_NaarStaafTekstSoort(t) : 0; }

double Dbl(double v) { return v; }

// The face whose bars a moment puts in tension: face 0 for M > 0, face 1 for M < 0.
constexpr int32_t MLD_STAALSPANNING = 174;  // sigma_s above 0.8 fyk in the serviceability state

// A zero moment would fall to face 0, but the only caller has already tested |MEser| > kEps.
int32_t TrekZijde(double M) { return M < 0.0 ? 1 : 0; }

// The defaults read as "not computed, not exceeded", so a caller has to look at berekend before it
// may take overschreden = false as a pass. wk and wmax are in mm, Mw is in Nmm.
struct ScheurUitkomst {
    bool berekend = false;
    bool overschreden = false;
    bool staalspanning = false;  // sigma_s above 0.8 fyk (7.2(5))
    int32_t code = 0;
    double wk = 0, wmax = 0, Mw = 0;
};

// The crack check of the section's bars under N, M by the record's crack calculation type.
ScheurUitkomst Scheur(BETONDRSN* drsn, const Str_Beton_HoofdWap* r, double N, double M) {
    ScheurUitkomst u;
    // sr,max (7.11) with phi_eq (7.12) of tension bars of mixed diameters, as in the balcony and
    // landing steps, not the largest bar.
    const GelijkwaardigeTrekStaven gelijkwaardig(drsn, M);
    // One or two layers of cover with the matching cmin_dur. lagen says how many entries count,
    // and the rest are zero.
    double dekking[2] = {}, waarde[2] = {};
    int32_t milieu = 0, vlag = 0;
    const int32_t lagen = DekkingLagen(M, r, dekking, waarde, &milieu, &vlag);
    // The installed setting only matters when the record's own type is not 2. It then chooses
    // between the Onvolledig check (2) and the Volledig check (any other value).
    int32_t type = 1;
    KRBET_Bepaal_Scheurtype(&type);
    if (r->ScheurBerekeningsType == 2) {
        int32_t over = 0;
        u.berekend = KRBET_Bepaal_Scheurwijdte(drsn, milieu, dekking, waarde, lagen, N, M, &u.wk, &u.wmax, &u.Mw, &over,
                                               &u.code) == 1;
        u.overschreden = u.code == KRBET_ANTW_SCHEUR_OVERSCHREDEN || over != 0;
        if (u.berekend) {
            // The first call does not single out the steel stress, so the full check runs once
            // more for its code alone. Its figures go to locals, which keeps wk, wmax and Mw in u
            // those of the first call.
            double wk = 0, wmax = 0, s = 0, sr = 0, de = 0, Mw = 0, rho = 0;
            int32_t code = 0;
            KRBET_Scheur_Volledig(drsn, milieu, dekking, waarde, lagen, N, M, 1, &wk, &wmax, &s, &sr, &de, &Mw, &rho,
                                  &code, 0);
            u.staalspanning = code == KRBET_ANTW_STAALSPANNING;
        }
    } else if (type == 2) {
        double s = 0, sr = 0;
        u.berekend = KRBET_Scheur_Onvolledig(drsn, milieu, dekking, waarde, lagen, N, M, 1, 0, 0.0, 0.0, 0.0, 1, &u.wk,
                                             &u.wmax, &s, &sr, &u.Mw, &u.code) == 1;
        // staalspanning stays false on this path, so callers put an exceedance here down to the
        // crack width.
        u.overschreden = u.code == KRBET_ANTW_OVERSCHREDEN;
    } else {
        double s = 0, sr = 0, de = 0, rho = 0;
        u.berekend = KRBET_Scheur_Volledig(drsn, milieu, dekking, waarde, lagen, N, M, 1, &u.wk, &u.wmax, &s, &sr, &de,
                                           &u.Mw, &rho, &u.code, 0) == 1;
        // overschreden also covers a steel stress that is too high while the crack width holds.
        // Callers tell the two apart with staalspanning and wk > wmax.
        u.overschreden = u.code == KRBET_ANTW_OVERSCHREDEN || u.code == KRBET_ANTW_STAALSPANNING;
        u.staalspanning = u.code == KRBET_ANTW_STAALSPANNING;
    }
    return u;
}

// The moment below which a section under a compressive force keeps its tension edge closed: the
// kern distance W/A of the tension edge times the force.
double KernMoment(const BETONDRSN* drsn, double N, double M) {
    // Without compression there is nothing to keep the edge closed, hence 0. As an example, a 300
    // x 400 section under N = -300 kN has Ac = 120,000, Ixx = 1.6e9 and an edge distance of 200,
    // which gives 300,000 * 1.6e9 / (120,000 * 200) = 2e7 Nmm, or 20 kNm.
    if (N >= 0.0 || drsn->Ac <= 0.0) return 0.0;
    const double rand = M > 0.0 ? drsn->ymax - drsn->yc : drsn->yc - drsn->ymin;
    if (rand <= 0.0) return 0.0;
    return -N * drsn->Ixx / (drsn->Ac * rand);
}

}  // namespace

// Records a finding twice over: the code in the face's own list and, with toevoegen 1, a message
// in the record. Passing 0 for the second face lets one finding mark both faces while the user
// reads it once. A row or face out of range is ignored altogether.
void BuigMelding(Str_Beton_HoofdWap* r, int32_t rij, int32_t zijde, int32_t code, int32_t toevoegen, double w1,
                 double w2, double w3) {
    if (rij < 0 || rij >= BETON_MAX_BELASTINGEN || zijde < 0 || zijde > 1) return;
    STR_BUIG_ZIJDE_RESULTAAT& z = r->BuigResultaten.Rij[rij][zijde];
    // The list holds four codes and does not filter duplicates. A fifth code is dropped here, but
    // its message is still added below.
    if (z.AantalCodes >= 0 && z.AantalCodes < 4) z.Codes[z.AantalCodes++] = code;
    if (toevoegen == 1) KRBET_AddMeldingA(&r->KrkonbMeldingen, {1, code}, 1, rij, zijde == 0 ? 1 : 0, w1, w2, w3,
                                          zijde == 1 ? 1 : 0, KRBET_GEEN_WAARDE, "");
}

// The face follows the sign of the moment. A zero moment marks both faces, with a message for face
// 0 only.
void BuigMeldingBijMoment(Str_Beton_HoofdWap* r, int32_t rij, double M, int32_t code) {
    if (M >= 0.0) BuigMelding(r, rij, 0, code, 1, 0, 0, 0);
    if (M <= 0.0) BuigMelding(r, rij, 1, code, M == 0.0 ? 0 : 1, 0, 0, 0);
}

// Picks the face whose cover governs the crack check and returns its number of layers, 1 or 2.
// milieu and vlag may be null, whereas dekking and waarde are written without a test and need two
// elements each.
int32_t DekkingLagen(double Mser, const Str_Beton_HoofdWap* r, double dekking[2], double waarde[2], int32_t* milieu,
                     int32_t* vlag) {
    const STR_BETON_WAPENING& w = r->WapeningGegevens;
    int32_t z;
    if (Mser > 0.0) z = 0;
    else if (Mser < 0.0) z = 1;
    else {
        // A cover of zero gives a ratio of 0 instead of a division by zero.
        const double v0 = w.Zijden[0].Dekking > 0 ? w.Zijden[0].MinDekking / w.Zijden[0].Dekking : 0.0;
        const double v1 = w.Zijden[1].Dekking > 0 ? w.Zijden[1].MinDekking / w.Zijden[1].Dekking : 0.0;
        z = v1 > v0 ? 0 : 1;
    }
    const STR_BETON_ZIJDE& zijde = w.Zijden[z];
    dekking[0] = zijde.Dekking;
    waarde[0] = zijde.MinDekkingGegevens.Staaf[0].cmin_dur;
    dekking[1] = waarde[1] = 0.0;
    if (milieu) *milieu = zijde.Milieu;
    if (vlag) *vlag = zijde.MinDekkingGegevens.eLaagModus;
    const bool plaat = IsPlaat(r->Geometrie);
    if (plaat && zijde.MinDekkingGegevens.eLaagModus == 2) {
        // In a slab with two layers the second bar lies behind the first one, so its cover grows
        // by a bar diameter.
        dekking[1] = dekking[0] + zijde.MinDekkingGegevens.Staaf[1].Diameter;
        waarde[1] = zijde.MinDekkingGegevens.Staaf[1].cmin_dur;
        return 2;
    }
    // In other members the stirrup is the outer layer and the main bars lie behind it: a cover of
    // 25 with an 8 mm stirrup gives 25 and 33. Without a stirrup only one layer remains.
    if (!plaat && w.Beugeldiameter > 0.0) {
        dekking[1] = dekking[0] + w.Beugeldiameter;
        waarde[1] = zijde.MinDekkingGegevens.Staaf[1].cmin_dur;
        return 2;
    }
    return 1;
}

// Replaces the section's bars by areas expressed as a number of bars, which need not be whole.
// Returns the number of table items used. The table stays the caller's, and with no area on either
// face the section is left without bars.
int32_t HoofdwapeningAlsStaven(BETONDRSN* drsn, double d0, double A0, double d1, double A1, KRBET_MATERIAAL* staal,
                               LANGSWAPENING* tabel) {
    std::memset(tabel, 0, sizeof(LANGSWAPENING) * kTabelItems);
    int32_t n = 0;
    const double diam[2] = {d0, d1}, opp[2] = {A0, A1};
    const double niveau[2] = {Dbl(drsn->yLangsWapBoven), Dbl(drsn->yLangsWapOnder)};
    for (int z = 0; z < 2; ++z) {
        if (opp[z] <= 0.0 || diam[z] <= 0.0) continue;
        // For 1,000 mm2 of 16 mm bars (201.06 mm2 each) this is 4.97 bars, entered as one item of
        // 1 and a second of 3.97. An area of less than one bar, say 0.6, gives a single item of
        // 0.6.
        const double staven = opp[z] / KRBET_WapOpp(diam[z]);
        KRBET_SetLangsWapItem(&tabel[n++], 0.0, niveau[z], diam[z], z, STAAF_GERIBD, staal, std::min(staven, 1.0), 1.0,
                              0, 0, 0.0, 0, 0.0, 0.0, 0);
        if (staven > 1.0)
            KRBET_SetLangsWapItem(&tabel[n++], 0.0, niveau[z], diam[z], z, STAAF_GERIBD, staal, staven - 1.0, 1.0, 0, 0,
                                  0.0, 0, 0.0, 0.0, 0);
    }
    KRBET_Set_Drsn_LangsWapening(drsn, n, n > 0 ? tabel : nullptr, nullptr);
    return n;
}

// Collects the x positions of one face's bars, sorts them and returns the widest gap between
// neighbours, centre to centre: bars at -100, 0 and 120 give 120.
double GrootsteStaafAfstand(int32_t zijde, const BETONDRSN* drsn) {
    const LANGSWAPENING* s = drsn->LangsWapening;
    std::vector<double> x;
    for (int32_t i = 0; s && i < drsn->nLangsWapening; ++i)
        if (s[i].eZijde == zijde) x.push_back(static_cast<double>(s[i].x));  // a copy: the record is 4-aligned
    // Fewer than two bars have no spacing. The caller reads 0 as nothing to test.
    if (x.size() < 2) return 0.0;
    std::sort(x.begin(), x.end());
    double grootste = 0;
    for (size_t i = 1; i < x.size(); ++i) grootste = std::max(grootste, x[i] - x[i - 1]);
    return grootste;
}

// Shared clean-up for the failed and the normal exits, so werk may still be null here. The two
// material handles are passed on whatever their state, which is why they need to be initialised
// before the first call.
void BuigOpruimen(Str_Beton_HoofdWap* r, void** werk, BETONDRSN* drsn, KRBET_HMATERIAAL* beton,
                  KRBET_HMATERIAAL* staal) {
    if (werk && *werk) KRLIB_Free("BuigWerk", werk, sizeof(LANGSWAPENING), __FILE__, __LINE__);
    // The caller keeps the section after the calculation, so in design mode it must not go on
    // pointing at the trial bars released above. In check mode the bars are the given ones and
    // stay.
    if (r && drsn && r->KeuzeOntwerpen == 1) {
        // The bars of the workspace go with it.
        drsn->LangsWapening = nullptr;
        drsn->nLangsWapening = 0;
    }
    KRBET_Delete_Materiaal(beton);
    KRBET_Delete_Materiaal(staal);
}

double BuigE0(const Str_Beton_HoofdWap& r, int32_t rij) {
    if (r.Geometrie.ElementType != ELEMENT_KOLOM || rij < 0 || rij >= BETON_MAX_BELASTINGEN) return 0.0;
    // Written as a negation, so that a NaN force also ends up at 0.
    if (!(r.Belasting.BelastingRijen[rij].NEd < 0.0)) return 0.0;
    // The 20 mm governs up to h = 600: h = 400 gives 13.3 and so 20 mm, while h = 900 gives 30 mm.
    return std::max(r.Geometrie.Afmeting[0] / 30.0, 20.0);
}

// Returns 0 for a null record or section, a failed section build or a failed allocation. A 1 means
// only that the calculation ran to its end: with errors from the build no row is computed and the
// messages say why.
int32_t BuigingBerekenen(Str_Beton_HoofdWap* r, BETONDRSN* drsn, BuigDetails* details) {
    if (!r || !drsn) return 0;
    if (details) *details = BuigDetails{};
    // Results and messages have to be cleared before the build, because the build writes its own
    // messages into the same list.
    std::memset(&r->BuigResultaten, 0, sizeof r->BuigResultaten);
    KRBET_FreeMeldingen(&r->KrkonbMeldingen);
    KRBET_HMATERIAAL beton{}, staal{};
    beton = nullptr;
    staal = nullptr;
    void* werk = nullptr;
    const int32_t ontwerp = r->KeuzeOntwerpen == 1 ? 1 : 0;
    if (!BetonDoorsnedeOpbouwen(r->TypeBetonBerekening, ontwerp, &r->Geometrie, &r->WapeningGegevens,
                                BETON_BUIG_KRUIPFACTOR, drsn,
                                &beton, &staal, &r->KrkonbMeldingen)) {
        BuigOpruimen(r, &werk, drsn, &beton, &staal);
        return 0;
    }
    const STR_BETON_WAPENING& w = r->WapeningGegevens;
    const BetonLagen lagen = BetonDoorsnede_Lagen(&r->Geometrie, &w, drsn, ontwerp);
    // The width at each face's bar level turns a bar spacing into an area and back, so both
    // conversions below must use the same value.
    const double breedte[2] = {KRBET_Bepaal_Breedte(drsn, lagen.staafNiveau[0], 0),
                               KRBET_Bepaal_Breedte(drsn, lagen.staafNiveau[1], 0)};
    int32_t nOpm = 0, nWaarsch = 0, nFout = 0;
    // Counted before the first row, so only errors from the preparation stop the calculation. A
    // message raised by one row does not keep the next from being computed.
    KRBET_GetAantalMeldingen(&r->KrkonbMeldingen, &nOpm, &nWaarsch, &nFout);
    if (ontwerp) {
        // Only design mode needs room for trial bars. In check mode tabel stays null and is not
        // used.
        werk = KRLIB_calloc("BuigWerk", kTabelItems, sizeof(LANGSWAPENING), __FILE__, __LINE__);
        if (!werk) {
            BuigOpruimen(r, &werk, drsn, &beton, &staal);
            return 0;
        }
    }
    auto* tabel = static_cast<LANGSWAPENING*>(werk);
    if (details && staal.get()) details->fyd = staal.get()->fyd;
    if (details) details->AsMax = 0.04 * drsn->Ac;
    if (nFout == 0) {
        // The count is corrected in the record itself, so the caller sees the limited number
        // afterwards.
        if (r->Belasting.AantalBelastingen > BETON_MAX_BELASTINGEN) r->Belasting.AantalBelastingen = BETON_MAX_BELASTINGEN;
        if (r->Belasting.AantalBelastingen < 0) r->Belasting.AantalBelastingen = 0;
        // Row 0 is computed even with no loads entered. In check mode this still yields the
        // resistances of the section.
        const int32_t rijen = std::max<int32_t>(r->Belasting.AantalBelastingen, 1);
        const int32_t soort = StaafTekstSoort(r->Geometrie.ElementType);
        const int32_t afstandSoort = BetonElementType_NaarKrbetSoort(r->Geometrie.ElementType);
        const double h = drsn->h;
        for (int32_t i = 0; i < rijen; ++i) {
            const STR_BETON_BELASTING_MN& b = r->Belasting.BelastingRijen[i];
            const double NEd = b.NEd * 1e3, MEd = b.MEd * 1e6, NEser = b.NEser * 1e3, MEser = b.MEser * 1e6;
            // With equal signs the serviceability moment should not be the larger one, for
            // instance MEser = 60 against MEd = 50. The finding marks both faces with one message,
            // and the row is still computed.
            if (MEd * MEser > 0.0 && std::fabs(MEd) < std::fabs(MEser)) {
                BuigMelding(r, i, 0, 36, 1, 0, 0, 0);
                BuigMelding(r, i, 1, 36, 0, 0, 0, 0);
            }
            STR_BUIG_ZIJDE_RESULTAAT* res = r->BuigResultaten.Rij[i];
            // A column under compression takes at least NEd e0 (6.1(4)), in the direction of MEd
            // (sagging without a moment).
            const double e0 = BuigE0(*r, i), Mmin = -NEd * e0;
            BuigRijDetail* detail = details ? &details->rij[i] : nullptr;
            if (detail) detail->e0 = e0, detail->MEdMin = Mmin / 1e6;
            if (ontwerp) {
                // An empty row keeps the zeros from the clearing at the start.
                if (std::fabs(NEd) <= kEps && std::fabs(MEd) <= kEps && std::fabs(NEser) <= kEps &&
                    std::fabs(MEser) <= kEps)
                    continue;
                // The trial bars of the row before must be gone, since the design starts from the
                // bare section.
                KRBET_Set_Drsn_LangsWapening(drsn, 0, nullptr, nullptr);
                // With NEd = -500 kN and h = 400 the minimum is 500,000 * 20 = 1e7 Nmm, or 10 kNm.
                // MEd = 4 then becomes 10 and MEd = -4 becomes -10. MEd = 0 also becomes -10,
                // which puts face 1, the lower one, in tension.
                const double MEdOntwerp = std::fabs(MEd) >= Mmin ? MEd : (MEd > 0.0 ? Mmin : -Mmin);
                const int32_t t = MEdOntwerp < 0.0 ? 1 : 0;
                if (detail) {
                    detail->trekZijde = t;
                    detail->minimum = KRBET_Bepaal_Minimumwapening(drsn, NEd, MEdOntwerp, staal.get(),
                                                                   w.Zijden[t].MinimumWapeningScheurbeheersing_7_3_2,
                                                                   &detail->AsMin91, &detail->AsMin71,
                                                                   &detail->AsMinKolom) == 1;
                }
                double A0 = 0, A1 = 0, x = 0, z = 0;
                int32_t code = 0;
                KRBET_Bereken_Wapening(drsn, NEd, MEdOntwerp, r->Belasting.BelastingOptie != 0 ? 1 : 0, 0, MEdOntwerp,
                                       MEdOntwerp, 0, staal.get(), 1, 0, 999999.0, 999999.0, 999999.0, 0.0, &A0, &A1,
                                       w.Zijden[t].MinimumWapeningScheurbeheersing_7_3_2, 0, 0, 0.0, &x, &z, &code);
                // Less than 1 mm2 is numerical residue and counts as no reinforcement.
                res[0].AsUGT = A0 < 1.0 ? 0.0 : A0;
                res[1].AsUGT = A1 < 1.0 ? 0.0 : A1;
                // The serviceability area starts at the ultimate one, so each continue below
                // leaves a usable value in AsBGT.
                res[0].AsBGT = res[0].AsUGT;
                res[1].AsBGT = res[1].AsUGT;
                // Codes 8 and 9 explain where an area comes from (compression or minimum
                // reinforcement), so they go only to faces that received one.
                if (code == KRBET_ANTW_DRUKWAPENING || code == KRBET_ANTW_MINIMUMWAPENING) {
                    const int32_t c = code == KRBET_ANTW_DRUKWAPENING ? 8 : 9;
                    for (int f = 0; f < 2; ++f)
                        if (res[f].AsUGT > kEps) BuigMelding(r, i, f, c, 1, 0, 0, 0);
                } else if (code == KRBET_ANTW_NIET_BEREKENBAAR || code == KRBET_ANTW_NORMAALKRACHT) {
                    const int32_t c = code == KRBET_ANTW_NIET_BEREKENBAAR ? 11 : 16;
                    BuigMelding(r, i, 0, c, 1, 0, 0, 0);
                    BuigMelding(r, i, 1, c, 0, 0, 0, 0);
                    continue;
                }
                // The serviceability step.
                const int32_t ts = MEser > 0.0 ? 0 : 1;
                // A moment in Nmm against a moment in Nmm: the edge opens once the moment exceeds
                // the normal force at the kern of the section (comparing with half the height in mm
                // mixed units).
                const bool open = std::fabs(MEser) > KernMoment(drsn, NEser, MEser) + 1.0 || NEser > 0.0;
                (void)h;
                // X0 takes the crack width of XC1, 0.4 mm (NB Table 7.1N gives X0 and XC1 together).
                if (!(open && KRBET_GetMeldingPrio({4, code}) != 6)) continue;
                // Reached only when the tension edge opens and the ultimate design gave no code of
                // priority 6. Otherwise the row ends with AsBGT equal to AsUGT.
                double S0 = 0, S1 = 0;
                int32_t code2 = 0;
                // The same design routine, now with the serviceability forces. It supplies a
                // starting area for the crack check, and when it fails code 17 ends the row.
                if (KRBET_Bereken_Wapening(drsn, NEser, MEser, r->Belasting.BelastingOptie != 0 ? 1 : 0, 0, MEd, MEd, 0,
                                           staal.get(), 1, 0, 999999.0, 999999.0, 999999.0, 0.0, &S0, &S1,
                                           w.Zijden[ts].MinimumWapeningScheurbeheersing_7_3_2, 0, 0, 0.0, &x, &z,
                                           &code2) != 1 ||
                    KRBET_GetMeldingPrio({4, code2}) == 6) {
                    BuigMelding(r, i, ts, 17, 1, 0, 0, 0);
                    continue;
                }
                const double u0 = res[0].AsUGT, u1 = res[1].AsUGT;
                // Neither state may lower the other's result, so the larger area per face is the
                // starting point.
                double A[2] = {std::max(u0, S0), std::max(u1, S1)};
                if (A[0] <= 1.0 && A[1] <= 1.0) continue;
                const double diam[2] = {lagen.diameter[0], lagen.diameter[1]};
                double afstand[2] = {0, 0};
                // Rounding the spacing down can only add steel: 16 mm bars over 1,000 mm for 900
                // mm2 give 223.4, so 223, which provides 901.6 mm2.
                for (int f = 0; f < 2; ++f)
                    if (A[f] > 0.0) afstand[f] = std::floor(KRBET_WapOpp(diam[f]) * breedte[f] / A[f]);
                double kleinste = 0;
                KRBET_bepaal_min_tussenruimte(afstandSoort, diam[ts], static_cast<double>(w.GrootsteKorrel), &kleinste);
                // 8.2(2) gives the clear distance: the spacing of the bars' centres adds a bar.
                kleinste = std::floor(kleinste + diam[ts]);
                const double st = afstand[ts];
                // Tries one spacing on the shared section. The bars go in first, then the section
                // quantities are recomputed, then the crack check reads them, and in another order
                // it would judge the previous trial. Only the tension face follows s, the other
                // face keeps its area.
                const auto proef = [&](double s) {
                    double Ap[2] = {A[0], A[1]};
                    if (s > 0.0) Ap[ts] = KRBET_WapOpp(diam[ts]) * breedte[ts] / s;
                    HoofdwapeningAlsStaven(drsn, diam[0], Ap[0], diam[1], Ap[1], staal.get(), tabel);
                    KRBET_Bepaal_Drsn_Grootheden(drsn, 6, 2, 0, 0);
                    return Scheur(drsn, r, NEser, MEser);
                };
                // The largest whole-millimetre spacing, from the design's own down to the smallest, at which
                // the crack check holds (wk <= wmax, sigma_s <= 0.8 fyk): halving on whole millimetres (a
                // halving on fractions ended at a spacing no one could work by hand).
                const auto voldoet = [&](double s, ScheurUitkomst& uit) {
                    // A check that could not be computed counts as not satisfied. uit is filled
                    // either way, so the caller can still see why.
                    uit = proef(s);
                    return uit.berekend && !uit.overschreden;
                };
                ScheurUitkomst u;
                // Never a spacing above the start one: that would give less than the ultimate area.
                double hoog = st > 0.0 ? st : kleinste, laag = std::max(std::min(kleinste, hoog), 1.0);
                // The design's own spacing comes first. If it holds, no search is needed and AsBGT
                // follows directly from it.
                bool voldaan = voldoet(hoog, u);
                double sEind = hoog;
                if (!voldaan && hoog > laag) {
                    ScheurUitkomst ul;
                    // If even the smallest spacing fails, no spacing in the range is accepted: u
                    // and sEind then describe that smallest spacing, and code 19 follows.
                    voldaan = voldoet(laag, ul);
                    u = ul;
                    sEind = laag;
                    // Throughout the loop laag satisfies the check and hoog does not, and it ends
                    // when they are 1 mm apart. With 223 failing, 50 holding and a limit at 150,
                    // the trials are 136, 179, 157, 146, 151, 148, 149 and 150, so laag ends at
                    // 150. u moves along with laag and so belongs to the accepted spacing.
                    while (voldaan && hoog - laag > 1.0) {
                        const double mid = std::floor((laag + hoog) / 2.0);
                        ScheurUitkomst um;
                        if (voldoet(mid, um)) {
                            laag = mid;
                            u = um;
                        } else {
                            hoog = mid;
                        }
                    }
                    if (voldaan) sEind = laag;
                }
                if (!voldaan) BuigMelding(r, i, ts, 19, 1, 0, 0, 0);
                // The steel stress above 0.8 fyk has its own message; 13 stays for the crack width.
                if (u.overschreden && u.staalspanning) BuigMeldingBijMoment(r, i, MEser, MLD_STAALSPANNING);
                // Leaves out the crack width message only when the steel stress alone fails. A
                // satisfied check gives 135, and a width that is too large gives 13, if need be
                // beside the steel stress message.
                if (!u.overschreden || !u.staalspanning || u.wk > u.wmax)
                    BuigMeldingBijMoment(r, i, MEser, u.overschreden ? 13 : 135);
                double Ap[2] = {A[0], A[1]};
                // The area is that of the spacing found, not the theoretical one: 16 mm bars at
                // 150 over 1,000 mm become 1,340 mm2.
                if (sEind > 0.0) Ap[ts] = KRBET_WapOpp(diam[ts]) * breedte[ts] / sEind;
                res[0].AsBGT = Ap[0];
                res[1].AsBGT = Ap[1];
                KRBET_Set_Drsn_LangsWapening(drsn, 0, nullptr, nullptr);
                continue;
            }
            // Check mode: the resistance in both bending directions, against MEd (for a column not
            // below NEd e0: without a moment in both directions).
            if (NEd < 0.0) res[0].NRd = res[1].NRd = KRBET_Bepaal_Opneembare_Normaalkracht(drsn) / 1e3;
            // Turns false when a direction finds no equilibrium, including a direction that
            // carries no moment. It is read after the loop for rows without a moment.
            bool gedragen = true;
            for (int f = 0; f < 2; ++f) {
                const double richting = f == 0 ? 1.0 : -1.0;
                // The direction against MEd gets 0. For a column with NEd e0 = 10 kNm, MEd = 4
                // tests face 0 at 10 and face 1 at 0, while MEd = 0 tests both directions at 10.
                const double Mtoets = MEd * richting > 0.0 ? richting * std::max(std::fabs(MEd), Mmin)
                                      : MEd == 0.0 && Mmin > 0.0 ? richting * Mmin
                                                                 : 0.0;
                const bool belast = Mtoets != 0.0;
                // An unloaded direction still needs a sign for the resistance routine, so it gets
                // a moment of 1 Nmm. This fills MRd for both faces before the continue below.
                const double M = belast ? Mtoets : richting;
                res[f].MEdToets = Mtoets / 1e6;
                double MRd = 0;
                int32_t code = 0;
                const int32_t ok = KRBET_Bepaal_Opneembaar_Moment(drsn, NEd, M, 1, 0, 0.0, 99999.0, 0.0, 0.0, 0, &MRd,
                                                                  0, 1, 0, 0, 0.0, 0, 0, &code);
                res[f].MRd = MRd / 1e6;
                if (!ok) gedragen = false;
                if (!belast) continue;
                // Keeps the first loaded direction for which the ultimate state is found. If that
                // fails, a second loaded direction gets its turn.
                if (detail && !detail->uiterst) {
                    double mrd = 0;
                    detail->zijde = f;
                    detail->uiterst = KRBET_Bepaal_Bezwijkvlak(drsn, NEd, M, &mrd, &detail->x, &detail->sigmaTrek,
                                                               &detail->sigmaDruk) == 1;
                    detail->drukstaven = detail->sigmaDruk != 0.0;  // 0 for a face without bars
                }
                // 99 represents a unity check without any resistance and avoids the division by
                // zero.
                const double uc = std::fabs(MRd) > kEps ? std::fabs(Mtoets) / std::fabs(MRd) : 99.0;
                if (!ok || code == KRBET_ANTW_NIET_BEREKENBAAR || std::fabs(MRd) < std::fabs(Mtoets))
                    BuigMelding(r, i, f, 11, 1, std::fabs(Mtoets) / 1e6, std::fabs(MRd) / 1e6, 0);
                // Codes 38, 39 and 167 name the reason behind a moment that is not carried, so
                // they appear only beside a unity check above 1. Code 14, no tension
                // reinforcement, does not depend on it.
                if (uc > 1.0 && code == KRBET_ANTW_NIET_VLOEIEN) BuigMelding(r, i, f, 38, 1, 0, 0, 0);
                if (uc > 1.0 && code == KRBET_ANTW_TAAIHEID) BuigMelding(r, i, f, 39, 1, 0, 0, 0);
                if (uc > 1.0 && code == KRBET_ANTW_DRUKWAPENING) BuigMelding(r, i, f, 167, 1, 0, 0, 0);
                if (code == KRBET_ANTW_GEEN_TREKWAPENING) BuigMelding(r, i, f, 14, 1, 0, 0, 0);
            }
            // A normal force that no strain plane carries fails the row whatever its moment.
            if (!gedragen && MEd == 0.0 && Mmin == 0.0) {
                // The loop skipped both directions as unloaded, so without this the row would pass
                // with no finding.
                BuigMelding(r, i, 0, 11, 1, 0, 0, 0);
                BuigMelding(r, i, 1, 11, 0, 0, 0, 0);
            }
            // The crack width of the given bars on the face that MEser opens; X0 as XC1 (0.4 mm,
            // NB Table 7.1N gives the two together).
            if (std::fabs(MEser) > kEps) {
                const int32_t f = TrekZijde(MEser);
                ScheurUitkomst u = Scheur(drsn, r, NEser, MEser);
                res[f].MScheur = u.Mw / 1e6;
                if (detail) {
                    // The report's figures come from the full check whatever type the record uses,
                    // because Scheur does not hand out the steel stress, crack spacing and strain.
                    // wk and wmax from this call are not used: the verdict stays with u.
                    double dekking[2] = {}, waarde[2] = {}, wk = 0, wmax = 0, Mw = 0, rho = 0;
                    int32_t milieu = 0, code = 0;
                    const int32_t lagen = DekkingLagen(MEser, r, dekking, waarde, &milieu, nullptr);
                    const GelijkwaardigeTrekStaven gelijkwaardig(drsn, MEser);  // phi_eq (7.12), as above
                    detail->scheur = KRBET_Scheur_Volledig(drsn, milieu, dekking, waarde, lagen, NEser, MEser, 1, &wk,
                                                           &wmax, &detail->sigmaS, &detail->srMax, &detail->deps, &Mw,
                                                           &rho, &code, 0) == 1;
                }
                // wk beside Mw, for the report's crack line (wmax and kx follow from the face).
                if (u.berekend) res[f].Scheurwijdte = static_cast<float>(u.wk);
                if (u.berekend) {
                    if (r->ScheurBerekeningsType == 2) {
                        // sigma_s above 0.8 fyk is its own message: 173 and 169 are the crack width's.
                        const bool boven = std::fabs(MEser) > std::fabs(u.Mw) * (1.0 + 1e-9);
                        if (u.code == KRBET_ANTW_SCHEUR_OVERSCHREDEN && (boven || !u.staalspanning)) {
                            const double grens = 0.9999 * u.Mw;
                            ScheurUitkomst v = Scheur(drsn, r, NEser, grens);
                            (void)v;
                            // The message carries Mw less 0.01%, in kNm: 50 is shown as 49.995.
                            BuigMelding(r, i, f, 173, 1, grens / 1e6, 0, 0);
                        }
                        if (u.staalspanning) BuigMelding(r, i, f, MLD_STAALSPANNING, 1, 0, 0, 0);
                        // Message 169 gives wk against wmax. It is left out when the steel stress
                        // is the only cause and the moment does not exceed Mw.
                        if (u.overschreden && (!u.staalspanning || boven || u.wk > u.wmax))
                            BuigMelding(r, i, f, 169, 1, u.wk, u.wmax, 0);
                    } else {
                        if (u.code == KRBET_ANTW_OVERSCHREDEN || u.code == KRBET_ANTW_STAALSPANNING) {
                            // sigma_s above 0.8 fyk has its own message; 13 is the crack width's.
                            if (u.staalspanning) BuigMelding(r, i, f, MLD_STAALSPANNING, 1, 0, 0, 0);
                            // The general code 13 and the figures of 169 are separate: 13 also
                            // appears without a steel stress finding, 169 only when wk really
                            // exceeds wmax.
                            if (!u.staalspanning || u.wk > u.wmax) BuigMelding(r, i, f, 13, 1, 0, 0, 0);
                            if (u.wk > u.wmax) BuigMelding(r, i, f, 169, 1, u.wk, u.wmax, 0);
                        } else if (u.code == 2) {
                            BuigMelding(r, i, f, 135, 1, 0, 0, 0);
                            BuigMelding(r, i, f, 13, 1, 0, 0, 0);
                        }
                    }
                }
            }
            // The spacing of the given bars.
            for (int f = 0; f < 2; ++f) {
                const double aanwezig = GrootsteStaafAfstand(f, drsn);
                if (aanwezig <= 0.0) continue;
                // A maximum of 0 is taken as no limit for this member, and the test is skipped.
                const double max1 = KRBET_max_hoh(afstandSoort, breedte[f], h, lagen.diameter[f], 0.0, 0.0);
                if (max1 > 0.0 && aanwezig > max1) {
                    // This message carries the permitted and the actual spacing, so BuigMelding is
                    // then called with toevoegen 0 to put code 6 in the face's list without a
                    // second message.
                    KRBET_AddMeldingA(&r->KrkonbMeldingen, {1, 6}, 6, i, f == 0 ? 1 : 0, max1, aanwezig, 0,
                                      f == 1 ? 1 : 0, KRBET_GEEN_WAARDE, "");
                    BuigMelding(r, i, f, 6, 0, 0, 0, 0);
                }
            }
            (void)soort;
        }
    }
    BuigOpruimen(r, &werk, drsn, &beton, &staal);
    return 1;
}
