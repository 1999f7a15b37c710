/*
 * Stores and loads the project header and its text, picture, weight-calculation and general-module
 * parts. One Serialize or SerializeBody per record works in both directions, so the order of its
 * calls is the file layout, and the version from ConData_GetVersie decides which fields an older
 * file holds and which get a default. Records pass their base part first and their end marker
 * last. The picture owns global memory blocks, and a length that fails its check ends the load
 * with an exception. The general modules keep their input as raw bytes, with defaults set by
 * offset in the constructors.
 */
#include "ConRecords.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "CQnApplicationInfo.h"
#include "CQnException.h"
#include "QnLibServices.h"
#include "RUzConBasisDoc.h"
#include "RunLength.h"
#include "plat_krlib.h"

namespace {

// Serves both as the value of a new header and as the load default for files before version 23.
const char* const kBeugelDiameters = "5;6;8;10;12";

// The header is written without its late fields in a project of weight calculations only.
bool AlleenGewicht(const CQnArchiveGew& ar, int versie) { return ar.IsStoring() && versie == kProjectVersieGewicht; }

// Builds day/month/year in local time; tm_mon counts from 0 and tm_year from 1900, hence the
// additions.
CString Vandaag() {
    const std::time_t t = std::time(nullptr);
    std::tm d{};
    localtime_r(&t, &d);
    char text[32];
    std::snprintf(text, sizeof text, "%.2d/%.2d/%.2d", d.tm_mday, d.tm_mon + 1, d.tm_year + 1900);
    return text;
}

// Gives null for a zero handle. Each successful lock needs its own Los, also on the paths that
// throw.
uint8_t* Blok(HGLOBAL h) { return h ? static_cast<uint8_t*>(GlobalLock(h)) : nullptr; }
void Los(HGLOBAL h) {
    if (h) GlobalUnlock(h);
}

// A zero-filled block of n bytes: the existing one reallocated, else a new one.
HGLOBAL Maat(HGLOBAL h, int n) {
    // A request for 0 bytes still yields a block of one byte, so a zero result can mean nothing
    // but failure.
    const size_t bytes = static_cast<size_t>(std::max(n, 1));
    // When the reallocation fails the old block stays valid, and the throw comes before the caller
    // assigns the result, so its handle still owns that block.
    HGLOBAL r = h ? GlobalReAlloc(h, bytes, GMEM_MOVEABLE | GMEM_ZEROINIT) : GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    if (!r) AfxThrowMemoryException();
    if (uint8_t* p = Blok(r)) {
        // GMEM_ZEROINIT clears just the bytes that a reallocation adds; this also wipes the
        // earlier contents.
        std::memset(p, 0, bytes);
        Los(r);
    }
    return r;
}

// Reports the file name and the offending number, then throws. It does not return, so callers
// unlock their block and put their fields in order first.
[[noreturn]] void Beschadigd(const CQnArchiveGew& ar, int n) {
    ConData_Melding(2, ar.GetFileName().GetString(), n);
    AfxThrowQnException(0, "", 0);
}

}  // namespace

// ---- header ----------------------------------------------------------------------------------

CConAlgemeen::CConAlgemeen() { Reset(); }

// These are the values of a new project. Two differ from what an old file gets on loading:
// KeuzeOudOfNieuwBouw is 1 here against 0 there, and ScheurBerekeningsType is 2 against 1.
void CConAlgemeen::Reset() {
    std::memset(Omschrijving, 0, sizeof Omschrijving);
    UitvoerFlags = 1;
    Project = "";
    Onderdeel = "";
    Norm = 0;
    Ongebruikt = 0;
    Datum = Vandaag();
    Dimensies = "kN/m/rad";
    KeuzeOudOfNieuwBouw = 1;
    TypeSpanRekBeton = 3;
    TypeSpanRekStaal = 2;
    ReferentiePeriode = 50;
    BeugelDiameters = kBeugelDiameters;
    ScheurBerekeningsType = 2;
}

