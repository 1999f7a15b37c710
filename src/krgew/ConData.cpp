/*
 * Builds, reads, copies and converts the records of a project, with the document's version and
 * design code steering the layout. On reading, a default record is created from its type code, its
 * body is filled from the archive, and ConData_NaLezen then runs on it. Records with
 * code-dependent bodies get the design code handed in; the others read without it. Class data
 * travels as a length followed by bytes, and a damaged length or a lost end marker is reported and
 * thrown, which makes the factory delete the half-read record.
 */
#include "ConData.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "CQnApplicationInfo.h"
#include "CQnException.h"
#include "CQnRct.h"
#include "CQnTmpStr.h"
#include "ConModules.h"
#include "ConRecords.h"
#include "QnLibServices.h"
#include "RUzConBasisDoc.h"
#include "krmbx.h"

namespace {

CObject* MaakConData() { return new CConData(); }

// A CException while fetching the text is deleted here and gives an empty string, so a caller that
// is reporting a failure can still go on to its own throw.
CString RctTekst(const char* collectie, int n) {
    try {
        CQnRct rct(collectie, QnRct_DefaultOptions());
        return rct.GetTekst(n);
    } catch (CException* e) {
        e->Delete();
    }
    return CString();
}

}  // namespace

const CRuntimeClass CConData::classCConData = {"CConData", static_cast<int>(sizeof(CConData)), &CObject::classCObject};

// The text from the resource is the format string, so the arguments passed must match the
// placeholders of text n in number and type; the compiler cannot check this.
void ConData_Melding(int n, ...) {
    const CString format = RctTekst("KRCONDATABASE_MELDINGEN", n);
    va_list args;
    va_start(args, n);
    const CString text = CQnTmpStr::Format(format.GetString(), args);
    va_end(args);
    QnMessageBoxAfx(text.GetString(), 0, 0);
}

void ConData_MeldingRegular(int n, ...) {
    const CString format = RctTekst("KRCONDATABASE_MELDINGEN", n);
    va_list args;
    va_start(args, n);
    const CString text = CQnTmpStr::Format(format.GetString(), args);
    va_end(args);
    // Like every other box of the container: not shown in automated test runs.
    if (!KRLIB_GetQuarnTestAuto())
        QnMessageBoxRegular(text.GetString(), RctTekst("KRCONDATABASE_MELDINGEN", n + 1).GetString(), MB_ICONEXCLAMATION);
}

RUzConBasisDoc* ConData_GetDoc() {
    RUzConBasisApp* app = RUzConBasisApp::Current();
    return app ? app->GetDoc() : nullptr;
}

// Without a document the version is the project version, so the version tests in the readers
// choose the current layout and skip the upgrades.
int ConData_GetVersie() {
    RUzConBasisDoc* doc = ConData_GetDoc();
    return doc ? doc->GetVersieNummer() : kProjectVersie;
}

CConData::CConData() { (void)MaakConData; }
CConData::~CConData() = default;

void CConData::Serialize(CQnArchiveGew& ar) {
    ar.SerializeInt("UitvoerFlags", UitvoerFlags);
    ar.SerializeCharArray("Omschrijving", Omschrijving, sizeof Omschrijving);
}

void CConData::Dump() const {
    // One byte longer than the field, so a title that fills all 40 characters still ends in a
    // zero.
    char title[sizeof Omschrijving + 1] = {};
    std::memcpy(title, Omschrijving, sizeof Omschrijving);
    DebugPrint("ObjectType:%d title:%s\n", TypeBerekening, title);
}

CConData* CConData::Clone() const {
    auto* kopie = new CConData();
    kopie->Copy(*this);
    return kopie;
}

void CConData::Copy(const CConData& other) {
    ModuleNummer = other.ModuleNummer;
    std::memset(Omschrijving, 0, sizeof Omschrijving);
    // At most 39 characters are taken after the clearing, so the copy is terminated even when the
    // source is not.
    std::memcpy(Omschrijving, other.Omschrijving, strnlen(other.Omschrijving, sizeof Omschrijving - 1));
    TypeBerekening = other.TypeBerekening;
    OnderdeelFlags = other.OnderdeelFlags;
    UitvoerFlags = other.UitvoerFlags;
    Reserve = other.Reserve;
}

