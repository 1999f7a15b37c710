// The input pages of the beam-family concrete modules (bending with normal force, shear,
// torsion): the cross-section geometry, the reinforcement with one side tab per face, the load
// pages and the stirrups. The pages show the container's working record when they open and keep
// the input in their controls; the module's data export reads them back.
#pragma once

#include <cstdint>
#include <memory>

#include "BetonInvoer.h"
#include "BetonInvoerGrid.h"
#include "QnNumEdit.h"
#include "plat_bcg.h"

#ifndef LBN_KILLFOCUS
#define LBN_KILLFOCUS 5
#endif

class RUzConBetonDlg;

// Templates of the pages.
enum : UINT {
    SJABLOON_BETON_FIGUUR = 11154,
    SJABLOON_BETON_GEOMETRIE = 51104,
    SJABLOON_BETON_WAPENING = 51105,
    SJABLOON_BETON_ZIJDE = 51124,
    SJABLOON_BETON_BELASTING_MN = 51113,
    SJABLOON_BETON_BELASTING_V = 51107,
    SJABLOON_BETON_BELASTING_T = 51101,
    SJABLOON_BETON_BEUGELS = 51106,
};

// Registers the templates of the pages (once).
void BetonPaginas_RegistreerSjablonen();

// The common part of the concrete pages: the container, the template, the kit's look, and every
// command first to the shared change handler.
class CBetonPagina : public CBCGPDialog {
public:
    CBetonPagina(UINT sjabloon, CWnd* ouder);
    RUzConBetonDlg* m_pContainer = nullptr;
    UINT m_nSjabloon;
    BOOL Maak(CWnd* ouder) { return Create(m_nSjabloon, ouder); }
    HWND Item(int id) const { return m_hWnd ? ::GetDlgItem(m_hWnd, id) : nullptr; }
    void Aan(int id, bool aan) const;
    void Toon(int id, bool toon) const;
    bool IsAan(int id) const;
    // Loads the page from the container's working record (also when the host shows another record).
    virtual void Laad() {}

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The page's own handling of a command, after the shared change handler.
    virtual void Opdracht(int id, int code) { (void)id, (void)code; }
    // The fifth argument of the shared change handler for a control.
    virtual int Onderdruk(int id) const { (void)id; return 0; }
};

// ---- geometry ------------------------------------------------------------------------------
class CBetonGeometrie : public CBetonPagina {
public:
    explicit CBetonGeometrie(CWnd* ouder);
    ~CBetonGeometrie() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    void Laad() override;
    void PasAfmetingenAan();
    void ControleerAfmetingen();
    bool IsPlaat() const { return m_nElementType == 1; }

    CBCGPComboBox m_cbKwaliteit;  // 1484
    CString m_strKwaliteit;
    double m_dSterkte = 0.0;
    int m_nElementType = 0;  // 1047
    int16_t m_nVorm = 0;     // 1069
    CQnIntEdit m_afmeting[6];  // 1012, 1045, 1046, 1063, 1041, 1042: Afmeting[0..5]
    static const int kAfmetingId[6];

protected:
    void Opdracht(int id, int code) override;

private:
    void KwaliteitVernieuwen();
    void AfmetingVerlaten(int i);
    void ElementTypeGekozen();
    bool m_bBeeldenlijst = false;
};

// ---- reinforcement side tabs ---------------------------------------------------------------
class CBetonWapening;

class CBetonWapeningZijde : public CBetonPagina {
public:
    CBetonWapeningZijde(CBetonWapening* eigenaar, CWnd* ouder);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void VernieuwUitZijdeData(int zijde);
    void HerberekenDekkingsveld(int zijde);
    void PasElementSoortToe(int soort, int zijde);
    void ToonPlaatOpties();
    void ZetLaagModus(int vlag, int zijde);

