// The base of the timber modules' input pages: a validation table of ranges and messages per
// numeric control, and the reading of a control with its range check; beside it the small
// operations the timber modules share.
#pragma once

#include <cstdint>

#include "plat_bcg.h"
#include "plat_mfc.h"

class CKrgPagina;
class KrConHostPart;

class Hout_Dialog : public CBCGPDialog {
public:
    struct KRVALIDATElocal {
        int32_t ID = 0;
        double Min = 0;
        double Max = 0;
        CString Melding;
    };

    Hout_Dialog(UINT sjabloon, CWnd* ouder);
    ~Hout_Dialog() override;

    void VoegValidatieToe(int32_t id, double minimum, double maximum, const char* melding);
    void BouwValidatieIndex();
    void WijzigValidatie(int32_t id, double minimum, double maximum, const char* melding);
    // Read, check and store one control; out of range throws the framework exception (status 0,
    // the control id, the formatted message). A control without an entry is not read.
    void HaalIntOp(int32_t& bestemming, int32_t id);
    void HaalDoubleOp(double& bestemming, int32_t id);
    const KRVALIDATElocal* Validatie(int32_t id) const;

    KrConHostPart* m_pDeel = nullptr;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The value of a control in range, or the exception.
    bool Lees(int32_t id, double& waarde);

    CArray<KRVALIDATElocal> m_Validatie;
    CMap<int32_t, int32_t, int, int> m_Index;
};

// The shared operations.
void VulKlimaatKlasseCombo(HWND combo);
void VulSterkteKlasseCombo(HWND combo, bool beideMethoden);
int ZoekMaxAbsIndex(const double* waarden, const int32_t* vlaggen, int eerste, int laatste);
int ZoekMaxIndex(const double* waarden, const int32_t* vlaggen, int eerste, int laatste);
void PrintNormEnWaarde(CKrgPagina* pagina, const char* formaat1, const char* formaat2, const char* attribuut,
                       double waarde);
