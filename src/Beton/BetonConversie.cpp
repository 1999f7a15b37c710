/*
 * Fills input records with default values and converts concrete quality, exposure class and
 * reinforcing steel from one norm variant to another. The concrete library reads its variant from
 * one shared information block, so the quality conversions set it for a single call and put the
 * old one back. Krkonb1_Initdata stacks the smaller initialisers, with the minimum cover last
 * because it reads what they set. Krkonb1_ConvertData first copies the input and then converts the
 * copy in place. Most entry points run their body inside KrGuard.
 */
#include "BetonConversie.h"

#include <cmath>
#include <cstring>

#include "KrbetUi.h"
#include "NumList.h"
#include "kr_guard.h"
#include "plat_krbet.h"
#include "plat_krlib.h"
#include "plat_krlib_alginst.h"

// The order is fixed, because BetonstaalUitTabel indexes by position. Records count from 1 and the
// table from 0, so StaalSoort 4 is row 3, B500A. The ultimate strain is in percent here and a
// fraction everywhere else: 2.5 becomes 0.025.
const BetonstaalRij BetonstaalTabel[10] = {
    {0, "B400A", 400.0, 0, 2.5}, {1, "B400B", 400.0, 0, 5.0}, {2, "B400C", 400.0, 0, 7.5},
    {3, "B500A", 500.0, 1, 2.5}, {4, "B500B", 500.0, 0, 5.0}, {5, "B500C", 500.0, 0, 7.5},
    {6, "B600A", 600.0, 0, 2.5}, {7, "B600B", 600.0, 0, 5.0}, {8, "B600C", 600.0, 0, 7.5},
    {9, "User", 0.0, 0, 0.0},
};

namespace {

STR_BETON_DLL_INFO* BetonInfo() { return static_cast<STR_BETON_DLL_INFO*>(KRLIB_GetNormFnPointer(2)); }

// Sets the concrete variant and gives back the one it replaces.
int16_t ZetVariant(int16_t variant) {
    // Without the information block there is nothing to set. The 0 returned then does no harm,
    // since HerstelVariant also skips a missing block.
    STR_BETON_DLL_INFO* info = BetonInfo();
    if (!info) return 0;
    const int16_t oud = info->e2NormType;
    info->e2NormType = variant;
    return oud;
}

void HerstelVariant(int16_t variant) {
    if (STR_BETON_DLL_INFO* info = BetonInfo()) info->e2NormType = variant;
}


}  // namespace

bool IsEurocodeBeton(int16_t variant) { return variant == 2 || variant == 4; }

// Takes the record's number, counted from 1. Outside 1 to 10 it returns false and leaves both
// outputs as they were, so the caller must initialise them.
bool BetonstaalUitTabel(int32_t staalSoort, double* fyk, double* eps_uk) {
    if (staalSoort < 1 || staalSoort > 10) return false;
    const BetonstaalRij& r = BetonstaalTabel[staalSoort - 1];
    *fyk = r.fyk;
    *eps_uk = r.eps_uk_procent / 100.0;
    return true;
}

// The steel kind is stored in all cases, the strength and strain only where they are known. Under
// norm 1 or with a number outside the table the old values stay in the record.
void LeesBetonStaal(int32_t staalSoort, double paginaFyk, double paginaEps, STR_BETON_WAPENING* w) {
    w->StaalSoort = staalSoort;
    if (KRLIB_GetNormBeton() == 1) return;
    // User-defined steel has to be handled before the table, whose "User" row holds only zeros.
    // The test takes the number counted from 0.
    if (KRBET_IsEigenBetonStaal(staalSoort - 1)) {
        w->StaalKwaliteit = paginaFyk;
        w->Eps_uk_Waarde = paginaEps;
        return;
    }
    double fyk = 0, eps = 0;
    if (BetonstaalUitTabel(staalSoort, &fyk, &eps)) {
        w->StaalKwaliteit = fyk;
        w->Eps_uk_Waarde = eps;
    }
}

