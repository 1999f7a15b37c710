// The default records and code conversions of the concrete modules other than bending.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "BetonConversie.h"
#include "kr_guard.h"
#include "plat_krbet.h"
#include "plat_krlib.h"
#include "plat_krdlg.h"

namespace {

// Magnitudes below this count as zero: StaalStandaard uses it to spot a steel strength that was
// not filled in, and the punching conversion to avoid dividing by a zero thickness.
constexpr double kGeenWaarde = 2.22e-16;

// Reads both strengths belonging to the grade text and keeps the one the target code works with:
// the first for a Eurocode variant, the second otherwise. Both start at 0, so a lookup that writes
// nothing gives strength 0.
void Sterkte(int16_t naar, const char* kwaliteit, double* sterkte) {
    double a = 0, b = 0;
    KrCon_Str2BetonKwaliteit(naar, kwaliteit, &a, &b);
    *sterkte = IsEurocodeBeton(naar) ? a : b;
}

// Fills in steel for a record without a strength: fyk 0 becomes 500 with eps 0.05. With a filled
// fyk, eps stays as it is, even when it is 0. Callers run this before Staal, so that the
// conversion starts from a usable strength.
void StaalStandaard(double* fyk, double* eps) {
    if (std::fabs(*fyk) < kGeenWaarde) {
        *fyk = 500.0;
        *eps = 0.05;
    }
}

// Converts steel number, strength and strain together, because the conversion may change all
// three. The pointers are both input and output; callers pass locals and store them back into the
// record afterwards.
void Staal(int32_t* soort, double* fyk, double* eps, int16_t van, int16_t naar) {
    double f = *fyk, e = *eps;
    int32_t s = *soort;
    KrCon_ConvertBetonStaal(&s, &f, &e, van, naar);
    *soort = s;
    *fyk = f;
    *eps = e;
}

// Sets the module number and runs the shared defaults for section, reinforcement and stirrups. It
// leaves the minimum cover to MinDekkingAlleZijden, which needs the strength, grade and element
// type of the section to be present.
template <class R>
void BalkKop(R* r, int32_t nummer, const char* diameters) {
    r->TypeBetonBerekening = nummer;
    GeometrieInitdata(&r->Geometrie);
    WapeningInitdata(&r->WapeningGegevens);
    BeugelsInitdata(&r->Beugels, diameters);
}

// Works out the minimum cover for faces 0 to 3. Call it after the geometry and the faces have been
// filled, since it reads the section and writes into the reinforcement block.
template <class R>
void MinDekkingAlleZijden(R* r) {
    for (int32_t i = 0; i < 4; ++i)
        Krkon_Initdata_Mindekking(&r->WapeningGegevens, static_cast<double>(r->Geometrie.BetonSterkte),
                                  r->Geometrie.BetonKwaliteit, r->Geometrie.ElementType, i);
}

// Copies the parts that the shear and torsion records share and then translates them in place in
// doel; bron is left untouched. `zijden` is the number of faces whose environment class is
// translated: 2 for shear, 4 for torsion.
template <class R>
void BalkConversie(int16_t van, int16_t naar, const R* bron, R* doel, int zijden) {
    doel->TypeBetonBerekening = bron->TypeBetonBerekening;
    // The copy stops just before TypeSpanRekBeton: that member and whatever follows it in the
    // section block keep the values doel already had.
    std::memcpy(&doel->Geometrie, &bron->Geometrie, offsetof(STR_BETON_DOORSNEDE, TypeSpanRekBeton));
    std::memcpy(&doel->WapeningGegevens, &bron->WapeningGegevens, sizeof doel->WapeningGegevens);
    std::memcpy(&doel->Beugels, &bron->Beugels, sizeof doel->Beugels);
    doel->Tussenresultaten = bron->Tussenresultaten;
    doel->ReferentiePeriode = bron->ReferentiePeriode;
    double s = 0;
    // The strength is derived again from the grade text, because the copied number belongs to the
    // code of bron and the two codes take different strengths from one grade.
    Sterkte(naar, doel->Geometrie.BetonKwaliteit, &s);
    doel->Geometrie.BetonSterkte = s;
    STR_BETON_WAPENING& w = doel->WapeningGegevens;
    double fyk = w.StaalKwaliteit, eps = w.Eps_uk_Waarde;
    StaalStandaard(&fyk, &eps);
    // Faces from `zijden` onwards keep the class exactly as it was copied, still in the numbering
    // of the old code.
    for (int i = 0; i < zijden; ++i) KrCon_ConvertMilieuKlasse(naar, &w.Zijden[i].Milieu);
    int32_t soort = w.StaalSoort;
    Staal(&soort, &fyk, &eps, van, naar);
    w.StaalSoort = soort;
    w.StaalKwaliteit = fyk;
    w.Eps_uk_Waarde = eps;
}

}  // namespace

