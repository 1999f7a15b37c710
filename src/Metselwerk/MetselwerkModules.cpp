// The exports of the two masonry modules: defaults, conversion between the design codes, the page
// container, the read-back of the pages and the calculation with its report.
#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "KrConApp.h"
#include "KrConBelastingFactoren.h"
#include "CombinatieLijst.h"
#include "KrConOnderdelen.h"
#include "Metselwerk.h"
#include "MetselwerkPaginas.h"
#include "MetselwerkTeksten.h"
#include "kr_guard.h"
#include "krmbx.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_krprf.h"
#include "plat_mfc.h"

// The map owns the returned text. A pointer stays valid while other numbers are asked for, since
// map nodes do not move, but a second call for the same number assigns its string anew and may
// invalidate the earlier pointer. A null from the lookup gives an empty string.
const char* metselwerk::Tekst(int n) {
    static std::map<int, std::string> cache;
    const char* bron = GetResTekst(KRLIB_GetTxtLib(), "METSELWERK_TEKSTEN", n);
    std::string t;
    for (const char* c = bron ? bron : ""; *c; ++c) {
        // The stored texts spell a line break as a backslash followed by n; the pair becomes one
        // newline, and the extra step skips the n. Reading c[1] stays within the string, because
        // c[0] is not the terminator here.
        if (c[0] == '\\' && c[1] == 'n') {
            t += '\n';
            ++c;
        } else {
            t += *c;
        }
    }
    return (cache[n] = t).c_str();
}

