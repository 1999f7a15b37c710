// The calculation section of the connection report: the forces table, the result and check tables
// by connection type and fastening method, and the overview of the status messages.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krlib.h"
#include "vrbanker.h"
#include "vrbconfiguraties.h"
#include "vrblasmaat.h"
#include "vrbpr.h"
#include "vrbstatus.h"
#include "vrbutil.h"
#include "vrbverst.h"

using namespace vrbpr;

// ---- services ----------------------------------------------------------------------------------

void Vrb_ControleerDrsnKlassen(STR_VERBINDING* vrb) {
    STR_DOORSN_STAALSTAAF* dg = vrb->inv.ig.DG.get();
    if (!dg) return;
    for (int i = 1; i <= 2; ++i) {
        // A class that is already known is kept; only a member that is present and still has class
        // 0 is determined. The index i is that of pa and dg, while the side number passed on is
        // one higher.
        if (vrb->inv.pa[i].Keuze != 1 || dg[i].ePG_Klasse != 0) continue;
        KRVRB_BepDrsnKlasse(vrb, i + 1);
        if (dg[i].ePG_Klasse < 1)
            TT_AssertFailed("pVRB->inv.ig.DG[ipZijde].ePG_Klasse > DRSN_KLASSE_ONBEKEND", __FILE__, __LINE__, "TT_ASSERT");
    }
}

int32_t Vrb_HeeftBoutrijen(const STR_VERBINDING* vrb, int32_t a, int32_t b) {
    // The range a to b is limited to the side indices 0 and 1. Side index s belongs to member s +
    // 1, as pa[0] is not one of the two sides.
    for (int s = std::max(a, 0); s <= std::min(b, 1); ++s) {
        if (vrb->inv.pa[s + 1].Keuze != 1) continue;
        // The method tells which bolt group has to have rows: the first, the second, or both for
        // method 5. The first side with such a method settles the answer; methods 0 and 2 pass on
        // to the next side, which the continue does for the loop and not for the switch.
        switch (vrb->inv.pa[s + 1].Methode) {
            case 0:
            case 2: continue;
            case 1:
            case 3:
            case 6: return vrb->inv.btp[0][s].NRij > 0 ? 1 : 0;
            case 5: return vrb->inv.btp[0][s].NRij > 0 && vrb->inv.btp[1][s].NRij > 0 ? 1 : 0;
            case 7: return vrb->inv.btp[1][s].NRij > 0 ? 1 : 0;
            default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method"); continue;
        }
    }
    return 0;
}

int32_t Vrb_BoutrijNummer(const STR_ALGEMENE_INSTELLINGEN* alg, const STR_VERBINDING* vrb, int32_t s, int32_t r) {
    // Turns the row index, counted from 0, into the printed number. With four rows, index 0
    // becomes 1 for orientation 1 and 4 otherwise; without settings the second count applies.
    if (alg && alg->BoutOrientatie == 1) return r + 1;
    return vrb->inv.btp[0][std::clamp(s, 0, 1)].NRij - r;
}

// Gives the printed number of the last row of a bolt group, counted in the same direction as in
// Vrb_BoutrijNummer.
int32_t Vrb_GroepEindrijNummer(const STR_ALGEMENE_INSTELLINGEN* alg, const STR_VERBINDING* vrb, int32_t s, int32_t k,
                               int32_t r, int32_t t) {
    const STR_VERBINDING_TUSRES* tus = vrb->pTusRes.get();
    // Every index is tested before the results are read; 0 stands for no number, also when there
    // are no intermediate results.
    if (!tus || r < 0 || r >= VRB_MAX_BOUTRIJEN || k < 0 || k > 1 || s < 0 || s > 1 || t < 0 || t >= 10) return 0;
    const int32_t e = tus->brg[r][k][0][s].bgr[t].EindRij;
    if (alg && alg->BoutOrientatie == 1) return e;
    // EindRij counts from 1, unlike the index in Vrb_BoutrijNummer, hence the extra 1: with four
    // rows, end row 1 becomes 4 and end row 4 becomes 1.
    return vrb->inv.btp[0][s].NRij - e + 1;
}

