/*
 * Moves the settings records to and from a settings file of sections and keys. Each KRVRB_IO
 * routine passes its mode on to the QN_Setting calls, so one list of keys serves both reading and
 * writing. The BinnenGrenzen checks run on reading only and replace an out-of-range value by its
 * default. Two routines build on others: the design-type settings ask for the file version to
 * treat older files differently, and the output settings of a connection are read in layers,
 * built-in defaults first, then the settings file, then the connection file.
 */
#include "vrbinstellingen.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "kr_guard.h"

#include "plat_krlib.h"
#include "vrbstruct.h"
#include "vrbutil.h"
#include "vrbfile_profielgegevens.h"

// Groups 1 and 2 have a built-in profile for indices 0 to 3 only, although the table in the record
// has MXVRBPA (5) places per group. Index 4 there, a negative index and an unknown group all end
// in the "none" result, so callers may loop over all places without a check of their own.
const char* Vrb_StandaardProfiel(int32_t groep, int32_t i) {
    switch (groep) {
        case 1:
        case 2: return i >= 0 && i <= 3 ? "IPE400" : "";
        case 3: return i >= 0 && i <= 4 ? "B200/20" : "";
        case 4: return i == 0 ? "STRIP 100*10" : i == 1 ? "H100/100/10" : "";
        default: return "";
    }
}

void Vrb_InitUitvoerInstellingen(STR_UITVOER_INSTELLINGEN* u) {
    if (!u) return;
    // The clearing must come first: Debug and the node and combination lists are not set below and
    // owe their off or empty state to it.
    Vrb_Wis(u, sizeof *u);
    for (int16_t* s : {&u->Figuur, &u->Stramienlijnen, &u->Maatvoering, &u->Teksten, &u->Geometrie, &u->ProjectGegevens,
                       &u->BasisGegevens, &u->Profielen, &u->ProfielGegevens, &u->Platen, &u->Bouten, &u->BoutGegevens,
                       &u->Ankers, &u->AnkerGegevens, &u->Beton, &u->Lasafmetingen, &u->Krachten, &u->Resultaten,
                       &u->Tussenresultaten, &u->BezwijkKrachten, &u->TussBoutrijKrachten, &u->BoutrijKrachten,
                       &u->Drukzone, &u->Trekzone, &u->Verankeringslengte, &u->TussStijfheden, &u->Stijfheden,
                       &u->M_Phi_diagram, &u->Toetsingen, &u->ToetsVerbinding, &u->ToetsProfielen,
                       &u->MomentKlassifikatie, &u->StijfheidsKlassifikatie, &u->RotatieKapaciteit, &u->Meldingen,
                       &u->Fouten, &u->Waarschuwingen, &u->Kontroles, &u->VerklWoordenlijst, &u->LijstToegepasteArt})
        *s = 1;
    u->FiguurHoogte = 100.0f;
    u->DefaultPenDikte = 0.1f;
    u->Knopen = 4;
    u->BelCom = 4;
    // Has to follow the loop above, which switches both fields on.
    if (KRLIB_GetQuarnTestAuto()) {
        u->VerklWoordenlijst = 0;
        u->LijstToegepasteArt = 0;
    }
}

// ---- the settings file -------------------------------------------------------------------------