namespace {

using namespace metselwerk;

// Writes a value at a byte offset of an older-code record. The template argument fixes the width,
// so it is spelled out in the calls: a double at 12 fills bytes 12 to 19, an int32_t 4 bytes. The
// copy goes through memcpy because offsets such as 12 and 20 are not multiples of 8.
template <class T>
void Zet(void* r, size_t off, T v) {
    std::memcpy(static_cast<char*>(r) + off, &v, sizeof v);
}
// The counterpart of Zet: the type must match the one written at that offset, as nothing in the
// byte block records it.
template <class T>
T Lees(const void* r, size_t off) {
    T v;
    std::memcpy(&v, static_cast<const char*>(r) + off, sizeof v);
    return v;
}

// The four load factors in the order GetDefaultBelastingFactoren delivers them. In the EN records
// g1 goes to gammaG_b, g2 to gammaG_a, g3 to gammaG_inf and g4 to both gammaQ fields; note that a
// and b are crossed.
struct Gammas {
    double g1, g2, g3, g4;
};
// The first output of the call is not wanted and ends in m. The factors start at zero, so one the
// call leaves unwritten reads as 0.
Gammas Standaard(int klasse) {
    Gammas g{};
    double m = 0;
    GetDefaultBelastingFactoren(klasse, &m, &g.g1, &g.g2, &g.g3, &g.g4);
    return g;
}

// Fills the material defaults shared by both EN records. The fields fxk_handmatig, fxk1, fxk2 and
// soort_voeg are not written and keep what the caller's record held.
void MateriaalStandaard(STR_METSELWERK_MATERIAAL& m) {
    m.soort_steen = 1;
    m.fb = 5.0;
    m.categorie_steen = 1;
    // Masonry code 4 starts with class 5, other codes with class 3; MateriaalUitTgb makes the same
    // choice from its norm argument.
    m.klasse_gammaM = KRLIB_GetNormMetselwerk() == 4 ? 5 : 3;
    m.perc_gaten = 55.0;
    m.K = 0.5;
    m.alfa = 0.65;
    m.beta = 0.25;
    m.rho = 2000.0;
    m.soort_mortel = 1;
    m.groep_mortel = 3;
    m.fm = 2.5;
}

// Bytes 0 to 115 of the older-code records (shared by both modules).
void TgbMateriaalStandaard(void* r, HMODULE tekst) {
    // Clears up to the first module-specific field at 116, so offsets that get no value below,
    // such as 4 and 28 to 55, read as 0.
    std::memset(r, 0, 116);
    Zet<int32_t>(r, 0, 2);
    Zet<int32_t>(r, 8, 21);
    Zet<double>(r, 12, 10.0);
    Zet<double>(r, 20, 2000.0);
    const int32_t soort = Lees<int32_t>(r, 0), kwal = Lees<int32_t>(r, 8);
    if (soort >= 0 && kwal >= 0) {
        char naam[24] = {}, graad[16] = {};
        // Copying one byte less than the size into zeroed buffers keeps both names terminated; a
        // name over 23 characters or a grade over 15 is cut off.
        std::strncpy(naam, GetResTekst(tekst, 14001, soort), sizeof naam - 1);
        std::strncpy(graad, GetResTekst(tekst, 14002, kwal), sizeof graad - 1);
        STRUCTMATERIAAL m{};
        if (KRPRF_GetMateriaalData(naam, "NEN", graad, &m) == 0) {
            Zet<double>(r, 12, m.m_RekenwaardeVloeispanning);
            // Brings the material's weight to the scale of the density field: 20 becomes 20 / 10 *
            // 1000 = 2000.
            Zet<double>(r, 20, m.m_SoortelijkGewicht / 10.0 * 1000.0);
        } else {
            // A failed lookup leaves strength and density at 0 instead of the values written
            // before it.
            Zet<double>(r, 12, 0.0);
            Zet<double>(r, 20, 0.0);
        }
    }
    std::memset(static_cast<char*>(r) + 56, 0, 20);
    Zet<int32_t>(r, 76, 1);
    Zet<int32_t>(r, 80, 1);
    Zet<int32_t>(r, 84, 3);
    Zet<double>(r, 88, 7.5);
    Zet<int32_t>(r, 96, 1);
    Zet<double>(r, 100, 0.2);
    Zet<int32_t>(r, 108, 1);
    Zet<int32_t>(r, 112, 1);
}

// Writes five consecutive doubles, 40 bytes from off: 384 to 423 in the wall record, 188 to 227 in
// the bearing record. The older layout has g4 before g3, unlike the order in Gammas, and closes
// with a fixed 1.0.
void TgbFactoren(void* r, size_t off, int klasse) {
    const Gammas g = Standaard(klasse);
    Zet<double>(r, off, g.g1);
    Zet<double>(r, off + 8, g.g2);
    Zet<double>(r, off + 16, g.g4);
    Zet<double>(r, off + 24, g.g3);
    Zet<double>(r, off + 32, 1.0);
}

// The class mapping of a conversion between the Dutch annex (2) and the recommended values (4).
bool KlasseOmzetten(int norm, STR_METSELWERK_MATERIAAL& m, Str_Metsel_Afm& afm) {
    // Towards code 4, class 1 stays and classes 2 and 3 merge into 2; another class, 5 included,
    // is refused with the record unchanged. The merge cannot be undone: a class 2 converted to 4
    // and back to 2 ends as 3.
    if (norm == 4) {
        if (m.klasse_gammaM == 1) return true;
        if (m.klasse_gammaM == 2 || m.klasse_gammaM == 3) {
            m.klasse_gammaM = 2;
            return true;
        }
        return false;
    }
    // Towards code 2 no class is refused: whatever is not 1 becomes 3, and the rho2_075 option is
    // switched off.
    if (norm == 2) {
        if (m.klasse_gammaM != 1) m.klasse_gammaM = 3;
        afm.rho2_075 = 0;
        return true;
    }
    return false;
}

// Mortar strength to the nearest designation 1 to 7; a midpoint goes to the higher one.
int32_t MortelAanduiding(double fm) {
    // Climbs one designation for each midpoint that fm reaches, which relies on strengths rising
    // with the designation. With neighbours of 4 and 6 the midpoint is 5: an fm of 4.9 stops at
    // the lower one, 5.0 moves on. The loop ends at k = 6, so k + 1 stays within 7 and the result
    // within 1 to 7.
    int32_t a = 1;
    for (int k = 1; k <= 6; ++k) {
        if ((KRMET_GetKwalBijMortelAanduiding(k) + KRMET_GetKwalBijMortelAanduiding(k + 1)) / 2.0 > fm) break;
        ++a;
    }
    return a;
}

// Takes over the material values that both older records keep at the same offsets. The stone
// category and the class are not read from the record but set to fixed values, the class by norm.
void MateriaalUitTgb(STR_METSELWERK_MATERIAAL& m, const void* t, int norm) {
    m.fm = Lees<double>(t, 88);
    m.soort_mortel = Lees<int32_t>(t, 76);
    m.soort_steen = Lees<int32_t>(t, 0);
    m.fb = Lees<double>(t, 12);
    m.perc_gaten = Lees<double>(t, 68);
    m.categorie_steen = 1;
    m.klasse_gammaM = norm == 4 ? 5 : 3;
    NA6_P11_3_6_1_2_NL(m.soort_steen, m.perc_gaten, m.soort_mortel, MetselwerkUit(&m.K), MetselwerkUit(&m.alfa),
                       MetselwerkUit(&m.beta));
}

// Owner for the failure box; null when the application has no main window.
HWND HoofdVenster() {
    CWnd* w = AfxGetMainWnd();
    return w ? w->m_hWnd : nullptr;
}

template <class Pagina>
bool Geldig(Pagina* p) {
    return p && p->m_hWnd;
}

}  // namespace

