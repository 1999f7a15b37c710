/*
 * Drives a connection calculation from input check to final message list.
 * KRVRB_BerekeningVerbinding runs one or two rounds; a round checks the input, branches on the
 * connection type to base plate, beam joint, tube joint or bracing, and finishes with general
 * messages. The calculation steps are reached through a shared table of function pointers, so a
 * step can be replaced without touching the order here. All steps work on the same STR_VERBINDING
 * record, and a blocking message in its status list makes several branches stop early.
 */
#include "vrbmain.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "KRSTL.h"
#include "StlProfMat.h"
#include "TTAssert.h"
#include "bpbtr.h"
#include "bpgeom.h"
#include "chkverst.h"
#include "consist.h"
#include "vrbanker.h"
#include "vrbbuisverbinding.h"
#include "kr_guard.h"
#include "vrbcheck.h"
#include "vrbdwarsaanvullend.h"
#include "vrbconfiguraties.h"
#include "vrbgids.h"
#include "vrbmom.h"
#include "vrbniveaus.h"
#include "vrbpassing.h"
#include "vrbstatus.h"
#include "vrbstijf.h"
#include "vrbstruct.h"
#include "vrbtoets.h"
#include "vrbutil.h"
#include "vrbverbandberekening.h"
#include "vrbvoetplaat.h"

