// The data exports of the shear, torsion and anchorage-length modules: the container's pages read
// back into the host's record, field by field, through a copy so that a refused field leaves the
// host's record as it was.
#include "BetonGetdata.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include "BetonConversie.h"
#include "BetonDoorsnede.h"
#include "BetonPaginaPons.h"
#include "BetonPons.h"
#include "KrConApp.h"
#include "BetonPaginasPlaat.h"
#include "RUzConBetonDlg.h"
#include "kr_guard.h"
#include "plat_krbet.h"
#include "plat_krbet_hulp.h"
#include "plat_krlib.h"

// Hands out eight static buffers in turn, so up to eight texts can be used in one statement; the
// ninth call overwrites the first. Callers that keep a text longer must copy it. A missing id
// gives an empty string, because the buffer is ended before loading, and a text of more than 511
// characters is cut.
const char* BetonGetdataTekst(UINT id) {
    static char b[8][512];
    static int i = 0;
    char* t = b[i++ & 7];
    t[0] = '\0';
    LoadStringA(KRLIB_GetTxtLib(), id, t, 512);
    return t;
}

// Finds the open container for a module, or for a second module number when that is not negative.
// Without a window it returns null silently; with another module open it tells the user which one
// is open and which one was asked for, and then returns null.
RUzConBetonDlg* BetonContainerVoor(int32_t module, int32_t tweede) {
    RUzConBetonDlg* c = BetonContainer();
    if (!c || !::IsWindow(c->m_hWnd)) return nullptr;
    if (c->m_nModule == module || (tweede >= 0 && c->m_nModule == tweede)) return c;
    char t[300];
    std::snprintf(t, sizeof t, BetonGetdataTekst(BGT_ANDERE_MODULE), static_cast<int>(c->m_nModule),
                  static_cast<int>(module));
    MessageBoxA(c->m_hWnd, t, BetonInvoerTekst(10), MB_OK | MB_ICONEXCLAMATION);
    return nullptr;
}