void CConAlgemeen::Serialize(CQnArchiveGew& ar) {
    const int versie = ConData_GetVersie();
    CConData::Serialize(ar);
    CQnApplicationInfo* info = QnGetAppInfo();
    const CString applicatie = info ? info->GetText(3) : CString();
    ar.SerializeWriterTag("krcon", applicatie.GetString(), versie, 42);
    ar.SerializeString("Project", Project);
    ar.SerializeString("Onderdeel", Onderdeel);
    // Files before version 3 have no Norm field, so nothing may be read for it there.
    if (ar.IsStoring() || versie >= 3)
        ar.SerializeShortTyped("Norm", Norm, 2);
    else
        Norm = 1;
    if (Norm == 0) Norm = 1;
    const BOOL v7 = versie >= 7;
    // The flag tells whether the loaded version holds the field; the last argument is the value
    // when it does not.
    ar.SerializeStringEx("Datum", Datum, v7, CString());
    ar.SerializeStringEx("Dimensies", Dimensies, v7, CString("kN/m/rad"));
    ar.SerializeIntEx("KeuzeOudOfNieuwBouw", KeuzeOudOfNieuwBouw, v7, 0);
    ar.SerializeIntEx("TypeSpanRekBeton", TypeSpanRekBeton, v7, 3);
    ar.SerializeIntEx("TypeSpanRekStaal", TypeSpanRekStaal, v7, 2);
    // Versions 3 to 6 do hold a Norm, which had to be read to stay in step with the file, but its
    // value is dropped: a version 5 file ends with 1 whatever it stored.
    if (ar.IsLoading() && !v7) Norm = 1;
    if (!AlleenGewicht(ar, versie)) {
        // Each late field has its own starting version. A version 20 file supplies the reference
        // period, but gets the standard diameter list and a ScheurBerekeningsType of 1.
        ar.SerializeIntEx("ReferentiePeriode", ReferentiePeriode, versie >= 15, 50);
        ar.SerializeStringEx("BeugelDiameters", BeugelDiameters, versie >= 23, CString(kBeugelDiameters));
        ar.SerializeIntEx("ScheurBerekeningsType", ScheurBerekeningsType, versie >= 25, 1);
    }
    SerializeEndMarker(ar, versie);
}

int ConData_GetReferentiePeriode() {
    RUzConBasisDoc* doc = ConData_GetDoc();
    // The fallback equals the value of Reset and the load default of files before version 15.
    return doc ? doc->Header().ReferentiePeriode : 50;
}

// ---- text ------------------------------------------------------------------------------------

CConTekst::CConTekst() {
    ModuleNummer = 29001;
    TypeBerekening = 3;
}

void CConTekst::Serialize(CQnArchiveGew& ar) {
    CConData::Serialize(ar);
    ar.SerializeString("Tekst", Tekst);
    SerializeEndMarker(ar, ConData_GetVersie());
}

// A source of another class passes on its base part alone; Tekst then keeps its value.
void CConTekst::Copy(const CConData& other) {
    CConData::Copy(other);
    if (const auto* o = dynamic_cast<const CConTekst*>(&other)) Tekst = o->Tekst;
}

// ---- picture ---------------------------------------------------------------------------------

CConPlaatje::CConPlaatje() {
    ModuleNummer = 29002;
    TypeBerekening = 4;
}

CConPlaatje::~CConPlaatje() { VrijBlokken(); }

// After loading a picture without its own hBi, both handles name one block, so the comparison
// prevents a double free. The handles end at 0, which makes a second call harmless; the lengths
// are left as they were.
void CConPlaatje::VrijBlokken() {
    if (hBi && hBi != hDIB) GlobalFree(hBi);
    if (hDIB) GlobalFree(hDIB);
    hBi = hDIB = 0;
}

// The blocks, their lengths, Bestand and DataType stay behind. A clone therefore starts without
// blocks, and no handle gets two owners that would both free it.
void CConPlaatje::Copy(const CConData& other) {
    CConData::Copy(other);
    if (const auto* o = dynamic_cast<const CConPlaatje*>(&other)) {
        OpslaanInBestand = o->OpslaanInBestand;
        Hoogte = o->Hoogte;
        Breedte = o->Breedte;
    }
}

void CConPlaatje::Dump() const {
    CConData::Dump();
    // Prints at most the first 300 bytes of each block in hex. A shared block appears twice, and a
    // missing one gives an empty line.
    for (const auto& [h, n] : {std::pair{hBi, LengteBi}, std::pair{hDIB, LengteDIB}}) {
        std::string line;
        const uint8_t* p = Blok(h);
        char hex[8];
        for (int i = 0; p && i < std::min(n, 300); ++i) {
            std::snprintf(hex, sizeof hex, "%2.2x ", p[i]);
            line += hex;
        }
        Los(h);
        DebugPrint("%s\n", line.c_str());
    }
}