namespace {

constexpr float kGeen = VRB_STATUS_GEEN_MIN, kGeenMax = VRB_STATUS_GEEN_MAX;

// Builds the default table. Entries not assigned here keep the value of f{}; a null entry is
// reported by Roep instead of being called.
VRB_REKENFUNCTIES Standaard() {
    VRB_REKENFUNCTIES f{};
    f.BepGeometrie = KRVRB_BepGeometrie;
    f.BepSpanningenKolomprofiel = KRVRB_BepSpanningenKolomprofiel;
    f.BoutrijCapaciteit = KRVRB_BepBoutrijCapaciteit;
    f.BoutrijGeometrie = KRVRB_BepBoutrijGeometrie;
    // Phase 1 answers whether it applied to the side; the driver takes it as a step.
    f.Fase1 = [](STR_VERBINDING* v, int32_t zijde) { KRVRB_BerekeningHIMoment_Stap2_Fase1(v, zijde); };
    f.Fase2a = KRVRB_BerekeningHIMoment_Stap2_Fase2a;
    f.Fase2b = KRVRB_BerekeningHIMoment_Stap2_Fase2b;
    f.Fase2c = KRVRB_BerekeningHIMoment_Stap2_Fase2c;
    f.Fase3 = KRVRB_BerekeningHIMoment_Stap2_Fase3;
    f.GelasteVerbinding = KRVRB_BerekeningGelasteMomentVerbinding;
    f.BoutrijTrekkrachten = KRVRB_BepBoutrijkrachtenTgvBelasting;
    f.AfschCapLiggerlijfBouten = KRVRB_BepAfschCapLiggerlijfBouten;
    f.BoutrijDwarskrachten = KRVRB_BepDwarskrachtenBoutrijen;
    f.ToetsBoutrijen = KRVRB_BepUnityChecksBoutrijen;
    f.BepStijfheid = KRVRB_BepStijfheid;
    f.RotatieCapaciteit = SP2_A_3_8;
    f.MomentClassificatie = KRVRB_BepMomentClassificatie;
    f.StijfheidsClassificatie = KRVRB_BepStijfheidsClassificatie;
    f.ToetsProfielen = KRVRB_ToetsProfielen;
    f.ToetsDwarskracht = KRVRB_ToetsDwarskracht;
    f.ToetsVerbinding = KRVRB_ToetsVerbinding;
    f.CheckVerbinding = KRVRB_CheckVerbinding;
    f.ControleConsistentie = KRVRB_ControleConsistentie;
    f.ControleAanwezigheidSchotjeEnAfdekplaat = KRVRB_ControleAanwezigheidSchotjeEnAfdekplaat;
    f.ControleAanwezigheidOnderlegplaten = KRVRB_ControleAanwezigheidOnderlegplaten;
    f.ControlePositieOpdikplaat = KRVRB_ControlePositieOpdikplaat;
    f.ControleVersterkingen = KRVRB_ControleVersterkingen;
    f.PassingsControle = KRVRB_PassingsControle;
    f.BerekeningBuisverbinding = KRVRB_BerekeningBuisVerbinding;
    f.InvoerControleBuisverbinding = KRVRB_InvoerControleBuisverbinding;
    f.CapaciteitenDwarskrachtVerbinding = KRVRB_BepCapaciteitenDwarskrachtVerbinding;
    f.BerekeningDwarskrachtVerbinding = KRVRB_BerekeningDwarskrachtVerbinding;
    f.BerekeningStabiliteitsverband = KRVRB_BerekeningVerband;
    // The base plate's result (a message position) is read by the driver from the status list.
    f.BerekeningVoetplaat = [](STR_VERBINDING* v, int32_t zijde) { KRVRB_BerekeningVoetplaat(v, zijde); };
    return f;
}

// One table for the whole process, filled on first use. A replaced entry therefore affects each
// later calculation until KRVRB_HerstelRekenFuncties runs.
VRB_REKENFUNCTIES& Tabel() {
    static VRB_REKENFUNCTIES tabel = Standaard();
    return tabel;
}

// Calls an entry of the table; an empty entry is reported and skipped.
template <typename F, typename... A>
void Roep(F f, const char* naam, A... a) {
    if (f) f(a...);
    else TT_AssertFailed(naam, __FILE__, __LINE__, "Calculation not available");
}
// The stringised entry name goes into the report when the entry is empty. Output arguments then
// keep what the caller put in them, so initialise them before the call.
#define ROEP(entry, ...) Roep(Tabel().entry, #entry, __VA_ARGS__)

void Waarschuw(const char* tekst) { TT_WarningMessage("FALSE", __FILE__, __LINE__, tekst); }

// Sides are numbered from 1 and the arrays from 0, hence the subtraction here and in Methode.
bool Aanwezig(const STR_VERBINDING* vrb, int32_t zijde) { return vrb->inv.pa[zijde - 1].Keuze == 1; }
int32_t Methode(const STR_VERBINDING* vrb, int32_t zijde) { return vrb->inv.pa[zijde - 1].Methode; }

// Positions in the status list count from 1, so 0 means that no blocking message was found.
bool Blokkerend(const STR_VERBINDING* vrb) {
    int16_t pos = 0;
    KRVRB_GetMinError(vrb, VRB_PRIORITEIT_BLOKKEREND, &pos);
    return pos > 0;
}

// Signals a weld angle that passes just because the tolerant rule is on: above 30 and up to 35
// degrees, in either direction. An angle of exactly 30 gives no message, 35 does.
void Lashoekmelding(STR_VERBINDING* vrb, int32_t s) {
    const float hoek = std::fabs(vrb->inv.pa[s - 1].Hoek);
    if (Aanwezig(vrb, s) && hoek > 30 && hoek <= 35 && vrb->inv.alg.KeuzeToleranteLashoek == 1)
        KRVRB_SetStatus(vrb, 285, 0, s, 0, 0, 0, 0, 1, 0, 0, kGeen, kGeenMax);
}

void MomentZijdeVoorbereiding(STR_VERBINDING* vrb, int32_t s) {
    const int32_t m = Methode(vrb, s);
    // These three steps concern the whole joint and should run once. With two rigid beams they run
    // at side 2 and are skipped at side 3; with a single one they run at whichever side it is.
    if (KRVRB_BepAantalLiggersMomentVast(vrb) == 1 || s == 2) {
        ROEP(ToetsProfielen, vrb);
        ROEP(BepGeometrie, vrb);
        ROEP(BepSpanningenKolomprofiel, vrb);
        if (Blokkerend(vrb)) return;
    }
    if (m == 1) {
        // Phase 1 belongs to row force distribution 2; MomentZijdeAfronding tests the same setting
        // before phase 3, so the two stay paired.
        if (vrb->inv.alg.BoutRijKrachtVerdelingMoment == 2) ROEP(Fase1, vrb, s);
        else TT_AssertFailed("BoutRijKrachtVerdelingMoment == 2", __FILE__, __LINE__, "Phase 1 skipped");
    } else if (m == 2) {
        ROEP(GelasteVerbinding, vrb, s);
    } else {
        if (m < 5 || m > 7) Waarschuw("Unknown connection method");
        KRVRB_SetStatus(vrb, 163, 99, 0, 0, 0, 0, 0, 10, 0, 0, kGeen, kGeenMax);
    }
}

// Completes a side after the phases that treat the joint as a whole: row forces, checks, stiffness
// and classification.
void MomentZijdeAfronding(STR_VERBINDING* vrb, int32_t s) {
    const int j = s - 2;
    const int32_t m = Methode(vrb, s);
    // Phase 3 precedes the block below because the stiffness and classification steps depend on
    // rsm.M_vud.
    if (m == 1 && vrb->inv.alg.BoutRijKrachtVerdelingMoment == 2) ROEP(Fase3, vrb, s);
    if (Aanwezig(vrb, s)) {
        if (m == 1) {
            ROEP(BoutrijTrekkrachten, vrb, s);
            ROEP(AfschCapLiggerlijfBouten, vrb, s);
            ROEP(BoutrijDwarskrachten, vrb, s);
            ROEP(ToetsBoutrijen, vrb, s);
            ROEP(ControleVersterkingen, vrb, s);
            // Without moment resistance there is no stiffness to compute; the same 0.001 threshold
            // guards the classifications further down.
            if (vrb->rsm[j].M_vud > 0.001f) ROEP(BepStijfheid, vrb, s);
            ROEP(RotatieCapaciteit, vrb, s);
        } else if (m == 2) {
            // A welded side has its welds and reinforcements checked and its stiffness computed too.
            ROEP(ControleVersterkingen, vrb, s);
            if (vrb->rsm[j].M_vud > 0.001f) ROEP(BepStijfheid, vrb, s);
        } else if (m != 3 && (m < 5 || m > 7)) {
            Waarschuw("Unknown connection method");
        }
    }
    ROEP(ToetsDwarskracht, vrb, s);
    ROEP(ToetsVerbinding, vrb, s);
    if (Aanwezig(vrb, s) && vrb->rsm[j].M_vud > 0.001f) {
        ROEP(MomentClassificatie, vrb, s);
        // With two rigid beams the stiffness classification waits until side 3 is finished and
        // then handles both sides in one go. With one rigid beam it runs at once.
        if (!(KRVRB_BepAantalLiggersMomentVast(vrb) > 1 && s == 2))
            for (int32_t t = 2; t <= 3; ++t)
                if (Aanwezig(vrb, t) && vrb->rsm[t - 2].M_vud > 0.001f) ROEP(StijfheidsClassificatie, vrb, t);
    }
    if (Aanwezig(vrb, s) && m != 1 && m != 2 && (m < 5 || m > 7)) Waarschuw("Unknown connection method");
    Lashoekmelding(vrb, s);
    // Testing for side 3 gives a welded splice this message once instead of once per beam.
    if (s == 3 && vrb->inv.alg.VerbType == 3 && m == 2)
        KRVRB_SetStatus(vrb, 372, 0, s, 0, 0, 0, 0, 1, 0, 0, kGeen, kGeenMax);
}

// Handles a side fastened by methods 5 to 7: capacities bolt by bolt first, then the shear
// calculation that builds on them.
void DwarskrachtZijde(STR_VERBINDING* vrb, int32_t s) {
    if (!Aanwezig(vrb, s)) TT_AssertFailed("Keuze == 1", __FILE__, __LINE__, "Shear side without member");
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    ROEP(ToetsProfielen, vrb);
    const int32_t m = Methode(vrb, s);
    if (m >= 5 && m <= 7) {
        const int eerste = std::clamp<int>(inv.pa[s - 1].eOffsetPlek, 0, 1);
        // At most two positions exist. An offset of 0 with two positions gives 0 and 1, an offset
        // of 1 gives just 1, and a count of zero leaves the loop empty.
        const int laatste = std::min(1, eerste + inv.pa[s - 1].nPlek - 1);
        const int32_t type = inv.alg.VerbType;
        for (int p = eerste; p <= laatste; ++p)
            for (int plaat = 1; plaat <= 2; ++plaat) {
                // Connection types 1 and 3 have no bolts to compute for plate 1, so they start at
                // plate 2.
                if (plaat == 1 && (type == 1 || type == 3)) continue;
                const STR_BOUTEN_PLAAT& b = inv.btp[p][s - 2];
                // Plates, bolts and rows are passed counting from 1, while the position p counts
                // from 0.
                for (int bout = 1; bout <= b.NBtRij; ++bout)
                    for (int r = 1; r <= std::min<int>(b.NRij, VRB_MAX_BOUTRIJEN); ++r)
                        ROEP(BoutrijCapaciteit, vrb, s, p, plaat, r, bout);
            }
    } else {
        Waarschuw("Unknown connection method");
    }
    ROEP(BepSpanningenKolomprofiel, vrb);
    // The capacities and the shear check are skipped once a blocking message is present.
    if (Blokkerend(vrb)) return;
    ROEP(CapaciteitenDwarskrachtVerbinding, vrb, s);
    ROEP(BerekeningDwarskrachtVerbinding, vrb, s);
}

// Prepares both sides before the joint-wide phases start, and finishes the sides afterwards.
// Merging the two loops would run phase 2 with one beam still unprepared.
void LiggerKolom(STR_VERBINDING* vrb) {
    bool momentZijde = false;
    for (int32_t s = 2; s <= 3; ++s) {
        if (!Aanwezig(vrb, s)) continue;
        const int32_t m = Methode(vrb, s);
        if (m == 1 || m == 2) {
            MomentZijdeVoorbereiding(vrb, s);
            momentZijde = true;
        } else if (m >= 5 && m <= 7) {
            DwarskrachtZijde(vrb, s);
        } else {
            Waarschuw("Unknown connection method");
        }
    }
    // Shear sides are already complete at this point; the phases below serve rigid beams.
    if (!momentZijde) return;
    ROEP(Fase2a, vrb);
    for (int32_t s = 2; s <= 3; ++s)
        if (Aanwezig(vrb, s) && Methode(vrb, s) == 1) ROEP(Fase2b, vrb, s);
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    // Phase 2c takes both beams together, so it needs a type 3 connection with method 1 on both
    // sides, after phase 2b has run for each.
    if (inv.alg.VerbType == 3 && inv.pa[1].Methode == 1 && inv.pa[2].Methode == 1 &&
        inv.alg.BoutRijKrachtVerdelingMoment == 2)
        ROEP(Fase2c, vrb);
    for (int32_t s = 2; s <= 3; ++s)
        if (Aanwezig(vrb, s) && (Methode(vrb, s) == 1 || Methode(vrb, s) == 2)) MomentZijdeAfronding(vrb, s);
}

// Checks the anchors of a base plate, which sits on side 2 and so uses index 0. Besides length and
// bending radius it adds messages about anchor kind, grade and row count.
void Ankers(STR_VERBINDING* vrb) {
    const int32_t s = 2, j = 0;
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const STR_BOUTEN_PLAAT& b = inv.btp[0][j];
    // The margin above 4.6 absorbs float rounding, so grade 4.6 still counts as low.
    const bool laag = b.BoutKwal <= 4.61f;
    const int32_t soort = KRVRB_BepAnkerType(b.TypeAnker);
    if (Aanwezig(vrb, s) && soort == 2) {
        float uit = 0, lengte = 0, halveDoorn = 0;
        // The outputs start at zero, so an empty table entry yields a length of 0 and no length
        // message.
        ROEP(StandaardAnkerAfmetingen, vrb, s, &uit, &lengte, &halveDoorn);
        if (lengte > b.Lengte_2) KRVRB_SetStatus(vrb, 350, 30, s, 0, 0, 0, 0, 5, 28442, b.Lengte_2, lengte, 1e15f);
        // Starts high and shrinks to the least distance: half the row spacing, half the bolt
        // pitch, then the distance to the foundation edges. Rows at 50 and 250 give 100, a pitch
        // of 160 gives 80, and a foundation 400 wide gives 120, so 80 remains.
        float afstand = 9999.0f;
        const int n = std::clamp<int>(b.NRij, 0, VRB_MAX_BOUTRIJEN);
        for (int r = 1; r < n; ++r) afstand = std::min(afstand, (b.v[r] - b.v[r - 1]) / 2);
        afstand = std::min(afstand, b.Hoh / 2);
        const float h = inv.plt[j].h;
        // Without rows v[n - 1] would read before the array.
        if (n > 0)
            afstand = std::min({afstand, (inv.prg.PoerBreedte - b.Hoh) / 2,
                                (inv.prg.PoerLengte - h) / 2 + (h - b.v[n - 1]), (inv.prg.PoerLengte - h) / 2 + b.v[0]});
        float kracht = 0;
        // Row forces are divided by the bolts per row, so a row force of 120 on two bolts counts
        // as 60; the largest value goes into the radius.
        if (b.NBtRij > 0)
            for (int r = 0; r < n; ++r) kracht = std::max(kracht, vrb->rsm[j].FTD[r] / b.NBtRij);
        // This entry returns a value, which ROEP discards, so the null test is written out here.
        if (Tabel().DoornDiameter) {
            const float straal = float(Tabel().DoornDiameter(inv.btg[0][j].DGNom, kracht, afstand, vrb->rvt.fb_d,
                                                            inv.prg.PoerGewapend) / 2);
            // The table gives a diameter, the input a radius, hence the halving above before the
            // two are compared.
            if (straal > b.Buigstraal) KRVRB_SetStatus(vrb, 351, 30, s, 0, 0, 0, 0, 5, 28441, b.Buigstraal, straal, 1e15f);
        } else {
            TT_AssertFailed("DoornDiameter", __FILE__, __LINE__, "Calculation not available");
        }
    } else if (Aanwezig(vrb, s) && soort != 0 && soort != 1 && soort != 3 && soort != 4) {
        TT_AssertFailed("FALSE", __FILE__, __LINE__, "Unknown anchor kind");
    }
    // Under the Dutch Eurocode variant a low grade accepts anchor kinds 2 and 4, a higher grade
    // just kind 4.
    if (KRLIB_GetNormStaal() == NT_EC_NL) {
        if (laag && soort != 2 && soort != 4) KRVRB_SetStatus(vrb, 179, 30, 0, 0, 0, 0, 0, 1, 0, 0, kGeen, kGeenMax);
        if (!laag && soort != 4) KRVRB_SetStatus(vrb, 178, 30, 0, 0, 0, 0, 0, 1, 0, 0, kGeen, kGeenMax);
    }
    if (soort == 0) KRVRB_SetStatus(vrb, 343, 30, 0, 0, 0, 0, 0, 1, 0, 0, kGeen, kGeenMax);
    if (b.NRij >= 2) KRVRB_SetStatus(vrb, 373, 30, 0, 0, 0, 0, 0, 1, 0, 0, kGeen, kGeenMax);
}

// Follows a fixed order: profile and geometry checks, plate checks, the base plate itself, then
// reinforcement, classification and anchors. A blocking message ends it at two points, before the
// plate checks and after the main calculation.
void Voetplaat(STR_VERBINDING* vrb) {
    if (vrb->inv.alg.VerbType != 1) TT_AssertFailed("VerbType == 1", __FILE__, __LINE__, "Base plate");
    const int32_t s = 2;
    ROEP(ToetsProfielen, vrb);
    ROEP(BepGeometrie, vrb);
    ROEP(BepSpanningenKolomprofiel, vrb);
    if (Blokkerend(vrb)) return;
    if (Aanwezig(vrb, s)) {
        ROEP(ControlePositieOpdikplaat, vrb, s);
        ROEP(ControleAanwezigheidOnderlegplaten, vrb, s);
        ROEP(ControleAanwezigheidSchotjeEnAfdekplaat, vrb, s);
        if (Methode(vrb, s) == 1 || Methode(vrb, s) == 3) ROEP(BoutrijGeometrie, vrb, s);
        else Waarschuw("Unknown connection method");
    }
    ROEP(BerekeningVoetplaat, vrb, s);
    if (Blokkerend(vrb)) return;
    if (Aanwezig(vrb, s)) ROEP(AfschCapLiggerlijfBouten, vrb, s);
    ROEP(ControleVersterkingen, vrb, s);
    if (Aanwezig(vrb, s) && vrb->rsm[0].M_vud > 0.001f) {
        ROEP(MomentClassificatie, vrb, s);
        ROEP(StijfheidsClassificatie, vrb, s);
    }
    ROEP(ToetsDwarskracht, vrb, s);
    Lashoekmelding(vrb, s);
    // Comes last because it reads the row forces and the concrete strength from the results.
    Ankers(vrb);
}

// Sends warnings and leaves the status list alone, so an unknown grade or type does not block the
// calculation by this route.
void Staalsoortcontrole(STR_VERBINDING* vrb) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    for (int i = 0; i < 4; ++i)
        if (inv.pa[i].Keuze == 1 && (inv.mg[i].staalsoort < 0 || inv.mg[i].staalsoort > 5))
            Waarschuw("Unknown steel quality");
    const int32_t groep = KRVRB_GetVerbGroep(inv.alg.VerbType);
    if (groep < 1 || groep > 3) Waarschuw("Unknown connection type");
}