namespace {

// Reads the pages into a copy of the record; the host's record (and the container's working copy)
// take it over only when every field was read.
template <class R, class F>
int32_t LeesViaKopie(R* r, R* werk, F lees) {
    // The copy starts as the host's record, so fields that the reader does not touch keep their
    // values. Both transfers are byte copies, which requires a record type that can be copied that
    // way.
    auto kopie = std::make_unique<R>();
    std::memcpy(kopie.get(), r, sizeof(R));
    if (!lees(kopie.get())) return 0;
    std::memcpy(r, kopie.get(), sizeof(R));
    // The caller may pass the working copy itself as its record. Copying a block onto itself with
    // memcpy is not allowed, hence the comparison.
    if (werk && werk != r) std::memcpy(werk, r, sizeof(R));
    return 1;
}

std::string Kort(const CString& s, size_t n) {
    std::string t = s.GetString();
    // Counts bytes and not characters, and leaves a shorter text as it is.
    if (t.size() > n) t.resize(n);
    return t;
}

void ZetTekst(char* doel, size_t capaciteit, const std::string& tekst) {
    // The whole field is cleared first, so no remains of an earlier, longer text stay behind the
    // new one.
    std::memset(doel, 0, capaciteit);
    Beton_KopieerTekst(doel, capaciteit, tekst.c_str());
}

// The stirrups page into the block. The spacings: pieces at ";" from the left, each number's
// whole part, until the first piece that is not a number or six values.
bool LeesBeugels(RUzConBetonDlg* c, STR_BETON_BEUGELS* b, bool afstanden) {
    // Shared by shear and torsion. With afstanden false the spacing text, the spacings and their
    // count stay as the record had them. No field is refused here, so the result is true in every
    // case.
    CBetonBeugels& p = *c->m_pBeugels;
    b->KeuzeOntwerpOfControle = p.m_nControle != 0 ? 1 : 0;
    // The fraction is dropped, not rounded: 3.9 legs become 3.
    b->AantalBeugelSneden = static_cast<int32_t>(std::trunc(p.m_sneden.GetValue()));
    HWND lijst = p.Item(1087);
    // Without the list control the count is 0, and the loop that reads the diameters is then
    // skipped.
    int n = lijst ? static_cast<int>(::SendMessageA(lijst, LB_GETCOUNT, 0, 0)) : 0;
    n = std::clamp(n, 0, 10);
    const int32_t eigen = static_cast<int32_t>(std::trunc(p.m_eigenDiameter.GetValue()));
    // The own diameter keeps entry 9: a tenth listed diameter would be overwritten by it.
    if (eigen > 0 && n > 9) n = 9;
    b->AantalBeugelDiameters = n;
    b->MinBeugelAfstand = p.m_minAfstand.GetValue();
    if (afstanden) {
        ZetTekst(b->BeugelAfstandenTekst, sizeof b->BeugelAfstandenTekst, Kort(p.m_strAfstanden, 39));
        // The whole stored text is read (not its first 29 characters): a cut could halve a number.
        std::string s = b->BeugelAfstandenTekst;
        int aantal = 0;
        size_t begin = 0;
        // For "100;150;x;200" the loop stores 100 and 150 and stops at the x, so the 200 is not
        // reached. In "100;;200" the blank piece ends it after 100. A seventh value is ignored
        // because the record has six places.
        while (aantal < 6) {
            const size_t eind = s.find(';', begin);
            const std::string stuk = s.substr(begin, eind == std::string::npos ? std::string::npos : eind - begin);
            double v = 0.0;
            if (stuk.find_first_not_of(' ') == std::string::npos || !BetonLeesGetal(CString(stuk.c_str()), &v)) break;
            b->BeugelAfstanden[aantal++] = static_cast<int32_t>(std::trunc(v));
            // The last piece has no separator after it. Stopping here avoids a search from a
            // position past the end.
            if (eind == std::string::npos) break;
            begin = eind + 1;
        }
        // This count decides how many spacings are valid; entries beyond it may still hold values
        // of an earlier input.
        b->AantalBeugelAfstanden = aantal;
    }
    b->Theta = static_cast<float>(p.m_theta.GetValue());
    const LRESULT s = p.m_cbHefboom.m_hWnd ? p.m_cbHefboom.SendMessage(CB_GETCURSEL) : -1;
    // The box counts from 0 and the record from 1, so the first choice becomes 1. Without a box or
    // a selection the value is negative and the record keeps its earlier kind.
    if (s >= 0 && s <= 2) b->TypeInwendigeHefboomsArm = static_cast<int32_t>(s) + 1;
    for (int j = 0; j < n; ++j) {
        char t[32] = {};
        // The length is asked first because LB_GETTEXT takes no buffer size. A text of 31
        // characters still fits with its terminator; a longer one is not fetched, and the diameter
        // then reads as 0.
        if (::SendMessageA(lijst, LB_GETTEXTLEN, static_cast<WPARAM>(j), 0) < static_cast<LRESULT>(sizeof t))
            ::SendMessageA(lijst, LB_GETTEXT, static_cast<WPARAM>(j), reinterpret_cast<LPARAM>(t));
        // Takes the leading whole number and ignores what follows, so a text such as "12 mm" gives
        // 12.
        b->BeugelDiameters[j] = static_cast<int32_t>(std::strtol(t, nullptr, 10));
        // The item data of a list row carries its selection, reduced here to 0 or 1.
        b->BeugelGeselecteerd[j] = ::SendMessageA(lijst, LB_GETITEMDATA, static_cast<WPARAM>(j), 0) != 0 ? 1 : 0;
    }
    // Entries past the list are cleared: their old flags would still count for the largest diameter.
    for (int j = n; j < 9; ++j) b->BeugelDiameters[j] = 0, b->BeugelGeselecteerd[j] = 0;
    b->BeugelDiameters[9] = eigen > 0 ? eigen : 0;
    b->BeugelGeselecteerd[9] = eigen > 0 ? 1 : 0;
    return true;
}

// Lets the pages store their typed input in their members. Each export calls this before it reads,
// since the readers look at those members.
bool Vastgelegd(RUzConBetonDlg* c) { return c->Vastleggen() != FALSE; }

}  // namespace