namespace {

// A real read outside [min, max] by more than the tolerance of the design factors takes its default.
void BinnenGrenzen(float* v, float min, float max, float standaard) {
    // The tolerance keeps a value that sits on a bound but comes back from text slightly off. With
    // bounds 235 and 460 the accepted range is 234.765 to 460.46; 460.3 is kept as read, and 500
    // becomes the default, not 460. The factors widen the range only for bounds that are not
    // negative.
    if (*v < 0.999f * min || *v > 1.001f * max) *v = standaard;
}

// Counterpart without tolerance for the integer settings, where a bound is met exactly. A value
// outside takes the default and not the nearest bound: with range 1 to 22 and default 2, a read 30
// becomes 2.
template <class T>
void BinnenGrenzenExact(T* v, T min, T max, T standaard) {
    if (*v < min || *v > max) *v = standaard;
}

// The array must be writable and at least one character long in both modes, because the terminator
// is stored after writing as well.
void Str(int32_t mode, const char* sectie, const char* sleutel, const char* standaard, char* buf, int grootte,
         const char* bestand) {
    QN_SettingPrivStr(mode, sectie, sleutel, standaard, buf, grootte, bestand);
    // Cuts a text that fills the whole array, so that later string calls stop inside it.
    buf[grootte - 1] = '\0';
}

// Fills the empty profile names with the built-in ones and leaves names already present alone.
// Groups count from 1 for Vrb_StandaardProfiel but from 0 in Std, hence g - 1. For group 4, empty
// places 0 and 1 become "STRIP 100*10" and "H100/100/10", while places 2 to 4 stay empty.
void StandaardNamen(STR_STANDAARD_INSTELLINGEN* rec) {
    for (int g = 1; g <= VBI_LAATSTE_GROEP; ++g)
        for (int i = 0; i < MXVRBPA; ++i) {
            char* naam = rec->Std[g - 1][i].Profiel;
            // Terminated before it is used as text, so that a record filled elsewhere cannot carry
            // an unterminated name further.
            naam[sizeof rec->Std[0][0].Profiel - 1] = '\0';
            if (!naam[0]) std::snprintf(naam, sizeof rec->Std[0][0].Profiel, "%s", Vrb_StandaardProfiel(g, i));
        }
}

}  // namespace

KR_CAPI void KRVRB_IO_AlgInstel(int32_t mode, const char* bestand, int32_t vlag, STR_ALGEMENE_INSTELLINGEN* rec) {
    KrGuardVoid([&] {
        if (!rec || !bestand) return;
        const char* s = "ALGEMENE INSTELLINGEN";
        QN_SettingPrivShort(mode, s, "AutomatischOpslaan", 0, &rec->TimedAantalMinuten, bestand);
        QN_SettingPrivInt(mode, s, "ReserveBestand", 1, &rec->ReserveBestand, bestand);
        QN_SettingPrivInt(mode, s, "AutomatischTekenen", 1, &rec->AutomatischTekenen, bestand);
        QN_SettingPrivInt(mode, s, "AutomatischRekenen", 0, &rec->AutomatischRekenen, bestand);
        QN_SettingPrivInt(mode, s, "AutomatischOntwerpen", 1, &rec->AutomatischOntwerpen_IsNietMeerActief, bestand);
        QN_SettingPrivShort(mode, s, "MaxAantalOntwerpIteraties", 5, &rec->MaxOntwerpIteraties, bestand);
        // Writing includes the language whatever the flag is. Reading without the flag leaves
        // Taalkeuze as the caller had it.
        if (mode == 1 || vlag) {
            // One letter plus terminator, so only the first character of a longer text in the file
            // can count. The copy keeps the second character of Taalkeuze out of the exchange.
            char taal[2] = {rec->Taalkeuze[0], '\0'};
            Str(mode, s, "TaalKeuze", "N", taal, sizeof taal, bestand);
            // An empty entry falls back to 'N', so the record does not end up without a language
            // letter.
            if (mode == 0) rec->Taalkeuze[0] = taal[0] ? taal[0] : 'N';
        }
        QN_SettingPrivInt(mode, s, "BoutOrientatie", 1, &rec->BoutOrientatie, bestand);
        if (mode == 0) BinnenGrenzenExact(&rec->BoutOrientatie, 1, 2, 1);
        QN_SettingPrivInt(mode, s, "BoutTekenMode", 1, &rec->BoutTekenMode, bestand);
        QN_SettingPrivInt(mode, s, "HiddenLineRemoval", 0, &rec->HiddenLineRemoval, bestand);
        QN_SettingPrivInt(mode, s, "TekenLassen", 0, &rec->TekenLassen, bestand);
        // With the flag set these four fields are neither read nor written, so after a read they
        // hold what the caller put in them.
        if (!vlag) {
            QN_SettingPrivInt(mode, s, "ToonDXFMelding", 1, &rec->ShowDXFMelding, bestand);
            QN_SettingPrivInt(mode, s, "WizardActief", 1, &rec->WizardActief, bestand);
            QN_SettingPrivInt(mode, s, "ToonUpdateInfo", 1, &rec->ShowUpdateInfo, bestand);
            QN_SettingPrivRl(mode, s, "LaatstGetoondeVersie", 0.0f, &rec->LastShownRelease, bestand);
        }
    });
}