int32_t Vrb_DwkOnderdeelTekstOffset(int32_t methode) {
    switch (methode) {
        case 1:
        case 2:
        case 3: return 0;
        case 5: return 55;
        case 6: return 58;
        case 7: return 57;
        // Method 4 gives a warning but still has an offset of its own. An unknown method gets 0,
        // the same as methods 1 to 3, so the warning is the only difference a caller can notice.
        case 4: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method"); return 56;
        default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method"); return 0;
    }
}

// ---- the section --------------------------------------------------------------------------------

int32_t KRVRB_UitvoerVerbindingBerekening(CKrgPagina* p, HMODULE module, HWND venster,
                                          const STR_ALGEMENE_INSTELLINGEN* alg, const STR_UITVOER_INSTELLINGEN* u,
                                          STR_VERBINDING* vrb, int32_t volledig, int32_t nieuwBlad) {
    return KrGuard<int32_t>(0, [&] {
        if (!p || !u || !vrb) return 0;
        // Has a name so that it lives until this body returns; a nameless temporary would already
        // end on this line.
        const Vrb_KopMetRijen koppen(p);
        // The main switch alone is not enough: at least one of the three kinds of message must be
        // on as well.
        const bool meldingen = u->Meldingen == 1 && (u->Fouten == 1 || u->Waarschuwingen == 1 || u->Kontroles == 1);
        // Comes before the first table and also before the return for page kind 6, so the missing
        // classes are filled in the connection even when nothing is printed.
        Vrb_ControleerDrsnKlassen(vrb);
        if (p->soort == 6) return 0;
        if (nieuwBlad == 1) krg_SkipToNextPage(p, 0.25f);
        int16_t fouten = 0;
        // Counts the messages of priority 6 to 10, the same range that the message overview lists
        // as errors. The count decides at the end whether the overview appears unasked.
        KRVRB_BepAantalVanStatus(vrb, 6, 10, &fouten);
        // The tables are left out only where a blocking message stopped the calculation: an error the
        // calculation itself found (a weld below its required throat) comes with the figures it
        // follows from, not in their place.
        int16_t blok = 0;
        auto telBlok = [&] {
            // Starts from zero because the count is taken more than once.
            blok = 0;
            KRVRB_BepAantalVanStatus(vrb, VRB_PRIORITEIT_BLOKKEREND, 10, &blok);
        };
        telBlok();
        if (u->Geometrie == 1 && u->Krachten == 1 && !Vrb_IsAfgebroken(p)) {
            // A connection with node number 0 gets its forces table even when a blocking message
            // is present.
            if (vrb->kop.KnoopNr == 0 || blok == 0) Vrb_PrintKrachtenTabel(p, module, vrb);
            Vrb_WerkAfbrekenBij(p);
        }
        // A short report ends here, after the forces table and without the message overview.
        if (volledig != 1) return 0;
        // Like the messages, the checks need their main switch and at least one of the parts below
        // it.
        const bool toetsen = u->Toetsingen == 1 && (u->ToetsVerbinding == 1 || u->ToetsProfielen == 1 ||
                                                    u->MomentKlassifikatie == 1 || u->StijfheidsKlassifikatie == 1 ||
                                                    u->M_Phi_diagram == 1);
        // Asks for the abort state again at each call, so a stop during one table holds back the
        // tables after it.
        auto vrij = [&](int16_t schakelaar) { return schakelaar == 1 && !Vrb_IsAfgebroken(p); };
        auto bij = [&] { Vrb_WerkAfbrekenBij(p); };
        // Taken again just before a resistance table, so that a blocking message recorded since
        // the first count also holds that table back.
        auto telFouten = [&] {
            fouten = 0;
            KRVRB_BepAantalVanStatus(vrb, 6, 10, &fouten);
            telBlok();
        };
        const int32_t type = vrb->inv.alg.VerbType;
        if (u->Resultaten != 0) {
            if (type >= 11 && type <= 14) {
                // The comma puts both calls under the if; with a semicolon the abort state would
                // be updated even when nothing was printed. The intermediate results do not depend
                // on blok, the resistances below do.
                if (vrij(u->Tussenresultaten)) Vrb_PrintBuisTussenresultaten(p, module, alg, vrb), bij();
                if (vrij(u->BezwijkKrachten)) {
                    telFouten();
                    if (blok == 0) Vrb_PrintBuisBezwijkKrachten(p, module, vrb);
                    bij();
                }
            } else if (type == 21 || type == 22) {
                if (vrij(u->Tussenresultaten)) Vrb_PrintVerbandTussenresultaten(p, vrb), bij();
                if (vrij(u->BezwijkKrachten)) {
                    telFouten();
                    if (blok == 0) Vrb_PrintVerbandBezwijkKrachten(p, module, vrb);
                    bij();
                }
            } else if (type == 1) {
                // The compression zone is printed even with a blocking message, the tension zone
                // is not.
                if (vrij(u->Drukzone)) Vrb_PrintDrukzone(p, module, vrb), bij();
                if (vrij(u->Trekzone) && blok == 0) Vrb_PrintTrekzone(p, vrb), bij();
                if (vrij(u->Verankeringslengte)) {
                    const int32_t soort = KRVRB_BepAnkerType(vrb->inv.btp[0][0].TypeAnker);
                    // No anchor table appears for a type of zero or less. Type 4 has a table of
                    // checks; the other types get the anchorage length.
                    if (soort > 0) {
                        if (soort == 4) Vrb_PrintAnkerToetsen(p, vrb);
                        else Vrb_PrintVerankeringslengte(p, vrb);
                    }
                    bij();
                }
                for (int g = 0; g < 2; ++g)
                    if (vrb->inv.pa[g + 1].Keuze == 1 && blok == 0) Vrb_PrintStijfheidZijde(p, module, vrb, g + 1, g, u);
            } else if (type >= 2 && type <= 6) {
                // Three numberings meet here: pz is the side number 2 or 3, pz - 1 the index in
                // pa, and s = pz - 2 the index 0 or 1 in the results.
                for (int pz = 2; pz <= 3; ++pz) {
                    const STR_PROFIEL_ALG& pa = vrb->inv.pa[pz - 1];
                    if (pa.Keuze != 1) continue;
                    const int32_t s = pz - 2;
                    // A shear method has just the bolt row table; the moment tables further down
                    // are skipped for this side, while the other side may still get them.
                    if (KRVRB_IsDwarskrachtMethode(pa.Methode)) {
                        if (vrij(u->TussBoutrijKrachten) && blok == 0) Vrb_PrintDwkBoutrijen(p, module, vrb, pz);
                        continue;
                    }
                    if (blok != 0) continue;
                    if (vrij(u->BezwijkKrachten)) Vrb_PrintBezwijkKrachten(p, module, vrb, s), bij();
                    if (vrij(u->TussBoutrijKrachten)) {
                        Vrb_PrintTStukken(p, module, alg, vrb, s);
                        bij();
                        Vrb_PrintLijfLasComponenten(p, module, alg, vrb, s);
                        bij();
                    }
                    if (vrij(u->BoutrijKrachten)) {
                        Vrb_PrintBoutrijKrachten(p, module, alg, vrb, s);
                        bij();
                        // The actual bolt row forces come after the ordinary ones and depend on a
                        // choice in the connection input, on top of the output switch.
                        if (vrb->inv.alg.KeuzeActueleBoutrijkrachtenGebruiken == 1) {
                            Vrb_PrintActueleBoutrijKrachten(p, module, alg, vrb, s);
                            bij();
                        }
                    }
                    // Has no switch of its own here; the output settings go along as an argument.
                    Vrb_PrintStijfheidZijde(p, module, vrb, pz - 1, s, u);
                }
            }
        }
        // A bracing joint's gusset and bar have member checks that enter its verdict: they are printed
        // as an end plate's; the joint itself is in its resistance table above.
        const bool verband = type == 21 || type == 22;
        if (u->Toetsingen != 0 && blok == 0 && toetsen && !Vrb_IsAfgebroken(p) && verband)
            if (vrij(u->ToetsProfielen)) Vrb_PrintToetsProfielen(p, module, vrb), bij();
        // The types 11 to 14 fall outside both conditions, so no check tables follow their
        // results.
        if (u->Toetsingen != 0 && blok == 0 && toetsen && !Vrb_IsAfgebroken(p) && type >= 1 && type <= 6) {
            if (vrij(u->ToetsVerbinding)) Vrb_PrintToetsVerbinding(p, module, vrb), bij();
            if (vrij(u->ToetsProfielen)) Vrb_PrintToetsProfielen(p, module, vrb), bij();
            if (vrij(u->MomentKlassifikatie)) Vrb_PrintMomentKlassifikatie(p, module, vrb), bij();
            if (vrij(u->StijfheidsKlassifikatie)) Vrb_PrintStijfheidsKlassifikatie(p, module, vrb), bij();
            if (vrij(u->M_Phi_diagram)) {
                bool getekend = false;
                for (int pz = 2; pz <= 3; ++pz) {
                    // A side whose M_vud is practically zero gets no diagram.
                    if (vrb->inv.pa[pz - 1].Keuze != 1 || !(vrb->rsm[pz - 2].M_vud > 0.001f)) continue;
                    Vrb_PrintMPhiDiagram(p, module, 0, u->DefaultPenDikte, vrb, pz, volledig);
                    bij();
                    getekend = true;
                }
                // Closes the figure once, after both sides, and only when at least one diagram was
                // drawn.
                if (getekend) krg_FigEnd(p);
            }
        }
        // Errors bring up the overview even when the message switches do not ask for it in full,
        // as long as Meldingen is not 0. The overview then still tests the switch of each category
        // itself.
        if (u->Meldingen != 0 && (meldingen || fouten > 0) && !Vrb_IsAfgebroken(p)) {
            Vrb_PrintMeldingenOverzicht(p, venster, module, alg, u, vrb);
            Vrb_WerkAfbrekenBij(p);
        }
        return 0;
    });
}