void CConPlaatje::Serialize(CQnArchiveGew& ar) {
    const int versie = ConData_GetVersie();
    CConData::Serialize(ar);
    ar.SerializeString("Bestand", Bestand);
    ar.SerializeInt("OpslaanInBestand", OpslaanInBestand);
    ar.SerializeInt("DataType", DataType);
    ar.SerializeInt("Hoogte", Hoogte);
    ar.SerializeInt("Breedte", Breedte);
    if (ar.IsStoring()) {
        // A shared block is stored once, as the DIB; a LengteBi of 0 tells the reader to share it
        // again.
        int n = hBi == hDIB ? 0 : LengteBi;
        ar.SerializeInt("LengteBi", n);
        ar.SerializeInt("LengteDIB", LengteDIB);
        if (n > 0) {
            SerializeBinaryRecord(ar, Blok(hBi), n);
            Los(hBi);
        }
        if (LengteDIB != 0) SerializePictureData(ar, hDIB, LengteDIB);
    } else {
        int n = 0;
        ar.SerializeInt("LengteBi", n);
        ar.SerializeInt("LengteDIB", LengteDIB);
        // Both lengths size allocations: they are checked against the file first.
        const uint64_t left = ar.BytesLeft();
        const bool binair = ar.GetMode() == CQnArchive::modeBinary;
        if (n < 0 || n > kMaxBlobLengte || (binair && static_cast<uint64_t>(n) > left)) Beschadigd(ar, n);
        // LengteDIB is the unpacked size, so it may exceed the bytes left in the file, up to 64
        // times: 1000 bytes left admit 64000.
        if (LengteDIB < 0 || (binair && static_cast<uint64_t>(LengteDIB) > 64 * left)) {
            const int l = LengteDIB;
            // The length went straight into the member; it is cleared before the throw so that the
            // record does not keep a size without a matching block.
            LengteDIB = 0;
            Beschadigd(ar, l);
        }
        // Drops the shared handle first, otherwise Maat would resize the DIB's block on behalf of
        // hBi and leave hDIB with a stale handle.
        if (hBi == hDIB) hBi = 0;
        if (n > 0) hBi = Maat(hBi, n);
        if (LengteDIB > 0) hDIB = Maat(hDIB, LengteDIB);
        if (n > 0) {
            LengteBi = n;
            SerializeBinaryRecord(ar, Blok(hBi), n);
            Los(hBi);
        }
        if (LengteDIB != 0) {
            SerializePictureData(ar, hDIB, LengteDIB);
        } else if (hDIB) {
            // A length of 0 means no picture, so the block of an earlier load goes.
            GlobalFree(hDIB);
            hDIB = 0;
        }
        // Restores the sharing after the DIB has its final handle. An hBi still set here is a
        // separate block, because a shared one was dropped above.
        if (n == 0) {
            if (hBi) GlobalFree(hBi);
            hBi = hDIB;
            LengteBi = LengteDIB;
        }
    }
    SerializeEndMarker(ar, versie);
}

// Passes a type, a stored length and the bytes. Without a lockable block or with a length of 0 or
// less it neither writes nor reads these fields.
void CConPlaatje::SerializePictureData(CQnArchiveGew& ar, HGLOBAL block, int length) {
    uint8_t* data = Blok(block);
    if (!data || length <= 0) {
        Los(block);
        return;
    }
    std::vector<uint8_t> werk(static_cast<size_t>(length), 0);
    int done = 0;
    if (ar.IsStoring()) {
        // m goes in as the room in werk and comes back as the packed size; for type 0 it is set to
        // the full length again.
        int m = length;
        int type = RlePack(werk.data(), &m, data, length);
        if (!type) m = length;
        ar.SerializeInt("Type", type);
        ar.SerializeInt("LengthBinaryDataBuffer", m);
        ar.SerializeBuffer("BinaryDataBuffer", werk.data(), m, &done, -4);
        Los(block);
        return;
    }
    // Stored data may be shorter than the block; the remainder then reads as zeros.
    std::memset(data, 0, static_cast<size_t>(length));
    int type = 0, m = 0;
    ar.SerializeInt("Type", type);
    ar.SerializeInt("LengthBinaryDataBuffer", m);
    // Neither the stored nor the unpacked length may pass the picture's own block.
    if (m < 0 || m > length || (ar.GetMode() == CQnArchive::modeBinary && static_cast<uint64_t>(m) > ar.BytesLeft())) {
        Los(block);
        Beschadigd(ar, m);
    }
    // Packed bytes go through werk and are unpacked from the count really read; other types are
    // read directly into the block.
    if (type == 1) {
        ar.SerializeBuffer("BinaryDataBuffer", werk.data(), m, &done, -4);
        if (RleUnpack(data, length, werk.data(), done) < 0) {
            // A failed unpack may leave half a picture, so the block is cleared and unlocked
            // before the exception.
            std::memset(data, 0, static_cast<size_t>(length));
            Los(block);
            Beschadigd(ar, m);
        }
    } else {
        ar.SerializeBuffer("BinaryDataBuffer", data, m, &done, -4);
    }
    Los(block);
}

// ---- weight calculation ----------------------------------------------------------------------

CConGewichtsberekening::CConGewichtsberekening() {
    ModuleNummer = 29041;
    TypeBerekening = 32;
}

CConGewichtsberekening::~CConGewichtsberekening() { KRGEW_Free(&Gewicht); }