// Finds the thickest part in use and compares the entered strength with the nominal value at that
// thickness. By EN 10025 S235 falls from 235 at 16 mm to 225 at 20 mm, so an entered 235 would
// then draw message 352.
void Diktemelding(STR_VERBINDING* vrb) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    float t = 0;
    // The profile array is walked up to index 3 at most, whatever the type lookup returns.
    const int laatste = std::min(3, int(KRVRB_GetLaatstePgTeller(inv.alg.VerbType)));
    for (int i = 0; i <= laatste; ++i)
        if (inv.pa[i].Keuze == 1) t = std::max(t, KRSTL_ProfAfm_Tmtg_VRB(inv.pg, int16_t(i)));
    const int32_t groep = KRVRB_GetVerbGroep(inv.alg.VerbType);
    // Plates, stiffeners and haunches count in group 1; in groups 2 and 3 the profiles alone
    // decide.
    if (groep == 1) {
        for (const STR_SCHOT& s : inv.sch)
            if (s.Keuze) t = std::max(t, s.t);
        if (inv.afd.Keuze) t = std::max(t, inv.afd.t);
        if (inv.opd.Keuze) t = std::max(t, inv.opd.t);
        for (int a = 2; a <= 3; ++a) {
            if (!Aanwezig(vrb, a)) continue;
            const int j = a - 2;
            if (inv.plt[j].Keuze) t = std::max(t, inv.plt[j].t);
            if (inv.olp[j].Keuze) t = std::max(t, inv.olp[j].t);
            for (int k = 0; k < 2; ++k) {
                if (inv.kon[k][j].Keuze) t = std::max(t, inv.kon[k][j].tw);
                // A haunch contributes a flange thickness just when Keuze is 2; its web counts for
                // any nonzero value.
                if (inv.kon[k][j].Keuze == 2) t = std::max(t, inv.kon[k][j].tf);
            }
            if (inv.lsch[j].Keuze) t = std::max(t, inv.lsch[j].t);
            if (inv.flplt[j].Keuze) t = std::max(t, inv.flplt[j].t);
        }
    } else if (groep < 1 || groep > 3) {
        Waarschuw("Unknown connection type");
    }
    float fy = 0, fu = 0;
    int32_t artikel = 0;
    KRSTL_BepalingStaal_fy_en_fu(10025, KRSTL_BepalingStaalsoort(inv.alg.fyd), t, &fy, &fu, &artikel);
    // An article code of 0 means that the lookup gave no usable value, so no comparison is made.
    if (artikel != 0 && inv.alg.fyd > fy) KRVRB_SetStatus(vrb, 352, 0, 0, 0, 0, 0, 0, 1, artikel, 1e15f, kGeen, kGeenMax);
}