KR_CAPI void KRVRB_IO_DxfInstel(int32_t mode, const char* bestand, STR_DXF_INFO* rec) {
    KrGuardVoid([&] {
        if (!rec || !bestand) return;
        const char* s = "DXF-INFO";
        Str(mode, s, "File", "Verbinding.dxf", rec->File, sizeof rec->File, bestand);
        QN_SettingPrivRl(mode, s, "xPos", 0.0f, &rec->xPos, bestand);
        QN_SettingPrivRl(mode, s, "yPos", 0.0f, &rec->yPos, bestand);
        QN_SettingPrivRl(mode, s, "Schaal", 10.0f, &rec->Schaal, bestand);
        // Keeps the scale positive. The negated comparison also turns a NaN into 0.1, which a
        // plain "less than or equal" test would let through.
        if (!(rec->Schaal > 0.1f)) rec->Schaal = 0.1f;
        struct Klasse {
            const char *naam, *lijn, *txt;
            float afm;
        };
        // The position of a row is the index into LijnLaag, TxtLaag, Font and TxtAfm. Moving or
        // inserting a row therefore changes which class a stored element belongs to, and also
        // shifts the rows that the tests on k below refer to.
        static constexpr Klasse kKlassen[VRB_DXF_KLASSEN] = {
            // Each class on its own layers, so that each layer has the one colour of its kind.
            {"Algemeen", "ALGEMEEN", "TXTALG", 3.5f}, {"Stram", "PROFHID", "TXT50", 5.0f},
            {"Profiel", "PROF35", "TXT35", 3.5f},     {"Plaat", "PROF25", "TXT25", 2.5f},
            {"Bout", "BOUT25", "TXTBOUT", 2.5f},      {"Beton", "BETKAD", "TXTBETON", 2.5f},
            {"Maatvoering", "MAAT", "MAATTXT", 3.5f}};
        for (int k = 0; k < VRB_DXF_KLASSEN; ++k) {
            const Klasse& c = kKlassen[k];
            std::string n = c.naam;
            // Keys are the class name plus a suffix: row 4 gives "Bout_lijnlaag" with default
            // "BOUT25". The joined string is a temporary that lives until the end of the call, so
            // the pointer may be used within the call but not kept.
            Str(mode, s, (n + "_lijnlaag").c_str(), c.lijn, rec->LijnLaag[k], sizeof rec->LijnLaag[k], bestand);
            Str(mode, s, (n + "_txtlaag").c_str(), c.txt, rec->TxtLaag[k], sizeof rec->TxtLaag[k], bestand);
            Str(mode, s, (n + "_Font").c_str(), "QNFONT", rec->Font[k], sizeof rec->Font[k], bestand);
            QN_SettingPrivRl(mode, s, (n + "_txtAfm").c_str(), c.afm, &rec->TxtAfm[k], bestand);
            // The two block names exist once per record, not per class; they travel along with
            // rows 4 (Bout) and 6 (Maatvoering).
            if (k == 4) Str(mode, s, "Bout_Block", "BOUTGAT", rec->BoutBlock, sizeof rec->BoutBlock, bestand);
            if (k == 6) Str(mode, s, "Maatv_Block", "MTPUNT", rec->MaatvBlock, sizeof rec->MaatvBlock, bestand);
        }
    });
}

KR_CAPI void KRVRB_IO_OntwerpInstel(int32_t mode, const char* bestand, STR_ONTWERPGEGEVENS* rec) {
    KrGuardVoid([&] {
        if (!rec || !bestand) return;
        struct Faktor {
            const char* sleutel;
            float STR_ONTWERPGEGEVENS::*veld;
            float min, max, standaard;
        };
        // Key, field, bounds and default of a factor stand together in one row, so a new factor
        // needs a row here and no change to the loop. A read KrasmaatFaktor of 0.9 lies above 0.8
        // with its tolerance and becomes 0.4.
        static constexpr Faktor kFaktoren[] = {
            {"KrasmaatFaktor", &STR_ONTWERPGEGEVENS::Krasmaat_B_Faktor, 0.2f, 0.8f, 0.4f},
            {"BoutdiameterFaktor", &STR_ONTWERPGEGEVENS::BoutDiameter_T_Faktor, 0.6f, 1.8f, 1.25f},
            {"LasdikteFaktor", &STR_ONTWERPGEGEVENS::Las_T_Faktor, 0.3f, 0.8f, 0.5f},
            {"SleutelruimteFaktor", &STR_ONTWERPGEGEVENS::Sleutelruimte_Faktor, 1.0f, 1.5f, 1.2f}};
        for (const Faktor& f : kFaktoren) {
            QN_SettingPrivRl(mode, "ONTWERP-INSTELLINGEN", f.sleutel, f.standaard, &(rec->*f.veld), bestand);
            if (mode == 0) BinnenGrenzen(&(rec->*f.veld), f.min, f.max, f.standaard);
        }
    });
}