    CBetonWapening* m_pEigenaar;
    int m_nZijde = -1;
    CBCGPComboBox m_cbMilieu;    // 1088
    CBCGPComboBox m_cbDiameter;  // 1033
    CString m_strDiameter = "8";
    CBCGPEdit m_edWapening;      // 1036
    CString m_strWapening;
    int m_nMin732 = 0;           // 1156
    int m_nVerlagingTGB = 0;
    int m_nLaagIndex = 0;        // 1166: layer mode - 1
    CQnDoubleEdit m_dekking1;    // 1056 (layer mode 1)
    CQnDoubleEdit m_dekking2;    // 1160 (layer mode 2)
    CQnDoubleEdit m_minDekking1; // 1164 (block 256)
    CQnDoubleEdit m_minDekking2; // 1057 (block 404)
    CQnDoubleEdit m_laagTekst;   // 1058
    CQnDoubleEdit m_sleuf;       // 1052
    CQnDoubleEdit m_verdeel;     // 1163

protected:
    void Opdracht(int id, int code) override;

private:
    void DiameterVerlaten();
    void WapeningVerlaten();
    void LaagGekozen();
};

// A face of the reinforcement page: its side tab and its data copy.
class CBetonzijde : public CBetonWapeningZijde {
public:
    using CBetonWapeningZijde::CBetonWapeningZijde;
    int32_t Milieu = 0;
    int32_t Afwerking = 1;
    int32_t Verlaging_TGB = 0;
    int32_t MinimumWapeningScheurbeheersing_7_3_2 = 0;
    double Dekking = 0.0;
    double MinDekking = 0.0;
    CString GeschatteDiameter;
    CString Wapening;
    double DiameterVerdeelWapening = 5.0;
    int32_t MilieuX[6] = {};
    STR_MINIMUMDEKKING MinDekkingGegevens{};
};

// ---- reinforcement page --------------------------------------------------------------------
class CBetonWapening : public CBetonPagina {
public:
    explicit CBetonWapening(CWnd* ouder);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void Laad() override { LaadUitRecord(); }
    void LaadUitRecord();

    bool IsPlaat() const { return m_bPlaat; }
    bool IsKlaar() const;
    bool OntwerpModus() const { return m_nOntwerp != 0; }
    void BewaarZijde(int zijde);
    void VernieuwZijde(int zijde);
    void ZetBeugelKeuze();
    void BepaalMinDekking(int zijde);
    bool Controleer();
    bool ControleerDekking();
    double BeugelDiameterVoorDekking(bool kleinste, int zijde);
    void ZetElementType(int type);
    double GrootsteStaafDiameter(int zijde);
    int AantalZijden() const;
    int Module() const;
    int GeometrieElementType() const;
    // Store the current side and refresh the figure (a stirrup text or a free width changed).
    void BeugelTekstGewijzigd();

    CBCGPComboBox m_cbStaal;    // 1003
    CBCGPComboBox m_cbBeugel;   // 1032
    CQnDoubleEdit m_fyk;        // 1054
    CQnDoubleEdit m_epsUk;      // 1055
    CQnDoubleEdit m_korrel;     // 1053
    CString m_strBeugel;
    CBCGPTabWnd m_tabs;         // over 1014
    bool m_bPlaat = false;
    int m_nStaalSoort = 4;
    std::unique_ptr<CBetonzijde> m_zijde[4];
    int m_nHuidigeZijde = 0;
    int m_nOntwerp = 1;
    int m_bGeinitialiseerd = 0;

protected:
    void Opdracht(int id, int code) override;
    int Onderdruk(int id) const override { return id == 1059 || id == 1060 ? 1 : 0; }

private:
    void StaalGekozen();
    void BeugelGekozen();
    void MaakZijde(int i);
};

// ---- loads ---------------------------------------------------------------------------------
class CBetonBelastingMN : public CBetonPagina {
public:
    explicit CBetonBelastingMN(CWnd* ouder) : CBetonPagina(SJABLOON_BETON_BELASTING_MN, ouder) {}
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void Laad() override;
    int m_nOptie = 0;  // 1030
    std::unique_ptr<BetonBelastingGrid> m_pGrid;

protected:
    void Opdracht(int id, int code) override;
};

