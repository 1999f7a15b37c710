// The record classes of the project kept by this library: the header, text, picture and
// weight-calculation parts, the general-module parts and the steel-module parts.
#pragma once

#include <cstdint>

#include "BelGewichtBer.h"
#include "ConData.h"
#include "plat_win32.h"

// A record class that clones into its own class.
#define CONDATA_CLONE(Klasse)                 \
    CConData* Clone() const override {        \
        auto* kopie = new Klasse();           \
        kopie->Copy(*this);                   \
        return kopie;                         \
    }

// The project header (type code -1 in the base; not in the part list).
class CConAlgemeen : public CConData {
public:
    CConAlgemeen();
    using CConData::Serialize;
    void Serialize(CQnArchiveGew& ar) override;
    void Reset();

    CString Project;
    CString Onderdeel;
    NORM_TYPE Norm = 0;
    int32_t Ongebruikt = 0;
    CString Datum;
    CString Dimensies;
    int32_t KeuzeOudOfNieuwBouw = 1;
    int32_t TypeSpanRekBeton = 3;
    int32_t TypeSpanRekStaal = 2;
    int32_t ReferentiePeriode = 50;
    CString BeugelDiameters;
    int32_t ScheurBerekeningsType = 2;
};

// The reference period of the current project's header, 50 without a document.
int ConData_GetReferentiePeriode();

class CConTekst : public CConData {
public:
    CConTekst();
    using CConData::Serialize;
    void Serialize(CQnArchiveGew& ar) override;
    void Copy(const CConData& other) override;
    CONDATA_CLONE(CConTekst)
    CString Tekst;
};

class CConPlaatje : public CConData {
public:
    CConPlaatje();
    ~CConPlaatje() override;
    using CConData::Serialize;
    void Serialize(CQnArchiveGew& ar) override;
    void Dump() const override;
    void Copy(const CConData& other) override;
    CONDATA_CLONE(CConPlaatje)
    // The DIB block packed ("Type" 1) or plain (0).
    void SerializePictureData(CQnArchiveGew& ar, HGLOBAL block, int length);
    // Frees both blocks (the shared one once).
    void VrijBlokken();

    CString Bestand;
    int32_t OpslaanInBestand = 1;
    int32_t Ongebruikt = 0;
    int32_t DataType = 0;
    int32_t Hoogte = 100;
    int32_t Breedte = 170;
    int32_t LengteBi = 0;
    int32_t LengteDIB = 0;
    HGLOBAL hBi = 0;
    HGLOBAL hDIB = 0;
};

class CConGewichtsberekening : public CConData {
public:
    CConGewichtsberekening();
    ~CConGewichtsberekening() override;
    void SerializeBody(CQnArchiveGew& ar) override;
    BEL_GEWICHTBER Gewicht{};
};

// ---- general modules: the input record stored whole as a blob ------------------------------

class CConBlobData : public CConInvoerData {
public:
    using CConInvoerData::CConInvoerData;
    void SerializeBody(CQnArchiveGew& ar) override;
};

#define CONDATA_BLOB_KLASSE(Klasse)           \
    class Klasse : public CConBlobData {      \
    public:                                   \
        Klasse();                             \
        CONDATA_CLONE(Klasse)                 \
    };

CONDATA_BLOB_KLASSE(Algemeen2ProfielenGekoppeld_Class)
CONDATA_BLOB_KLASSE(AlgemeenSamengesteldeKoker_Class)
CONDATA_BLOB_KLASSE(CConGestapeldProfiel)
CONDATA_BLOB_KLASSE(AlgemeenIProfielMet4Strippen_Class)
CONDATA_BLOB_KLASSE(AlgemeenIProfielMet2Strippen_Class)
CONDATA_BLOB_KLASSE(AlgemeenFunderingsplaat_Class)
CONDATA_BLOB_KLASSE(CConGeoHeiKalender)

// ---- steel modules --------------------------------------------------------------------------

// A steel record: its input record holds a 28-byte message array that the module fills at run
// time (none at -1) and a 48-byte profile name.
class CConStaalData : public CConInvoerData {
public:
    CConStaalData(int type, int module, int flags, int size, int globalArray, int profielNaam);
    ~CConStaalData() override;
    void Copy(const CConData& other) override;
    void SerializeBody(CQnArchiveGew& ar) override;
    void WisGlobalArray();
    // Frees the array's block (codes 12, 13, 15, 16 and 17).
    void VrijGlobalArray();
    char* ProfielNaam() { return reinterpret_cast<char*>(Invoer() + profielNaam_); }
    int GlobalArrayOffset() const { return globalArray_; }

protected:
    int globalArray_;
    int profielNaam_;
};

#define CONDATA_STAAL_KLASSE(Klasse)          \
    class Klasse : public CConStaalData {     \
    public:                                   \
        Klasse();                             \
        CONDATA_CLONE(Klasse)                 \
    };

CONDATA_STAAL_KLASSE(StaalKipstabiliteit_Class)
CONDATA_STAAL_KLASSE(StaalDoorsnedeControle_Class)
CONDATA_STAAL_KLASSE(StaalBepalingProfielgrootheden_Class)
CONDATA_STAAL_KLASSE(StaalProfielKeuze_Class)
CONDATA_STAAL_KLASSE(StaalKniklengte_Class)
CONDATA_STAAL_KLASSE(StaalKnikstabiliteit_Class)
CONDATA_STAAL_KLASSE(StaalWillekeurigeStaaf_Class)

// The profile checks after reading an old file.
void ConData_ControleerProfielRichting(char* naam, int lengte);
void ConData_ControleerProductieWijze(const char* naam, int32_t* veld1, int32_t* veld2);