// Renumbers the parts in the messages for the connection type. It must run once per list: a base
// plate message at 18 becomes 19, and the else-if chain keeps one pass from shifting a number
// twice.
void HerschikOnderdelen(STR_VERBINDING* vrb) {
    const int32_t type = vrb->inv.alg.VerbType;
    const int n = Vrb_AantalStatus(vrb);
    if (type == 1)
        for (int i = 0; i < n; ++i) {
            int32_t& o = vrb->stat[i].Onderdeel;
            if (o == 18) o = 19;
            else if (o == 20) o = 30;
            else if (o == 21) o = 31;
            else if (o == 22) o = 32;
        }
    if (type >= 1 && type <= 6) {
        // Moves the part numbers 1 to 4 and 5 to 8 into each other's range, depending on which
        // profile is continuous: with setting 2 part 3 becomes 7, with setting 1 part 7 becomes 3.
        const int32_t doorgaand = vrb->inv.alg.DoorgaandProfiel;
        for (int i = 0; i < n; ++i) {
            int32_t& o = vrb->stat[i].Onderdeel;
            if (doorgaand == 2 && o >= 1 && o <= 4) o += 4;
            else if (doorgaand == 1 && o >= 5 && o <= 8) o -= 4;
        }
    }
}

// One full calculation with the signs the record holds at that moment. Results are initialised
// first, so the caller must copy what it wants to keep from an earlier round.
void Ronde(STR_VERBINDING* vrb, const void* context) {
    KRVRB_InitVrbResult(vrb);
    int32_t code = 0;
    KRVRB_InvoerControle(vrb, context, &code);
    // A nonzero code skips the calculation and the general messages, but the part numbers are
    // still adjusted below so that input errors carry the right ones.
    if (code == 0) {
        const int32_t type = vrb->inv.alg.VerbType;
        if (type == 1) Voetplaat(vrb);
        else if (type >= 2 && type <= 6) LiggerKolom(vrb);
        else if (type >= 11 && type <= 14) {
            // The joint takes the forces as stored and printed (tension positive, compression negative), not
            // turned: turned, a compressed chord got kp = kn = 1 and a chord in tension the reduction.
            ROEP(BerekeningBuisverbinding, vrb);
        } else if (type == 21 || type == 22) {
            // The bracing member's force as stored and printed (compression negative), not turned:
            // turned, a member in tension got the compression resistance and the reverse.
            ROEP(BerekeningStabiliteitsverband, vrb);
        } else {
            KRVRB_SetStatus(vrb, 163, 99, 0, 0, 0, 0, 0, 10, 0, 0, kGeen, kGeenMax);
        }
        Staalsoortcontrole(vrb);
        Diktemelding(vrb);
    }
    HerschikOnderdelen(vrb);
}

