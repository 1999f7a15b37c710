// The record classes of the concrete, timber and masonry parts of a project: each holds the
// input record of its module byte for byte behind the base fields, reads the layouts of older
// file versions and repairs what those did not hold.
#pragma once

#include <cstdint>

#include "ConData.h"

// Text n of a language collection; empty when the collection or the text is missing.
CString ConTekst(const char* collectie, int n);

// A default record of a concrete, timber or masonry type (codes 18 to 31 and 33 to 35); none
// for another code.
CConData* CreateConDataModule(int type, NORM_TYPE norm);
// After the read factory has read a body: the steel values of a landing or balcony refreshed
// from the grade table under a Eurocode variant.
void ConData_NaLezen(CConData* record, int type, NORM_TYPE norm);

// ---- reinforcing-steel grades ----------------------------------------------------------------

#pragma pack(push, 4)
struct BetonstaalEigenschap {
    int32_t nr;
    char naam[20];
    double fyk;     // N/mm2
    int32_t flag;   // 1 for "B500A"
    double eps_uk;  // %
};
#pragma pack(pop)
static_assert(sizeof(BetonstaalEigenschap) == 44);
extern const BetonstaalEigenschap BetonstaalEigenschappen[10];
// The row of a grade number 1 to 10; none outside the table.
const BetonstaalEigenschap* BetonstaalRij(int32_t staalSoort);

// ---- concrete sub-record groups (offsets from the start of the sub-record) --------------------

inline constexpr int kWapeningGrootte = 2928, kZijdeGrootte = 712, kBeugelsGrootte = 220;

void SerializeBetonWapening(CConData& rec, CQnArchiveGew& ar, int versie, NORM_TYPE code, uint8_t* wapening);
void SerializeBetonBeugels(CConData& rec, CQnArchiveGew& ar, int versie, uint8_t* beugels);
double KleinsteGekozenBeugeldiameter(const uint8_t* beugels);
void BetonZetLaagkeuzeZijden(uint8_t* wapening, double d);
void BetonControleerLaagkeuze(const char* moduleNaam, int moduleNummer, int doorsnedeSoort, uint8_t* wapening);
// An old 112-byte side: its sub-class codes brought into their ranges; the number changed.
int BetonBegrensMilieuXKlassen(uint8_t* oudeZijde);
// The column-head flags of a punching record from its column shape k, head height a and head
// sizes b and c: p and q.
void BetonPonsVlaggen(int32_t k, double a, double b, double c, int32_t* p, int32_t* q);

// ---- concrete records ------------------------------------------------------------------------

class CConBetonData : public CConInvoerCodeData {
public:
    CConBetonData(int type, int module, int flags, int size);
    using CConInvoerCodeData::SerializeBody;
    void SerializeBody(CQnArchiveGew& ar, NORM_TYPE code) override;
    int ConvertData(NORM_TYPE from, NORM_TYPE to, CConData* target) override;
    // The old-code punching record (type 28 under code 1).
    bool PonsTGB() const { return ponsTGB_; }

protected:
    bool ponsTGB_ = false;
};

#define CONBETON_KLASSE(Klasse)              \
    class Klasse : public CConBetonData {    \
    public:                                  \
        Klasse();                            \
        CConData* Clone() const override {   \
            auto* kopie = new Klasse();      \
            kopie->Copy(*this);              \
            return kopie;                    \
        }                                    \
    };

CONBETON_KLASSE(CConBetonHoofdWap)
CONBETON_KLASSE(CConBetonDwarskrWap)
CONBETON_KLASSE(CConBetonTorsieWap)
CONBETON_KLASSE(CConBetonPlaatWap)
CONBETON_KLASSE(CConBetonPonsTGB)
CONBETON_KLASSE(CConBetonPonsEurocode)
CONBETON_KLASSE(CConBetonKruis)
CONBETON_KLASSE(CConBetonVerankering)
CONBETON_KLASSE(CConBetonBordesPlaat)
CONBETON_KLASSE(CConBetonBalkonPlaat)

// ---- timber records --------------------------------------------------------------------------

class CConHoutData : public CConInvoerCodeData {
public:
    CConHoutData(int type, int module, int flags, int size);
    using CConInvoerCodeData::SerializeBody;
    void SerializeBody(CQnArchiveGew& ar, NORM_TYPE code) override;
    int ConvertData(NORM_TYPE from, NORM_TYPE to, CConData* target) override;
};

#define CONHOUT_KLASSE(Klasse)               \
    class Klasse : public CConHoutData {     \
    public:                                  \
        Klasse();                            \
        CConData* Clone() const override {   \
            auto* kopie = new Klasse();      \
            kopie->Copy(*this);              \
            return kopie;                    \
        }                                    \
    };

CONHOUT_KLASSE(HoutBepalingProfielGrootHeden_Class)
CONHOUT_KLASSE(HoutProfielKeuze_Class)
CONHOUT_KLASSE(HoutMaximaleBelasting_Class)
CONHOUT_KLASSE(HoutGording_Class)
CONHOUT_KLASSE(HoutBalklaag_Class)
CONHOUT_KLASSE(HoutWillekeurigeStaaf_Class)

// ---- masonry records -------------------------------------------------------------------------

class CConMetselwerkData : public CConInvoerCodeData {
public:
    CConMetselwerkData(int type, int module, int flags, int size, bool tgb);
    using CConInvoerCodeData::SerializeBody;
    void SerializeBody(CQnArchiveGew& ar, NORM_TYPE code) override;
    int ConvertData(NORM_TYPE from, NORM_TYPE to, CConData* target) override;
    bool TGB() const { return tgb_; }

protected:
    bool tgb_;
};

#define CONMETSEL_KLASSE(Klasse)             \
    class Klasse : public CConMetselwerkData { \
    public:                                  \
        Klasse();                            \
        CConData* Clone() const override {   \
            auto* kopie = new Klasse();      \
            kopie->Copy(*this);              \
            return kopie;                    \
        }                                    \
    };

CONMETSEL_KLASSE(MetselwerkOplegging_TGB_Class)
CONMETSEL_KLASSE(MetselwerkOplegging_Eurocode_Class)
CONMETSEL_KLASSE(MetselwerkKnikstabiliteit_TGB_Class)
CONMETSEL_KLASSE(MetselwerkKnikstabiliteit_Eurocode_Class)