extern "C" {

// Returns 1 for a null record too, so the result does not tell whether anything was filled. The
// record is not cleared first: BelastingWaarde2 and Reserve1, for example, keep what the caller
// had in them.
KR_EXPORT int32_t Krkonb2_Initdata(Str_Beton_DwarsWap* r, void*, const char* diameters) {
    return KrGuard(int32_t{1}, [&]() -> int32_t {
        if (!r) return 1;
        BalkKop(r, BETON_DWARSKRACHT, diameters);
        r->BelastingOptie = 1;
        r->BelastingWaarde1 = 0.0;
        MinDekkingAlleZijden(r);
        return 1;
    });
}

// Takes the same steps as BalkKop, but written out, because faces 2 and 3 get their own defaults
// between the reinforcement and the stirrups. The minimum cover comes last, so that it sees all
// four faces.
KR_EXPORT int32_t Krkonb3_Initdata(Str_Beton_Torsiewap* r, void*, const char* diameters) {
    return KrGuard(int32_t{1}, [&]() -> int32_t {
        if (!r) return 1;
        r->TypeBetonBerekening = BETON_TORSIE;
        GeometrieInitdata(&r->Geometrie);
        WapeningInitdata(&r->WapeningGegevens);
        // Faces 2 and 3 are set here explicitly, after WapeningInitdata so that these values are
        // the ones that remain.
        for (int i = 2; i < 4; ++i) {
            STR_BETON_ZIJDE& z = r->WapeningGegevens.Zijden[i];
            z.Milieu = 1001;
            z.Afwerking = 1;
            z.Verlaging_TGB = 0;
            z.Dekking = 25.0;
            z.MinDekking = 25.0;
            z.StortSleuf = 0.0;
            z.GeschatteDiameter = 0.0;
            // Clears the first 8 bytes, not the whole member; anything behind them stays as it
            // was.
            std::memset(z.Wapening, 0, 8);
        }
        BeugelsInitdata(&r->Beugels, diameters);
        // The position in this table is the index in TorsieWaarden: index 6 gets 5.0, index 8 gets
        // 1.5, index 9 gets 1.2 and the rest 0.
        const double waarden[10] = {0, 0, 0, 0, 0, 0, 5.0, 0, 1.5, 1.2};
        for (int i = 0; i < 10; ++i) r->TorsieWaarden[i] = waarden[i];
        r->LijstIndex = 2;
        r->LaatsteWaarde = 0.4;
        MinDekkingAlleZijden(r);
        return 1;
    });
}

// Returns 0 whether or not something was converted. A null pointer or the same record on both
// sides is turned away before any write; the block copies need two separate records. The shear
// load fields follow after the shared part.
KR_EXPORT int32_t Krkonb2_ConvertData(int16_t van, int16_t naar, const Str_Beton_DwarsWap* bron, Str_Beton_DwarsWap* doel) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!bron || !doel || bron == doel) return 0;
        BalkConversie(van, naar, bron, doel, 2);
        doel->BelastingWaarde1 = bron->BelastingWaarde1;
        doel->BelastingOptie = bron->BelastingOptie;
        doel->Reserve1 = bron->Reserve1;
        doel->BelastingWaarde2 = bron->BelastingWaarde2;
        return 0;
    });
}

KR_EXPORT int32_t Krkonb3_ConvertData(int16_t van, int16_t naar, const Str_Beton_Torsiewap* bron, Str_Beton_Torsiewap* doel) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!bron || !doel || bron == doel) return 0;
        BalkConversie(van, naar, bron, doel, 4);
        // Copies by size and not by member, so it relies on the layout of the record from
        // TorsieWaarden onwards. A change to the members there means checking the 96 as well.
        std::memcpy(doel->TorsieWaarden, bron->TorsieWaarden, 96);
        return 0;
    });
}