extern "C" {

KR_EXPORT int32_t Krkonb2_Getdata(Str_Beton_DwarsWap* r) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        // A null record skips the container lookup, so that case returns 0 without a message.
        RUzConBetonDlg* c = r ? BetonContainerVoor(BETON_DWARSKRACHT) : nullptr;
        if (!c || !c->m_pGeometrie || !c->m_pWapening || !c->m_pBelastingV || !c->m_pBeugels) return 0;
        if (!Vastgelegd(c)) return 0;
        // On success the container's shear record receives the same bytes as the host's. The
        // reader works on the copy k and must not write to r itself.
        return LeesViaKopie(r, &c->m_Dwars, [&](Str_Beton_DwarsWap* k) {
            // The header is read first because it is the only step here that can refuse. The steps
            // after it cannot fail.
            if (!BetonLeesKop(c, &k->Geometrie, &k->WapeningGegevens, 2)) return false;
            LeesBeugels(c, &k->Beugels, true);
            CBetonBelastingV& v = *c->m_pBelastingV;
            // Any choice other than 0 is stored as 1.
            k->BelastingOptie = v.m_nTrekzijde != 0 ? 1 : 0;
            k->BelastingWaarde1 = v.m_NEd.GetValue();
            k->BelastingWaarde2 = v.m_MEd.GetValue();
            return true;
        });
    });
}

KR_EXPORT int32_t Krkonb3_Getdata(Str_Beton_Torsiewap* r) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        RUzConBetonDlg* c = r ? BetonContainerVoor(BETON_TORSIE) : nullptr;
        if (!c || !c->m_pGeometrie || !c->m_pWapening || !c->m_pBelastingT || !c->m_pBeugels) return 0;
        if (!Vastgelegd(c)) return 0;
        return LeesViaKopie(r, &c->m_Torsie, [&](Str_Beton_Torsiewap* k) {
            // Torsion reads four faces, where bending and shear read two.
            if (!BetonLeesKop(c, &k->Geometrie, &k->WapeningGegevens, 4)) return false;
            STR_BETON_BEUGELS& b = k->Beugels;
            // Torsion takes no list of spacings from this page, so that part of the record is left
            // alone. The stirrup list has to be read before the prescribed diameter is looked up
            // in it below.
            LeesBeugels(c, &b, false);
            CBetonBeugels& p = *c->m_pBeugels;
            // Only choice 1 means prescribed stirrups; any other value is stored as 0.
            b.BerekeningsType = p.m_nVoorgeschreven == 1 ? 1 : 0;
            ZetTekst(b.Wapening, sizeof b.Wapening, Kort(p.m_strWapening, 39));
            if (b.BerekeningsType == 1) {
                // The prescribed stirrups' diameter selected in the list, or as the own diameter.
                WapComb comb{};
                // The element type is first translated to the numbering that the text reader uses,
                // for example type 0 to 2. When the text does not yield a combination, the
                // selection read from the list stands unchanged.
                if (KRBET_wapstr2WapComb(b.Wapening, BetonElementType_NaarStaafTekstSoort(k->Geometrie.ElementType),
                                         1000.0, 0.0, &comb) == 1) {
                    // Only the first group of the combination counts for the diameter.
                    const double d = comb.Groep[0].diam;
                    bool gevonden = false;
                    // The listed diameters are whole numbers and the tolerance is tiny, so this
                    // amounts to an exact match: 8 matches 8.0 and nothing near it. Diameters
                    // already selected stay selected.
                    for (int j = 0; j < b.AantalBeugelDiameters && j < 10; ++j)
                        if (std::fabs(static_cast<double>(b.BeugelDiameters[j]) - d) < 2.22e-16) {
                            b.BeugelGeselecteerd[j] = 1;
                            gevonden = true;
                        }
                    // A diameter missing from the list takes the place of the own diameter in
                    // entry 9, whatever was there before.
                    if (!gevonden) {
                        b.BeugelDiameters[9] = static_cast<int32_t>(d);
                        b.BeugelGeselecteerd[9] = 1;
                    }
                }
            }
            CBetonBelastingT& t = *c->m_pBelastingT;
            for (int i = 0; i < 10; ++i) k->TorsieWaarden[i] = t.m_waarde[i].GetValue();
            const LRESULT klasse = t.m_cbKlasse.m_hWnd ? t.m_cbKlasse.SendMessage(CB_GETCURSEL) : -1;
            // While the box does not exist or has no selection, the index remembered by the page
            // is used.
            k->LijstIndex = klasse >= 0 ? static_cast<int32_t>(klasse) : t.m_nKlasse;
            const double reductie = t.m_reductie.GetValue();
            // A zero factor is stored as 1.0, so leaving it at zero means no reduction; 0.8 stays
            // 0.8.
            k->LaatsteWaarde = reductie == 0.0 ? 1.0 : reductie;
            return true;
        });
    });
}

