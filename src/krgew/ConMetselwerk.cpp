// The masonry parts of a project: a wall under a concentrated load and the buckling stability
// of a wall, each in a variant for the older Dutch codes and one for the Eurocode; the stored
// part of the input record is a series of data blocks, one per sub-record.
#include <algorithm>
#include <cstring>
#include <vector>

#include "CQnRct.h"
#include "ConModules.h"
#include "ConVeld.h"
#include "krmbx.h"

using namespace conveld;

extern "C" {
int MetselwerkOplegging_InitdataDummy_TGB(void*, int);
int MetselwerkOplegging_InitdataDummy_EN(void*, int);
int MetselwerkKnikstabiliteit_InitdataDummy_TGB(void*, int);
int MetselwerkKnikstabiliteit_InitdataDummy_EN(void*, int);
int MetselwerkOplegging_ConvertDataDummy(int, int, void*, void*);
int MetselwerkKnikstabiliteit_ConvertDataDummy(int, int, void*, void*);
}

namespace {

constexpr int kBelastingen = 4;

CString MetselDatabasetekst(int n) { return ConTekst("KRCONDATABASE_MELDINGEN", n); }

// The load count as a 4-byte block (always 4 when writing). The count read is bounded by the
// four entries the record holds before any entry is read: a larger count reads the entries
// beyond into a scratch block and drops them, a negative one reads none.
int Aantal(CConData& r, CQnArchiveGew& ar) {
    int32_t n = kBelastingen;
    r.SerializeBinaryRecord(ar, &n, 4);
    return ar.IsStoring() ? kBelastingen : n;
}

// n entries of the given size into the four at off; entries beyond the four are read past.
void Belastingen(CConData& r, CQnArchiveGew& ar, uint8_t* p, int off, int grootte, int n, bool blok) {
    if (blok) ar.BeginBlock("Belastingen", nullptr);
    std::vector<uint8_t> scratch(static_cast<size_t>(grootte), 0);
    for (int i = 0; i < std::max(n, 0); ++i) {
        ar.BeginRecordGroup("Belasting");
        if (i < kBelastingen) r.SerializeBinaryRecord(ar, p + off + grootte * i, grootte);
        else r.SerializeBinaryRecord(ar, scratch.data(), grootte);
        ar.EndRecordGroup("Belasting");
    }
    if (blok) ar.EndBlock("Belastingen");
}

// The old load block of files before version 5: n old entries of oud bytes in one block, read
// into a buffer of four of them; its first neem bytes are the record's entries. The block's own
// bound keeps a count above 4 within the buffer (the excess bytes are read past and dropped).
void OudeBelastingen(CConData& r, CQnArchiveGew& ar, uint8_t* p, int off, int oud, int neem) {
    std::vector<uint8_t> b(static_cast<size_t>(kBelastingen * oud), 0);
    r.SerializeBinaryRecord(ar, b.data(), kBelastingen * oud);
    std::memcpy(p + off, b.data(), static_cast<size_t>(neem));
}

void OpleggingTGB(CConData& r, CQnArchiveGew& ar, int versie, uint8_t* p) {
    const bool laden = ar.IsLoading();
    Blok(r, ar, "Str_Metsel_Data_TGB", p, 0, 76);
    if (laden && versie < 5) SD(p, 68, 0.0);
    Blok(r, ar, "Str_Mortel_Data_TGB", p, 76, 40);
    Blok(r, ar, "Str_Metsel_Opleg_Afm_TGB", p, 116, 40);
    const int n = Aantal(r, ar);
    if (!laden || versie >= 5) Belastingen(r, ar, p, 156, 8, n, false);
    else OudeBelastingen(r, ar, p, 156, 32, 32);
    Blok(r, ar, "Str_Metsel_Opleg_Comb_TGB", p, 188, 32);
    Blok(r, ar, "Str_Metsel_Opleg_Inst_TGB", p, 220, 16);
}

void KnikTGB(CConData& r, CQnArchiveGew& ar, int versie, uint8_t* p) {
    const bool laden = ar.IsLoading();
    Blok(r, ar, "Str_Metsel_Data_TGB", p, 0, 76);
    if (laden && versie < 5) SD(p, 68, 0.0);
    Blok(r, ar, "Str_Mortel_Data_TGB", p, 76, 40);
    Blok(r, ar, "Str_Metsel_KnikStab_Afm_TGB", p, 116, 44);
    const int n = Aantal(r, ar);
    if (!laden || versie >= 5) Belastingen(r, ar, p, 160, 56, n, true);
    else OudeBelastingen(r, ar, p, 160, 224, 224);
    Blok(r, ar, "Str_Metsel_KnikStab_Comb_TGB", p, 384, 32);
    Blok(r, ar, "Str_Metsel_KnikStab_Inst_TGB", p, 416, 24);
    if (laden)
        for (int i = 0; i < 3; ++i) SD(p, 160 + 56 * i + 24, 0.0);
}

void Mortel(CConData& r, CQnArchiveGew& ar, uint8_t* p) {
    Blok(r, ar, "Str_Mortel_Data", p, 80, 20);
    if (ar.IsLoading() && I(p, 80) != 1 && I(p, 80) != 2) SI(p, 80, 1);
}

void OpleggingEN(CConData& r, CQnArchiveGew& ar, uint8_t* p) {
    Blok(r, ar, "Str_Metsel_Data", p, 0, 80);
    Mortel(r, ar, p);
    Blok(r, ar, "Str_Metsel_Afm", p, 100, 96);
    const int n = Aantal(r, ar);
    Belastingen(r, ar, p, 196, 8, n, true);
    Blok(r, ar, "Str_Metsel_Opleg_Comb", p, 228, 52);
}

void KnikEN(CConData& r, CQnArchiveGew& ar, uint8_t* p) {
    Blok(r, ar, "Str_Metsel_Data", p, 0, 80);
    Mortel(r, ar, p);
    // the bending check with fxk2 (R184) is kept in the record as read and written: cleared, the
    // project checked a part by fxk1 that its module input checks by fxk2
    Blok(r, ar, "Str_Metsel_Afm", p, 100, 96);
    const int n = Aantal(r, ar);
    Belastingen(r, ar, p, 196, 64, n, true);
    Blok(r, ar, "Str_Metsel_KnikStab_Comb", p, 452, 44);
    Blok(r, ar, "Str_Metsel_KnikStab_Inst", p, 496, 12);
}

}  // namespace