// Anchorage defaults do not depend on the design code: the strength, grade and steel are fixed
// values and no conversion is called. A null record also returns 1.
KR_EXPORT int32_t Krkonb7_Initdata(Str_Beton_Verank_Input* r) {
    return KrGuard(int32_t{1}, [&]() -> int32_t {
        if (!r) return 1;
        r->TypeBetonBerekening = BETON_VERANKERING;
        // The strength must stay in step with the grade text below: here it is 55, the second
        // figure of C45/55, while the punching defaults use 30, the first figure of C30/37.
        r->BetonSterkte = 55.0;
        std::memset(r->BetonKwaliteit, 0, sizeof r->BetonKwaliteit);
        Beton_KopieerTekst(r->BetonKwaliteit, sizeof r->BetonKwaliteit, "C45/55");
        r->StaalSoort = 4;
        r->Diameter = 12.0;
        r->Staalspanning = 435.0;
        r->Oppervlak = 0;
        r->Optie60 = 1;
        r->Optie64 = 0;
        r->Optie68 = 2;
        r->Waarde72 = 0.0;
        r->Dekking = 25.0;
        r->FactorK = 0.0;
        r->Eps_uk_Waarde = 1.0;
        r->Optie120 = 1;
        r->Waarde128 = 100.0;
        r->Optie136 = 0;
        r->Optie140 = 1;
        // Clears the results so that a reused record does not show those of an earlier
        // calculation.
        std::memset(r->Resultaten, 0, sizeof r->Resultaten);
        return 1;
    });
}

// Both code numbers are ignored: the anchorage input goes over unchanged.
KR_EXPORT int32_t Krkonb7_ConvertData(int16_t, int16_t, const Str_Beton_Verank_Input* bron, Str_Beton_Verank_Input* doel) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!bron || !doel || bron == doel) return 0;
        doel->TypeBetonBerekening = bron->TypeBetonBerekening;
        // Copies bytes 8 up to and including 143 as one block (8 + 136 = 144). What lies beyond
        // that, apart from Tussenresultaten, stays as it was in doel, so a new input field has to
        // fall inside this range or be copied separately.
        std::memcpy(reinterpret_cast<uint8_t*>(doel) + 8, reinterpret_cast<const uint8_t*>(bron) + 8, 136);
        doel->Tussenresultaten = bron->Tussenresultaten;
        return 0;
    });
}

KR_EXPORT int32_t Krkonb5Eurocode_Initdata(Str_Beton_Pons_Deuvels* r) {
    return KrGuard(int32_t{1}, [&]() -> int32_t {
        if (!r) return 1;
        // Everything not set below is therefore 0, including the areas and ratios when the
        // reinforcement text cannot be read.
        std::memset(r, 0, sizeof *r);
        r->TypeBetonBerekening = 5;
        r->BetonSterkte = 30.0;
        Beton_KopieerTekst(r->BetonKwaliteit, sizeof r->BetonKwaliteit, "C30/37");
        r->GeometrieOptie2 = 4;
        r->C1 = r->C2 = 300.0;
        r->Dikte = 200.0;
        r->GeometrieOptie[1] = 3;
        r->GeometrieOptie[3] = 1;
        r->StaalSoort = 4;
        r->StaalKwaliteit = 500.0;
        r->Eps_uk_Waarde = 0.05;
        for (auto& w : r->Wapening) Beton_KopieerTekst(w, sizeof w, "8-150");
        const double t = r->Dikte;
        WapComb c{};
        // Areas and ratios are filled when the text reads (result 1). The ratio is a percentage
        // over a 1000 mm strip: 8 mm bars at 150 mm give about 335 mm2, and 335 * 100 / (200 *
        // 1000) is about 0.17.
        if (KRBET_wapstr2WapComb("8-150", 3, 1000.0, 0.0, &c) == 1) {
            const double A = c.As, ratio = A * 100.0 / (t * 1000.0);
            for (int i = 0; i < 4; ++i) r->Oppervlakte[i] = A;
            r->Ratio[0] = r->Ratio[1] = ratio;
            r->RatioLagen[0] = r->RatioLagen[1] = ratio;
        }
        // The spacings of 9.4.3 go with the effective depth d = thickness - 40 mm that the
        // calculation takes, not with the thickness.
        const double d = t - PONS_DEKKING_D;
        // Truncating to whole millimetres rounds a positive spacing down, so the stored default
        // does not exceed the value that was calculated.
        r->RadialeAfstand = std::trunc(KRBET_BepaalRadialeAfstandPonswapening(d));
        r->TangentieleAfstand = std::trunc(KRBET_BepaalTangentieleAfstandPonswapening(0.0, 2.0 * d, d));
        r->Hoek = 90.0;
        double Amin = 0, diam = 0;
        // Uses the two spacings just stored, after truncation, so it has to follow them.
        KRBET_BepaalMinimumOppervlakPonsWapening(static_cast<double>(r->BetonSterkte), static_cast<double>(r->StaalKwaliteit),
                                                 static_cast<double>(r->RadialeAfstand),
                                                 static_cast<double>(r->TangentieleAfstand), 90.0, &Amin, &diam);
        // The field receives diam, not Amin. A diam of 999 or more is stored as 0.
        r->MinOppervlak = diam < 999.0 ? diam : 0.0;
        r->Waarde264 = 0.0;
        r->Optie272 = 1;
        r->Waarde280 = 1.15;
        r->Optie312 = 2;
        r->DeuvelWaarde = 30.0;
        return 1;
    });
}