void Metselwerk_ResetVoorTests() {
    // Windows go before their objects are deleted. The IsWindow test skips a handle whose window
    // has already been destroyed, for instance along with its parent.
    for (CWnd* c : {static_cast<CWnd*>(Metselwerk_WandContainer()), static_cast<CWnd*>(Metselwerk_OpleggingContainer())})
        if (c && c->m_hWnd && IsWindow(c->m_hWnd)) c->DestroyWindow();
    delete Metselwerk_WandContainer();
    delete Metselwerk_OpleggingContainer();
    // The accessors return references, so this resets the shared pointers themselves. Left as they
    // were, the next _EN call would take a deleted container for an existing one.
    Metselwerk_WandContainer() = nullptr;
    Metselwerk_OpleggingContainer() = nullptr;
    // The frame model of a calculation leaves its combinations in the global list.
    KrGlobalArray_Clear(GetGlobaleCombinatieLijst());
}

extern "C" {

// ---- wall stability --------------------------------------------------------------------------------

int32_t MetselwerkKnikstabiliteit_Initdata_EN(STR_METSELWERK_KNIKSTABILITEIT* r, HMODULE tekst) {
    return KrGuard(0, [&]() -> int32_t {
        if (!r) return 0;
        AfxSetResourceHandle(tekst);
        MateriaalStandaard(r->mat);
        r->afm.t = 110.0;
        r->afm.h = 2000.0;
        r->afm.l = 3000.0;
        r->afm.aantal_zijden = 2;
        r->afm.rho2_075 = 0;
        r->afm.e_oplegging = 0.0;
        r->afm.vrijstaand = 0;
        r->afm.buiging_fxk2 = 0;
        r->afm.k_r = 1e10;
        std::memset(r->belasting, 0, sizeof r->belasting);
        // The class asked for here and the gevolgklasse stored below must stay equal, or the
        // record would carry factors of another class.
        const Gammas g = Standaard(2);
        r->gammaG_a = g.g2;
        r->gammaG_b = g.g1;
        r->gammaG_inf = g.g3;
        r->gammaQ_a = r->gammaQ_b = g.g4;
        r->gevolgklasse = 2;
        return 1;
    });
}

int32_t MetselwerkKnikstabiliteit_Initdata_TGB(void* r, HMODULE tekst) {
    return KrGuard(0, [&]() -> int32_t {
        if (!r) return 0;
        AfxSetResourceHandle(tekst);
        TgbMateriaalStandaard(r, tekst);
        // Offsets 116, 124 and 132 hold height, length and thickness, as ConvertData reads them;
        // the bearing record uses the same offsets for other quantities.
        Zet<double>(r, 116, 3000.0);
        Zet<double>(r, 124, 1000.0);
        Zet<double>(r, 132, 100.0);
        Zet<int32_t>(r, 140, 2);
        Zet<int32_t>(r, 144, 1);
        Zet<double>(r, 148, 1e10);
        Zet<int32_t>(r, 156, 0);
        // A load case takes 56 bytes, so the four start at 160, 216, 272 and 328 and end at 384,
        // where the load factors begin.
        for (int k = 0; k < 4; ++k) std::memset(static_cast<char*>(r) + 160 + 56 * k, 0, 48);
        TgbFactoren(r, 384, 3);
        Zet<int32_t>(r, 424, 3);
        return 1;
    });
}

// Holds three conversions. Direction 1 fills en from the older record; another direction with norm
// 1 fills the older record from en; with norm 2 or 4 en is adjusted in place and tgb is not
// touched, so it may be null.
int32_t MetselwerkKnikstabiliteit_ConvertData(int16_t richting, int16_t norm, STR_METSELWERK_KNIKSTABILITEIT* en,
                                              void* tgb) {
    return KrGuard(0, [&]() -> int32_t {
        if (!en) return 0;
        if (richting == 1) {
            if (!tgb) return 0;
            MateriaalUitTgb(en->mat, tgb, norm);
            // The older record stores a mortar designation at 84: 3 gives group 2, 4 gives group
            // 1.
            en->mat.groep_mortel = Lees<int32_t>(tgb, 84) < 4 ? 2 : 1;
            en->mat.soort_voeg = 0;
            en->mat.rho = Lees<double>(tgb, 20);
            // Derives both flexural strengths from the stone, mortar, density and strengths just
            // read, so it must follow those assignments; the cleared fxk_handmatig below goes with
            // these computed values.
            EN6_P11_3_6_4(en->mat.soort_steen, en->mat.soort_mortel, en->mat.rho, en->mat.fm, 0, 0, en->mat.fb,
                          MetselwerkUit(&en->mat.fxk1), MetselwerkUit(&en->mat.fxk2));
            en->mat.fxk_handmatig = 0;
            en->afm.h = Lees<double>(tgb, 116);
            en->afm.l = Lees<double>(tgb, 124);
            en->afm.t = en->afm.d_c = Lees<double>(tgb, 132);
            // The older record expresses a free-standing wall through its side count: 1 becomes
            // vrijstaand 1 with aantal_zijden 2, while 4 becomes vrijstaand 0 with 4. The opposite
            // direction writes 1 again for a free-standing wall.
            const int32_t zijden = Lees<int32_t>(tgb, 140);
            en->afm.aantal_zijden = zijden > 2 ? zijden : 2;
            en->afm.vrijstaand = zijden < 2 ? 1 : 0;
            en->afm.k_r = Lees<double>(tgb, 148);
            en->afm.buiging_fxk2 = Lees<int32_t>(tgb, 156);
            en->afm.rho2_075 = 0;
            en->afm.b_oplegging = en->afm.l_oplegging = en->afm.a1 = en->afm.a2 = en->afm.e_oplegging = 0.0;
            for (int k = 0; k < 4; ++k) {
                STR_METSELWERK_BELASTING& b = en->belasting[k];
                // The older case is seven doubles in the order N, M_boven, H, q, psi0, Q, e0. It
                // has no place for M_onder, which is the third field of the EN struct, so a block
                // copy would shift the values after M_boven; M_onder itself is left as it was.
                const size_t o = 160 + 56 * static_cast<size_t>(k);
                b.N = Lees<double>(tgb, o);
                b.M_boven = Lees<double>(tgb, o + 8);
                b.H = Lees<double>(tgb, o + 16);
                b.q = Lees<double>(tgb, o + 24);
                b.psi0 = Lees<double>(tgb, o + 32);
                b.Q = Lees<double>(tgb, o + 40);
                b.e0 = Lees<double>(tgb, o + 48);
            }
            // The class is not taken from the older record but set to 2, and the factors at the
            // end follow from that.
            en->gevolgklasse = 2;
            en->eigengewicht_auto = Lees<int32_t>(tgb, 428);
            en->gunstig_permanent = Lees<int32_t>(tgb, 432);
            en->uitvoer_details = Lees<int32_t>(tgb, 436);
        } else if (norm == 1) {
            if (!tgb) return 0;
            // The designation is derived from fm, and fm itself follows at 88, so the two agree.
            Zet<int32_t>(tgb, 84, MortelAanduiding(en->mat.fm));
            Zet<double>(tgb, 88, en->mat.fm);
            Zet<double>(tgb, 100, 0.2);
            Zet<int32_t>(tgb, 108, 1);
            Zet<int32_t>(tgb, 96, 1);
            Zet<int32_t>(tgb, 76, en->mat.soort_mortel);
            Zet<int32_t>(tgb, 112, en->mat.soort_voeg);
            Zet<int32_t>(tgb, 80, 1);
            Zet<int32_t>(tgb, 0, en->mat.soort_steen);
            Zet<int32_t>(tgb, 4, 0);
            Zet<int32_t>(tgb, 8, 21);
            Zet<double>(tgb, 12, en->mat.fb);
            Zet<double>(tgb, 20, en->mat.rho);
            // Clears the unused stretch from 28 up to the hole flag at 56, so that no old bytes
            // remain in a record used before.
            std::memset(static_cast<char*>(tgb) + 28, 0, 28);
            Zet<int32_t>(tgb, 56, en->mat.perc_gaten > 0.0 ? 1 : 0);
            Zet<double>(tgb, 60, 0.0);
            Zet<double>(tgb, 68, en->mat.perc_gaten);
            Zet<double>(tgb, 116, en->afm.h);
            Zet<double>(tgb, 124, en->afm.l);
            Zet<double>(tgb, 132, en->afm.t);
            Zet<int32_t>(tgb, 144, en->afm.vrijstaand == 1 ? 4 : 1);
            Zet<int32_t>(tgb, 140, en->afm.vrijstaand == 1 ? 1 : en->afm.aantal_zijden);
            Zet<double>(tgb, 148, en->afm.k_r);
            Zet<int32_t>(tgb, 156, en->afm.buiging_fxk2);
            for (int k = 0; k < 4; ++k) {
                const STR_METSELWERK_BELASTING& b = en->belasting[k];
                const size_t o = 160 + 56 * static_cast<size_t>(k);
                // Lists the fields in the order of the older layout, the same one the reading
                // branch uses; change both together.
                const double w[7] = {b.N, b.M_boven, b.H, b.q, b.psi0, b.Q, b.e0};
                for (int i = 0; i < 7; ++i) Zet<double>(tgb, o + 8 * static_cast<size_t>(i), w[i]);
            }
            // A class outside 1 to 3 takes the factors of class 3.
            TgbFactoren(tgb, 384, en->gevolgklasse >= 1 && en->gevolgklasse <= 3 ? en->gevolgklasse : 3);
            Zet<int32_t>(tgb, 424, 3);
            Zet<int32_t>(tgb, 428, en->eigengewicht_auto);
            Zet<int32_t>(tgb, 432, en->gunstig_permanent);
            Zet<int32_t>(tgb, 436, en->uitvoer_details);
        } else if (!KlasseOmzetten(norm, en->mat, en->afm)) {
            // Reached for a refused class or an unknown norm, before the factors are renewed, so
            // en is returned unchanged.
            return 0;
        }
        // Shared by the three conversions: the default factors of the class replace those in the
        // record, including values entered by hand. A class outside 1 to 3 keeps its factors.
        if (en->gevolgklasse >= 1 && en->gevolgklasse <= 3) {
            const Gammas g = Standaard(en->gevolgklasse);
            en->gammaG_a = g.g2;
            en->gammaG_b = g.g1;
            en->gammaG_inf = g.g3;
            en->gammaQ_a = en->gammaQ_b = g.g4;
        }
        return 1;
    });
}

HWND MetselwerkKnikstabiliteit_EN(KrConHostPart* deel, HMODULE tekst, STR_METSELWERK_KNIKSTABILITEIT* r) {
    return KrGuard(static_cast<HWND>(nullptr), [&]() -> HWND {
        AfxSetResourceHandle(tekst);
        // A reference to the shared pointer, so the assignments below store or clear the one
        // container that Getdata later reads.
        MetselwerkKnikstabiliteit_Dialog*& c = Metselwerk_WandContainer();
        // The record is copied into the pages just once, when the container is made. With a
        // container present r is ignored and may be null, and the pages keep their contents.
        if (!c) {
            if (!r || !deel) return nullptr;
            Metselwerk_RegistreerSjablonen();
            c = new MetselwerkKnikstabiliteit_Dialog;
            std::memcpy(&c->m_pMateriaal->m_blok, &r->mat, 100);
            std::memcpy(&c->m_pGeometrie->m_blok, &r->afm, 96);
            // Runs on past the four load cases: 256 bytes of loads, the class (4), five factors
            // (40) and three options (12) make 312, ending at krachten. A field added in this
            // stretch changes the size here and in Getdata.
            std::memcpy(&c->m_pBelasting->m_blok, r->belasting, 312);
            if (!c->Create(MTW_SJABLOON_CONTAINER, deel->HostVenster())) {
                // Clearing the pointer lets the next call try again instead of returning a
                // container without a window.
                delete c;
                c = nullptr;
                return nullptr;
            }
        }
        if (deel) deel->ZetModuleObject(c);
        return c ? c->m_hWnd : nullptr;
    });
}

int32_t MetselwerkKnikstabiliteit_Getdata_EN(STR_METSELWERK_KNIKSTABILITEIT* r) {
    return KrGuard(0, [&]() -> int32_t {
        MetselwerkKnikstabiliteit_Dialog* c = Metselwerk_WandContainer();
        // Without a container there is nothing to read back; the result is still 1 and the record
        // keeps its values.
        if (!c || !c->m_pMateriaal || !r) return 1;
        // The pages are read in turn and the first refusal stops the rest. Copying starts after
        // all three have succeeded, so a refused input leaves r untouched.
        if (!c->m_pMateriaal->Getdata() || !c->m_pGeometrie->Getdata() || !c->m_pBelasting->Getdata()) return 0;
        std::memcpy(&r->mat, &c->m_pMateriaal->m_blok, 100);
        std::memcpy(&r->afm, &c->m_pGeometrie->m_blok, 96);
        std::memcpy(r->belasting, &c->m_pBelasting->m_blok, 312);
        return 1;
    });
}

int32_t MetselwerkKnikstabiliteit_Uitvoer_EN(CKrgPagina* pagina, HMODULE tekst, const char* titel,
                                             STR_METSELWERK_KNIKSTABILITEIT* r) {
    return KrGuard(0, [&]() -> int32_t {
        if (!r) return 0;
        AfxSetResourceHandle(tekst);
        // The eccentricity is limited to a quarter of the thickness on either side. For t = 110
        // the limit is 27.5: 30 becomes 27.5 and -40 becomes -27.5. The caller's own record is
        // changed, not a copy.
        const float grens = static_cast<float>(r->afm.t) / 4.0f;
        bool aangepast = false;
        for (STR_METSELWERK_BELASTING& b : r->belasting) {
            if (b.e0 > grens) {
                b.e0 = grens;
                aangepast = true;
            } else if (b.e0 < -grens) {
                // The calculation takes |e0|: a negative value beyond the limit is limited as well.
                b.e0 = -grens;
                aangepast = true;
            }
        }
        // One box covers all adjusted load cases. The text serves as the format and receives a
        // single double, so a translation must keep exactly one matching conversion.
        if (aangepast) {
            char bericht[512];
            std::snprintf(bericht, sizeof bericht, Tekst(T_EXC_BERICHT), static_cast<double>(grens));
            QnMessageBoxRegular(nullptr, bericht, Tekst(T_EXC_TITEL), MB_OK | MB_ICONEXCLAMATION);
        }
        const char* deelTitel = titel ? titel : "";
        // The order matters: the frame stage comes first, and the checks run only when it returned
        // 1.
        if (MetselwerkKnikstabiliteit_Rekenhart_EN(tekst, r) == 1 && MetselwerkKnikstabiliteit_Toetsing(r) == 1) {
            // Without a part title no heading: a rule under an empty line heads nothing.
            if (*deelTitel) PrintOnderdeelKop(pagina, deelTitel, 10, 1, 0.0f, 154000);
            MetselwerkKnikstabiliteit_PrintRapport(pagina, tekst, r);
            return 1;
        }
        // Shows a box only for a paper page with at least one message; for a screen page the
        // failure shows in the return value alone.
        MeldingenFoutmelding(HoofdVenster(), tekst, pagina, deelTitel, MTW_GROEP_MELDINGEN, r->aantal_meldingen,
                             r->meldingen);
        return 0;
    });
}

LRESULT MetselwerkKnikstabiliteit_UpdateDrawing(HWND venster) {
    return KrGuard(static_cast<LRESULT>(0), [&]() -> LRESULT {
        // Only marks the figure control for repainting, background included; the drawing follows
        // with its paint message. A null window or one without control 1053 gives 0.
        HWND figuur = venster ? GetDlgItem(venster, 1053) : nullptr;
        return figuur ? InvalidateRect(figuur, nullptr, TRUE) : 0;
    });
}

// ---- concentrated load --------------------------------------------------------------------------------

int32_t MetselwerkOplegging_Initdata_EN(STR_METSELWERK_OPLEGGING* r, HMODULE tekst) {
    return KrGuard(0, [&]() -> int32_t {
        if (!r) return 0;
        AfxSetResourceHandle(tekst);
        MateriaalStandaard(r->mat);
        r->afm.t = 110.0;
        r->afm.h = 2000.0;
        r->afm.l = 3000.0;
        r->afm.b_oplegging = 80.0;
        r->afm.l_oplegging = 71.0;
        // Centres the bearing, so both lengths must be set first: (3000 - 71) / 2 = 1464.5 on each
        // side.
        r->afm.a1 = r->afm.a2 = (r->afm.l - r->afm.l_oplegging) / 2.0;
        r->afm.aantal_zijden = 2;
        r->afm.rho2_075 = 0;
        r->afm.e_oplegging = 0.0;
        std::memset(r->N_oplegging, 0, sizeof r->N_oplegging);
        const Gammas g = Standaard(2);
        r->gevolgklasse = 2;
        r->gammaG_a = g.g2;
        r->gammaG_b = g.g1;
        r->gammaQ_a = r->gammaQ_b = g.g4;
        return 1;
    });
}

int32_t MetselwerkOplegging_Initdata_TGB(void* r, HMODULE tekst) {
    return KrGuard(0, [&]() -> int32_t {
        if (!r) return 0;
        AfxSetResourceHandle(tekst);
        TgbMateriaalStandaard(r, tekst);
        Zet<double>(r, 116, 80.0);
        Zet<double>(r, 124, 71.0);
        Zet<double>(r, 132, 110.0);
        // The wall length equals the bearing length at 124, so converting these defaults gives a1
        // = a2 = (71 - 71) / 2 = 0.
        Zet<double>(r, 140, 71.0);
        Zet<double>(r, 148, 0.0);
        // Four doubles, one per load, ending at 188 where the factors begin.
        std::memset(static_cast<char*>(r) + 156, 0, 32);
        TgbFactoren(r, 188, 3);
        Zet<int32_t>(r, 228, 1);
        Zet<int32_t>(r, 232, 1);
        return 1;
    });
}

int32_t MetselwerkOplegging_ConvertData(int16_t richting, int16_t norm, STR_METSELWERK_OPLEGGING* en, void* tgb) {
    return KrGuard(0, [&]() -> int32_t {
        if (!en) return 0;
        if (richting == 1) {
            if (!tgb) return 0;
            MateriaalUitTgb(en->mat, tgb, norm);
            en->afm.e_oplegging = Lees<double>(tgb, 148);
            en->afm.l = Lees<double>(tgb, 140);
            en->afm.t = Lees<double>(tgb, 132);
            // The older bearing record has no wall height, so a fixed one is used.
            en->afm.h = 2000.0;
            en->afm.l_oplegging = Lees<double>(tgb, 124);
            en->afm.b_oplegging = Lees<double>(tgb, 116);
            en->afm.rho2_075 = 0;
            en->afm.aantal_zijden = 2;
            // The older record does not store the bearing's position, so it is put in the middle.
            // A bearing of 500 at a1 = 200 on a wall of 3000 comes back from a round trip with a1
            // = 1250.
            en->afm.a1 = en->afm.a2 = (en->afm.l - en->afm.l_oplegging) / 2.0;
            for (int k = 0; k < 4; ++k) en->N_oplegging[k] = Lees<double>(tgb, 156 + 8 * static_cast<size_t>(k));
            en->gevolgklasse = 2;
        } else if (norm == 1) {
            if (!tgb) return 0;
            Zet<double>(tgb, 88, en->mat.fm);
            Zet<double>(tgb, 100, 0.2);
            for (size_t o : {108u, 96u, 112u, 80u}) Zet<int32_t>(tgb, o, 1);
            Zet<int32_t>(tgb, 84, 3);
            Zet<int32_t>(tgb, 76, en->mat.soort_mortel);
            Zet<double>(tgb, 12, en->mat.fb);
            Zet<double>(tgb, 60, 0.0);
            Zet<double>(tgb, 68, en->mat.perc_gaten);
            Zet<double>(tgb, 20, 2000.0);
            Zet<int32_t>(tgb, 56, 0);
            Zet<int32_t>(tgb, 8, 21);
            Zet<int32_t>(tgb, 0, en->mat.soort_steen);
            Zet<int32_t>(tgb, 4, 0);
            std::memset(static_cast<char*>(tgb) + 28, 0, 28);
            Zet<double>(tgb, 148, en->afm.e_oplegging);
            Zet<double>(tgb, 132, en->afm.t);
            Zet<double>(tgb, 124, en->afm.l_oplegging);
            Zet<double>(tgb, 116, en->afm.b_oplegging);
            Zet<double>(tgb, 140, en->afm.l);
            for (int k = 0; k < 4; ++k) Zet<double>(tgb, 156 + 8 * static_cast<size_t>(k), en->N_oplegging[k]);
            TgbFactoren(tgb, 188, 3);
            Zet<int32_t>(tgb, 232, 1);
            Zet<int32_t>(tgb, 228, 1);
        } else if (!KlasseOmzetten(norm, en->mat, en->afm)) {
            return 0;
        }
        if (en->gevolgklasse >= 1 && en->gevolgklasse <= 3) {
            const Gammas g = Standaard(en->gevolgklasse);
            en->gammaG_a = g.g2;
            en->gammaG_b = g.g1;
            en->gammaQ_a = en->gammaQ_b = g.g4;
        }
        return 1;
    });
}

HWND MetselwerkOplegging_EN(KrConHostPart* deel, HMODULE tekst, STR_METSELWERK_OPLEGGING* r) {
    return KrGuard(static_cast<HWND>(nullptr), [&]() -> HWND {
        AfxSetResourceHandle(tekst);
        MetselwerkOplegging_Dialog*& c = Metselwerk_OpleggingContainer();
        if (!c) {
            if (!r || !deel) return nullptr;
            Metselwerk_RegistreerSjablonen();
            c = new MetselwerkOplegging_Dialog;
            std::memcpy(&c->m_pMateriaal->m_blok, &r->mat, 100);
            std::memcpy(&c->m_pGeometrie->m_blok, &r->afm, 96);
            std::memcpy(c->m_pBelasting->m_blok.N, r->N_oplegging, 32);
            // From the class up to fk: 4 bytes for the class and six doubles, 52 in total. The
            // page block must keep these fields in the order of the record.
            std::memcpy(&c->m_pBelasting->m_blok.gevolgklasse, &r->gevolgklasse, 52);
            if (!c->Create(MTW_SJABLOON_CONTAINER, deel->HostVenster())) {
                delete c;
                c = nullptr;
                return nullptr;
            }
        }
        if (deel) deel->ZetModuleObject(c);
        return c ? c->m_hWnd : nullptr;
    });
}

int32_t MetselwerkOplegging_Getdata_EN(STR_METSELWERK_OPLEGGING* r) {
    return KrGuard(0, [&]() -> int32_t {
        MetselwerkOplegging_Dialog* c = Metselwerk_OpleggingContainer();
        if (!c || !c->m_pMateriaal || !r) return 1;
        // Unlike the wall module, the container's own controls are transferred and validated
        // first; a failure there returns 0 before a page is read.
        if (!c->UpdateData(TRUE)) return 0;
        if (!c->m_pMateriaal->Getdata() || !c->m_pGeometrie->Getdata() || !c->m_pBelasting->Getdata()) return 0;
        std::memcpy(&r->mat, &c->m_pMateriaal->m_blok, 100);
        std::memcpy(&r->afm, &c->m_pGeometrie->m_blok, 96);
        std::memcpy(r->N_oplegging, c->m_pBelasting->m_blok.N, 32);
        std::memcpy(&r->gevolgklasse, &c->m_pBelasting->m_blok.gevolgklasse, 52);
        return 1;
    });
}

int32_t MetselwerkOplegging_Uitvoer_EN(CKrgPagina* pagina, HMODULE tekst, const char* titel,
                                       STR_METSELWERK_OPLEGGING* r) {
    return KrGuard(0, [&]() -> int32_t {
        if (!r) return 0;
        AfxSetResourceHandle(tekst);
        const char* deelTitel = titel ? titel : "";
        // This module has no frame stage, so a single call does the whole calculation; on failure
        // its messages are in r for the box below.
        if (MetselwerkOplegging_Toetsing(r) == 1) {
            // Without a part title no heading: a rule under an empty line heads nothing.
            if (*deelTitel) PrintOnderdeelKop(pagina, deelTitel, 10, 1, 0.0f, 155000);
            MetselwerkOplegging_PrintRapport(pagina, tekst, r);
            return 1;
        }
        MeldingenFoutmelding(HoofdVenster(), tekst, pagina, deelTitel, MTW_GROEP_MELDINGEN, r->aantal_meldingen,
                             r->meldingen);
        return 0;
    });
}

// The call can be shared because the figure is found by the same control number in both modules.
LRESULT MetselwerkOplegging_UpdateDrawing(HWND venster) { return MetselwerkKnikstabiliteit_UpdateDrawing(venster); }

}  // extern "C"

// Adapts the typed export to the host's untyped pattern. The casts are unchecked, so r must be a
// wall record; *pagina becomes null when the container could not be made.
extern "C" HWND MetselwerkKnikstabiliteit_HostDialog(KrConHostPart* deel, void* hostData, void* r, HWND* pagina) {
    HWND c = MetselwerkKnikstabiliteit_EN(deel, static_cast<HMODULE>(hostData), static_cast<STR_METSELWERK_KNIKSTABILITEIT*>(r));
    if (pagina) *pagina = c;
    return c;
}

// The same adapter for the bearing module; here r must be a STR_METSELWERK_OPLEGGING.
extern "C" HWND MetselwerkOplegging_HostDialog(KrConHostPart* deel, void* hostData, void* r, HWND* pagina) {
    HWND c = MetselwerkOplegging_EN(deel, static_cast<HMODULE>(hostData), static_cast<STR_METSELWERK_OPLEGGING*>(r));
    if (pagina) *pagina = c;
    return c;
}