void CConGewichtsberekening::SerializeBody(CQnArchiveGew& ar) {
    CConData::Serialize(ar);
    // A weight block that cannot be read leaves the rest of the file unaligned: the read stops.
    if (!KRGEW_Serialize(ar, &Gewicht) && ar.IsLoading()) {
        ConData_Melding(4);
        AfxThrowQnException(0, "", 0);
    }
    if (ar.IsLoading()) {
        // Omschrijving may fill its field without a terminating zero, so the copy has one byte
        // more. Being separate, it also survives the clearing of Omschrijving below.
        char titel[sizeof Omschrijving + 1] = {};
        std::memcpy(titel, Omschrijving, sizeof Omschrijving);
        const char* vertaald = KRGEW_VertaalGewBiblOmschr_sz(KRLIB_GetTxtLib(), titel);
        std::memset(Omschrijving, 0, sizeof Omschrijving);
        // Cuts the translated title to one less than the field, which keeps the last byte zero.
        std::memcpy(Omschrijving, vertaald, strnlen(vertaald, sizeof Omschrijving - 1));
    }
    SerializeEndMarker(ar, ConData_GetVersie());
}

// ---- general modules -------------------------------------------------------------------------

void CConBlobData::SerializeBody(CQnArchiveGew& ar) {
    // The input record goes out byte for byte, so its size and offsets are part of the file
    // format: moving a field changes the meaning of stored projects.
    CConData::Serialize(ar);
    SerializeBinaryRecord(ar, Invoer(), InvoerGrootte());
    SerializeEndMarker(ar, ConData_GetVersie());
}

Algemeen2ProfielenGekoppeld_Class::Algemeen2ProfielenGekoppeld_Class() : CConBlobData(5, 29004, 1, 60) {
    const float v[] = {300.0f, 5090000.0f, 2691.0f, 5090000.0f, 2691.0f, 33.0f, 268.0f};
    // Offsets are in bytes, four per float: i = 6 puts 268 at offset 24.
    for (int i = 0; i < 7; ++i) SetF(4 * i, v[i]);
}

AlgemeenSamengesteldeKoker_Class::AlgemeenSamengesteldeKoker_Class() : CConBlobData(6, 29005, 1, 40) {
    SetF(0, 200.0f);
    SetF(4, 100.0f);
    SetF(8, 8.0f);
    SetF(12, 8.0f);
}

CConGestapeldProfiel::CConGestapeldProfiel() : CConBlobData(7, 29006, 1, 156) {}

AlgemeenIProfielMet4Strippen_Class::AlgemeenIProfielMet4Strippen_Class() : CConBlobData(8, 29007, 1, 116) {
    const float v[] = {300.0f, 10.7f, 5380.0f, 314000.0f, 83600000.0f, 10.0f, 100.0f};
    // Seven floats fill bytes 24 to 51. The 48-byte name at 68 ends exactly at the record size of
    // 116.
    for (int i = 0; i < 7; ++i) SetF(24 + 4 * i, v[i]);
    SetTekst(68, "IPE300", 48);
}

AlgemeenIProfielMet2Strippen_Class::AlgemeenIProfielMet2Strippen_Class() : CConBlobData(9, 29008, 1, 116) {
    const float v[] = {400.0f, 13.5f, 8450.0f, 231000000.0f, 10.0f, 180.0f, 10.0f, 100.0f};
    for (int i = 0; i < 8; ++i) SetF(24 + 4 * i, v[i]);
    SetTekst(68, "IPE400", 48);
}

AlgemeenFunderingsplaat_Class::AlgemeenFunderingsplaat_Class() : CConBlobData(10, 29009, 3, 136) {
    const float v[] = {1000.0f, 1000.0f, 300.0f, 400.0f, 300.0f, 1.3f, 0.25f, 0.0f, 20.0f, 12.5f, 244.5f, 20.0f, 2.5f};
    // Thirteen floats fill bytes 0 to 51 of the 136.
    for (int i = 0; i < 13; ++i) SetF(4 * i, v[i]);
}

CConGeoHeiKalender::CConGeoHeiKalender() : CConBlobData(11, 29010, 1, 612) {
    const float v[] = {10.0f, 10000.0f, 0.5f, 24.0f, 35000.0f, 0.3f, 24.0f, 40000.0f, 0.3f, 2.0f};
    // Ten floats fill bytes 0 to 39, directly followed by the int at 40.
    for (int i = 0; i < 10; ++i) SetF(4 * i, v[i]);
    SetI(40, 1);
    SetF(44, 14.5f);
    SetF(48, 0.25f);
    SetF(52, 0.0f);
    SetF(56, 0.0f);
    SetTekst(60, "D2", 12);
    SetF(92, 0.85f);
    SetF(96, 2.5f);
    SetF(596, 0.01f);
    SetF(600, 78.5f);
    SetF(604, 210000.0f);
    // The last float takes bytes 608 to 611, the end of the 612-byte record.
    SetF(608, 0.0f);
}