KR_EXPORT int32_t Krkonb7_Getdata(Str_Beton_Verank_Input* r) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        RUzConBetonDlg* c = r ? BetonContainerVoor(BETON_VERANKERING) : nullptr;
        // This module has a single page, so there is no shared header of shape and reinforcement
        // to read here.
        if (!c || !c->m_pVerankering) return 0;
        if (!Vastgelegd(c)) return 0;
        return LeesViaKopie(r, &c->m_Verank, [&](Str_Beton_Verank_Input* k) {
            CBetonVerankeringslengte& p = *c->m_pVerankering;
            ZetTekst(k->BetonKwaliteit, sizeof k->BetonKwaliteit, p.m_strKwaliteit.GetString());
            k->BetonSterkte = p.m_dSterkte;
            k->StaalSoort = p.m_nStaalSoort;
            k->Diameter = p.m_dDiameter;
            k->Staalspanning = p.m_staalspanning.GetValue();
            k->Oppervlak = p.m_n1131;
            const bool oudeNorm = KRLIB_GetNormBeton() == 1;
            // The same record field is fed by two different controls, depending on the concrete
            // standard that is set.
            k->Optie60 = oudeNorm ? (p.m_n1052 ? 1 : 0) : p.m_n1051;
            k->Optie64 = p.m_n1132 ? 1 : 0;
            k->Optie68 = p.m_n1005;
            k->Waarde72 = p.m_1050.GetValue();
            k->Dekking = p.m_1048.GetValue();
            k->FactorK = p.m_factorK.GetValue();
            k->Optie120 = p.m_n1047;
            k->Waarde128 = p.m_1054.GetValue();
            k->Optie136 = p.m_n1055 ? 1 : 0;
            k->Optie140 = p.m_n1004;
            if (!oudeNorm) {
                double fyk = 0.0, eps = 0.0;
                // When the grade is not found in the table, the record keeps its earlier steel
                // values and the check on the stress does not take place.
                if (BetonstaalUitTabel(k->StaalSoort, &fyk, &eps)) {
                    k->StaalKwaliteit = fyk;
                    k->Eps_uk_Waarde = eps;
                    // 8.4.3(2): sigma_sd is the design stress of the bar, at most its f_yd =
                    // fyk/gamma_s (3.2.7(2)); a larger stress the grade cannot carry is refused.
                    double gc = 1.5, gs = 1.15, gp = 1.1;
                    // The factors have starting values before the call, and only the one for steel
                    // is used afterwards.
                    EN2_P11_NA_2_4_2_4_tabel_2_1N(ONTWERP_BLIJVEND, &gc, &gs, &gp);
                    const double fyd = gs > 0.0 ? fyk / gs : fyk;
                    // With fyk 500 and a factor of 1.15 the limit is 434.8. The margin of 0.5 lets
                    // a rounded input of 435 through, while 436 is refused. The absolute value
                    // treats tension and compression alike.
                    if (std::fabs(static_cast<double>(k->Staalspanning)) > fyd + 0.5) {
                        char t[400];
                        std::snprintf(t, sizeof t, BetonGetdataTekst(BGT_STAALSPANNING_BOVEN_FYD),
                                      std::fabs(static_cast<double>(k->Staalspanning)), fyd, fyk, gs);
                        if (p.m_staalspanning.m_hWnd) ::SetFocus(p.m_staalspanning.m_hWnd);
                        MessageBoxA(c->m_hWnd, t, BetonInvoerTekst(10), MB_OK | MB_ICONEXCLAMATION);
                        // False makes LeesViaKopie drop the copy, so the fields filled above do
                        // not reach the host's record.
                        return false;
                    }
                }
            }
            return true;
        });
    });
}

