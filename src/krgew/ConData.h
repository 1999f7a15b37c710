// The records of a calculation project: the base class of every part (title, output flags,
// type code and three carried values), its keyed serialisation, dump, clone, copy and code
// conversion, the input-record blob and the end-of-record marker that the derived classes
// share, and the factories by type code.
#pragma once

#include <cstdint>
#include <vector>

#include "ConArchief.h"
#include "plat_mfc.h"

class RUzConBasisDoc;

// Design codes of the header's "Norm": 1 the old Dutch codes, 2 and above the Eurocode variants.
using NORM_TYPE = int16_t;

// The largest input-record blob a project file holds.
inline constexpr int kMaxBlobLengte = 1000000;

class CConData : public CObject {
public:
    CConData();
    ~CConData() override;
    CConData(const CConData&) = delete;
    CConData& operator=(const CConData&) = delete;

    const CRuntimeClass* GetRuntimeClass() const override { return &classCConData; }
    static const CRuntimeClass classCConData;

    using CObject::Serialize;
    void Serialize(CArchive&) override {}
    // The keyed base fields: "UitvoerFlags", "Omschrijving".
    virtual void Serialize(CQnArchiveGew& ar);
    virtual void Dump() const;
    // A new object of the record's own class holding a copy of it.
    virtual CConData* Clone() const;
    virtual void Copy(const CConData& other);
    virtual int ConvertData(NORM_TYPE from, NORM_TYPE to, CConData* target);
    // The part body after "TypeBerekening": the keyed fields, the class data, the marker.
    virtual void SerializeBody(CQnArchiveGew& ar) { Serialize(ar); }

    // size bytes of class data as "LengthBinaryDataBuffer" and "BinaryDataBuffer".
    void SerializeBinaryRecord(CQnArchiveGew& ar, void* data, int size);
    // "CheckMarker" "<eor>" from version 17.
    void SerializeEndMarker(CQnArchiveGew& ar, int version);

    int32_t ModuleNummer = 0;
    int32_t TypeBerekening = -1;
    char Omschrijving[40] = {};
    int32_t OnderdeelFlags = 1;
    int32_t UitvoerFlags = 1;
    int32_t Reserve = 0;
};

// The project document of the current library, or none.
RUzConBasisDoc* ConData_GetDoc();
// The file version of the current document (49 without one).
int ConData_GetVersie();

void SerializeConDataBody(CQnArchiveGew& ar, int type, NORM_TYPE norm, CConData* record);
// A default record of the type read from the archive; none (nothing read) for an unknown type.
CConData* CreateConDataFromArchive(CQnArchiveGew& ar, int type, NORM_TYPE norm);
CConData* CreateConData(int type, NORM_TYPE norm);
int IsConDataConvertible(int type);

// Texts of "KRCONDATABASE_MELDINGEN" beyond the numbered failures: the buckling-stress note and
// its caption, the conversion message and its caption, the unknown part type.
inline constexpr int kTekstKnikspanning = 13, kTekstMelding = 14, kTekstNietGeconverteerd = 15,
                     kTekstOnbekendType = 17;
// Shows text n of "KRCONDATABASE_MELDINGEN" formatted with the arguments (a plain box).
void ConData_Melding(int n, ...);
// Text n formatted, captioned with text n + 1, with the exclamation icon; not in automated test
// runs.
void ConData_MeldingRegular(int n, ...);

// A record whose class data is one fixed-size input record of a calculation module.
class CConInvoerData : public CConData {
public:
    CConInvoerData(int type, int module, int flags, int size);
    uint8_t* Invoer() { return invoer_.data(); }
    const uint8_t* Invoer() const { return invoer_.data(); }
    int InvoerGrootte() const { return static_cast<int>(invoer_.size()); }
    void Copy(const CConData& other) override;

    float GetF(int off) const;
    int32_t GetI(int off) const;
    void SetF(int off, float v);
    void SetI(int off, int32_t v);
    void SetS(int off, int16_t v);
    void SetTekst(int off, const char* text, int n);

protected:
    std::vector<uint8_t> invoer_;
};

// A record whose body depends on the project's design code ("Norm" of the header: 1 the old
// Dutch codes, 2 and above the Eurocode variants); the dispatcher and the read factory pass it.
class CConInvoerCodeData : public CConInvoerData {
public:
    using CConInvoerData::CConInvoerData;
    void SerializeBody(CQnArchiveGew& ar) override;
    virtual void SerializeBody(CQnArchiveGew& ar, NORM_TYPE code) = 0;
};

// The design code of the current document's header (2 without a document).
NORM_TYPE ConData_GetNorm();