// Accepts any arguments, converts nothing and reports 1. The punching record is converted by
// Krkonb5_ConvertData_TGB_Eurocode, which works between two different record types.
KR_EXPORT int32_t Krkonb5_ConvertData(...) { return 1; }

}  // extern "C"

// The old-form punching defaults (exported under its C++ name).
KR_EXPORT int32_t Krkonb5_Initdata(STR_BETON_PONS& r, HINSTANCE) {
    return KrGuard(int32_t{1}, [&]() -> int32_t {
        std::memset(&r, 0, sizeof r);
        r.TypeBetonBerekening = 5;
        Beton_KopieerTekst(r.BetonKwaliteit, sizeof r.BetonKwaliteit, "C20/25");
        r.C1 = 300.0;
        r.C2 = 300.0;
        r.Dikte = 200.0;
        r.Optie176 = 4;
        r.Optie180 = 3;
        r.Optie196 = 1;
        r.StaalSoort = 4;
        r.Hoek = 90.0;
        r.Optie264 = 2;
        r.StaalKwaliteit = 500.0;
        r.Eps_uk_Waarde = 0.05;
        r.Waarde296 = 30.0;
        return 1;
    });
}

namespace {

// The strength of the grade and the reinforcing steel of a balcony or landing record in the new code.
template <class R>
void ConverteerSterkteEnStaal(int16_t van, int16_t naar, R* doel) {
    double s = 0;
    Sterkte(naar, doel->BetonKwaliteit, &s);
    doel->BetonSterkte = s;
    double fyk = doel->StaalKwaliteit, eps = doel->Eps_uk_Waarde;
    StaalStandaard(&fyk, &eps);
    int32_t soort = doel->StaalSoort;
    Staal(&soort, &fyk, &eps, van, naar);
    doel->StaalSoort = soort;
    doel->StaalKwaliteit = fyk;
    doel->Eps_uk_Waarde = eps;
}

}  // namespace