// TypeBerekening is not carried over: the target was created for its own type and keeps that. The
// codes are ignored here; derived classes convert their own data on top of this.
int CConData::ConvertData(NORM_TYPE, NORM_TYPE, CConData* target) {
    if (!target) return 0;
    std::memset(target->Omschrijving, 0, sizeof target->Omschrijving);
    std::memcpy(target->Omschrijving, Omschrijving, strnlen(Omschrijving, sizeof Omschrijving - 1));
    target->ModuleNummer = ModuleNummer;
    target->Reserve = Reserve;
    target->UitvoerFlags = UitvoerFlags;
    target->OnderdeelFlags = OnderdeelFlags;
    return 1;
}

// Reading tolerates a block of another size. With size 232, a stored length of 200 leaves the last
// 32 bytes zero, and a length of 240 fills the record and then reads 8 bytes one at a time, so
// that the archive stands at the next field.
void CConData::SerializeBinaryRecord(CQnArchiveGew& ar, void* data, int size) {
    auto* bytes = static_cast<uint8_t*>(data);
    if (ar.IsStoring()) {
        if (size > kMaxBlobLengte || size < 0) {
            ConData_Melding(2, ar.GetFileName().GetString(), size);
            AfxThrowQnException(0, "", 0);
        }
        int n = size, done = 0;
        ar.SerializeInt("LengthBinaryDataBuffer", n);
        ar.SerializeBuffer("BinaryDataBuffer", bytes, size, &done, -4);
        return;
    }
    if (bytes && size > 0) std::memset(bytes, 0, static_cast<size_t>(size));
    int n = 0;
    ar.SerializeInt("LengthBinaryDataBuffer", n);
    // A length beyond what is left of the file is as damaged as one above the limit.
    const bool past = ar.GetMode() == CQnArchive::modeBinary && static_cast<uint64_t>(std::max(n, 0)) > ar.BytesLeft();
    if (n < 0 || n > kMaxBlobLengte || past) {
        ConData_Melding(2, ar.GetFileName().GetString(), n);
        AfxThrowQnException(0, "", 0);
    }
    int done = 0;
    if (n > size) {
        ar.SerializeBuffer("BinaryDataBuffer", bytes, size, &done, -4);
        for (int i = size; i < n; ++i) {
            uint8_t skip = 0;
            ar.SerializeBuffer("BinaryDataBuffer", &skip, 1, &done, -4);
        }
    } else {
        ar.SerializeBuffer("BinaryDataBuffer", bytes, n, &done, -4);
    }
}

void CConData::SerializeEndMarker(CQnArchiveGew& ar, int version) {
    if (version < 17) return;
    CString marker = "<eor>";
    ar.SerializeString("CheckMarker", marker);
    if (ar.IsStoring() || marker == "<eor>") return;
    const CString text = RctTekst("SERIALIZE_ERRORS", 0);
    RUzConBasisDoc* doc = ConData_GetDoc();
    CQnApplicationInfo* info = QnGetAppInfo();
    // The message list belongs to the document, so without one the box is used even in a test run.
    if (doc && (info ? info->IsTestRun() : KRLIB_GetQuarnTestAuto())) {
        doc->Meldingen().Add("TT_IO_ABORT");
        doc->Meldingen().Add(text.GetString());
    } else {
        QnMessageBoxAfx(text.GetString(), MB_ICONEXCLAMATION, 0);
    }
    // The read stops here in test runs too: what follows a lost marker is not the next field.
    AfxThrowQnException(0, text.GetString(), 0);
}

// ---- factory -------------------------------------------------------------------------------