// OntwerpMode is not among the keys, so it keeps the caller's value in both modes.
KR_CAPI void KRVRB_IO_OntwerpTypeInstel(int32_t mode, const char* bestand, int32_t, STR_ONTWERPTYPE* rec) {
    KrGuardVoid([&] {
        if (!rec || !bestand) return;
        const char* s = "ONTWERP-TYPE";
        int n = 0;
        QN_SettingPrivIntArr(mode, s, "Kopplaat", 0, rec->Kopplaat, 2, &n, bestand);
        // The two-by-two arrays are handed over as four consecutive values in memory order: top
        // for side 0, top for side 1, bottom for side 0, bottom for side 1. The file order thus
        // depends on the index order of the record.
        QN_SettingPrivIntArr(mode, s, "Konsole", 0, &rec->Konsole[0][0], 4, &n, bestand);
        QN_SettingPrivRlArr(mode, s, "KonsoleHoogteVerh", 1.0f, &rec->KonsoleHoogteVerh[0][0], 4, &n, bestand);
        QN_SettingPrivShortArr(mode, s, "KonsoleHoek", 30, &rec->KonsoleHoek[0][0], 4, &n, bestand);
        QN_SettingPrivIntArr(mode, s, "Liggerschot", 0, rec->LiggerSchot, 2, &n, bestand);
        QN_SettingPrivIntArr(mode, s, "Onderlegplaat", 0, rec->OnderlegPlaat, 2, &n, bestand);
        QN_SettingPrivIntArr(mode, s, "Kolomschot", 0, rec->KolomSchot, 2, &n, bestand);
        QN_SettingPrivInt(mode, s, "Opdikplaat", 0, &rec->OpdikPlaat, bestand);
        QN_SettingPrivInt(mode, s, "Afdekplaat", 0, &rec->AfdekPlaat, bestand);
        QN_SettingPrivInt(mode, s, "KolomAfschuinen", 0, &rec->KolomAfschuinen, bestand);
        QN_SettingPrivInt(mode, s, "SchotZelfdeHoek", 0, &rec->SchotZelfdeHoek, bestand);
        if (mode == 0) {
            // Absolute values without overflow of the most negative integer.
            for (int32_t* v : {&rec->KolomAfschuinen, &rec->SchotZelfdeHoek})
                if (*v < 0) *v = *v == INT32_MIN ? INT32_MAX : -*v;
        }
        QN_SettingPrivIntArr(mode, s, "VerbindingsMethode", 1, rec->VerbindingsMethode, 2, &n, bestand);
        QN_SettingPrivIntArr(mode, s, "Flensplaat", 0, rec->FlensPlaat, 2, &n, bestand);
        // The adjustment for older files below changes the record and must not touch one that is
        // being written.
        if (mode != 0) return;
        float versie = 0.0f;
        KRVRB_IO_XmlFileVersie(0, bestand, &versie);
        // A file without a version reads as 0 and so counts as older. For such files only the
        // first element of each array is used and is copied over the others: Kopplaat {3, 0}
        // becomes {3, 3}, and all four haunches take the kind, height ratio and angle of
        // Konsole[0][0]. Single values need no adjustment.
        if (versie < 2.94f) {
            for (int32_t* a : {rec->Kopplaat, rec->LiggerSchot, rec->KolomSchot, rec->OnderlegPlaat, rec->FlensPlaat,
                               rec->VerbindingsMethode})
                a[1] = a[0];
            for (int p = 0; p < 2; ++p)
                for (int z = 0; z < 2; ++z) {
                    rec->Konsole[p][z] = rec->Konsole[0][0];
                    rec->KonsoleHoogteVerh[p][z] = rec->KonsoleHoogteVerh[0][0];
                    rec->KonsoleHoek[p][z] = rec->KonsoleHoek[0][0];
                }
        }
    });
}