extern "C" {

// The old-form punching record into the Eurocode form and back.
KR_EXPORT int32_t Krkonb5_ConvertData_TGB_Eurocode(int16_t van, int16_t naar, Str_Beton_Pons_Deuvels* ec,
                                                   STR_BETON_PONS* oud) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (van != 1 && naar != 1) return 1;
        if (!ec || !oud) return 0;
        // The direction hangs on `van` alone: 1 to 1 also takes the path towards Eurocode.
        const bool naarEurocode = van == 1;
        char tekst[20] = {};
        if (naarEurocode) {
            // The grade is translated into a local buffer first, so a grade without a counterpart
            // leaves the target record untouched.
            if (KRBET_Convert_Betonkwaliteit(van, naar, 20, oud->BetonKwaliteit, tekst) != 1) return 0;
            std::memcpy(ec->BetonKwaliteit, tekst, sizeof tekst);
        } else {
            if (KRBET_Convert_Betonkwaliteit(van, naar, 20, ec->BetonKwaliteit, tekst) != 1) return 0;
            std::memcpy(oud->BetonKwaliteit, tekst, sizeof tekst);
        }
        double waarde1 = 0, waarde2 = 0;
        KRBET_Str2Betonkwaliteit(tekst, &waarde1, &waarde2);
        // The records count steel from 1, the conversion from 0: StaalSoort 4 goes in as 3, and a
        // returned 3 is stored as 4. A negative number means no counterpart; the grade text is
        // already in the target by then.
        const int32_t nummer =
            KRBET_Convert_BetonStaalNummer((naarEurocode ? oud->StaalSoort : ec->StaalSoort) - 1, van, naar);
        if (nummer < 0) return 0;
        if (!naarEurocode) {
            oud->StaalSoort = nummer + 1;
            return 0;
        }
        ec->StaalSoort = nummer + 1;
        ec->TypeBetonBerekening = 5;
        std::memcpy(ec->Omschrijving, oud->Omschrijving, sizeof ec->Omschrijving);
        ec->BetonSterkte = waarde1;
        ec->GeometrieOptie1 = oud->Optie172;
        ec->GeometrieOptie2 = oud->Optie176;
        ec->GeometrieOptie[0] = oud->Optie168;
        ec->GeometrieOptie[2] = oud->Optie192;
        ec->GeometrieOptie[3] = oud->Optie196;
        ec->C1 = oud->C1;
        ec->C2 = oud->C2;
        // Takes half the column size off the old edge distance, with 0 as the lowest result: 400
        // with C1 300 gives 250, while 100 gives 0 instead of -50. The old form has one distance,
        // so both edges get it.
        const double rand = std::fmax(static_cast<double>(oud->RandAfstand) - static_cast<double>(oud->C1) / 2.0, 0.0);
        ec->RandAfstand1 = rand;
        ec->RandAfstand2 = rand;
        ec->Dikte = oud->Dikte;
        ec->GeometrieWaarde[0] = oud->Waarde184;
        ec->GeometrieWaarde[1] = oud->Waarde184;
        ec->GeometrieWaarde[2] = oud->Waarde72;
        ec->GeometrieOptie[1] = 3;
        ec->Optie312 = 2;
        ec->DeuvelOptie = 0;
        ec->Reserve5 = 0;
        ec->DeuvelWaarde = oud->Waarde296;
        // The old form holds this choice as a floating-point value; the cast drops any fraction.
        // This is the value that remains, not the 0 set above.
        ec->DeuvelOptie = static_cast<int32_t>(static_cast<double>(oud->Waarde288));
        ec->DeuvelOptie2[0] = oud->Optie304;
        ec->DeuvelOptie2[1] = oud->Optie308;
        ec->StaalKwaliteit = oud->StaalKwaliteit;
        ec->Eps_uk_Waarde = oud->Eps_uk_Waarde;
        ec->Ratio[0] = oud->Ratio[0];
        ec->Ratio[1] = oud->Ratio[1];
        const double t = ec->Dikte, t96 = ec->GeometrieWaarde[2];
        const double r0 = ec->Ratio[0], r1 = ec->Ratio[1];
        // Spreads the ratio over the thickness including the extra layer: t 200, t96 50 and ratio
        // 0.5 give 200 * 0.5 / 250 = 0.4. A total of zero would divide by zero, so the ratios are
        // then set to 0.
        if (std::fabs(t + t96) > kGeenWaarde) {
            ec->RatioLagen[0] = t * r0 / (t + t96);
            ec->RatioLagen[1] = t * r1 / (t + t96);
        } else {
            ec->RatioLagen[0] = ec->RatioLagen[1] = 0.0;
        }
        // The reverse of the ratio in Krkonb5Eurocode_Initdata: 0.5 percent of a strip 1000 wide
        // and 200 thick gives 1000 mm2. It uses the thickness as it was before the limit further
        // down is applied.
        const double ax = r0 / 100.0 * 1000.0 * t, ay = r1 / 100.0 * 1000.0 * t;
        ec->Oppervlakte[0] = ax;
        ec->Oppervlakte[1] = ay;
        ec->Oppervlakte[2] = ax;
        ec->Oppervlakte[3] = ay;
        const double opp[4] = {ax, ay, ax, ay};
        // The old form supplies ratios and no bar texts, so each text becomes the area as a whole
        // number, such as "1000", instead of a diameter and spacing like "8-150".
        for (int i = 0; i < 4; ++i) std::snprintf(ec->Wapening[i], sizeof ec->Wapening[i], "%.0f", opp[i]);
        ec->Hoek = oud->Hoek;
        ec->Waarde264 = oud->Waarde232[0];
        ec->Optie272 = 0;
        ec->Waarde280 = 0.0;
        // The order changes on purpose of the new layout: old index 2 goes to 0, 1 stays 1 and 3
        // goes to 2, while old index 0 went to Waarde264 above.
        ec->Waarde288[0] = oud->Waarde232[2];
        ec->Waarde288[1] = oud->Waarde232[1];
        ec->Waarde288[2] = oud->Waarde232[3];
        // The limits of the Eurocode form, with one message naming every value that was changed.
        std::string melding;
        uint8_t* basis = reinterpret_cast<uint8_t*>(ec);
        // Each row ties a member, by its address in the record, to the number of its message text.
        // The values are read and written with memcpy, which makes no demands on alignment.
        const struct {
            uint8_t* waarde;
            int tekst;
        } grenzen[] = {{basis + offsetof(Str_Beton_Pons_Deuvels, Dikte), 2},
                       {basis + offsetof(Str_Beton_Pons_Deuvels, C1), 3},
                       {basis + offsetof(Str_Beton_Pons_Deuvels, C2), 4}};
        const auto ponsTekst = [](int n) {
            // A text that is not found becomes an empty string, because building a std::string
            // from a null pointer is undefined.
            const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), "BETON_PONS_CONVERSIE", n);
            return std::string(t ? t : "");
        };
        for (const auto& g : grenzen) {
            double v = 0;
            std::memcpy(&v, g.waarde, sizeof v);
            // Exactly 2000 is still accepted; 2500 is reported and then replaced by 2000.
            if (v <= 2000.0) continue;
            // The heading, texts 1 and 5, is added once, at the first value that exceeds the
            // limit.
            if (melding.empty()) melding = ponsTekst(1) + "\n" + ponsTekst(5) + "\n";
            char regel[200];
            // The resource text serves as the format and receives two doubles, first the old value
            // and then the limit; a translation must keep matching placeholders in that order. A
            // line longer than the buffer is cut off.
            std::snprintf(regel, sizeof regel, ponsTekst(g.tekst).c_str(), v, 2000.0);
            melding += std::string(regel) + "\n";
            const double grens = 2000.0;
            std::memcpy(g.waarde, &grens, sizeof grens);
        }
        if (!melding.empty()) QnMessageBoxAfx(melding.c_str(), MB_ICONINFORMATION, 0);
        return 1;
    });
}


