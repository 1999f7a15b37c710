// The timber profile choice module: the sections of one block of the size table that meet four
// required section properties, the first sufficient height per width.
#pragma once

#include <cstddef>
#include <cstdint>

#include "GenericDialogPageContainer.h"
#include "HoutAfmetingen.h"
#include "Hout_Dialog.h"
#include "kr_export.h"

#pragma pack(push, 4)
struct STR_HOUT_PROFIELKEUZE {
    int32_t Breedtes[HOUT_AFM_AANTAL_BREEDTES];
    int32_t Hoogtes[HOUT_AFM_AANTAL_HOOGTES];
    double Iz;  // compared with b h^3 / 12 [mm4]
    double Iy;  // compared with h b^3 / 12 [mm4]
    double Wz;  // compared with b h^2 / 6 [mm3]
    double Wy;  // compared with h b^2 / 6 [mm3]
    int32_t Blok;
    int32_t MaxAantal;
    int32_t KandidaatBreedte[10];
    int32_t KandidaatHoogte[10];
    int32_t AantalKandidaten;
    int32_t Gereserveerd;
};
#pragma pack(pop)
static_assert(sizeof(STR_HOUT_PROFIELKEUZE) == 1008);
static_assert(offsetof(STR_HOUT_PROFIELKEUZE, Iz) == 880);
static_assert(offsetof(STR_HOUT_PROFIELKEUZE, Blok) == 912);
static_assert(offsetof(STR_HOUT_PROFIELKEUZE, KandidaatBreedte) == 920);
static_assert(offsetof(STR_HOUT_PROFIELKEUZE, AantalKandidaten) == 1000);

enum : int {
    HOUT_PK_SJABLOON = 24104,
    IDC_HOUT_PK_IZ = 32778,
    IDC_HOUT_PK_IY = 32779,
    IDC_HOUT_PK_WZ = 32780,
    IDC_HOUT_PK_WY = 32781,
    IDC_HOUT_PK_BLOK1 = 110,  // radio group: planed
    IDC_HOUT_PK_BLOK2 = 111,  // unplaned
};

class HoutProfielKeuze_Dialog : public Hout_Dialog {
public:
    HoutProfielKeuze_Dialog();
    ~HoutProfielKeuze_Dialog() override;
    bool HaalGegevens();
    int KiesProfielen();

    STR_HOUT_PROFIELKEUZE m_Record{};
    int m_nRadio = -1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;
};

class HoutProfielKeuze_ScrollDialog : public GenericDialogPageContainer {
public:
    HoutProfielKeuze_ScrollDialog(const STR_HOUT_PROFIELKEUZE& record, int paginaSjabloon, CWnd* ouder);
    HoutProfielKeuze_Dialog* m_pPagina = nullptr;

protected:
    void PostNcDestroy() override;
};

void HoutProfielKeuze_Uitvoer(CKrgPagina* pagina, const char* kop, const STR_HOUT_PROFIELKEUZE* record);
// The open page, or null.
HoutProfielKeuze_Dialog* HoutProfielKeuze_OpenPagina();

extern "C" {
KR_CAPI HWND HoutProfielKeuze_CreateDialog(KrConHostPart* deel, void* tekstBibliotheek, STR_HOUT_PROFIELKEUZE* record,
                                           HWND* pagina);
KR_CAPI int32_t HoutProfielKeuze_CheckInputAndGetData(STR_HOUT_PROFIELKEUZE* record);
KR_CAPI int32_t HoutProfielKeuze_CalculateAndOutput(CKrgPagina* pagina, void* tekstBibliotheek, const char* kop,
                                                    STR_HOUT_PROFIELKEUZE* record);
}
