// The pages of the punching module (module 5, Eurocode form): the column geometry, the slab's
// flexural reinforcement with the punching reinforcement and the loads, and the punching dowels.
// Every accepted change goes into the container's working record through the module's data
// export, which also recalculates; the pages load from that record when they open.
#pragma once

#include <cstdint>

#include "BetonPaginas.h"

enum : UINT {
    SJABLOON_PONS_GEOMETRIE = 51123,
    SJABLOON_PONS_BELASTING = 51122,
    SJABLOON_PONS_DEUVELS = 51114,
};

// Texts of the punching pages (strings/beton_pons.tsv).
enum : UINT {
    PPT_C1_BEREIK = 84000,
    PPT_C2_BEREIK = 84001,
    PPT_RAND_BEREIK = 84002,
    PPT_H_BEREIK = 84003,
    PPT_KOP_BEREIK = 84004,
    PPT_DIAMETER_BEREIK = 84010,
    PPT_HOEK_BEREIK = 84011,
    PPT_RATIO_BEREIK = 84012,
    PPT_SR_BEREIK = 84013,
    PPT_ST_BEREIK = 84014,
    PPT_DIAMETER_MIN_BEREIK = 84015,
    PPT_RATIO_PLAAT = 84016,
    PPT_RATIO_KOLOMKOP = 84017,
    PPT_LET_OP = 84018,
    PPT_DIAMETER_AFSTANDEN = 84019,
    PPT_LABEL_C = 84020,
    PPT_LABEL_C1 = 84021,
    PPT_LABEL_H = 84022,
    PPT_LABEL_H1 = 84023,
};

class CBetonBelastingPonsEurocode;

// The least spacing of the punching reinforcement the page takes, radial and tangential (mm).
constexpr int PONS_MIN_AFSTAND = 35;
// The largest radial and tangential spacings of the punching reinforcement (9.4.3(1): 0.75 d and,
// within u1, 1.5 d) for a slab thickness, with the effective depth d = h - 40 mm that the
// calculation takes; whole millimetres.
void PonsAfstandGrenzen(double dikte, int* sr, int* st);
// The smallest whole slab thickness whose largest spacings reach PONS_MIN_AFSTAND, so that the
// spacings keep a range.
int PonsMinimumDikte();

// Registers the templates of the three pages (once).
void BetonPonsPaginas_RegistreerSjablonen();

// ---- geometry ------------------------------------------------------------------------------
class CBetonGeometriePonsEurocode : public CBetonPagina {
public:
    explicit CBetonGeometriePonsEurocode(CWnd* ouder);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void Laad() override;
    // The effective depth of a reinforcement layer: d for layers 0 and 1, d plus the column-head
    // height for the layers in the head.
    double DiepteVanLaag(int laag);
    bool KolomKopAanwezig();

    CBCGPComboBox m_cbKwaliteit;  // 1484
    CString m_strKwaliteit = "C30/37";
    CQnIntEdit m_c1, m_c2;        // 11134, 11135
    CQnIntEdit m_rand1, m_rand2;  // 11138, 11141
    CQnIntEdit m_d;               // 1012
    CQnIntEdit m_kop1, m_kop2, m_kopH;  // 11148, 11149, 11150
    int m_nKolomVorm = 0;   // 0 rectangular, 1 round (1006 / 1007)
    int m_nKopVorm = 0;     // 1008 / 1010
    int m_nRondKeuze = 1;   // 1011 / 1013
    int m_nPositie = 0;     // 0 interior, 1 edge, 2 corner (1003 / 1004 / 1005)
    int m_nOptie34 = 3;     // 1015 (3) / 1009 (4)
    double m_dSterkte = 30.0;
    uint8_t m_bKlaar = 1;

protected:
    BOOL OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void Opdracht(int id, int code) override;

private:
    CBetonBelastingPonsEurocode* LaadPagina() const;
    void WijzigingVerwerken();
    void LabelsBijwerken();
    void RondKeuzeBijwerken();
    void KeuzeRegel(int kolomVorm, bool kop, int kopVorm);
    void RadiosZetten();
    void PositieGekozen(int positie);
    void KolomVormGekozen(int vorm);
    void KopVormGekozen(int vorm);
    void KolomKopGeklikt();
    void KwaliteitGekozen();
    void DiepteVerlaten();
    int m_nVorigeD = 200;
};

// ---- reinforcement and loads ---------------------------------------------------------------
class CBetonBelastingPonsEurocode : public CBetonPagina {
public:
    explicit CBetonBelastingPonsEurocode(CWnd* ouder);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void Laad() override { LaadUitRecord(); }
    void LaadUitRecord();
    void BerekenLaag(int laag);
    void BepaalOmtrekFactor();
    void ZetPositieVlaggen(bool f1140, bool f1141);
    void ZetKolomkopLagen(bool kop);
    void ZetAfstandGrenzen(double d);
    void BepaalMinimumDiameter(double fck);

    CBCGPComboBox m_cbStaal;      // 1142
    int m_nStaalSoort = 4;
    CQnIntEdit m_sr, m_st;        // 1048, 1049
    CQnDoubleEdit m_diameter;     // 2005
    CQnDoubleEdit m_hoek;         // 2004
    CQnDoubleEdit m_ved;          // 1139
    CQnDoubleEdit m_factor;       // 11155
    int m_nVasteFactor = 1;       // 11137
    CQnDoubleEdit m_m1, m_m2;     // 1140, 1141
    CQnDoubleEdit m_fyk;          // 1054
    CString m_strWapening[4];     // 1193 .. 1196
    CQnDoubleEdit m_opp[4];       // 1199, 1200, 1197, 1198
    CQnDoubleEdit m_ratio[4];     // 1137, 1138, 1201, 1202
    static const int kWapeningId[4], kOppId[4], kRatioId[4];
    bool m_b1140 = true, m_b1141 = true;
    uint8_t m_bLaden = 1;
    // The working record, kept when the page loads (its strength is read from it).
    const Str_Beton_Pons_Deuvels* m_pRecord = nullptr;

protected:
    void Opdracht(int id, int code) override;

private:
    CBetonGeometriePonsEurocode* GeometriePagina() const;
    void GemeenschappelijkeUpdate();
    void StaalGekozen();
    void VasteFactorGeklikt();
    void AfstandVerlaten();
    double m_dVorigeSr = 0.0, m_dVorigeHoek = 0.0;
};

// ---- dowels --------------------------------------------------------------------------------
class CPelrikPonsDeuvels : public CBetonPagina {
public:
    explicit CPelrikPonsDeuvels(CWnd* ouder);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void Laad() override;

    CBCGPComboBox m_cbDiameter;  // 1128
    CQnDoubleEdit m_1013;
    int m_n1009 = 0, m_n1012 = 0;
    double m_dDiameter = 0.0;
    uint8_t m_bKlaar = 0;

protected:
    // The base command handling only: this page does not report its changes to the host.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void DiameterGekozen();
};

// The fields of the punching pages as the host types them (name, control, kind, page, ...).
const BetonPaginaVeld* BetonPonsPaginaVelden(int* n);
// The module's data export, which the pages call on the container's working record.
extern "C" int32_t Krkonb5Eurocode_Getdata(Str_Beton_Pons_Deuvels* r);
