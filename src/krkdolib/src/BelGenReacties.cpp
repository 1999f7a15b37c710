// The load generator's reactions to its controls: the focus check of typed values, what a change
// stores in the records, the factors recomputed through the loads library, and the change flags
// that tell the owner which generated loads are out of date.
#include <algorithm>
#include <cmath>

#include "BelGenIntern.h"
#include "EditClass.h"
#include "KrConRekModel.h"
#include "QnWinServices.h"
#include "VarDlg.h"
#include "plat_krbel_belasting.h"
#include "plat_krlib.h"

namespace {

// These match the Win32 notification codes BN_CLICKED, CBN_SELCHANGE, CBN_SELENDOK, EN_SETFOCUS,
// EN_KILLFOCUS and EN_CHANGE, so the two focus codes and the change code only fit edit fields.
constexpr int kKlik = 0, kSelectie = 1, kBevestigd = 9, kFocus = 256, kFocusWeg = 512, kGewijzigd = 768;

// A null control counts as unmodified. Reading the flag does not reset it, so an edited field
// keeps reporting a change until something clears the flag.
bool Gewijzigd(HWND control) { return control && SendMessageA(control, EM_GETMODIFY, 0, 0) != 0; }

void ToonCpi(HWND page) {
    const BGenWind& w = BGen_State().wind;
    // The position in this list is the index into w.cpi, and the ids do not ascend: cpi[0] goes to
    // 1089 and cpi[4] to 1090. Sorting the list would put values in the wrong fields.
    static const int ids[6] = {1089, 1092, 1088, 1091, 1090, 1093};
    for (int i = 0; i < 6; ++i) BGen_SetNum(page, ids[i], w.cpi[i], "%.2f");
}

}  // namespace

// Returns 0 only when the correlation is asked for while at least one option is on: (1, 0, 1)
// gives 0, (0, 0, 1) and (1, 1, 0) give 1.
int BGen_CorrelationAllowed(int optie1118, int optie1117, int correlatie) {
    return !correlatie || (!optie1118 && !optie1117) ? 1 : 0;
}

// Works in two steps: gaining focus remembers which binding belongs to the field, and losing it
// checks the text against that binding. A negative focusVeld means there is nothing to check.
void BGen_FocusCheck(HWND page, int id, HWND control, int code) {
    BGenState& s = BGen_State();
    if (code == kFocus) {
        s.focusVeld = VarDlg_SelectBinding(id, BGen_Velden(), BGen_VeldExtra());
    } else if (code == kFocusWeg && s.focusVeld >= 0 && !s.controleLoopt && control) {
        // Holds 20 characters and the terminator; GetWindowTextA cuts off longer text, so only the
        // first 20 are checked.
        char tekst[21] = {0};
        GetWindowTextA(control, tekst, sizeof tekst);
        // Must be set before the check and the SetFocus below, because SetFocus delivers its focus
        // messages before it returns and so can re-enter this function.
        s.controleLoopt = true;
        const int ok = VarDlg_CheckText(control, &BGen_Velden()[s.focusVeld], tekst, sizeof tekst,
                                        BGen_VeldExtra()[s.focusVeld].name);
        if (!ok) {
            SetFocus(control);  // still checking: the focus change it causes is not checked again
            s.invoerGeldig = false;
        }
        s.controleLoopt = false;
    }
    (void)page;
}