CConData* CreateConData(int type, NORM_TYPE norm) {
    switch (type) {
        case 0: return new CConAlgemeen();
        case 3: return new CConTekst();
        case 4: return new CConPlaatje();
        case 5: return new Algemeen2ProfielenGekoppeld_Class();
        case 6: return new AlgemeenSamengesteldeKoker_Class();
        case 7: return new CConGestapeldProfiel();
        case 8: return new AlgemeenIProfielMet4Strippen_Class();
        case 9: return new AlgemeenIProfielMet2Strippen_Class();
        case 10: return new AlgemeenFunderingsplaat_Class();
        case 11: return new CConGeoHeiKalender();
        case 12: return new StaalKipstabiliteit_Class();
        case 13: return new StaalDoorsnedeControle_Class();
        case 14: return new StaalBepalingProfielgrootheden_Class();
        case 15: return new StaalProfielKeuze_Class();
        case 16: return new StaalKniklengte_Class();
        case 17: return new StaalKnikstabiliteit_Class();
        case 32: return new CConGewichtsberekening();
        case 36: return new StaalWillekeurigeStaaf_Class();
        default: return CreateConDataModule(type, norm);
    }
}

void SerializeConDataBody(CQnArchiveGew& ar, int type, NORM_TYPE norm, CConData* record) {
    // Types 1 and 2 and codes outside 0 to 36 have no body, so nothing is read or written for
    // them.
    if (!record || type < 0 || type == 1 || type == 2 || type > 36) return;
    if (auto* c = dynamic_cast<CConInvoerCodeData*>(record)) return c->SerializeBody(ar, norm);
    record->SerializeBody(ar);
}

NORM_TYPE ConData_GetNorm() {
    RUzConBasisDoc* doc = ConData_GetDoc();
    return doc ? doc->GetNorm() : static_cast<NORM_TYPE>(2);
}

void CConInvoerCodeData::SerializeBody(CQnArchiveGew& ar) { SerializeBody(ar, ConData_GetNorm()); }

CConData* CreateConDataFromArchive(CQnArchiveGew& ar, int type, NORM_TYPE norm) {
    if (type == 0) return nullptr;  // the header is no part
    CConData* record = CreateConData(type, norm);
    if (!record) return nullptr;
    // Both the body and the step after it may throw; the record has no other owner yet, so it is
    // deleted before the exception goes on.
    try {
        SerializeConDataBody(ar, type, norm, record);
        ConData_NaLezen(record, type, norm);
    } catch (...) {
        delete record;
        throw;
    }
    return record;
}

// Within 21 to 35 this leaves out 27 and 32.
int IsConDataConvertible(int type) {
    return (type >= 21 && type <= 26) || (type >= 28 && type <= 31) || (type >= 33 && type <= 35) ? 1 : 0;
}

// ---- records holding one input record ------------------------------------------------------

CConInvoerData::CConInvoerData(int type, int module, int flags, int size) : invoer_(static_cast<size_t>(size), 0) {
    TypeBerekening = type;
    ModuleNummer = module;
    OnderdeelFlags = flags;
}

// Another kind of record supplies only the base fields. With unequal block sizes the common front
// part is copied and the rest of this block keeps its values.
void CConInvoerData::Copy(const CConData& other) {
    CConData::Copy(other);
    if (const auto* o = dynamic_cast<const CConInvoerData*>(&other)) {
        const size_t n = std::min(invoer_.size(), o->invoer_.size());
        std::memcpy(invoer_.data(), o->invoer_.data(), n);
    }
}

// Offsets are in bytes and are not checked: off + 4 must stay within InvoerGrootte(). The memcpy
// avoids alignment and aliasing trouble in the byte buffer.
float CConInvoerData::GetF(int off) const {
    float v;
    std::memcpy(&v, invoer_.data() + off, 4);
    return v;
}
int32_t CConInvoerData::GetI(int off) const {
    int32_t v;
    std::memcpy(&v, invoer_.data() + off, 4);
    return v;
}
void CConInvoerData::SetF(int off, float v) { std::memcpy(invoer_.data() + off, &v, 4); }
void CConInvoerData::SetI(int off, int32_t v) { std::memcpy(invoer_.data() + off, &v, 4); }
void CConInvoerData::SetS(int off, int16_t v) { std::memcpy(invoer_.data() + off, &v, 2); }
// Needs n of at least 1 and a non-null text. With n = 8 a text of ten characters is cut to seven,
// followed by a zero; a shorter one is padded with zeros.
void CConInvoerData::SetTekst(int off, const char* text, int n) {
    std::memset(invoer_.data() + off, 0, static_cast<size_t>(n));
    std::memcpy(invoer_.data() + off, text, std::min(std::strlen(text), static_cast<size_t>(n - 1)));
}