namespace {

// A point or edge load and a length of the slab pages that the calculation takes only when
// positive: a negative one is refused at its field, not left out without a word.
bool NietNegatief(RUzConBetonDlg* c, CBetonRecordPagina& pagina, std::initializer_list<int> controls) {
    // Stops at the first negative value, so the user gets one message at a time with the focus on
    // the field it concerns. Zero is accepted.
    for (const int id : controls) {
        const double v = pagina.Waarde(id);
        if (!(v < 0.0)) continue;
        if (HWND veld = pagina.m_hWnd ? GetDlgItem(pagina.m_hWnd, id) : nullptr) ::SetFocus(veld);
        char t[300];
        std::snprintf(t, sizeof t, BetonGetdataTekst(BGT_NEGATIEF), v);
        MessageBoxA(c->m_hWnd, t, BetonInvoerTekst(10), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

// The strip beam carries a flight's width at either end of the landing's span: two end zones
// longer than the span would overlap, so that input is refused at the flight width.
bool EindzonesPassen(RUzConBetonDlg* c, CBetonRecordPagina& pagina) {
    constexpr int kTrapbreedte = 2011, kOverspanning = 2005;
    const double a = pagina.Waarde(kTrapbreedte), L = pagina.Waarde(kOverspanning);
    // Two widths of 1200 on a span of 2300 need 2400 and are refused. On a span of 2400 they just
    // meet, which is accepted.
    if (!(2.0 * a > L)) return true;
    if (HWND veld = pagina.m_hWnd ? GetDlgItem(pagina.m_hWnd, kTrapbreedte) : nullptr) ::SetFocus(veld);
    char t[400];
    std::snprintf(t, sizeof t, BetonGetdataTekst(BGT_EINDZONES_TE_LANG), a, L);
    MessageBoxA(c->m_hWnd, t, BetonInvoerTekst(10), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

}  // namespace

KR_EXPORT int32_t Krkonb8_Getdata(STR_BETON_BALKONPLAAT* r) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        RUzConBetonDlg* c = r ? BetonContainerVoor(BETON_BALKON) : nullptr;
        BetonPlaatPaginas* p = BetonPlaatPaginas_Van(c);
        // All three pages are needed, because the reader below uses them without testing again.
        if (!p || !p->balkonGeometrie || !p->balkonMaterialen || !p->balkonBelasting) return 0;
        // The container's own pages and the slab pages are stored by separate calls, and both must
        // succeed before any value is read.
        if (!Vastgelegd(c) || !BetonPlaatPaginas_Vastleggen(c)) return 0;
        // The point load and the edge load.
        if (!NietNegatief(c, *p->balkonBelasting, {1139, 1145})) return 0;
        return LeesViaKopie(r, &c->m_Balkon, [&](STR_BETON_BALKONPLAAT* k) {
            auto* bytes = reinterpret_cast<uint8_t*>(k);
            // Geometry and loads are written by the pages themselves through a byte pointer into
            // the copy. The material fields follow one by one.
            p->balkonGeometrie->Bewaar(bytes);
            p->balkonBelasting->Bewaar(bytes);
            CBetonWapeningBalkonplaat& m = *p->balkonMaterialen;
            k->BetonSterkte = m.m_dSterkte;
            k->SG_Beton = m.m_1145.GetValue();
            ZetTekst(k->BetonKwaliteit, sizeof k->BetonKwaliteit, m.m_strKwaliteit.GetString());
            k->StaalSoort = m.m_nStaalSoort;
            // Index z is the same face in the page and in the record, so cover, minimum cover and
            // exposure data stay together.
            for (int z = 0; z < 2; ++z) {
                CBetonBalkonplaatWapeningZijde& zijde = *m.m_zijde[z];
                k->Dekking[z] = zijde.m_dActieveDekking;
                k->MinDekking[z] = zijde.m_dekking.cmin;
                k->MilieuGegevens[z] = zijde.m_milieu;
                // The size is that of the page's structure, so the record's entry must have the
                // same layout and at least that size.
                std::memcpy(&k->MinDekkingGegevens[z], &zijde.m_dekking, sizeof zijde.m_dekking);
            }
            k->GrootsteKorrel = m.m_korrel.GetValue();
            k->KruipFactor = m.m_1143.GetValue();
            k->DiameterVerdeelWapening = m.m_dDiameter;
            k->LaagHoofdwapening = m.m_nLaag;
            k->ZijdeTransportWapening = m.m_n1130;
            char* teksten[4] = {k->WapeningEindfase, k->WapeningBalustrade, k->WapeningGevel, k->WapeningTransport};
            // The record has 20 bytes per text: at most 19 characters and the terminator. The
            // order of the pointers above must match the order of the page's texts.
            for (int i = 0; i < 4; ++i) ZetTekst(teksten[i], 20, Kort(m.m_tekst[i], 19));
            double fyk = 0.0, eps = 0.0;
            // With standard number 1, or a grade that is not in the table, the steel values of the
            // record stay as they were.
            if (KRLIB_GetNormBeton() != 1 && BetonstaalUitTabel(k->StaalSoort, &fyk, &eps)) {
                k->StaalKwaliteit = fyk;
                k->Eps_uk_Waarde = eps;
            }
            return true;
        });
    });
}

KR_EXPORT int32_t Krkonb9_Getdata(STR_BETON_BORDESPLAAT* r) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        RUzConBetonDlg* c = r ? BetonContainerVoor(BETON_BORDES) : nullptr;
        BetonPlaatPaginas* p = BetonPlaatPaginas_Van(c);
        if (!p || !p->bordesGeometrie || !p->bordesMaterialen || !p->bordesBelasting) return 0;
        if (!Vastgelegd(c) || !BetonPlaatPaginas_Vastleggen(c)) return 0;
        // The two point loads, and the landing's length `geometrie3`.
        if (!NietNegatief(c, *p->bordesBelasting, {1139, 1140}) || !NietNegatief(c, *p->bordesGeometrie, {2006}))
            return 0;
        // The flights' two end zones on the strip beam must fit on the landing's span.
        if (!EindzonesPassen(c, *p->bordesGeometrie)) return 0;
        return LeesViaKopie(r, &c->m_Bordes, [&](STR_BETON_BORDESPLAAT* k) {
            auto* bytes = reinterpret_cast<uint8_t*>(k);
            p->bordesGeometrie->Bewaar(bytes);
            // The three options are set after the geometry page has written its part, so these
            // values of 0 or 1 are the ones that remain.
            for (int i = 0; i < 3; ++i) k->GeometrieOptie[i] = p->bordesGeometrie->m_nOptie[i] ? 1 : 0;
            p->bordesBelasting->Bewaar(bytes);
            CBetonWapeningBordes& m = *p->bordesMaterialen;
            k->BetonSterkte = m.m_dSterkte;
            k->SG_Beton = m.m_1145.GetValue();
            ZetTekst(k->BetonKwaliteit, sizeof k->BetonKwaliteit, m.m_strKwaliteit.GetString());
            k->StaalSoort = m.m_nStaalSoort;
            // The cover of the field the layout uses (1056 with the main bars outside, else 1160)
            // and the minimum of that bar kind.
            const bool buiten = KRLIB_GetNormBeton() > 1 && m.m_nLaag == 1;
            // Cover and minimum hang on the same flag. Changing one condition without the other
            // would compare the cover of one bar kind with the minimum of another.
            k->Dekking = buiten ? m.m_1056.GetValue() : m.m_1160.GetValue();
            k->MinDekking = buiten ? m.m_1164.GetValue() : m.m_1057.GetValue();
            k->MilieuGegevens = m.m_milieu;
            std::memcpy(&k->MinDekkingGegevens, &m.m_dekking, sizeof m.m_dekking);
            k->GrootsteKorrel = m.m_korrel.GetValue();
            k->KruipFactor = m.m_1143.GetValue();
            k->DiameterVerdeelWapening = m.m_dDiameter;
            k->LaagHoofdwapening = m.m_nLaag;
            // The eight texts are matched by position only: entry i here receives text i of the
            // page. A new or moved text must change in both places.
            char* teksten[8] = {k->WapeningBoomBoven, k->WapeningBoomOnder, k->WapeningEindfase, k->WapeningNeus,
                                k->WapeningStrook,    k->WapeningTransport, k->WapeningTrapEindfase, k->WapeningTrapTransport};
            for (int i = 0; i < 8; ++i) ZetTekst(teksten[i], 20, Kort(m.m_tekst[i], 19));
            double fyk = 0.0, eps = 0.0;
            // The steel values follow from the chosen grade and are not read from a field on the
            // page.
            if (KRLIB_GetNormBeton() != 1 && BetonstaalUitTabel(k->StaalSoort, &fyk, &eps)) {
                k->StaalKwaliteit = fyk;
                k->Eps_uk_Waarde = eps;
            }
            return true;
        });
    });
}

