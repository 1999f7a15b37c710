/*
 * Holds the steel records: raw input bytes with a profile name and, except for code 14, a message
 * array that exists at run time. SerializeBody picks one of three layouts by type code: keyed
 * fields for 15, unnamed fields for 36 and one whole blob for the others. After a load the array
 * is wiped, since its stored handle has no meaning in this run, and names from older versions pass
 * through the profile checks at the end. Those checks can rewrite the name and two
 * production-method fields, so they run after the fields are read.
 */
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "CQnRct.h"
#include "CQnTmpStr.h"
#include "ConRecords.h"
#include "krmbx.h"
#include "plat_krlib.h"
#include "plat_krprf.h"

namespace {

// Looks up a message text. A resource exception is deleted, as MFC requires of one caught by
// pointer, and gives an empty text, so a lookup that fails this way does not break off the load.
CString Meldingtekst(int n) {
    try {
        CQnRct rct("KRCONDATABASE_MELDINGEN", QnRct_DefaultOptions());
        return rct.GetTekst(n);
    } catch (CException* e) {
        e->Delete();
    }
    return CString();
}

// The second production-method field of the codes 12, 13, 16 and 17.
int TweedeVeld(int type) {
    switch (type) {
        case 12: return 252;
        case 13: return 196;
        case 16: return 172;
        case 17: return 236;
        // The sole caller has already excluded the codes that end here; -1 as an offset would
        // point before the record.
        default: return -1;
    }
}

// Decides for the destructor and for Copy whether a record owns the block of its array.
bool VrijtArray(int type) { return type == 12 || type == 13 || type == 15 || type == 16 || type == 17; }

}  // namespace

CConStaalData::CConStaalData(int type, int module, int flags, int size, int globalArray, int profielNaam)
    : CConInvoerData(type, module, flags, size), globalArray_(globalArray), profielNaam_(profielNaam) {}

CConStaalData::~CConStaalData() {
    if (VrijtArray(TypeBerekening)) VrijGlobalArray();
}

// Clears the array without freeing its block, so a handle that is still owned must go through
// VrijGlobalArray. An offset of -1 means no array.
void CConStaalData::WisGlobalArray() {
    if (globalArray_ >= 0) std::memset(Invoer() + globalArray_, 0, 28);
}

void CConStaalData::VrijGlobalArray() {
    if (globalArray_ < 0) return;
    // The 28-byte array: data slot, count, capacity, limit, element size, current, block.
    const int32_t handle = GetI(globalArray_ + 24);
    if (handle) {
        GlobalUnlock(static_cast<HGLOBAL>(handle));
        GlobalFree(static_cast<HGLOBAL>(handle));
    }
    // Leaves the handle at 0, so that a second call, or the destructor after an explicit call,
    // frees nothing.
    WisGlobalArray();
}

// Copies the raw input up to the smaller of both record sizes; a source that is not a steel record
// passes on its base part alone.
void CConStaalData::Copy(const CConData& other) {
    CConData::Copy(other);
    const auto* o = dynamic_cast<const CConStaalData*>(&other);
    if (!o) return;
    // The arbitrary member's copy takes the whole record, the int at 468 included.
    std::memcpy(Invoer(), o->Invoer(), static_cast<size_t>(std::min(InvoerGrootte(), o->InvoerGrootte())));
    // The bytes just copied include the source's handle. Wiping it leaves the source as the owner;
    // otherwise both destructors would free one block.
    if (VrijtArray(TypeBerekening)) WisGlobalArray();
}