// ---- balcony slab (module 9, served as 8) and stair landing (module 8, served as 9) ----------

KR_EXPORT int32_t Krkonb8_Initdata(STR_BETON_BALKONPLAAT* r) {
    return KrGuard(int32_t{1}, [&]() -> int32_t {
        if (!r) return 1;
        r->TypeBetonBerekening = BETON_BALKON;
        // The seven values are copied as one block, so their order must be that of Geometrie in
        // the record.
        const double geometrie[7] = {220.0, 1500.0, 230.0, 210.0, 5000.0, 500.0, 500.0};
        std::memcpy(r->Geometrie, geometrie, sizeof geometrie);
        r->BetonSterkte = 55.0;
        r->SG_Beton = 25.0;
        std::memset(r->BetonKwaliteit, 0, sizeof r->BetonKwaliteit);
        Beton_KopieerTekst(r->BetonKwaliteit, sizeof r->BetonKwaliteit, "C45/55");
        r->StaalSoort = 4;
        r->Dekking[0] = 30.0, r->Dekking[1] = 25.0;
        r->MinDekking[0] = r->MinDekking[1] = 0.0;
        std::memset(r->MilieuGegevens, 0, sizeof r->MilieuGegevens);
        r->MilieuGegevens[0].Milieu = 1014;
        r->MilieuGegevens[1].Milieu = 1004;
        r->Afwerking[0] = r->Afwerking[1] = 1;
        r->GrootsteKorrel = 16.0;
        r->KruipFactor = 1.8;
        r->DiameterVerdeelWapening = 8.0;
        r->LaagHoofdwapening = 1;
        r->ZijdeTransportWapening = 0;
        // The two tables run in parallel: each text field gets the default at the same index. Each
        // field is cleared over 20 bytes first, so no old characters remain behind a short text.
        char* teksten[4] = {r->WapeningEindfase, r->WapeningBalustrade, r->WapeningGevel, r->WapeningTransport};
        const char* standaard[4] = {"10-200", "1x10", "1x10", "8-200"};
        for (int i = 0; i < 4; ++i) {
            std::memset(teksten[i], 0, 20);
            Beton_KopieerTekst(teksten[i], 20, standaard[i]);
        }
        const int16_t variant = KRLIB_GetNormBeton();
        for (int z = 0; z < 2; ++z) {
            int32_t code = r->MilieuGegevens[z].Milieu;
            // The class is translated to the code in force before the minimum cover is worked out
            // from it. That call also reads the bar diameter, grain size, strength and grade,
            // which is why they are set earlier.
            KrCon_ConvertMilieuKlasse(variant, &code);
            r->MilieuGegevens[z].Milieu = code;
            const STR_MILIEUGEGEVENS milieu = r->MilieuGegevens[z];
            Zanter_Initdata_Mindekking(&milieu, static_cast<double>(r->DiameterVerdeelWapening),
                                       static_cast<double>(r->GrootsteKorrel), 0.0, static_cast<double>(r->BetonSterkte),
                                       r->BetonKwaliteit, z, 1, &r->MinDekkingGegevens[z]);
        }
        const bool ec = variant > 1;
        // The factors at index 5 and 6 change places with the code: 1.35 and 1.2 for variants
        // above 1, 1.2 and 1.35 otherwise. The other values are the same for both.
        const double belasting[12] = {3.0, 6.0, 0.5, 5.0, 3.0, ec ? 1.35 : 1.2, ec ? 1.2 : 1.35, 1.5, 1.0, 0.25, 0.0, 1.5};
        std::memcpy(r->Belasting, belasting, sizeof belasting);
        return 1;
    });
}

