// The balcony-slab module of the concrete family in the host's module job (module number 9,
// served by the Krkonb8 exports): the page container of KrKonb, the fields typed into its
// geometry, materials (a tab per face) and loads pages, Krkonb8_Getdata and Krkonb8_Uitvoer.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "BetonBalkon.h"
#include "BetonConversie.h"
#include "invoer.h"
#include "module_beton.h"
#include "module_job.h"
#include "plat_krbet.h"
#include "plat_krlib.h"

namespace {

using R = STR_BETON_BALKONPLAAT;

// The verdict's naming of an edge beam whose bars lie closer than 8.2(2) allows.
constexpr unsigned TXT_AFSTAND_BALUSTRADE = 62293, TXT_AFSTAND_GEVEL = 62294;

// The verdict's naming of the governing check.
enum : unsigned {
    TXT_PLAAT_TRANSPORT = 62230,
    TXT_PLAAT_BUIGING = 62231,
    TXT_PLAAT_SCHEUR = 62232,
    TXT_PLAAT_DOORBUIGING = 62233,
    TXT_PLAAT_BIJKOMEND = 62234,
    TXT_BALUSTRADE_BUIGING = 62235,
    TXT_BALUSTRADE_SCHEUR = 62236,
    TXT_GEVEL_BUIGING = 62237,
    TXT_GEVEL_SCHEUR = 62238
};

// A beam's clear bar spacing as a unity check: its minimum over the spacing (a spacing of 0 or
// less fails outright); nothing when it holds.
void Afstand(BetonHostStrookUc& u, const float a[2]) {
    if (a[1] > 0.0f) u.Verhouding(a[1], std::max(a[0], 0.0f));
}

double Waarde(const BetonHostStrookUc& u) {
    float uc = 0.0f;
    u.Uitkomst(&uc);
    return uc;
}

// The unity check of the report's blocks: the slab's bending, crack width and deflection, the
// two edge beams' bending, crack widths and clear bar spacing.
// Each named for the verdict by its part and check.
BetonHostStrookUc Toetsen(const STR_BALKON_RESULTATEN& res) {
    BetonHostStrookUc u;
    const std::pair<unsigned, const STR_STROOK_WAPENING*> buiging[] = {
        {TXT_PLAAT_TRANSPORT, &res.Transport}, {TXT_PLAAT_BUIGING, &res.Eindfase},
        {TXT_BALUSTRADE_BUIGING, &res.Balustrade}, {TXT_GEVEL_BUIGING, &res.Gevel}};
    for (const auto& [t, w] : buiging) {
        u.Deel(t);
        u.Buiging(*w);
    }
    const std::pair<unsigned, const STR_STROOK_SCHEUR*> scheur[] = {
        {TXT_PLAAT_SCHEUR, &res.EindfaseScheur}, {TXT_BALUSTRADE_SCHEUR, &res.BalustradeScheur},
        {TXT_GEVEL_SCHEUR, &res.GevelScheur}};
    for (const auto& [t, sc] : scheur) {
        u.Deel(t);
        u.Scheur(*sc);
    }
    u.Doorbuiging(res.Doorbuiging, TXT_PLAAT_DOORBUIGING, TXT_PLAAT_BIJKOMEND);
    u.Deel(0);  // a spacing that falls short is named by the verdict's own reason
    Afstand(u, res.BalustradeAfstand);
    Afstand(u, res.GevelAfstand);
    return u;
}

double Uc(const STR_BALKON_RESULTATEN& res) { return Waarde(Toetsen(res)); }

// The spacing's own unity check of a beam (0 when it holds).
double AfstandUc(const float a[2]) {
    BetonHostStrookUc u;
    Afstand(u, a);
    return Waarde(u);
}

// A new record: the module's defaults, then the host's own choices: a slab of 200 on 3 m in
// C30/37 with B500B, covers 25 to the distribution bars (layout 0), both faces XC3, creep factor
// 2.7, the factors of the Dutch annex (1.35/1.2 and 1.5), psi 0.25, a design life of 50 years.
void BeginRecord(void* p) {
    auto* r = static_cast<R*>(p);
    std::memset(r, 0, sizeof *r);
    Krkonb8_Initdata(r);
    const double geometrie[7] = {200.0, 1200.0, 300.0, 300.0, 3000.0, 150.0, 150.0};
    std::memcpy(r->Geometrie, geometrie, sizeof geometrie);
    Beton_KopieerTekst(r->BetonKwaliteit, sizeof r->BetonKwaliteit, "C30/37");
    r->StaalSoort = 5;
    r->TypeSpanRekStaal = 2;  // the horizontal top branch (Figure 3.8 B)
    r->TypeSpanRekBeton = SPANREK_PARABOOL;
    r->Dekking[0] = r->Dekking[1] = 25.0;
    r->MilieuGegevens[0].Milieu = r->MilieuGegevens[1].Milieu = MIL_XC3;
    r->KruipFactor = 2.7;
    r->LaagHoofdwapening = 0;
    r->Conversie[1] = 50;
    const double belasting[12] = {0.0, 0.0, 0.0, 0.0, 2.5, 1.35, 1.2, 1.5, 1.0, 0.25, 1.0, 1.5};
    std::memcpy(r->Belasting, belasting, sizeof belasting);
}

std::vector<ModuleVeld> Velden() {
    std::vector<ModuleVeld> v;
    BetonHost_PaginaVelden(v, BETON_BALKON);
    BetonHost_RecordVelden(v, offsetof(R, TypeSpanRekBeton), offsetof(R, TypeSpanRekStaal),
                           offsetof(R, Conversie) + sizeof(int32_t));  // Conversie[1]: the design life
    return v;
}

ModuleDefinitie Definitie() {
    ModuleDefinitie d{"balkon", "KrKonb", "Krkonb8_Getdata", "Krkonb8_Uitvoer", sizeof(R), BeginRecord, Velden()};
    d.zelfOpruimend = true;
    d.schakelaar = BetonHost_PlaatSchakelaar;
    d.maakAanroep = BetonHost_Maak;
    d.vrijRecord = [](void* r) { KRBET_FreeMeldingen(&BalkonResultaten(static_cast<R*>(r))->Meldingen); };
    d.referentieperiode = offsetof(R, Conversie[1]);  // the design working life of its cover
    // The check and the calculation through their exports' own types.
    d.controleAanroep = &ModuleRoep<int32_t (*)(R*)>::Controle;
    d.rekenAanroep = &ModuleRoep<int32_t (*)(CKrgPagina*, HINSTANCE, const char*, R*)>::Reken;
    // The verdict of the report's blocks; a clear bar spacing below its minimum fails the part
    // (a detailing rule, not a remark) and, where it governs, the verdict names the beam.
    d.oordeel = [](const void* p, float* uc) {
        *uc = static_cast<float>(Uc(*BalkonResultaten(static_cast<const R*>(p))));
        return 1;
    };
    d.oordeelReden = [](const void* p) -> std::string {
        const STR_BALKON_RESULTATEN& res = *BalkonResultaten(static_cast<const R*>(p));
        const double totaal = Uc(res), bal = AfstandUc(res.BalustradeAfstand), gev = AfstandUc(res.GevelAfstand);
        if (bal > 1.0 && bal >= gev && bal >= totaal)
            return Invoer_Tekst(TXT_AFSTAND_BALUSTRADE, static_cast<double>(res.BalustradeAfstand[0]),
                                static_cast<double>(res.BalustradeAfstand[1]));
        if (gev > 1.0 && gev >= totaal)
            return Invoer_Tekst(TXT_AFSTAND_GEVEL, static_cast<double>(res.GevelAfstand[0]),
                                static_cast<double>(res.GevelAfstand[1]));
        return "";
    };
    d.oordeelPlaats = [](const void* p) -> std::string {
        const unsigned t = Toetsen(*BalkonResultaten(static_cast<const R*>(p))).Maatgevend();
        return t ? Invoer_Tekst(t) : std::string();
    };
    return d;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(Definitie());

}  // namespace