void CConStaalData::SerializeBody(CQnArchiveGew& ar) {
    const int versie = ConData_GetVersie();
    const int type = TypeBerekening;
    const bool laden = ar.IsLoading();
    CConData::Serialize(ar);

    if (type == 15) {
        // Several byte ranges have no field of their own in the file; clearing first keeps
        // constructor defaults and earlier contents out of them.
        if (laden) std::memset(Invoer(), 0, static_cast<size_t>(InvoerGrootte()));
        // Written as 412, and replaced on loading by the length in the file, which decides below
        // whether the array bytes follow.
        int R = 412;
        ar.SerializeInt("RecLen", R);
        uint8_t nullen[261] = {};
        int done = 0;
        // Zero filler stands in for bytes 0 to 263, 261 here and 3 in the next call. What a load
        // reads into it is dropped, but it must be read to reach the next field.
        ar.SerializeBuffer("Dummy1", nullen, 261, &done, -5);
        std::memset(nullen, 0, sizeof nullen);
        ar.SerializeBuffer("Dummy2", nullen, 3, &done, -6);
        float f[4];
        // Each value is copied out, passed through the archive and put back, so one path serves
        // storing and loading.
        auto Floats = [&](int off, const char* const* keys) {
            for (int i = 0; i < 4; ++i) {
                f[i] = GetF(off + 4 * i);
                ar.SerializeFloat(keys[i], f[i]);
                SetF(off + 4 * i, f[i]);
            }
        };
        auto Int = [&](int off, const char* key) {
            int v = GetI(off);
            ar.SerializeInt(key, v);
            SetI(off, v);
        };
        static const char* const benodigd[] = {"IyBenodigd", "IzBenodigd", "WyBenodigd", "WzBenodigd"};
        static const char* const prof[] = {"IyProf", "IzProf", "WyProf", "WzProf"};
        Floats(264, benodigd);
        Int(280, "KeuzeStlPrfTypeOld");
        std::memset(nullen, 0, sizeof nullen);
        // Filler for bytes 284 to 307, between the int at 280 and the floats at 308.
        ar.SerializeBuffer("Dummy3", nullen, 24, &done, -5);
        Floats(308, prof);
        ar.SerializeBuffer("ProfNaam", Invoer() + 324, 48, &done, -5);
        Int(372, "Ierr");
        Int(376, "Ierr_Veld");
        // A loaded record has these 28 bytes only with a length of 412 or 408; reading them for
        // another length would shift all that follows.
        if (!laden || R == 412 || R == 408) {
            std::memset(nullen, 0, sizeof nullen);
            ar.SerializeBuffer("BinaryDataBuffer", nullen, 28, &done, -4);
        }
        int code = GetI(408);
        // Files before version 38 lack this code and derive it from the old type at 280, which
        // must therefore be read earlier.
        ar.SerializeIntUnnamed(code, laden ? versie >= 38 : TRUE, KRPRF_S2M_Type(GetI(280)));
        SetI(408, code);
        if (laden) {
            WisGlobalArray();
        }
        SerializeEndMarker(ar, versie);
        return;
    }

    if (type == 36) {
        // A file before version 33 has no fields here, so the values from the constructor stand;
        // the checks below still run on them.
        if (!laden || versie >= 33) {
            auto I = [&](int off, BOOL lees = TRUE, int def = 0) {
                int v = GetI(off);
                ar.SerializeIntUnnamed(v, lees, def);
                SetI(off, v);
            };
            auto F = [&](int off, BOOL lees = TRUE, float def = 0.0f) {
                float v = GetF(off);
                ar.SerializeFloatUnnamed(v, lees, def);
                SetF(off, v);
            };
            auto T = [&](int off) { ar.SerializeCharArray("???", reinterpret_cast<char*>(Invoer() + off), 48); };
            // Unnamed fields have nothing but their order to identify them. The comma operator
            // runs these calls from left to right.
            I(0), I(4), T(8), I(56), I(60), I(64), F(68), I(72), F(76), T(80), T(128);
            for (int j = 0; j < 2; ++j) {
                I(176 + 4 * j);
                F(184 + 4 * j);
                I(192 + 4 * j);
                // Pairs lie interleaved: j = 0 takes 200, 208 up to 240, and j = 1 takes 204, 212
                // up to 244.
                for (int i = 0; i < 6; ++i) F(200 + 8 * i + 4 * j);
                I(248 + 4 * j, laden ? versie >= 34 : TRUE, 0);
                // This group is stored with its pairs reversed: j = 0 handles 268 to 348 and j = 1
                // handles 264 to 344. Straightening the index would swap the values of existing
                // files.
                const int k = j == 0 ? 1 : 0;
                for (int i = 0; i < 11; ++i) F(264 + 8 * i + 4 * k);
            }
            F(256), F(260), F(352), F(356), I(360);
            for (int off : {364, 368, 372, 376, 380}) F(off);
            // Files of versions 33 to 35 get a factor of 1 instead of a stored value.
            F(384, laden ? versie >= 36 : TRUE, 1.0f);
            for (int off : {388, 392, 396, 400}) F(off);
            // The int at 468 lies behind the array in the record but comes before 404 in the file.
            I(468, laden ? versie >= 35 : TRUE, 0);
            // Any value other than 0 or 1 becomes 1, so a loaded 7 ends as 1.
            if (GetI(468) != 0 && GetI(468) != 1) SetI(468, 1);
            // Before version 38 the code follows from the int at 0, the first field read.
            I(404, laden ? versie >= 38 : TRUE, KRPRF_S2M_Type(GetI(0)));
        }
        if (laden) {
            WisGlobalArray();
            // Comes before the production-method check, because it may normalise the name that the
            // second check reads.
            if (versie < 41) ConData_ControleerProfielRichting(ProfielNaam(), 48);
            if (versie < 47) {
                int32_t a = GetI(64), b = GetI(60);
                ConData_ControleerProductieWijze(ProfielNaam(), &a, &b);
                SetI(64, a);
                SetI(60, b);
            }
        }
        return;  // no end-of-record marker for this class
    }

    // The blob records 12, 13, 14, 16 and 17.
    SerializeBinaryRecord(ar, Invoer(), InvoerGrootte());
    const bool metArray = type != 14;
    // The blob brought along the handle of the run that stored it. It must be gone before the
    // destructor could free it.
    if (laden && metArray) WisGlobalArray();
    // Code 17 passes its end marker before the checks, the other blob codes after them; each
    // passes it once.
    if (type == 17) {
        SerializeEndMarker(ar, versie);
        if (laden && versie < 32) {
            char* naam = ProfielNaam();
            // Stops at the terminating zero or after 48 bytes; the upper-case name stays in the
            // record.
            for (int i = 0; i < 48 && naam[i]; ++i) naam[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(naam[i])));
            const int richting = KRPRF_BepaalProfielRichtingUitProfielnaam(naam);
            // The note is a message box like every other: not shown in automated test runs.
            if ((richting == 1 || richting == 3) && !KRLIB_GetQuarnTestAuto())
                QnMessageBoxRegular(GetActiveWindow(), Meldingtekst(kTekstKnikspanning).GetString(),
                                    Meldingtekst(kTekstMelding).GetString(), 0);
        }
    }
    if (laden && metArray) {
        // The limits add up for older files: a version 30 record of code 17 gets the note above
        // and both checks, a version 45 record just the production-method check.
        if (versie < 41) ConData_ControleerProfielRichting(ProfielNaam(), 48);
        if (versie < 47) {
            // The first field is at 32 for all four codes, the second differs: 252 for code 12.
            // Both travel as aligned copies and are written back.
            int32_t a = GetI(32), b = GetI(TweedeVeld(type));
            ConData_ControleerProductieWijze(ProfielNaam(), &a, &b);
            SetI(32, a);
            SetI(TweedeVeld(type), b);
        }
    }
    if (type != 17) SerializeEndMarker(ar, versie);
}