// Reverses the moments and moment directions of both sides. Two calls restore the input, which
// KRVRB_BerekeningVerbinding relies on when it mirrors before each round.
void Spiegel(STR_VERBINDING* vrb) {
    for (int s = 2; s <= 3; ++s) {
        const int i = s - 1, j = s - 2;
        vrb->inv.kra_cur.kra[i].fM[0] = -vrb->inv.kra_cur.kra[i].fM[0];
        vrb->inv.pa[i].eMomentRichting = -vrb->inv.pa[i].eMomentRichting;
        if (vrb->inv.pa[i].eMomentRichting == 0) TT_AssertFailed("eMomentRichting != 0", __FILE__, __LINE__, "Mirror");
        vrb->inv.kra_cur.kra_Mc[j].fM[0] = -vrb->inv.kra_cur.kra_Mc[j].fM[0];
    }
}

// Replaces two formula codes by their counterparts and leaves other codes unchanged; the new codes
// are not matched again, so a second pass does no harm.
void HerschrijfFormule(int32_t& f) {
    if (f == 44403) f = 44410;
    else if (f == 44406) f = 44411;
}

}  // namespace

// Returns the live table by reference, so an assignment to an entry takes effect at the next call.
VRB_REKENFUNCTIES& KRVRB_RekenFuncties() { return Tabel(); }
void KRVRB_HerstelRekenFuncties() { Tabel() = Standaard(); }