// ---- message overview ---------------------------------------------------------------------------

float Vrb_EenheidFactor(float waarde, int32_t sub) {
    // The scale depends on the sub-part: 25000 becomes 25 for code 32, and 2500000 becomes 2.5 for
    // codes 33 and 37.
    if (sub == 32) return waarde / 1000.0f;
    if (sub == 33 || sub == 37) return waarde / 1000000.0f;
    return waarde;
}

void Vrb_FormatWaardeEenheid(char* buffer, int32_t size, double waarde, int32_t groep, int32_t soort) {
    if (!buffer || size <= 0) return;
    int32_t item;
    // soort is the result of Vrb_WaardeSoort and selects the number format from the text group.
    // Kind 3 also divides by 1000, so 250000 is passed to its format as 250.
    switch (soort) {
        case 0: item = 12; break;
        case 1: item = 6; break;
        case 2: item = 11; break;
        case 3: item = 13, waarde /= 1000.0; break;
        // The buffer is left untouched for an unknown kind, so the caller has to give it a
        // starting value.
        default: return;
    }
    std::snprintf(buffer, static_cast<size_t>(size), "%s", Fmt(Groep(groep, item), waarde).c_str());
}

int32_t Vrb_WaardeSoort(const STR_VRB_STATUS& s, int32_t categorie) {
    if (s.Melding == 203 || s.Melding == 205) return 0;
    if (s.SubOnderdeel == 32 || s.SubOnderdeel == 33 || s.SubOnderdeel == 37) {
        // The limits apply to the value after conversion. For code 33 a value of 2.5e9 becomes
        // 2500 and gives kind 0, while 2.5e11 becomes 250000 and gives kind 3.
        const float v = std::fabs(Vrb_EenheidFactor(s.Waarde, s.SubOnderdeel));
        return v > 99999 ? 3 : v > 999 ? 0 : 1;
    }
    const double W = s.Waarde;
    // A limit beyond 1e14 in size stands for no limit; min and max tell whether there is a real
    // one.
    const bool min = !(s.Min < -1e14f), max = !(s.Max > 1e14f);
    // Looks at the width between the limits first. With limits 0 and 50 and value 3 the result is
    // kind 1, because the upper limit passes 9.95; with limits 0 and 8 the same value gives kind
    // 2.
    if (std::fabs(s.Max - s.Min) >= 2 && (std::fabs(s.Max - W) >= 0.1 || min) && (std::fabs(s.Min - W) >= 0.1 || max)) {
        if (std::fabs(W) >= 9.95 || (min && std::fabs(s.Min) >= 9.95) || (max && std::fabs(s.Max) >= 9.95)) return 1;
        return 2;
    }
    if (std::fabs(W) < 9.95) return 2;
    // Reached with a large value between close limits, for example 12 between 11.5 and 12.5: kind
    // 1 among the checks, kind 2 among errors and warnings.
    return categorie == 2 ? 1 : 2;
}