KR_EXPORT int32_t Krkonb5Eurocode_Getdata(Str_Beton_Pons_Deuvels* r) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        RUzConBetonDlg* c = r ? BetonContainerVoor(BETON_PONS) : nullptr;
        if (!c) return 0;
        // Each of the three pages may be absent. The group of fields belonging to an absent page
        // then keeps the values the record came with.
        auto* g = c->Pagina<CBetonGeometriePonsEurocode>();
        auto* b = c->Pagina<CBetonBelastingPonsEurocode>();
        auto* d = c->Pagina<CPelrikPonsDeuvels>();
        if (!Vastgelegd(c)) return 0;
        Str_Beton_Pons_Deuvels* werk = &c->m_Pons;
        // The host can pass the container's own working record. That case is remembered because
        // the message list must then be handled differently.
        const bool isWerk = r == werk;
        const int32_t gelezen = LeesViaKopie(r, werk, [&](Str_Beton_Pons_Deuvels* k) {
            if (g) {
                k->BetonSterkte = g->m_dSterkte;
                ZetTekst(k->BetonKwaliteit, sizeof k->BetonKwaliteit, Kort(g->m_strKwaliteit, 19));
                k->GeometrieOptie1 = g->m_nPositie;
                k->GeometrieOptie2 = g->m_nOptie34;
                k->C1 = g->m_c1.GetValue();
                k->C2 = g->m_c2.GetValue();
                k->RandAfstand1 = g->m_rand1.GetValue();
                k->RandAfstand2 = g->m_rand2.GetValue();
                k->GeometrieWaarde[0] = g->m_kop1.GetValue();
                k->GeometrieWaarde[1] = g->m_kop2.GetValue();
                k->GeometrieWaarde[2] = g->m_kopH.GetValue();
                k->Dikte = g->m_d.GetValue();
                k->GeometrieOptie[0] = g->m_nKolomVorm;
                k->GeometrieOptie[2] = g->m_nKopVorm;
                k->GeometrieOptie[3] = g->m_nRondKeuze;
            }
            if (b) {
                k->StaalSoort = b->m_nStaalSoort;
                k->RadialeAfstand = b->m_sr.GetValue();
                k->TangentieleAfstand = b->m_st.GetValue();
                k->MinOppervlak = b->m_diameter.GetValue();
                k->Hoek = b->m_hoek.GetValue();
                k->Waarde264 = b->m_ved.GetValue();
                k->Optie272 = b->m_nVasteFactor != 0 ? 1 : 0;
                k->Waarde280 = b->m_factor.GetValue();
                k->Waarde288[0] = b->m_m1.GetValue();
                k->Waarde288[1] = b->m_m2.GetValue();
                double fyk = 0.0, eps = 0.0;
                // The record counts steel grades from 1 and this call from 0. For the user's own
                // steel the strength comes from the page and the strain is fixed at 0.05;
                // otherwise both come from the table, and an unknown grade changes neither.
                if (KRBET_IsEigenBetonStaal(k->StaalSoort - 1)) {
                    k->StaalKwaliteit = b->m_fyk.GetValue();
                    k->Eps_uk_Waarde = 0.05;
                } else if (BetonstaalUitTabel(k->StaalSoort, &fyk, &eps)) {
                    k->StaalKwaliteit = fyk;
                    k->Eps_uk_Waarde = eps;
                }
                for (int i = 0; i < 4; ++i) {
                    ZetTekst(k->Wapening[i], sizeof k->Wapening[i], Kort(b->m_strWapening[i], 19));
                    k->Oppervlakte[i] = b->m_opp[i].GetValue();
                }
                // The page keeps four ratios in one array, which the record divides over two
                // fields of two.
                k->Ratio[0] = b->m_ratio[0].GetValue();
                k->Ratio[1] = b->m_ratio[1].GetValue();
                k->RatioLagen[0] = b->m_ratio[2].GetValue();
                k->RatioLagen[1] = b->m_ratio[3].GetValue();
            }
            if (d) {
                const double diameter = d->m_dDiameter;
                // The diameter is placed by byte offset, so a change in the layout of the record
                // before byte 464 has to be followed here.
                std::memcpy(reinterpret_cast<uint8_t*>(k) + 464, &diameter, sizeof diameter);
                k->DeuvelWaarde = d->m_1013.GetValue();
                k->DeuvelOptie2[0] = d->m_n1009;
                k->DeuvelOptie2[1] = d->m_n1012;
            }
            return true;
        });
        // After the read the working copy is a byte copy of the host's record, message list
        // included. Two records would then refer to one list, and releasing both would free it
        // twice.
        if (!gelezen) return 0;
        // The working copy keeps no message list of its own: a list it holds is the host record's.
        if (!isWerk) std::memset(PonsMeldingen(werk), 0, sizeof(KRBET_MELDINGEN));
        // Under this standard the export ends after reading the input; no punching calculation
        // follows, and the results in the record stay as they stood.
        if (KRLIB_GetNormBeton() == 1) return 1;
        // For the working copy the list is only forgotten, since its owner may still use it. For a
        // host record the old list is released before the calculation makes a new one.
        if (isWerk)
            std::memset(PonsMeldingen(r), 0, sizeof(KRBET_MELDINGEN));
        else
            KRBET_FreeMeldingen(PonsMeldingen(r));
        // The old results are cleared before the calculation starts, so none of them can pass for
        // new ones if it ends early.
        std::memset(r->Resultaten, 0, sizeof r->Resultaten);
        const int32_t ok = PonsBerekenen(r);
        // A calculation on the working copy (a page's change) leaves its results, not its list.
        if (isWerk) KRBET_FreeMeldingen(PonsMeldingen(r));
        // A 0 at this point reports a calculation that did not succeed; the input itself has
        // already been taken over into the record.
        return ok ? 1 : 0;
    });
}

}  // extern "C"
