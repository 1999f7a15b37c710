// The input pages of the slab modules: the balcony slab (geometry, materials with a side tab per
// face, loads), the stair landing (geometry, materials, loads) and the rectangular plates
// (support case, faces, an empty load page). The pages show the container's working record when
// they open; the module's data export reads them back.
#pragma once

#include <cstdint>
#include <memory>

#include "BetonPaginas.h"
#include "plat_krdlg.h"

enum : UINT {
    SJABLOON_PLAAT_GEOMETRIE = 51109,
    SJABLOON_PLAAT_WAPENING = 51110,
    SJABLOON_PLAAT_BELASTING = 51111,
    SJABLOON_BORDES_MATERIALEN = 51115,
    SJABLOON_BORDES_BELASTING = 51116,
    SJABLOON_BALKON_GEOMETRIE = 51118,
    SJABLOON_BALKON_MATERIALEN = 51119,
    SJABLOON_BALKON_BELASTING = 51120,
    SJABLOON_BORDES_GEOMETRIE = 51121,
    SJABLOON_BALKON_ZIJDE = 51125,
};

// Texts of the slab pages (strings/beton_plaatpaginas.tsv).
enum : UINT {
    BPP_STEUN_EERSTE = 71100,  // .. 71125: the support cases of the plates
    BPP_PLATEN_TITEL = 71130,
    BPP_BETROUWBAARHEID = 71131,  // .. 71135: the factor labels of the load pages
    BPP_WAARSCHUWING = 71136,
};

// A page whose edits stand one for one for doubles of the record.
struct BetonRecordVeld {
    int control;
    size_t plaats;  // byte offset in the record
    int decimalen;
};

class CBetonRecordPagina : public CBetonPagina {
public:
    CBetonRecordPagina(UINT sjabloon, CWnd* ouder, const BetonRecordVeld* velden, int n);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void Laad() override;
    // The edits into the record (the data export's copy).
    void Bewaar(uint8_t* record);
    double Waarde(int control);
    virtual const uint8_t* Record() const = 0;

protected:
    const BetonRecordVeld* m_velden;
    int m_n;
    CQnDoubleEdit m_edit[16];
};

// ---- balcony slab ----------------------------------------------------------------------------
class CBetonGeometrieBalkonplaat : public CBetonRecordPagina {
public:
    explicit CBetonGeometrieBalkonplaat(CWnd* ouder);
    const uint8_t* Record() const override;
};

class CBetonBelastingBalkonplaat : public CBetonRecordPagina {
public:
    explicit CBetonBelastingBalkonplaat(CWnd* ouder);
    BOOL OnInitDialog() override;
    const uint8_t* Record() const override;
};

class CBetonWapeningBalkonplaat;

class CBetonBalkonplaatWapeningZijde : public CBetonPagina {
public:
    CBetonBalkonplaatWapeningZijde(CBetonWapeningBalkonplaat* eigenaar, CWnd* ouder);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void BepaalMinDekking(int zijde);
    void PasDekkingAan();
    void ZetDekkingVelden();
    void BewaarKlasse();
    void HerstelKlasse(int zijde);
    void LaadZijde(int zijde);
    // The layout number (1144) left: the cover fields of the layout, the active cover back in
    // its field, the minimum cover of both sides.
    void LaagVerlaten();

    CBetonWapeningBalkonplaat* m_pEigenaar;
    int m_nZijde = -1;
    CBCGPComboBox m_cbMilieu;  // 1088
    CQnDoubleEdit m_1056, m_1160, m_1164, m_1057, m_1162, m_1058;
    STR_MILIEUGEGEVENS m_milieu{};
    STR_MINIMUMDEKKING m_dekking{};
    double m_dActieveDekking = 0.0;

protected:
    void Opdracht(int id, int code) override;
    int Onderdruk(int id) const override { return id == 1059 || id == 1060 ? 1 : 0; }
};

class CBetonWapeningBalkonplaat : public CBetonPagina {
public:
    explicit CBetonWapeningBalkonplaat(CWnd* ouder);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void Laad() override;
    double GrootsteStaafDiameter() const;
    double DiameterVoorDekking(int soort) const;
    CBetonBalkonplaatWapeningZijde* Actief() const;

    CBCGPTabWnd m_tabs;  // over 1129
    CBCGPComboBox m_cb1130, m_cbDiameter /* 1033 */, m_cbStaal /* 1003 */, m_cbKwaliteit /* 1484 */;
    CQnDoubleEdit m_korrel /* 1053 */, m_1143, m_1145;
    CString m_tekst[4];  // 1135, 1037, 11116, 1134
    CString m_strKwaliteit;
    int m_nLaag = 1;  // 1144
    int m_nStaalSoort = 4;
    double m_dDiameter = 0.0;
    std::unique_ptr<CBetonBalkonplaatWapeningZijde> m_zijde[2];
    int m_nHuidigeZijde = -1;
    int m_n1130 = 0;
    double m_dSterkte = 0.0;
    static const int kTekstId[4];

protected:
    void Opdracht(int id, int code) override;
    int Onderdruk(int id) const override { return id == 1059 || id == 1060 ? 1 : 0; }

private:
    void NieuweKwaliteit();
    void StaafTekstVerlaten(int id);
    void LaagGewijzigd();
};