KR_CAPI void KRVRB_IO_StdInstel(int32_t mode, const char* bestand, STR_STANDAARD_INSTELLINGEN* rec) {
    KrGuardVoid([&] {
        if (!rec || !bestand) return;
        // Automatic test runs leave the stored settings untouched, so one run cannot influence the
        // start values of the next. The record is not changed either.
        if (mode == 1 && KRLIB_GetQuarnTestAuto()) return;
        const char* s = "STANDAARD-INSTELLINGEN";
        bool lees = mode == 0;
        QN_SettingPrivShort(mode, s, "Norm", 2, &rec->e2NormType, bestand);
        if (lees) BinnenGrenzenExact<int16_t>(&rec->e2NormType, 2, 4, 2);
        QN_SettingPrivInt(mode, s, "VerbType", 2, &rec->eVerbType, bestand);
        if (lees) BinnenGrenzenExact(&rec->eVerbType, 1, 22, 2);
        QN_SettingPrivInt(mode, s, "DoorgaandProfiel", 1, &rec->eDoorgaandProfiel, bestand);
        if (lees) BinnenGrenzenExact(&rec->eDoorgaandProfiel, 1, 2, 1);
        QN_SettingPrivInt(mode, s, "VerbMethode", 1, &rec->eVerbMethode, bestand);
        if (lees) BinnenGrenzenExact(&rec->eVerbMethode, 1, 7, 1);
        QN_SettingPrivRl(mode, s, "fyd", 235.0f, &rec->Fyd, bestand);
        if (lees) BinnenGrenzen(&rec->Fyd, 235.0f, 460.0f, 235.0f);
        QN_SettingPrivInt(mode, s, "KlassKonstr", 1, &rec->eKlassKonstr, bestand);
        if (lees) BinnenGrenzenExact(&rec->eKlassKonstr, 1, 2, 1);
        QN_SettingPrivRl(mode, s, "BoutKwaliteit", 8.8f, &rec->BoutKwaliteit, bestand);
        if (lees) BinnenGrenzen(&rec->BoutKwaliteit, 8.8f, 10.9f, 8.8f);
        QN_SettingPrivInt(mode, s, "Milieu", 0, &rec->eMilieuKorrosief, bestand);
        if (lees) BinnenGrenzenExact(&rec->eMilieuKorrosief, 0, 1, 0);
        QN_SettingPrivRl(mode, s, "AnkerKwaliteit", 4.6f, &rec->AnkerKwaliteit, bestand);
        if (lees) BinnenGrenzen(&rec->AnkerKwaliteit, 4.6f, 8.8f, 4.6f);
        QN_SettingPrivRl(mode, s, "BetonKwaliteit", 25.0f, &rec->fBetonKwaliteit, bestand);
        if (lees) BinnenGrenzen(&rec->fBetonKwaliteit, 10.0f, 100.0f, 25.0f);
        QN_SettingPrivRl(mode, s, "VoegKwaliteit", 25.0f, &rec->fVoegKwaliteit, bestand);
        if (lees) BinnenGrenzen(&rec->fVoegKwaliteit, 10.0f, 100.0f, 25.0f);
        QN_SettingPrivRl(mode, s, "EModBeton", 10000.0f, &rec->EBeton, bestand);
        if (lees) BinnenGrenzen(&rec->EBeton, 1000.0f, 100000.0f, 10000.0f);
        QN_SettingPrivRl(mode, s, "EModVoeg", 10000.0f, &rec->EVoeg, bestand);
        if (lees) BinnenGrenzen(&rec->EVoeg, 1000.0f, 100000.0f, 10000.0f);
        Str(mode, s, "ProfLijst", "qnprflst.dat", rec->ProfLijst, sizeof rec->ProfLijst, bestand);
        // The order must match the group numbers 1 to 4, since g here is the group number minus
        // one. Each text is used as a format with exactly one integer.
        static constexpr const char* kGroepen[VBI_LAATSTE_GROEP] = {
            "Profiel%d_VoetplaatVerbindingen", "Profiel%d_LiggerKolomVerbindingen", "Profiel%d_Buisverbindingen",
            "Profiel%d_Stabiliteitsverbanden"};
        for (int g = 0; g < VBI_LAATSTE_GROEP; ++g)
            for (int i = 0; i < MXVRBPA; ++i) {
                char sleutel[48];
                // Keys count members from 1: Std[1][0] is stored under
                // "Profiel1_LiggerKolomVerbindingen". The longest key has 32 characters and fits
                // the buffer; a longer group text has to stay within 47.
                std::snprintf(sleutel, sizeof sleutel, kGroepen[g], i + 1);
                Str(mode, s, sleutel, "", rec->Std[g][i].Profiel, sizeof rec->Std[g][i].Profiel, bestand);
            }
        QN_SettingPrivRl(mode, s, "EindmaatE1", 0.0f, &rec->EindmaatE1, bestand);
        QN_SettingPrivRl(mode, s, "SteekmaatS1", 0.0f, &rec->SteekmaatS1, bestand);
        // Comes after the names have been exchanged, because it fills only those still empty. It
        // also runs after writing, so the caller's record then has the built-in names too.
        StandaardNamen(rec);
    });
}