KR_EXPORT int32_t Krkonb9_Initdata(STR_BETON_BORDESPLAAT* r) {
    return KrGuard(int32_t{1}, [&]() -> int32_t {
        if (!r) return 1;
        r->TypeBetonBerekening = BETON_BORDES;
        r->GeometrieOptie[0] = r->GeometrieOptie[1] = r->GeometrieOptie[2] = 0;
        const double geometrie[14] = {230.0, 60.0,   1500.0, 1200.0, 250.0, 80.0,   170.0,
                                      100.0, 100.0, 2500.0, 2000.0, 200.0, 2800.0, 500.0};
        std::memcpy(r->Geometrie, geometrie, sizeof geometrie);
        r->BetonSterkte = 55.0;
        r->SG_Beton = 25.0;
        std::memset(r->BetonKwaliteit, 0, sizeof r->BetonKwaliteit);
        Beton_KopieerTekst(r->BetonKwaliteit, sizeof r->BetonKwaliteit, "C45/55");
        r->StaalSoort = 4;
        r->Dekking = 25.0;
        r->MinDekking = 0.0;
        STR_MILIEUGEGEVENS milieu{};
        // The details are initialised before the class is set, so the initialisation cannot
        // overwrite 1003.
        KRDLGDLL_MilieuData_InitXdetails(&milieu);
        milieu.Milieu = 1003;
        int32_t code = milieu.Milieu;
        KrCon_ConvertMilieuKlasse(KRLIB_GetNormBeton(), &code);
        milieu.Milieu = code;
        // The record gets the class after translation; the same local then goes to the minimum
        // cover calculation below, so both work with one class.
        r->MilieuGegevens = milieu;
        r->Afwerking = 1;
        r->GrootsteKorrel = 16.0;
        r->KruipFactor = 1.8;
        r->DiameterVerdeelWapening = 6.0;
        char* teksten[8] = {r->WapeningBoomBoven, r->WapeningBoomOnder, r->WapeningEindfase, r->WapeningNeus,
                            r->WapeningStrook, r->WapeningTransport, r->WapeningTrapEindfase, r->WapeningTrapTransport};
        const char* standaard[8] = {"1x8", "1x8", "8-200", "6-150", "3x10", "6-250", "8-200", "6-200"};
        for (int i = 0; i < 8; ++i) {
            std::memset(teksten[i], 0, 20);
            Beton_KopieerTekst(teksten[i], 20, standaard[i]);
        }
        r->LaagHoofdwapening = 2;
        Zanter_Initdata_Mindekking(&milieu, static_cast<double>(r->DiameterVerdeelWapening),
                                   static_cast<double>(r->GrootsteKorrel), 0.0, static_cast<double>(r->BetonSterkte),
                                   r->BetonKwaliteit, 0, 1, &r->MinDekkingGegevens);
        const bool ec = KRLIB_GetNormBeton() > 1;
        const double belasting[10] = {0.0, 3.0, 3.0, 5.0, 1.0, ec ? 1.35 : 1.2, ec ? 1.2 : 1.35, 1.5, 0.25, 1.5};
        std::memcpy(r->Belasting, belasting, sizeof belasting);
        return 1;
    });
}

