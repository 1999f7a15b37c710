// The timber size table QNKONBGH.STD: two blocks (planed, unplaned) of up to 10 widths with up
// to 10 heights each; its reader and writer, the settings dialog in which the user edits it and
// the size-choice dialog of the design passes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kr_export.h"
#include "plat_bcg.h"

constexpr int HOUT_AFM_BLOKKEN = 2;
constexpr int HOUT_AFM_BREEDTES = 10;   // widths per block
constexpr int HOUT_AFM_HOOGTES = 10;    // heights per width
constexpr int HOUT_AFM_AANTAL_BREEDTES = HOUT_AFM_BLOKKEN * HOUT_AFM_BREEDTES;                   // 20
constexpr int HOUT_AFM_AANTAL_HOOGTES = HOUT_AFM_BLOKKEN * HOUT_AFM_BREEDTES * HOUT_AFM_HOOGTES;  // 200
// One name for the reader and the writer, found in its folder without regard to case.
inline constexpr const char* HOUT_AFM_BESTAND = "QNKONBGH.STD";

// Width i of block k; height j of width i of block k.
inline int HoutAfm_BreedteIndex(int k, int i) { return k * 10 + i; }
inline int HoutAfm_HoogteIndex(int k, int i, int j) { return k * 100 + j * 10 + i; }

// The module data folder (the package's user folder), ending in a separator.
std::string HoutAfmetingen_Map();
// A free function of the module library rather than a member of its application object.
// Reads the table into the caller's arrays (only the places the file gives). On a missing or
// damaged file, or counts beyond the table's 10 places, the message is shown and 0 returned;
// values read before a damaged place stay.
int LeesHoutAfmetingen(const char* map, int32_t* breedtes, int32_t* hoogtes);
// Writes the whole table (empty places 0); 0 with the message "Error %d bij opslaan ..." when the
// file cannot be written.
int SchrijfHoutAfmetingen(const char* map, const int32_t* breedtes, const int32_t* hoogtes);

enum : int {
    HOUT_AFM_INSTELLINGEN_SJABLOON = 119,
    HOUT_AFM_KEUZE_SJABLOON = 24111,
    IDC_HOUT_AFM_BLOK1 = 110,
    IDC_HOUT_AFM_BLOK2 = 299,
    IDC_HOUT_AFM_OPSLAAN = 10003,
    IDC_HOUT_AFM_HELP = 9,
    IDC_HOUT_AFM_EERSTE = 32500,  // width i: 32500 + 20 i; height j of width i: 32501 + 20 i + j
    IDC_HOUT_AFM_KEUZE = 301,
};

// The settings dialog of the table (export InstellingenHoutAfmetingen).
class HoutAfmetingenInstellingen_Dialog : public CBCGPDialog {
public:
    explicit HoutAfmetingenInstellingen_Dialog(CWnd* ouder = nullptr);
    int32_t m_Breedtes[HOUT_AFM_AANTAL_BREEDTES] = {};
    int32_t m_Hoogtes[HOUT_AFM_AANTAL_HOOGTES] = {};
    int m_nBlok = -1;

    void ToonBlok(int k);
    void LeesBlok(int k);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

// The size-choice dialog: per block a root with one item per possible size. The tree of the
// original is a list here (roots and their children in order; the stand-in has no tree control).
class CHoutAfmetingenKeuze_Dialog : public CBCGPDialog {
public:
    struct AfmetingMogelijk {
        int32_t Breedte = 0;
        int32_t Hoogte = 0;
        std::string Tekst;
    };
    CHoutAfmetingenKeuze_Dialog(CWnd* ouder, int openBlok);
    void VoegMogelijkheidToe(int blok, int32_t breedte, int32_t hoogte);
    int32_t GekozenBreedte() const { return m_nBreedte; }
    int32_t GekozenHoogte() const { return m_nHoogte; }
    int AantalMogelijkheden(int blok) const { return static_cast<int>(m_Mogelijk[blok ? 1 : 0].size()); }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    // The list row of a root (-1) or of entry e of block k.
    struct Rij {
        int blok;
        int entry;
    };
    std::vector<AfmetingMogelijk> m_Mogelijk[2];
    std::vector<Rij> m_Rijen;
    int m_nOpenBlok;
    int32_t m_nBreedte = 0, m_nHoogte = 0;
};

// The size search the design passes share. Every width of block 0, then block 1, that is
// designed or lies within `marge` of the current width is tried with every height of its column
// (up to the first empty place) that is designed or lies within `marge` of the current height;
// a size for which `proef` (calculate, every check passes) holds is offered in the size-choice
// dialog, at most three per width when both dimensions are designed. `stap` runs before each
// width and ends the search when it answers false; `klaar` runs when the search ends, before the
// dialog. Without `keuze` no dialog runs and the first passing size is taken (0 x 0 when none
// passed).
struct HoutAfmetingZoekOpdracht {
    bool breedte = false, hoogte = false;              // the design flags
    double huidigeBreedte = 0.0, huidigeHoogte = 0.0;  // the current size [mm]
    double marge = 0.0;                                // a fixed dimension within this of the current
    bool keuze = true;                                 // the user chooses in the dialog
    std::function<bool(int blok, int32_t breedte, int32_t hoogte)> proef;
    std::function<bool()> stap;
    std::function<void()> klaar;
};
enum class HoutAfmetingZoekUitkomst { Gekozen, Geannuleerd, Afgebroken };
// The table is read into `breedtes` and `hoogtes` (cleared first); the chosen size in `b`, `h`.
HoutAfmetingZoekUitkomst HoutAfmetingen_Zoek(CWnd* ouder, const HoutAfmetingZoekOpdracht& opdracht,
                                             int32_t* breedtes, int32_t* hoogtes, int32_t& b, int32_t& h);

void HoutAfmetingen_RegistreerSjablonen();

extern "C" {
KR_CAPI void InstellingenHoutAfmetingen();
}