KR_CAPI void KRVRB_IO_UitvInstel(int32_t mode, const char* bestand, const char* sectie, int32_t kort, int32_t reset,
                                 int32_t nKnp, int32_t nBC, STR_UITVOER_INSTELLINGEN* rec) {
    KrGuardVoid([&] {
        if (!rec || !bestand || !sectie) return;
        // reset has no effect when writing. In automatic test runs each read starts from the
        // built-in defaults, even if the caller asked for no reset.
        if (mode == 0 && (reset || KRLIB_GetQuarnTestAuto())) Vrb_InitUitvoerInstellingen(rec);
        // The present value of the field doubles as the default of its key, so a key absent from
        // the file leaves the field as it was. This is what lets a second file be read over a
        // first one. It also means the record must hold sensible values before a read without
        // reset.
        auto sw = [&](const char* sleutel, int16_t* v) { QN_SettingPrivShort(mode, sectie, sleutel, *v, v, bestand); };
        auto rl = [&](const char* sleutel, float* v) { QN_SettingPrivRl(mode, sectie, sleutel, *v, v, bestand); };
        STR_UITVOER_INSTELLINGEN& u = *rec;
        sw("Figuur", &u.Figuur);
        rl("FiguurHoogte", &u.FiguurHoogte);
        sw("Stramienlijnen", &u.Stramienlijnen);
        sw("Maatvoering", &u.Maatvoering);
        sw("Teksten", &u.Teksten);
        sw("Geometrie", &u.Geometrie);
        sw("ProjectGegevens", &u.ProjectGegevens);
        sw("BasisGegevens", &u.BasisGegevens);
        sw("Profielen", &u.Profielen);
        sw("ProfielGegevens", &u.ProfielGegevens);
        sw("Platen", &u.Platen);
        sw("Bouten", &u.Bouten);
        sw("BoutGegevens", &u.BoutGegevens);
        sw("Ankers", &u.Ankers);
        sw("AnkerGegevens", &u.AnkerGegevens);
        sw("Beton", &u.Beton);
        sw("LasAfmetingen", &u.Lasafmetingen);
        sw("Krachten", &u.Krachten);
        sw("Resultaten", &u.Resultaten);
        // The key differs from the field name here; renaming it to match would lose the value in
        // existing files.
        sw("TussBezwijkKrachten", &u.Tussenresultaten);
        sw("BezwijkKrachten", &u.BezwijkKrachten);
        sw("TussBoutrijKrachten", &u.TussBoutrijKrachten);
        sw("BoutrijKrachten", &u.BoutrijKrachten);
        sw("Drukzone", &u.Drukzone);
        sw("Trekzone", &u.Trekzone);
        sw("Verankeringslengte", &u.Verankeringslengte);
        sw("TussStijfheden", &u.TussStijfheden);
        sw("Stijfheden", &u.Stijfheden);
        sw("M_Phi_Diagram", &u.M_Phi_diagram);
        sw("Toetsingen", &u.Toetsingen);
        sw("ToetsVerbinding", &u.ToetsVerbinding);
        sw("ToetsProfielen", &u.ToetsProfielen);
        sw("MomentKlassifikatie", &u.MomentKlassifikatie);
        sw("StijfheidsKlassifikatie", &u.StijfheidsKlassifikatie);
        sw("RotatieKapaciteit", &u.RotatieKapaciteit);
        sw("Meldingen", &u.Meldingen);
        sw("Fouten", &u.Fouten);
        sw("Waarschuwingen", &u.Waarschuwingen);
        sw("Kontroles", &u.Kontroles);
        sw("Knopen", &u.Knopen);
        // A read 1 is turned into 4, the selection mode that Vrb_InitUitvoerInstellingen also
        // sets; other values stay. BelCom is treated alike below.
        if (mode == 0 && u.Knopen == 1) u.Knopen = 4;
        // The list lengths are bounded by the record's lists.
        int n = std::clamp<int32_t>(nKnp, 0, 2000), gelezen = 0;
        // A count of 2500 is cut to 2000, and a zero or negative count skips the key in both
        // modes. Unlike the switches, the list has 0 as its default and not its present contents.
        if (n > 0) QN_SettingPrivShortArr(mode, sectie, "KnopenReeks", 0, u.KnopenReeks, n, &gelezen, bestand);
        sw("Belastingcombinaties", &u.BelCom);
        if (mode == 0 && u.BelCom == 1) u.BelCom = 4;
        n = std::clamp<int32_t>(nBC, 0, 999);
        if (n > 0)
            QN_SettingPrivShortArr(mode, sectie, "BelastingcombinatieReeks", 0, u.BelComReeks, n, &gelezen, bestand);
        sw("Debug", &u.Debug);
        if (!kort) {
            sw("VerklWoordenlijst", &u.VerklWoordenlijst);
            sw("LijstToegepasteArt", &u.LijstToegepasteArt);
            rl("DefaultPenDikte", &u.DefaultPenDikte);
        }
    });
}