// Checks in stages and stops at the first that finds a blocking error; result is then a nonzero
// code, and 0 lets the calculation go on. The fit check runs last, on input that has already
// passed the consistency check.
KR_CAPI void KRVRB_InvoerControle(STR_VERBINDING* vrb, const void* context, int32_t* result) {
    KrGuardVoid([&] {
        if (!vrb || !result) return;
        *result = 0;
        if (!vrb->pTusRes) TT_AssertFailed("pTusRes", __FILE__, __LINE__, "Intermediate results missing");
        ROEP(CheckVerbinding, vrb, context, result);
        if (*result != 0) return;
        ROEP(ControleConsistentie, vrb);
        // Turns the position in the status list, counted from 1, into the message number there, or
        // 0 when nothing blocks.
        auto eersteFout = [&] {
            int16_t pos = 0;
            KRVRB_GetMinError(vrb, VRB_PRIORITEIT_BLOKKEREND, &pos);
            return pos > 0 ? vrb->stat[pos - 1].Melding : 0;
        };
        if ((*result = eersteFout()) != 0) return;
        switch (KRVRB_GetVerbGroep(vrb->inv.alg.VerbType)) {
            case 1:
                for (int32_t s = 2; s <= 3; ++s)
                    if (Aanwezig(vrb, s)) ROEP(PassingsControle, vrb, s);
                break;
            case 2: ROEP(InvoerControleBuisverbinding, vrb); break;
            case 3: break;
            default: Waarschuw("Unknown connection type"); break;
        }
        *result = eersteFout();
    });
}