std::string Vrb_MeldingRijTekst(const STR_VRB_STATUS& s, const STR_ALGEMENE_INSTELLINGEN* alg, const STR_VERBINDING* vrb) {
    // These messages do not show a bolt row, and row 0 means that none was stored.
    if (s.Melding == 98 || s.Melding == 99 || s.Melding == 111 || s.Melding == 302 || s.Rij == 0) return std::string();
    int32_t rij = s.Rij;
    // Sides 2 and 3 have their bolt rows at index 0 and 1. Counted from the other end, stored row
    // 1 of four is printed as 4.
    if (!(alg && alg->BoutOrientatie == 1) && (s.Zijde == 2 || s.Zijde == 3))
        rij = vrb->inv.btp[0][s.Zijde - 2].NRij + 1 - s.Rij;
    // Both beams (side 5) keep the stored row: the row count of neither side applies to both.
    return Cut(std::to_string(rij), 4);
}

namespace {

// One message as finished texts, from which both the sort key and the printed row are made. masker
// is the exception: it holds print attributes for the sub-part column.
struct Rij {
    std::string onderdeel, plaats, rij, sub, masker, prio, formule, min, waarde, max, melding;
};

// Cuts or pads to exactly the given width, so that each field of a sort key starts at a fixed
// position.
std::string Veld(const std::string& s, size_t breedte) {
    std::string r = s.substr(0, breedte);
    r.resize(breedte, ' ');
    return r;
}

// Runs twice for each message that is printed, once for the key and once for the row, so the order
// follows the same texts that the reader sees.
Rij MaakRij(HMODULE module, const STR_VERBINDING* vrb, const STR_ALGEMENE_INSTELLINGEN* alg, const STR_VRB_STATUS& s,
            int32_t categorie) {
    Rij r;
    CString t;
    KRVRB_GetTekst_Melding(module, &s, t);
    r.melding = t.str();
    KRVRB_GetTekst_Onderdeel(module, vrb, &s, t);
    r.onderdeel = t.str();
    CString sub, masker;
    KRVRB_GetTekst_SubOnderdeel(module, s.SubOnderdeel, KRVRB_IsLasDubbel(vrb, &s), 0, sub, masker);
    r.sub = sub.str();
    r.masker = masker.str();
    // Messages 99 and 302 are printed with templates that have no place or sub-part column.
    if (s.Melding == 99 || s.Melding == 302) {
        r.sub.clear();
    } else if (s.Zijde != 0) {
        CString pl;
        // For these parts the side and the top or bottom share one text, so both go into one call.
        // Without a top or bottom the plain side name is used.
        if (s.BovOnd != 0 && (s.Onderdeel == 46 || s.Onderdeel == 16 || s.Onderdeel == 17))
            KRVRB_GetTekst_ConsolePositie(module, s.Zijde, s.BovOnd, pl);
        else if (s.BovOnd != 0 && s.Onderdeel == 13)
            KRVRB_GetTekst_BovOnd(module, s.BovOnd, 1, pl);
        else
            KRVRB_GetTekst_PlaatsZijde(module, s.Zijde, pl);
        r.plaats = pl.str();
    } else {
        CString pl;
        // Without a side only the top or bottom can be named, and the continuous member decides
        // which set of words applies. A BovOnd of 0 leaves the place empty.
        KRVRB_GetTekst_BovOnd(module, s.BovOnd, vrb->inv.alg.DoorgaandProfiel, pl);
        r.plaats = pl.str();
    }
    r.rij = Vrb_MeldingRijTekst(s, alg, vrb);
    // Checks, with priority 0 or lower, keep an empty priority column.
    if (s.Prioriteit >= 1) r.prio = std::to_string(s.Prioriteit);
    CString f;
    KRVRB_GetTekst_Formule(module, &s, 1, f);
    // The text of mode 1 is replaced by that of mode 0 if it starts with "1-8 ", or if it starts
    // with "1-1 " and has 12 characters or more.
    if (f.str().rfind("1-8 ", 0) == 0 || (f.str().rfind("1-1 ", 0) == 0 && f.GetLength() > 11))
        KRVRB_GetTekst_Formule(module, &s, 0, f);
    r.formule = f.str();
    // One kind, chosen from the value and its limits together, serves all three columns, so they
    // are written in the same format.
    const int32_t k = Vrb_WaardeSoort(s, categorie);
    auto tekst = [&](float v) {
        // Tests for a missing limit before the conversion: 1e15 divided by a million would look
        // like an ordinary number.
        if (std::fabs(v) > 5e14f) return std::string();
        char buf[20] = {};
        Vrb_FormatWaardeEenheid(buf, sizeof buf, Vrb_EenheidFactor(v, s.SubOnderdeel), 45127, k);
        return std::string(buf);
    };
    r.waarde = tekst(s.Waarde);
    r.min = tekst(s.Min);
    r.max = tekst(s.Max);
    return r;
}

std::string SorteerSleutel(const Rij& r) {
    // The widths add up to 70. Names that differ only after their cut width compare as equal, and
    // numbers compare as text. The message text is not part of the key.
    std::string k = Veld(r.onderdeel, 11) + Veld(r.plaats, 7) + Veld(r.rij, 2) + Veld(r.sub, 14) + Veld(r.prio, 3) +
                    Veld(r.formule, 12) + Veld(r.min, 7) + Veld(r.waarde, 7) + Veld(r.max, 7);
    k = Veld(k, 70);
    for (char& c : k) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return k;
}

// Ignores case, and puts the shorter text first when it is the beginning of the other. The
// characters are compared as unsigned, so that the \xFF key of messages outside the category ends
// up last and not first.
int Vrb_VergelijkNamen(const std::string& a, const std::string& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const int x = std::tolower(static_cast<unsigned char>(a[i])), y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y) return x - y;
    }
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