// ---- stair landing ---------------------------------------------------------------------------
class CBetonGeometrieBordes : public CBetonRecordPagina {
public:
    explicit CBetonGeometrieBordes(CWnd* ouder);
    void DoDataExchange(CDataExchange* dx) override;
    void Laad() override;
    const uint8_t* Record() const override;
    void Regel1126();
    int m_nOptie[3] = {};  // 1126, 1129, 1128

protected:
    void Opdracht(int id, int code) override;
};

class CBetonBelastingBordes : public CBetonRecordPagina {
public:
    explicit CBetonBelastingBordes(CWnd* ouder);
    BOOL OnInitDialog() override;
    const uint8_t* Record() const override;
};

class CBetonWapeningBordes : public CBetonPagina {
public:
    explicit CBetonWapeningBordes(CWnd* ouder);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void Laad() override;
    void ZetType(int vlag);
    void MinimaleDekking();
    double GrootsteStaafDiameter();

    CBCGPComboBox m_cbDiameter /* 1033 */, m_cbStaal /* 1003 */, m_cbMilieu /* 1088 */, m_cbKwaliteit /* 1484 */;
    CQnDoubleEdit m_korrel /* 1053 */, m_1143, m_1145, m_1058, m_1057, m_1160, m_1162, m_1164, m_1056;
    CString m_tekst[8];  // 1039, 1040, 1135, 1042, 1136, 1134, 1041, 1137
    CString m_strKwaliteit;
    int m_nLaag = 0;  // 1144
    int m_nStaalSoort = 4;
    double m_dDiameter = 0.0;
    STR_MILIEUGEGEVENS m_milieu{};
    STR_MINIMUMDEKKING m_dekking{};
    double m_dSterkte = 0.0;
    int m_nType = 0;
    static const int kTekstId[8];

protected:
    void Opdracht(int id, int code) override;
    int Onderdruk(int id) const override { return id == 1059 || id == 1060 ? 1 : 0; }

private:
    void AfhankelijkeDekking();
    void NieuweKwaliteit();
};

// ---- plates ----------------------------------------------------------------------------------
class CBetonGeometriePlaat : public CBetonPagina {
public:
    explicit CBetonGeometriePlaat(CWnd* ouder) : CBetonPagina(SJABLOON_PLAAT_GEOMETRIE, ouder) {}
    BOOL OnInitDialog() override;
};

class CBetonWapeningPlaat : public CBetonPagina {
public:
    explicit CBetonWapeningPlaat(CWnd* ouder) : CBetonPagina(SJABLOON_PLAAT_WAPENING, ouder) {}
    BOOL OnInitDialog() override;
};

class CBetonBelastingPlaat : public CBetonPagina {
public:
    explicit CBetonBelastingPlaat(CWnd* ouder) : CBetonPagina(SJABLOON_PLAAT_BELASTING, ouder) {}
};

// The slab modules' pages of the container: made with the container's pages of modules 4, 8 and 9,
// gone with them.
struct BetonPlaatPaginas {
    RUzConBetonDlg* container = nullptr;
    std::unique_ptr<CBetonGeometrieBalkonplaat> balkonGeometrie;
    std::unique_ptr<CBetonWapeningBalkonplaat> balkonMaterialen;
    std::unique_ptr<CBetonBelastingBalkonplaat> balkonBelasting;
    std::unique_ptr<CBetonGeometrieBordes> bordesGeometrie;
    std::unique_ptr<CBetonWapeningBordes> bordesMaterialen;
    std::unique_ptr<CBetonBelastingBordes> bordesBelasting;
    std::unique_ptr<CBetonGeometriePlaat> plaatGeometrie;
    std::unique_ptr<CBetonWapeningPlaat> plaatWapening;
    std::unique_ptr<CBetonBelastingPlaat> plaatBelasting;
};
// Makes the pages of the container's module (none for the other modules), stacked from y on.
void BetonPlaatPaginas_Bouw(RUzConBetonDlg* c, int& y);
// The pages of that container (null when it has none).
BetonPlaatPaginas* BetonPlaatPaginas_Van(RUzConBetonDlg* c);
void BetonPlaatPaginas_Laad(RUzConBetonDlg* c);
// Commits the pages (data exchange in saving direction); false when one failed.
bool BetonPlaatPaginas_Vastleggen(RUzConBetonDlg* c);