// Looks a steel up by its exact name, in the seven rows of the older norm for variant 1 and in
// BetonstaalTabel otherwise. nummer counts from 0, unlike StaalSoort in the records, and is -1
// with zero values when nothing matches.
bool BetonstaalGegevens(int16_t variant, const char* naam, int32_t* nummer, double* fyk, double* eps_uk) {
    *nummer = -1;
    *fyk = 0;
    *eps_uk = 0;
    if (!naam) return false;
    char n[48];
    if (variant == 1) {
        for (int32_t rij = 0; rij < 7; ++rij) {
            double f = 0, e = 0;
            if (NEN6720_6_2_T_12(KRBET_GetVbcStlSrtEnum(rij), n, sizeof n, &f, &e) == 1 && std::strcmp(n, naam) == 0) {
                *nummer = rij;
                *fyk = f;
                *eps_uk = e;
                return true;
            }
        }
        return false;
    }
    for (int32_t i = 0; i < 10; ++i)
        if (std::strcmp(BetonstaalTabel[i].naam, naam) == 0) {
            *nummer = i;
            *fyk = BetonstaalTabel[i].fyk;
            *eps_uk = BetonstaalTabel[i].eps_uk_procent / 100.0;
            return true;
        }
    return false;
}

void BetonstaalConversie(int32_t n, BETON_STAAL_WERK* werk, int16_t van, int16_t naar) {
    for (int32_t i = 0; i < n; ++i) {
        BETON_STAAL_WERK& w = werk[i];
        // The converter has its own record type, so the fields are carried over and back one by
        // one. fykBegrensd travels as its second strength.
        KrbetUiConversie c{w.StaalSoort, w.fyk, w.eps_uk, w.fykBegrensd};
        KRBET_UI_ConverteerBetonStaal(van, naar, &c, 1);
        w.StaalSoort = c.StaalSoort;
        w.fyk = c.fyk;
        w.eps_uk = c.eps_uk;
        w.fykBegrensd = c.fykTweede;
    }
}

int32_t KrCon_Str2BetonKwaliteit(int16_t variant, const char* kwaliteit, double* waarde1, double* waarde2) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        // The variant is set for the parser and put back afterwards, so that later callers keep theirs.
        const int16_t oud = ZetVariant(variant);
        double a = 0, b = 0;
        // A null text is not parsed: the result is 0 and both values are reported as zero. Either
        // output pointer may be null.
        const int32_t ok = kwaliteit ? KRBET_Str2Betonkwaliteit(kwaliteit, &a, &b) : 0;
        HerstelVariant(oud);
        if (waarde1) *waarde1 = a;
        if (waarde2) *waarde2 = b;
        return ok;
    });
}

int32_t KrCon_ConvertBetonKwaliteit(int16_t van, int16_t naar, int32_t capaciteit, const char* bron, char* doel) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        // Tested before the variant is touched, so an early return leaves nothing to restore.
        if (!bron || !doel) return 0;
        // As above: the target variant only for the conversion.
        const int16_t oud = ZetVariant(naar);
        const int32_t ok = KRBET_Convert_Betonkwaliteit(van, naar, capaciteit, bron, doel);
        HerstelVariant(oud);
        return ok;
    });
}

int32_t KrCon_ConvertMilieuKlasse(int16_t variant, int32_t* milieu) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!milieu) return 0;
        // Variants below 2 and classes up to 1010 need no conversion and count as success. The
        // default class 1001 therefore passes unchanged.
        if (variant < 2 || *milieu <= 1010) return 1;
        STR_MILIEUGEGEVENS data{};
        return KRDLGDLL_BetonMilieuklasseConverter_Simpel(1, milieu, &data);
    });
}