class CBetonBelastingV : public CBetonPagina {
public:
    explicit CBetonBelastingV(CWnd* ouder);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void Laad() override;
    void VolgBeugelKeuze();
    CQnDoubleEdit m_NEd;  // 2008
    CQnDoubleEdit m_MEd;  // 2011
    int m_nTrekzijde = 1;

protected:
    void Opdracht(int id, int code) override;

private:
    void RadiosVanMEd();
};

class CBetonBelastingT : public CBetonPagina {
public:
    explicit CBetonBelastingT(CWnd* ouder);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void Laad() override;
    void FactorRegel();
    void ReductieFactor();
    CQnDoubleEdit m_waarde[10];  // TorsieWaarden[0..9]
    static const int kWaardeId[10];
    CQnDoubleEdit m_reductie;    // 248
    CBCGPComboBox m_cbKlasse;    // 31791
    int m_nKlasse = 0;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Opdracht(int id, int code) override;
};

// ---- stirrups ------------------------------------------------------------------------------
class CBetonBeugels : public CBetonPagina {
public:
    explicit CBetonBeugels(CWnd* ouder);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void Laad() override { LaadUitRecord(); }
    void LaadUitRecord();
    int BewaarInRecord();
    void PasBeschikbaarheidAan();
    void ZetElementSoort(int soort);

    CBCGPListBox m_lbDiameters;  // 1087 (a check list)
    CQnDoubleEdit m_eigenDiameter;  // 1163
    CQnDoubleEdit m_sneden;      // 2008
    CQnDoubleEdit m_minAfstand;  // 2007
    CQnDoubleEdit m_theta;       // 2011
    CString m_strWapening;       // 2009
    CString m_strAfstanden;      // 2010
    CBCGPComboBox m_cbHefboom;   // 1158
    int m_nVoorgeschreven = 0;
    int m_nHefboom = 1;
    int m_nControle = 0;         // 1137/1138: 0 design, 1 check
    bool m_bPlaat = false;
    // The check marks of the list lines (the list keeps no marks of its own headless).
    std::vector<int> m_vinkjes;

protected:
    void Opdracht(int id, int code) override;

private:
    bool IsTorsie() const;
    void ThetaVerlaten();
    void WapeningVerlaten();
    void AfstandenVerlaten();
    void EigenDiameterVerlaten();
    void DiametersVerlaten();
};

// ---- anchorage length ----------------------------------------------------------------------
enum : UINT { SJABLOON_BETON_VERANKERING = 51117 };

class CBetonVerankeringslengte : public CBetonPagina {
public:
    explicit CBetonVerankeringslengte(CWnd* ouder);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void Laad() override;

    CBCGPComboBox m_cbDiameter;  // 1033
    CBCGPComboBox m_cb1047, m_cbStaal /* 1003 */, m_cbOppervlak /* 1131 */, m_cbKwaliteit /* 1484 */;
    CBCGPComboBox m_cb1051, m_cb1004, m_cb1005;
    CQnDoubleEdit m_factorK;     // 1056
    CQnDoubleEdit m_1048, m_staalspanning /* 1049 */, m_1054, m_1050;
    CString m_strKwaliteit;
    int m_n1055 = 0, m_n1052 = 1, m_n1132 = 0;
    int m_n1131 = 0, m_n1047 = 0, m_n1051 = 0, m_n1004 = 1, m_n1005 = 2;
    int m_nStaalSoort = 4;
    double m_dSterkte = 0.0;
    double m_dDiameter = 12.0;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Opdracht(int id, int code) override;

private:
    void KwaliteitGekozen();
    void StaalGekozen();
};

// The fields of a concrete module's pages as the host types them: name, control, kind (0 text,
// 1 list, 2 check box, 3 grid cell), the control only that page has (0: none), the tab of the
// reinforcement page's faces (-1: none), and the grid row and column.
struct BetonPaginaVeld {
    const char* naam;
    int control;
    int soort;
    int pagina;
    int tab;
    int rij, kolom;
};
// The fields of the module's pages (null for a module without pages); n gets the count.
const BetonPaginaVeld* BetonPaginaVelden(int32_t module, int* n);