// ---- the classes and their defaults ----------------------------------------------------------

StaalKipstabiliteit_Class::StaalKipstabiliteit_Class() : CConStaalData(12, 29024, 1, 256, 220, 104) {
    SetS(24, 1);
    SetI(28, 1);
    SetI(32, 1);
    const float v[] = {235.0f, -50.0f, 0.0f, -16.0f, 0.0f, 5.0f, 5.0f, 1.0f, 1.0f};
    for (int i = 0; i < 9; ++i) SetF(36 + 4 * i, v[i]);
    SetTekst(104, "HEA200", 48);
    SetI(252, 0);
}

StaalDoorsnedeControle_Class::StaalDoorsnedeControle_Class() : CConStaalData(13, 29025, 1, 200, 168, 112) {
    SetS(24, 1);
    SetI(28, 1);
    SetF(36, 235.0f);
    const float v[] = {-30.0f, 7.5f, -50.0f, 0.0f, 50.0f, -28.1f, 1.0f};
    // Starts at 44, so the seven values fill bytes 44 to 71 and the float at 40 is not set here.
    for (int i = 0; i < 7; ++i) SetF(44 + 4 * i, v[i]);
    SetTekst(112, "HEA200", 48);
}

// The -1 marks a record without an array, which makes the wiping and freeing methods do nothing.
StaalBepalingProfielgrootheden_Class::StaalBepalingProfielgrootheden_Class()
    : CConStaalData(14, 29026, 1, 232, -1, 128) {
    SetF(4, 235.0f);
    SetF(8, 235.0f);
    for (int off : {12, 16, 20, 24}) SetF(off, 0.004f);
    const float v[] = {0.0f, 210000.0f, 7.5f, 7.5f, 0.0f, -10.0f, -10.0f, 0.0f, 1.2f, -2.0f, -2.0f, 0.0f, 1.3f};
    for (int i = 0; i < 13; ++i) SetF(28 + 4 * i, v[i]);
    SetTekst(128, "IPE", 48);
}

StaalProfielKeuze_Class::StaalProfielKeuze_Class() : CConStaalData(15, 29027, 1, 412, 380, 324) {
    SetF(264, 32600000.0f);
    SetF(268, 0.0f);
    SetF(272, 437000.0f);
    SetF(276, 0.0f);
    // Default code for a new record; a load replaces it with the stored or derived one.
    SetI(408, 4);
}

StaalKniklengte_Class::StaalKniklengte_Class() : CConStaalData(16, 29028, 1, 176, 140, 92) {
    SetS(24, 1);
    SetI(28, 1);
    SetI(32, 1);
    const float v[] = {235.0f, 5.8f, 0.0f, -16.203f, 0.002281f, 0.000906f};
    // Six floats end at byte 59; the next ones set are at 64 and 68.
    for (int i = 0; i < 6; ++i) SetF(36 + 4 * i, v[i]);
    SetF(64, 0.0f);
    SetF(68, 0.0f);
    SetTekst(92, "HEA200", 48);
    SetI(172, 0);
}