// Copies n bytes at the same offset in both records. Here `van` is a byte offset, not a design
// code as in the conversions around it.
static void Bytes(void* doel, const void* bron, size_t van, size_t n) {
    std::memcpy(static_cast<uint8_t*>(doel) + van, static_cast<const uint8_t*>(bron) + van, n);
}

KR_EXPORT int32_t Krkonb8_ConvertData(int16_t van, int16_t naar, const STR_BETON_BALKONPLAAT* bron,
                                      STR_BETON_BALKONPLAAT* doel) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!bron || !doel || bron == doel) return 0;
        doel->TypeBetonBerekening = bron->TypeBetonBerekening;
        doel->Conversie[0] = bron->Conversie[0];
        doel->Conversie[1] = bron->Conversie[1];
        Bytes(doel, bron, 8, 56);
        Bytes(doel, bron, 1512, 96);
        // Belasting starts at 1512, so index 7 lies at 1512 + 56 = 1568 and index 11 at 1600.
        // Factor 7 is thus replaced by value 11, and the next copy must stop at 1512 to leave it
        // standing. The three copies together cover bytes 8 to 1607 without a gap.
        doel->Belasting[7] = doel->Belasting[11];  // 1568 := the copied 1600
        Bytes(doel, bron, 64, 1512 - 64);
        for (int z = 0; z < 2; ++z) {
            int32_t code = doel->MilieuGegevens[z].Milieu;
            KrCon_ConvertMilieuKlasse(naar, &code);
            doel->MilieuGegevens[z].Milieu = code;
        }
        // Comes after the block copies, because it reads the grade and steel from doel and
        // overwrites the copied strength.
        ConverteerSterkteEnStaal(van, naar, doel);
        return 0;
    });
}

KR_EXPORT int32_t Krkonb9_ConvertData(int16_t van, int16_t naar, const STR_BETON_BORDESPLAAT* bron,
                                      STR_BETON_BORDESPLAAT* doel) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!bron || !doel || bron == doel) return 0;
        doel->TypeBetonBerekening = bron->TypeBetonBerekening;
        doel->Conversie[0] = bron->Conversie[0];
        doel->Conversie[1] = bron->Conversie[1];
        Bytes(doel, bron, 8, 128);
        Bytes(doel, bron, 1024, 80);
        // Same step as for the balcony, with Belasting at 1024: index 7 at 1080 takes index 9 at
        // 1096. The copy below fills 136 to 1023 and so does not touch it.
        doel->Belasting[7] = bron->Belasting[9];  // 1080 := source 1096
        Bytes(doel, bron, 136, 1024 - 136);
        // The landing has one environment class, where the balcony has two; it is translated in
        // doel after the copy has brought it over.
        int32_t code = doel->MilieuGegevens.Milieu;
        KrCon_ConvertMilieuKlasse(naar, &code);
        doel->MilieuGegevens.Milieu = code;
        ConverteerSterkteEnStaal(van, naar, doel);
        return 0;
    });
}

}  // extern "C"