// A reinforcement whose position conflicts with a message.
struct OnderdeelFout {
    // zijde is 2 or 3; bovOnd is 0 for parts that are not divided into top and bottom.
    int32_t code, zijde, bovOnd;
};

void Vrb_VoegOnderdeelFoutToe(std::vector<OnderdeelFout>* lijst, int32_t code, int32_t zijde, int32_t bovOnd) {
    // The list takes 39 entries; a further one is reported and left out.
    if (lijst->size() + 1 < 40) lijst->push_back({code, zijde, bovOnd});
    else TT_AssertFailed("*nOnderdeelFout + 1 < MAX_ONDERDEEL_FOUT", __FILE__, __LINE__, "TT_ASSERT");
}

}  // namespace

void Vrb_PrintMeldingenOverzicht(CKrgPagina* p, HWND venster, HMODULE module, const STR_ALGEMENE_INSTELLINGEN* alg,
                                 const STR_UITVOER_INSTELLINGEN* u, const STR_VERBINDING* vrb) {
    if (!p || !u || !vrb) return;
    const int n = Vrb_AantalStatus(vrb);
    std::vector<std::string> sleutels;
    try {
        // Reserved before anything is printed, so a shortage of memory gives a message box and no
        // half-finished overview.
        sleutels.resize(static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
        KRLIB_ResMessageBox(venster, module, "OUT_OFF_MEM", 48);
        return;
    }
    struct Categorie {
        int32_t lo, hi;
        int16_t schakelaar;
        int32_t titel, id;
    };
    // The index in this table matters further on: it goes to Vrb_WaardeSoort as category, 0 prints
    // in bold, and 2 leaves out the separate line with the message text.
    const Categorie cats[3] = {{6, 10, u->Fouten, 0, 47771}, {1, 5, u->Waarschuwingen, 1, 47722}, {-1000, 0, u->Kontroles, 2, 47723}};
    const int32_t groep = KRVRB_GetVerbGroep(vrb->inv.alg.VerbType);
    for (int c = 0; c < 3; ++c) {
        const Categorie& cat = cats[c];
        int16_t aantal = 0;
        KRVRB_BepAantalVanStatus(vrb, cat.lo == -1000 ? -1000000 : cat.lo, cat.hi, &aantal);
        if (cat.schakelaar != 1 || aantal <= 0) continue;
        auto inCat = [&](const STR_VRB_STATUS& s) { return s.Prioriteit >= cat.lo && s.Prioriteit <= cat.hi; };
        // Pass 1: the sort keys.
        std::vector<int> volgorde(static_cast<size_t>(n));
        // Starts from the stored order; the messages stay where they are, and only their indices
        // are sorted.
        std::iota(volgorde.begin(), volgorde.end(), 0);
        for (int m = 0; m < n; ++m)
            sleutels[static_cast<size_t>(m)] = inCat(vrb->stat[m]) ? SorteerSleutel(MaakRij(module, vrb, alg, vrb->stat[m], c))
                                                                   : std::string(1, '\xFF');
        // A stable sort keeps messages with equal keys in the order in which they were stored.
        std::stable_sort(volgorde.begin(), volgorde.end(), [&](int a, int b) {
            return Vrb_VergelijkNamen(sleutels[static_cast<size_t>(a)], sleutels[static_cast<size_t>(b)]) < 0;
        });
        // Pass 2: the rows.
        Vrb_PrintBlokStart(p, vrb, std::min<int32_t>(aantal + 4, 8), 0.0f, cat.id);
        krg_Sel_font(p, 3);
        Regel(p, Groep(45127, cat.titel).str());
        krg_Sel_font(p, 2);
        Vrb_PrintBelastingKop(p, vrb, CString());
        // The columns of the rows: nine of the beam and plate connections, five of the tube joints.
        const int tabs = groep == 2 ? 23 : 22;
        Attr(p, Groep(45127, tabs));
        if (groep == 1 || groep == 3) Regel(p, Groep(45127, 3).str());
        else if (groep == 2) Regel(p, Groep(45127, 9).str());
        krg_PrintUnderLine(p);
        // Starts empty for each category, so the first row under a new heading shows its component
        // name again.
        std::string vorige;
        const std::string vet(80, 'C');
        for (int m : volgorde) {
            const STR_VRB_STATUS& s = vrb->stat[m];
            // The sorted list still holds the indices of all messages, so those of other
            // categories are passed over here.
            if (!inCat(s)) continue;
            Rij r = MaakRij(module, vrb, alg, s, c);
            // The component name is printed once for a run of rows about the same part.
            std::string onderdeel = r.onderdeel == vorige ? std::string() : r.onderdeel;
            onderdeel = Cut(onderdeel, 29);
            Vrij(p, 2, 0, 2);
            // Fills the row template with nothing but the mask, so that the tabs stay and the mask
            // lands in the sub-part column. The result is used as attributes, not as text.
            const std::string sjabloon = Cut(Fmt(Groep(45127, 4), "", "", "", r.masker, "", "", "", "", ""), 119);
            Attr(p, Groep(45127, tabs));
            if (c == 0) {
                // Errors in bold: every column's mask is "C", with the "H" of the template kept.
                std::string a;
                size_t b = 0;
                while (true) {
                    const size_t e = sjabloon.find('\t', b);
                    std::string seg = sjabloon.substr(b, e == std::string::npos ? std::string::npos : e - b);
                    for (char& ch : seg)
                        if (ch != 'H') ch = 'C';
                    // Each column is filled up to at least 80 attributes, so a text longer than
                    // its template part stays bold to the end: "  H" becomes "CCH" followed by 77
                    // times C.
                    seg.resize(std::max<size_t>(seg.size(), 80), 'C');
                    a += seg;
                    if (e == std::string::npos) break;
                    a += '\t';
                    b = e + 1;
                }
                Attr(p, a.c_str());
            } else {
                Attr(p, sjabloon.c_str());
            }
            if (s.Melding == 99) {
                Regel(p, Fmt(Groep(45127, 5), onderdeel, r.melding));
            } else if (s.Melding == 302) {
                Regel(p, Fmt(Groep(45127, 7), "", r.melding));
            } else if (groep == 2) {
                // The message shares the row with the figures if it fits after the first 16
                // positions. With a minimum there are 57 positions, so 41 characters fit and 42
                // move to a line of their own; without a minimum the limit is 47.
                const size_t kolommen = r.min.empty() ? 63 : 57;
                const bool apart = 16 + r.melding.size() > kolommen;
                Regel(p, Fmt(Groep(45127, 10), onderdeel, apart ? "" : r.melding, r.min, r.waarde, r.max));
                if (apart) {
                    Attr(p, c == 0 ? vet.c_str() : "");
                    // The leading spaces take up the same 16 positions that the width test
                    // counted.
                    Vrb_PrintKolomTekst(p, (std::string(16, ' ') + r.melding).c_str(), 17, 80);
                }
            } else {
                Regel(p, Fmt(Groep(45127, 4), onderdeel, r.plaats, r.rij, r.sub, r.prio, r.formule, r.min, r.waarde, r.max));
                // Checks get no line with the message text; errors and warnings do.
                if (c != 2) {
                    Attr(p, c == 0 ? vet.c_str() : "");
                    const std::string regel = Cut(Fmt(Groep(45127, 8), r.melding), 599);
                    Vrb_PrintKolomTekst(p, regel.c_str(), 25, 80);
                }
            }
            // A row without a component name does not end the run, so the next row on the same
            // part still leaves the name out.
            if (!r.onderdeel.empty()) vorige = r.onderdeel;
            Attr(p, "");
        }
    }
    // Reinforcements whose position conflicts with a message.
    const int32_t type = vrb->inv.alg.VerbType;
    if (type >= 1 && type <= 6) {
        std::vector<OnderdeelFout> lijst;
        auto voeg = [&](int32_t code, int32_t zijde, int32_t bo) { Vrb_VoegOnderdeelFoutToe(&lijst, code, zijde, bo); };
        for (int zijde = 2; zijde <= 3; ++zijde) {
            if (vrb->inv.pa[zijde - 1].Keuze != 1) continue;
            // These parts can occur at top and bottom and are asked for both. The codes of the
            // second loop are asked once per side, with 0 for the position. Only the answer -1
            // puts a part on the list.
            for (int bo = 1; bo <= 2; ++bo)
                for (int32_t code : {11, 12, 13, 14, 46, 16, 17})
                    if (KRVRB_IsVersterkingAanwezig(vrb, code, zijde, bo, 0) == -1) voeg(code, zijde, bo);
            for (int32_t code : {15, 18, 57, 58, 55, 61, 19, 41, 42})
                if (KRVRB_IsVersterkingAanwezig(vrb, code, zijde, 0, 0) == -1) voeg(code, zijde, 0);
        }
        // The headings are printed only when there is something to list.
        if (!lijst.empty()) {
            krg_PrintSkipLine(p, 1);
            Attr(p, Groep(45127, 14));
            Regel(p, Groep(45127, 15).str());
            Attr(p, Groep(45127, 16));
            Regel(p, Groep(45127, 17).str());
            Attr(p, "");
            for (const OnderdeelFout& f : lijst) {
                CString zijde, bo;
                // The side stays blank for a connection of group 1 unless it has two beams.
                if (f.zijde != 0 && !(KRVRB_GetVerbGroep(type) == 1 && KRVRB_BepAantalLiggers(type) != 2))
                    KRVRB_GetTekst_PlaatsZijde(module, f.zijde, zijde);
                KRVRB_GetTekst_BovOnd(module, f.bovOnd, vrb->inv.alg.DoorgaandProfiel, bo);
                Regel(p, Fmt(Groep(45127, 18), LoadStringSpecialCString(module, 47380 + f.code).GetString(),
                             zijde.GetString(), bo.GetString()));
            }
        }
    }
    Attr(p, "");
}