// Returns 1 in each case, also for a null pointer or a failed allocation, when the three values
// are simply left alone. The result therefore does not show whether a conversion took place.
int32_t KrCon_ConvertBetonStaal(int32_t* staalSoort, double* fyk, double* eps_uk, int16_t van, int16_t naar) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!staalSoort || !fyk || !eps_uk) return 1;
        auto* werk = static_cast<BETON_STAAL_WERK*>(KRLIB_calloc("BETON_STAAL_WERK", 1, sizeof(BETON_STAAL_WERK),
                                                                 __FILE__, __LINE__));
        if (!werk) return 1;
        werk->StaalSoort = *staalSoort;
        werk->fyk = *fyk;
        werk->eps_uk = *eps_uk;
        // Starts equal to fyk, because this is the field that is handed back as the strength. If
        // the converter leaves it alone, the caller gets its own fyk back.
        werk->fykBegrensd = *fyk;
        BetonstaalConversie(1, werk, van, naar);
        *staalSoort = werk->StaalSoort;
        *eps_uk = werk->eps_uk;
        *fyk = werk->fykBegrensd;
        KRLIB_Free("BETON_STAAL_WERK", &werk, sizeof(BETON_STAAL_WERK), __FILE__, __LINE__);
        return 1;
    });
}

// Sets only the fields named here, and the rest of the record keeps its contents. Of the
// dimensions only the height (400) and the fourth entry (300) are not zero.
void GeometrieInitdata(STR_BETON_DOORSNEDE* g) {
    const double afm[6] = {400, 0, 0, 300, 0, 0};
    for (int i = 0; i < 6; ++i) g->Afmeting[i] = afm[i];
    g->BetonSterkte = 25.0;
    std::memset(g->BetonKwaliteit, 0, sizeof g->BetonKwaliteit);
    Beton_KopieerTekst(g->BetonKwaliteit, sizeof g->BetonKwaliteit, "C20/25");
    g->ElementType = 0;
    g->DoorsnedeVorm = 0;
    g->Reserve = 0;
}

// Fills the two main faces only. The record has further faces, which keep what they had, and the
// steel's strength and strain are not set here either.
void WapeningInitdata(STR_BETON_WAPENING* w) {
    w->StaalSoort = 4;
    w->Beugeldiameter = 8.0;
    w->GrootsteKorrel = 31.5;
    for (int i = 0; i < 2; ++i) {
        STR_BETON_ZIJDE& z = w->Zijden[i];
        z.Milieu = 1001;
        z.Afwerking = 1;
        z.Verlaging_TGB = 0;
        z.Dekking = 25.0;
        z.MinDekking = 25.0;
        z.StortSleuf = i == 0 ? 50.0 : 0.0;
        z.GeschatteDiameter = 12.0;
        std::memset(z.Wapening, 0, sizeof z.Wapening);
        // Only face 1 gets bars by default. The text of face 0 stays empty.
        if (i == 1) Beton_KopieerTekst(z.Wapening, sizeof z.Wapening, "2x12 + 3x16");
    }
}

void BeugelsInitdata(STR_BETON_BEUGELS* b, const char* diameters) {
    b->KeuzeOntwerpOfControle = 0;
    b->AantalBeugelSneden = 2;
    b->MinBeugelAfstand = 50.0;
    int aantal = 0, fout = 0;
    int waarden[10] = {};
    const int ok = diameters ? NumList_ParseInts(diameters, waarden, 10, &aantal, &fout) : 0;
    // A missing list, a list that does not parse and a list without numbers all lead to the five
    // standard diameters, each of them selected.
    if (!ok || fout != 0 || aantal <= 0) {
        const int32_t standaard[5] = {5, 6, 8, 10, 12};
        for (int i = 0; i < 10; ++i) {
            b->BeugelDiameters[i] = i < 5 ? standaard[i] : 0;
            b->BeugelGeselecteerd[i] = i < 5 ? 1 : 0;
        }
        b->AantalBeugelDiameters = 5;
    } else {
        b->AantalBeugelDiameters = aantal;
        for (int i = 0; i < 10; ++i) {
            b->BeugelDiameters[i] = i < aantal ? waarden[i] : 0;
            // A diameter of zero or less keeps its place in the list but is not selected. With 8
            // and 10 as input the count is 2 and the remaining eight places become 0.
            b->BeugelGeselecteerd[i] = i < aantal && waarden[i] > 0 ? 1 : 0;
        }
    }
    b->Theta = 45.0f;
    b->TypeInwendigeHefboomsArm = 1;
    b->BerekeningsType = 0;
    std::memset(b->Wapening, 0, sizeof b->Wapening);
    Beton_KopieerTekst(b->Wapening, sizeof b->Wapening, "10-250");
}