CConMetselwerkData::CConMetselwerkData(int type, int module, int flags, int size, bool tgb)
    : CConInvoerCodeData(type, module, flags, size), tgb_(tgb) {}

MetselwerkOplegging_TGB_Class::MetselwerkOplegging_TGB_Class() : CConMetselwerkData(30, 29050, 1, 660, true) {
    MetselwerkOplegging_InitdataDummy_TGB(Invoer(), 0);
}
MetselwerkOplegging_Eurocode_Class::MetselwerkOplegging_Eurocode_Class() : CConMetselwerkData(30, 29050, 1, 884, false) {
    MetselwerkOplegging_InitdataDummy_EN(Invoer(), 0);
}
MetselwerkKnikstabiliteit_TGB_Class::MetselwerkKnikstabiliteit_TGB_Class() : CConMetselwerkData(31, 29051, 3, 5908, true) {
    MetselwerkKnikstabiliteit_InitdataDummy_TGB(Invoer(), 0);
}
MetselwerkKnikstabiliteit_Eurocode_Class::MetselwerkKnikstabiliteit_Eurocode_Class()
    : CConMetselwerkData(31, 29051, 3, 6264, false) {
    MetselwerkKnikstabiliteit_InitdataDummy_EN(Invoer(), 0);
}

void CConMetselwerkData::SerializeBody(CQnArchiveGew& ar, NORM_TYPE /*code*/) {
    const int versie = ConData_GetVersie();
    const bool laden = ar.IsLoading();
    CConData::Serialize(ar);
    uint8_t* p = Invoer();
    if (tgb_) {
        if (TypeBerekening == 30) OpleggingTGB(*this, ar, versie, p);
        else KnikTGB(*this, ar, versie, p);
    } else if (!laden || versie >= 12) {
        if (TypeBerekening == 30) OpleggingEN(*this, ar, p);
        else KnikEN(*this, ar, p);
    }
    SerializeEndMarker(ar, versie);
    // rho2 = 0.75 (R152) is kept when a project of code 2 is read: the module applies it under that
    // code, so clearing it gave the project part another h_ef than the part's own module job
}

int CConMetselwerkData::ConvertData(NORM_TYPE from, NORM_TYPE to, CConData* target) {
    try {
        auto* doel = dynamic_cast<CConMetselwerkData*>(target);
        if (!doel) return 0;
        CConData::ConvertData(from, to, target);
        auto conv = TypeBerekening == 30 ? MetselwerkOplegging_ConvertDataDummy : MetselwerkKnikstabiliteit_ConvertDataDummy;
        if (tgb_) conv(from, to, doel->Invoer(), Invoer());
        else conv(from, to, Invoer(), doel->Invoer());
        return 1;
    } catch (CException* e) {
        e->Delete();
        QnMessageBoxAfx(MetselDatabasetekst(TypeBerekening == 30 ? 6 : 7).GetString(), 0, 0);
        return 0;
    }
}