// Runs the focus check, then lets the control's own case store values, recompute what depends on
// them and add change bits. The result is 1 for every id, also for one without a case.
int BGen_PageCommand(HWND page, int id, HWND control, int code) {
    BGen_FocusCheck(page, id, control, code);
    BGenState& s = BGen_State();
    BGenAlgemeen& a = s.algemeen;
    BGenGebouw& g = s.gebouw;
    BGenWind& w = s.wind;
    // A reference, so each |= below lands directly in the shared record. Bits are only added here,
    // never cleared.
    uint32_t& bits = a.paginaWijzigingen;
    const int16_t c = KrCon_NormBeton();
    const bool klik = code == kKlik;
    // True during typing, at each change of the text, whereas verlaten is true once the edited
    // field is left. Costly or dependent recalculation can therefore wait for verlaten.
    const bool gewijzigd = code == kGewijzigd && Gewijzigd(control);
    const bool verlaten = code == kFocusWeg && Gewijzigd(control);
    switch (id) {
        case VARDLG_HELP: break;  // help topics open in the help viewer, which a headless run does not have
        case 4102: BGen_Refresh(page); break;
        case 4103: BGen_ReadBack(page); break;
        case 31787:
            if (verlaten) {
                // Starts from the stored period, so that value stands if the read leaves v
                // untouched.
                int32_t v = a.referentiePeriode;
                GetDlgItemLong(page, 31787, &v);
                // Keeps the period within 2 to 100, so 1 becomes 2 and 150 becomes 100; the result
                // also fits the int16_t below.
                v = std::clamp<int32_t>(v, 2, 100);
                BGenSneeuw_Period(&s.sneeuw, v);
                w.referentiePeriode = v;
                a.referentiePeriode = static_cast<int16_t>(v);
                bits |= BGEN_WIJZ_WIND | BGEN_WIJZ_SNEEUW;
                // The factor function takes no arguments, so the new period has to be stored
                // before this call.
                if (a.referentiePeriodeFactorAan == 1) BGen_ReferentiePeriodeFactor();
                if (c == 2 && a.referentiePeriodeFactorAan == 1) bits |= BGEN_WIJZ_GEBOUW | BGEN_WIJZ_FT;
            }
            break;
        case 31791:
            if (code == kBevestigd) bits |= BGEN_WIJZ_ALGEMEEN;
            break;
        case 11042:
            if (klik) {
                a.reductieOptie = static_cast<int16_t>(BGen_Check(page, 11042));
                bits |= BGEN_WIJZ_ALGEMEEN;
            }
            break;
        case 1116:
        case 1118:
        case 1117:
            // Runs for every notification, not just clicks: 11042 is visible as long as at least
            // one of the three boxes is ticked.
            BGen_Show(page, 11042, BGen_Check(page, 1116) || BGen_Check(page, 1118) || BGen_Check(page, 1117));
            if (klik) bits |= BGEN_WIJZ_ALGEMEEN;
            break;
        case 1153:
        case 1154:
        case 1155:
        case 1156:
        case 1157:
        case 1913:
            if (klik) bits |= BGEN_WIJZ_ALGEMEEN;
            break;
        case 1158:
            if (klik) bits |= BGEN_WIJZ_1;
            break;
        case 1159:
        case 1099:
            if (klik) bits |= BGEN_WIJZ_GEBOUW;
            break;
        case 1014:
            if (klik) {
                a.gebouwBelastingen = static_cast<int16_t>(BGen_Check(page, 1014));
                // Ticking 1014 also turns this flag on; unticking leaves it as it was.
                if (a.gebouwBelastingen) g.opgelegdeBelastingVlag = 1;
                bits |= BGEN_WIJZ_GEBOUW;
            }
            break;
        case 1018:
        case 1027:
        case 1021:
            if (klik) bits |= BGEN_WIJZ_WIND;
            break;
        case 1031:
            if (klik) bits |= BGEN_WIJZ_SNEEUW;
            break;
        case 1124:
            if (klik) {
                a.terreinNiveauOptie = static_cast<int16_t>(BGen_Check(page, 1124));
                BGen_GetNumF(page, 1005, &a.terreinNiveau);
                bits |= BGEN_WIJZ_GEBOUW;
            }
            break;
        case 1129:
            if (klik) {
                a.referentiePeriodeFactorAan = static_cast<int16_t>(BGen_Check(page, 1129));
                bits |= BGEN_WIJZ_GEBOUW;
                // Switching the factor off skips the recalculation and marks only the building
                // loads; switching it on marks BGEN_WIJZ_FT as well.
                if (a.referentiePeriodeFactorAan == 1) {
                    BGen_ReferentiePeriodeFactor();
                    bits |= BGEN_WIJZ_FT;
                }
                InvalidateRect(page, nullptr, TRUE);
            }
            break;
        case 1160:
            if (klik) {
                g.opgelegdeBelastingVlag = static_cast<int16_t>(BGen_Check(page, 1160));
                const bool aan = g.opgelegdeBelastingVlag && a.gebouwBelastingen;  // no variable loads here
                BGen_Enable(page, 1128, aan);
                for (int i = 0; i < 5; ++i) BGen_Enable(page, 11002 + i, aan);
                if (g.opgelegdeBelastingVlag) {
                    // Turning the option on sets all these flags again, replacing earlier separate
                    // choices, and the refresh then shows them. Turning it off leaves them alone.
                    for (int16_t& v : g.vlaggen) v = 1;
                    BGen_Refresh(page);
                }
                // This mark goes into leesWijzigingen, not into the page bits that the other cases
                // use.
                s.leesWijzigingen |= BGEN_WIJZ_GEBOUW;
            }
            break;
        case 1163:
            if (klik) {
                s.sneeuw.sknUitPeriode = BGen_Check(page, 1163);
                // 1081 can be typed in only when snow is on and its value does not come from the
                // period.
                BGen_Enable(page, 1081, a.sneeuw && !s.sneeuw.sknUitPeriode);
                BGenSneeuw_Period(&s.sneeuw, a.referentiePeriode);
                if (s.sneeuw.sknUitPeriode) BGen_SetNum(page, 1081, s.sneeuw.skn, "%.3lf");
                bits |= BGEN_WIJZ_1;
            }
            break;
        case 1152:
            if (klik) {
                // The two options come from the record but the correlation from the box itself. A
                // refused combination only brings up a message; the tick stays and wind is marked
                // either way.
                if (!BGen_CorrelationAllowed(a.schakelaar1118, a.schakelaar1117, BGen_Check(page, 1152)))
                    MessageResText(page, KRLIB_GetTxtLib(), "BGECGEBREKCORRELATIEWINDDRUK", MB_ICONEXCLAMATION);
                bits |= BGEN_WIJZ_WIND;
            }
            break;
        case 1039:
            if (klik) {
                if (HWND g1039 = BGen_Ctl(page, 1039)) VarDlg_ControlToVariable(g1039, &BGen_RhoGroep()[0]);
                BGen_EnableRules(page);
                bits |= BGEN_WIJZ_1;
            }
            break;
        case 1044:
            if (code == kSelectie) {
                // A missing control gives -1, the same as CB_ERR for no selection, so both skip
                // the update.
                const LRESULT sel = control ? SendMessageA(control, CB_GETCURSEL, 0, 0) : -1;
                if (sel >= 0) {
                    // The category is the item data and not the list position, so the list may be
                    // reordered freely.
                    w.terreinCategorie = static_cast<int16_t>(SendMessageA(control, CB_GETITEMDATA, static_cast<WPARAM>(sel), 0));
                    const bool eigen = w.terreinCategorie == TERREINCAT_EIGEN;
                    // An own category starts from these fixed values and opens the three fields
                    // for editing. Selecting it again overwrites what the record held.
                    if (eigen) {
                        w.kr = 0.19;
                        w.z0 = 0.05;
                        w.zmin = 2.0;
                    } else {
                        // Only receives an output of the library call; the value is not used
                        // further.
                        double zmax = 0;
                        KRBEL_BepaalTerreinFactoren(w.terreinCategorie, &w.kr, &w.z0, &w.zmin, &zmax);
                    }
                    for (int e : {1033, 1038, 1041}) BGen_Enable(page, e, eigen);
                    BGen_ShowTerrainFactors(page);
                }
                bits |= BGEN_WIJZ_WIND;
            }
            break;
        case 1070:
            if (code == kSelectie) {
                const LRESULT sel = control ? SendMessageA(control, CB_GETCURSEL, 0, 0) : -1;
                if (sel >= 0) {
                    // Here the area does follow from the list position: the first entry, index 0,
                    // is area 1. The entries must stay in that order.
                    w.windGebied = static_cast<int16_t>(sel + 1);
                    if (c == 2) {
                        KRBEL_BepaalWindfactoren(w.windGebied, 0.0, 1, &w.vb0, &w.calt, &w.cdir, &w.ctem, &w.K, &w.n);
                        BGen_ShowWindFactors(page, "%.2f");
                    }
                }
                bits |= BGEN_WIJZ_WIND;
            }
            break;
        case 1003:
        case 1024:
            if (gewijzigd) BGen_GetNum(page, id, id == 1003 ? &w.K : &w.n);
            // Recomputed at every notification, so the factor and the product below follow K and
            // n. With cprob 0.95 and vb0 27.0 the fields show 0.95 and 25.65.
            BGenWind_Cprob(&w);
            BGen_SetNum(page, 1126, w.cprob, "%.2f");
            BGen_SetNum(page, 1127, w.cprob * w.vb0, "%.2f");
            break;
        case 1045:
            if (klik) {
                w.openingen = static_cast<int16_t>(BGen_Check(page, 1045));
                BGen_EnableRules(page);
                if (w.openingen) {
                    BGenWind_Cpi(&w, a.gebouwHoogte, a.gebouwDiepte, true);
                    ToonCpi(page);
                }
                BGen_ShowOpeningText(page);
                bits |= BGEN_WIJZ_WIND;
            }
            break;
        case 1020:
        case 1026:
        case 1030:
        case 1048:
            if (code == kFocusWeg) {
                // The slots do not follow the order of the ids: 1030 takes slot 1 and 1026 slot 2.
                const int plaats = id == 1020 ? 0 : id == 1030 ? 1 : id == 1026 ? 2 : 3;
                // Leaving the field always recomputes and redisplays the coefficients, but wind is
                // marked out of date only if the text was edited.
                const bool anders = Gewijzigd(control);
                BGen_GetNum(page, id, &w.openingOppervlakken[plaats]);
                BGenWind_Cpi(&w, a.gebouwHoogte, a.gebouwDiepte, true);
                ToonCpi(page);
                BGen_ShowOpeningText(page);
                if (anders) bits |= BGEN_WIJZ_WIND;
            }
            break;
        case 1108:
        case 1001:
            if (Gewijzigd(control)) {
                double diepte = a.gebouwDiepte;
                BGen_GetNum(page, 1108, &diepte);
                const int i = VarDlg_FindBindingIndex(1001, BGen_Velden());
                // The depth becomes the upper limit of field 1001, which the focus check reads
                // from this same table. The margin lets a value equal to the depth pass despite
                // float rounding: depth 10 gives a limit of about 10.0001.
                if (i >= 0) BGen_Velden()[i].maximum = static_cast<float>(diepte + 0.0001);
                bits |= BGEN_WIJZ_WIND;
            }
            break;
        case 1005:
            if (verlaten) {
                // Typing has already overwritten terreinNiveau, so the previous level survives
                // only in terreinNiveauKopie. With no level from the owner, copy 0, height 10 and
                // a new level of 1, the top is 10 and the height becomes 9.
                double t = a.terreinNiveau;
                BGen_GetNum(page, 1005, &t);
                // The top level stands where the owner put it, or, when the owner gave none, where the
                // last terrain level and the building height put it; a building lower than 0 is 0.
                const double top = a.bovenNiveau != 0.0f ? a.bovenNiveau : a.terreinNiveauKopie + a.gebouwHoogte;
                const double hoogte = std::max(0.0, top - t);
                const double ziReferentie = a.ziReferentieNiveau != 0.0f ? a.ziReferentieNiveau : top;
                BGen_SetNum(page, 1011, hoogte, "%.3f");
                // Keeps the computed height from counting as typed when 1011 tests its modify
                // flag.
                if (HWND h = BGen_Ctl(page, 1011)) SendMessageA(h, EM_SETMODIFY, FALSE, 0);
                // Heights that reached the top, within 0.1 or above it, move along with it. In the
                // example a zi of 10 becomes 9 and a zi of 5 stays.
                for (double& zi : w.zi)
                    if (ziReferentie - (zi + a.terreinNiveauKopie) < 0.1) zi = hoogte;
                a.gebouwHoogte = static_cast<float>(hoogte);
                // Updated only now, because the top and the loop above need the old level. Copy 1
                // plus height 9 again gives top 10 next time.
                a.terreinNiveauKopie = t;
                a.terreinNiveau = static_cast<float>(t);
                bits |= BGEN_WIJZ_WIND;
            } else if (gewijzigd) {
                BGen_GetNumF(page, 1005, &a.terreinNiveau);
                bits |= BGEN_WIJZ_WIND | (c == 3 ? BGEN_WIJZ_SNEEUW : 0u);
            }
            break;
        case 1011:
            if (gewijzigd) bits |= BGEN_WIJZ_WIND | (c == 3 ? BGEN_WIJZ_SNEEUW : 0u);
            break;
        case 1112:
            if (verlaten) bits |= BGEN_WIJZ_WIND;
            break;
        case 1075:
            if (gewijzigd) {
                BGen_GetNum(page, 1075, &s.sneeuw.maaiveld);
                // A typed ground value makes the 50-year value a derived one again; typing in 1079
                // or 1081 sets this flag back to 1.
                s.sneeuw.sk50Getypt = 0;
                BGenSneeuw_FromGround(&s.sneeuw, a.referentiePeriode, a.gebouwHoogte);
                BGen_SetNum(page, 1079, s.sneeuw.sk50, "%.3lf");
                BGen_SetNum(page, 1081, s.sneeuw.skn, "%.3lf");
                bits |= BGEN_WIJZ_SNEEUW;
            }
            break;
        case 1079:
            if (gewijzigd) {
                s.sneeuw.sk50Getypt = 1;
                // Stays 0 if nothing is read, and then 1081 keeps its text. The derived value is
                // written to the control only, not to the record.
                double v = 0;
                BGen_GetNum(page, 1079, &v);
                if (s.sneeuw.sknUitPeriode && v > 0)
                    BGen_SetNum(page, 1081, KRBEL_BepaalKarakteristiekeSneeuwBelasting(a.referentiePeriode, v), "%.3lf");
                bits |= BGEN_WIJZ_SNEEUW;
            }
            break;
        case 1081:
            if (gewijzigd) {
                s.sneeuw.sk50Getypt = 1;
                bits |= BGEN_WIJZ_SNEEUW;
            }
            break;
        // These fields only mark wind as out of date; their values are not stored here.
        case 1004: case 1006: case 1007: case 1009: case 1010: case 1012: case 1013: case 1016: case 1017:
        case 1019: case 1029: case 1033: case 1034: case 1038: case 1041: case 1042: case 1088: case 1089:
        case 1090: case 1091: case 1092: case 1093: case 1095: case 1109: case 1110: case 1111:
            if (gewijzigd) bits |= BGEN_WIJZ_WIND;
            break;
        default: break;
    }
    return 1;
}