// Clears a face but carries its two reserve fields across the memset.
void ZijdeInit(STR_BETON_ZIJDE* z) {
    const int32_t r1 = z->Reserve1, r2 = z->Reserve2;
    std::memset(z, 0, sizeof *z);
    z->Reserve1 = r1;
    z->Reserve2 = r2;
}

// Fills the minimum cover data of one face from what the record already holds. Exposure class,
// estimated bar diameter, stirrup, aggregate and bPlaat must therefore be set beforehand. Returns
// 0 for a null record or a face outside 0 to 3.
int64_t Krkon_Initdata_Mindekking(STR_BETON_WAPENING* w, double sterkte, const char* kwaliteit, int32_t elementType,
                                  int32_t zijde) {
    return KrGuard(int64_t{0}, [&]() -> int64_t {
        if (!w || zijde < 0 || zijde > 3) return 0;
        STR_BETON_ZIJDE& z = w->Zijden[zijde];
        const double beugel = w->Beugeldiameter;
        // Case 2 applies only when there is a stirrup and the element type is not 1. Type 1 gets
        // case 1 even if a stirrup diameter is filled in.
        const int32_t geval = elementType == 1 ? 1 : (beugel > 0.0 ? 2 : 1);
        return InitMinimumDekkingBetgeg(&z.MinDekkingGegevens, 0, z.Milieu, beugel, static_cast<double>(w->GrootsteKorrel),
                                        50, z.MinDekkingGegevens.bPlaat, 0, 0, sterkte, kwaliteit ? kwaliteit : "",
                                        static_cast<double>(z.GeschatteDiameter), geval, 0);
    });
}

// Serves callers without a reinforcement record: it builds a temporary one, fills in the one face
// asked for and sends it through Krkon_Initdata_Mindekking, so both routes give the same cover.
// diameter is the stirrup's, staafDiameter the bar's.
int64_t Zanter_Initdata_Mindekking(const STR_MILIEUGEGEVENS* milieu, double diameter, double korrel,
                                   double staafDiameter, double sterkte, const char* kwaliteit, int32_t zijde,
                                   int32_t elementType, STR_MINIMUMDEKKING* uit) {
    return KrGuard(int64_t{0}, [&]() -> int64_t {
        if (!milieu || !uit || zijde < 0 || zijde > 3) return 0;
        auto* w = static_cast<STR_BETON_WAPENING*>(
            KRLIB_calloc("STR_BETON_WAPENING", 1, sizeof(STR_BETON_WAPENING), __FILE__, __LINE__));
        if (!w) return 0;
        for (auto& z : w->Zijden) ZijdeInit(&z);
        w->Beugeldiameter = diameter;
        w->GrootsteKorrel = korrel;
        STR_BETON_ZIJDE& z = w->Zijden[zijde];
        z.Milieu = milieu->Milieu;
        z.MilieuX0 = milieu->MilieuX0;
        z.MilieuXC = milieu->MilieuXC;
        z.MilieuXD = milieu->MilieuXD;
        z.MilieuXS = milieu->MilieuXS;
        z.MilieuXF = milieu->MilieuXF;
        z.MilieuXA = milieu->MilieuXA;
        z.GeschatteDiameter = staafDiameter;
        // Must be set before the call below, which reads it from the same block that it fills.
        z.MinDekkingGegevens.bPlaat = 1;
        const int64_t rc = Krkon_Initdata_Mindekking(w, sterkte, kwaliteit, elementType, zijde);
        // The result is copied out before the temporary record is released, and also when rc is 0.
        std::memcpy(uit, &z.MinDekkingGegevens, sizeof *uit);
        KRLIB_Free("STR_BETON_WAPENING", &w, sizeof(STR_BETON_WAPENING), __FILE__, __LINE__);
        return rc;
    });
}