// Runs the calculation with reversed moments and then with the given ones, when coupling or the
// caller asks for both. Round 2 leaves its results in the record; what round 1 found is added as
// the _andersom values, as extra messages, or both.
KR_CAPI void KRVRB_BerekeningVerbinding(STR_VERBINDING* vrb, const void* context, int32_t meldingenGekoppeld,
                                        int32_t beideRichtingen) {
    KrGuardVoid([&] {
        if (!vrb) return;
        // Status records are copied as raw bytes below, so a change of their size should be
        // noticed at compile time.
        static_assert(sizeof(STR_VRB_STATUS) == 48);
        STR_VRB_STATUS bewaard[VRB_MAX_STATUS];
        std::memset(bewaard, 0, sizeof bewaard);
        int nBewaard = 0;
        float Mvud[2] = {0, 0}, Cvd[2][3] = {};
        int32_t klass[2] = {0, 0};

        const bool gekoppeld = vrb->kop.eKoppelMode == 2 || vrb->kop.eKoppelMode == 3;
        if (vrb->kop.eKoppelMode <= 0) TT_AssertFailed("eKoppelMode > 0", __FILE__, __LINE__, "Coupling mode");
        if (!vrb->pTusRes) TT_AssertFailed("pTusRes", __FILE__, __LINE__, "Intermediate results missing");

        STR_VERBINDING_INVOER& inv = vrb->inv;
        // Sets 1 or -1 and never 0, which Spiegel requires. A moment of -50 on side 2 gives 1, on
        // side 3 it gives -1; a moment near zero gives -1 on both.
        inv.pa[1].eMomentRichting = inv.kra_cur.kra[1].fM[0] < -0.001f ? 1 : -1;
        inv.pa[2].eMomentRichting = inv.kra_cur.kra[2].fM[0] > 0.001f ? 1 : -1;

        const bool meldingenOvernemen = (gekoppeld && meldingenGekoppeld == 1) || beideRichtingen == 1;
        // Sides with a shear method are left out: they have no moment resistance in the other
        // direction to keep.
        auto bewaarZijde = [&](int s) {
            return Aanwezig(vrb, s) && !KRVRB_IsDwarskrachtMethode(Methode(vrb, s));
        };
        for (int ronde = 1; ronde <= 2; ++ronde) {
            // Mirroring before both rounds makes round 1 the reversed case and round 2 the given
            // one. Without coupling and with beideRichtingen 0, round 1 is skipped and nothing is
            // mirrored.
            if (gekoppeld || beideRichtingen == 1) Spiegel(vrb);
            else if (ronde == 1 && beideRichtingen == 0) continue;
            Ronde(vrb, context);
            if (ronde == 1) {
                // Must happen before round 2, which initialises and refills these same fields.
                if (gekoppeld)
                    for (int s = 2; s <= 3; ++s)
                        if (bewaarZijde(s)) {
                            const int j = s - 2;
                            Mvud[j] = vrb->rsm[j].M_vud;
                            for (int k = 0; k < 3; ++k) Cvd[j][k] = vrb->rst[j].C_vd[k];
                            klass[j] = vrb->rst[j].StijfhKlassifikatie;
                        }
                if (meldingenOvernemen) {
                    // The list length is saved with the list, since round 2 starts a new one.
                    nBewaard = Vrb_AantalStatus(vrb);
                    std::memcpy(bewaard, vrb->stat, sizeof(STR_VRB_STATUS) * nBewaard);
                }
            }
        }
        // Written after the last round so that the initialisation at the start of a round cannot
        // clear these values.
        if (gekoppeld)
            for (int s = 2; s <= 3; ++s)
                if (bewaarZijde(s)) {
                    const int j = s - 2;
                    vrb->rsm[j].M_vud_andersom = Mvud[j];
                    for (int k = 0; k < 3; ++k) vrb->rst[j].C_vd_andersom[k] = Cvd[j][k];
                    vrb->rst[j].StijfhKlassifikatie_andersom = klass[j];
                }
        // The saved messages already had their part numbers adjusted in round 1; adding them after
        // round 2 keeps them from being shifted again.
        if (meldingenOvernemen)
            for (int i = 0; i < nBewaard; ++i) {
                const STR_VRB_STATUS& b = bewaard[i];
                KRVRB_SetStatus(vrb, b.Melding, b.Onderdeel, b.Zijde, b.BovOnd, b.ePlek, b.Rij, b.SubOnderdeel,
                                b.Prioriteit, b.Formule, b.Waarde, b.Min, b.Max);
            }
        const int n = Vrb_AantalStatus(vrb);
        // Done after the merge, so the messages of both rounds are covered.
        for (int i = 0; i < n; ++i) HerschrijfFormule(vrb->stat[i].Formule);
        // Group 2 also keeps formula codes in its normal force results; Aantal is clamped to the
        // array size before it is used as a bound.
        if (KRVRB_GetVerbGroep(inv.alg.VerbType) == 2)
            for (STR_RES_NORMAALKRACHT& r : vrb->rsn)
                for (int m = 0; m < std::clamp<int>(r.Aantal, 0, int(std::size(r.Formule))); ++m)
                    HerschrijfFormule(r.Formule[m]);
    });
}