StaalKnikstabiliteit_Class::StaalKnikstabiliteit_Class() : CConStaalData(17, 29029, 1, 240, 168, 112) {
    SetS(24, 1);
    SetI(28, 1);
    SetI(32, 1);
    const float v[] = {235.0f, 5.0f, 5.0f, 9.71f, 5.0f, 0.89f, 50.0f, -28.1f, 0.0f, -30.0f, -30.0f, 1.0f};
    // Twelve floats fill bytes 36 to 83.
    for (int i = 0; i < 12; ++i) SetF(36 + 4 * i, v[i]);
    SetF(196, 0.0f);
    SetF(200, 0.0f);
    SetTekst(112, "HEA200", 48);
    SetI(236, 0);
}

// The array at 440 ends at 467, and the separate int at 468 completes the 472 bytes.
StaalWillekeurigeStaaf_Class::StaalWillekeurigeStaaf_Class() : CConStaalData(36, 29060, 3, 472, 440, 8) {
    SetI(4, 2);
    SetTekst(8, "HEA200", 48);
    SetI(56, 0);
    SetI(60, 0);
    SetI(64, 1);
    SetF(68, 235.0f);
    SetI(72, 1);
    SetF(76, 5.0f);
    SetTekst(80, "5", 48);
    SetTekst(128, "5", 48);
    SetI(176, 2);
    SetI(180, 2);
    SetF(184, 5.0f);
    SetF(188, 5.0f);
    SetI(192, 0);
    SetI(196, 0);
    SetI(360, 2);
    SetF(380, 0.4f);
    SetF(384, 1.0f);
    SetI(404, 6);
}

// ---- profile checks ----------------------------------------------------------------------------

void ConData_ControleerProfielRichting(char* buffer, int lengte) {
    if (!buffer || lengte <= 0) return;
    // The record's name field need not end within its bytes: the checks work on a terminated copy.
    std::vector<char> naam(static_cast<size_t>(lengte) + 1, '\0');
    std::memcpy(naam.data(), buffer, static_cast<size_t>(lengte));
    // Names of other profile types leave here, with the buffer unchanged.
    if (KRPRF_BepaalProfielTypeUitNaam(naam.data()) != 15) return;
    STRUCTPROFIELEXTRA extra{};
    extra.m_e2ProfielVormType = -1;
    extra.KP_Dividared.dLasdikteLijfBoven = 4.0;
    extra.KP_Dividared.dLasdikteLijfOnder = 5.0;
    extra.KP_Dividared.dLasdikteSchotBoven = 5.0;
    extra.KP_Dividared.dLasdikteSchotOnder = 6.0;
    extra.KP_Dividared.dLasdikteSchotZijkant = 15.0;
    extra.DeltaBeam.FyStaal = 355.0;
    extra.DeltaBeam.FckBeton = 25.0;
    // Both directions and the old name are taken first, because the normalising below overwrites
    // naam.
    const int dNaam = KRPRF_BepaalProfielRichtingUitProfielnaam(naam.data());
    const int dFamilie = KRPRF_GetRichtingUitNaam(naam.data(), QN_SettingGetCurrentFamilie());
    const std::string oud(naam.data());
    KRPRF_ProfielNormalize(naam.data(), lengte, &extra);
    // The record gets the normalised name even when no message follows.
    std::memcpy(buffer, naam.data(), static_cast<size_t>(lengte));
    if (dFamilie == dNaam) return;
    // Reached when the name and the current family disagree on the direction; direction 1 or 3
    // selects text 11, others text 12.
    const CString format = Meldingtekst(dNaam == 1 || dNaam == 3 ? 11 : 12);
    const CString tekst = CQnTmpStr(format, oud.c_str(), naam.data()).GetString();
    QnMessageBoxAfx(tekst.GetString(), 0, 0);
}

void ConData_ControleerProductieWijze(const char* buffer, int32_t* veld1, int32_t* veld2) {
    char naam[49] = {};
    // A name that fills all 48 bytes has no zero of its own; the 49th byte of the cleared copy
    // supplies it.
    std::memcpy(naam, buffer, strnlen(buffer, 48));
    const KRPRF_TYPE t = KRPRF_BepaalProfielTypeUitNaam(naam);
    // Profile types 11 and 12 give 1, others 0, and the call below receives it twice.
    const int32_t hol = t == 11 || t == 12 ? 1 : 0;
    KRPRF_CheckProductieWijzeBijProfielnaam(naam, t, hol, veld1, veld2, hol);
}