KR_CAPI void KRVRB_IO_XmlFileVersie(int32_t mode, const char* bestand, float* versie) {
    KrGuardVoid([&] {
        if (versie && bestand) QN_SettingPrivRl(mode, "ALGEMEEN", "Versie", 0.0f, versie, bestand);
    });
}

// Any mode other than 1 reads.
int32_t Vrb_IO_UitvoerInstellingen(int32_t mode, const char* bestand, int32_t nKnp, int32_t nBC, STR_VERBINDING* vrb) {
    if (!vrb || !bestand) return 0;
    struct Deel {
        STR_UITVOER_INSTELLINGEN* rec;
        const char* sectie;
    };
    const Deel delen[3] = {{&vrb->UitvoerInstellingenVistor, "SCHERM-INSTELLINGEN"},
                           {&vrb->UitvoerInstellingenDXF, "DXF-INSTELLINGEN"},
                           {&vrb->UitvoerInstellingenUitvoer, "UITVOER-INSTELLINGEN"}};
    if (mode == 1) {
        for (const Deel& d : delen) KRVRB_IO_UitvInstel(1, bestand, d.sectie, 0, 0, nKnp, nBC, d.rec);
        return 0;
    }
    const char* instellingen = KRVRB_GetKrvrbXmlFile();
    // This first layer is read with reset, so nothing of the record's earlier contents remains
    // under it.
    for (const Deel& d : delen) KRVRB_IO_UitvInstel(0, instellingen, d.sectie, 0, 1, nKnp, nBC, d.rec);
    // When the connection file is the settings file itself, the second layer would only repeat the
    // first. The comparison is on the exact text, so another spelling of the same path just costs
    // an extra read.
    if (std::strcmp(bestand, instellingen) == 0) return 0;
    // Read without reset, so that keys missing here keep the value from the settings file: Figuur
    // 0 there stays 0 unless this file has its own Figuur. In automatic test runs
    // KRVRB_IO_UitvInstel resets anyway, and this layer then lies directly on the built-in
    // defaults.
    for (const Deel& d : delen) KRVRB_IO_UitvInstel(0, bestand, d.sectie, 0, 0, nKnp, nBC, d.rec);
    return 0;
}