int32_t Krkonb1_Initdata(Str_Beton_HoofdWap* r, void*, int32_t moduleNummer) {
    return KrGuard(int32_t{1}, [&]() -> int32_t {
        if (!r) return 1;
        // Type 2, the value used when the setting is absent, is the one for which the bending
        // calculation takes KRBET_Bepaal_Scheurwijdte.
        r->ScheurBerekeningsType = QN_SettingGetInt("Algemeen", "Scheurberekeningstype", 2, GetProgramXmlFile());
        GeometrieInitdata(&r->Geometrie);
        STR_BETON_WAPENING& w = r->WapeningGegevens;
        WapeningInitdata(&w);
        // WapeningInitdata has just written default bars here. Design (module 0) starts without
        // any, and check (module 1) gets them back further down.
        w.Zijden[1].Wapening[0] = '\0';
        w.Zijden[0].DiameterVerdeelWapening = 0.0;
        w.Zijden[1].DiameterVerdeelWapening = 0.0;
        r->KeuzeOntwerpen = moduleNummer == 0 ? 1 : 0;
        // Needs the geometry, concrete quality and stirrup from the steps above, so it cannot move
        // forward.
        for (int32_t i = 0; i < 4; ++i)
            Krkon_Initdata_Mindekking(&w, static_cast<double>(r->Geometrie.BetonSterkte), r->Geometrie.BetonKwaliteit,
                                      r->Geometrie.ElementType, i);
        if (moduleNummer == 1) Beton_KopieerTekst(w.Zijden[1].Wapening, sizeof w.Zijden[1].Wapening, "2x12 + 3x16");
        r->Belasting.BelastingOptie = 0;
        r->Belasting.AantalBelastingen = 0;
        KRBET_FreeMeldingen(&r->KrkonbMeldingen);
        std::memset(&r->BuigResultaten, 0, sizeof r->BuigResultaten);
        return 1;
    });
}

int32_t Krkonb1_ConvertData(int16_t van, int16_t naar, const Str_Beton_HoofdWap* bron, Str_Beton_HoofdWap* doel) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        // Source and target must differ, as memcpy does not allow overlapping blocks. The function
        // returns 0 both here and after a completed conversion.
        if (!bron || !doel || bron == doel) return 0;
        doel->TypeBetonBerekening = bron->TypeBetonBerekening;
        doel->ScheurBerekeningsType = bron->ScheurBerekeningsType;
        // Copies the geometry only up to TypeSpanRekBeton. From that field on the target keeps its
        // own values, and the results and messages of the source are not taken along either.
        std::memcpy(&doel->Geometrie, &bron->Geometrie, offsetof(STR_BETON_DOORSNEDE, TypeSpanRekBeton));
        std::memcpy(&doel->WapeningGegevens, &bron->WapeningGegevens, sizeof doel->WapeningGegevens);
        std::memcpy(&doel->Belasting, &bron->Belasting, sizeof doel->Belasting);
        doel->KeuzeOntwerpen = bron->KeuzeOntwerpen;
        doel->Tussenresultaten = bron->Tussenresultaten;
        doel->ReferentiePeriode = bron->ReferentiePeriode;
        double a = 0, b = 0;
        // The quality text is kept as it is and read again under the target variant. The first
        // value then serves as strength for a Eurocode variant, the second for the others.
        KrCon_Str2BetonKwaliteit(naar, doel->Geometrie.BetonKwaliteit, &a, &b);
        doel->Geometrie.BetonSterkte = IsEurocodeBeton(naar) ? a : b;
        for (int i = 0; i < 2; ++i) KrCon_ConvertMilieuKlasse(naar, &doel->WapeningGegevens.Zijden[i].Milieu);
        STR_BETON_WAPENING& w = doel->WapeningGegevens;
        double fyk = w.StaalKwaliteit, eps = w.Eps_uk_Waarde;
        int32_t soort = w.StaalSoort;
        // Must come after the copy of the reinforcement, since it starts from the source's steel,
        // and the three converted values are written back together.
        KrCon_ConvertBetonStaal(&soort, &fyk, &eps, van, naar);
        w.StaalSoort = soort;
        w.StaalKwaliteit = fyk;
        w.Eps_uk_Waarde = eps;
        return 0;
    });
}
