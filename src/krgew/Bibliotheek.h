// The load library "KrBelBib.dat": a comma-separated text file of base materials, parts and
// composed loads in groups, read into and written from CBibliotheek.
#pragma once

#include "BelModel.h"
#include "plat_win32.h"

class CBibliotheek : public CProjectBelastingen {
public:
    CBibliotheek();

    void SetPad(const char* pad) { m_strPad = pad; }
    const CString& GetPad() const { return m_strPad; }
    // Empties the groups and fills them from the file. A file that is missing or cannot be
    // opened leaves the library empty without a message. A damaged file keeps what was read
    // before the damage, is reported, and makes the library read-only for the session.
    void LeesBestand();
    // Removes duplicates and writes the file: under a temporary name first, moved over the old
    // file only when every line was written. False when nothing was saved.
    bool SchrijfBestand();
    int VerwijderDubbele();
    void VerwijderDubbeleBasisMaterialen(int& aantal);
    void VerwijderDubbeleOnderdelen(int& aantal);
    // A read error made the library read-only: saving would drop the unread tail.
    bool IsAlleenLezen() const { return m_bAlleenLezen; }

    int GetAantalBasisMateriaalGroepen() const { return static_cast<int>(m_basisGroepen.size()); }
    int GetAantalOnderdeelGroepen() const { return static_cast<int>(m_deelGroepen.size()); }
    int ZoekBasisMateriaalGroep(const char* naam, int start = 0) const;
    int ZoekOnderdeelGroep(const char* naam, int start = 0) const;
    int VoegBasisMateriaalGroepToe(const char* naam);
    int VoegOnderdeelGroepToe(const char* naam);
    CBasisMateriaalGroep& GetBasisMateriaalGroep(int i) { return m_basisGroepen.at(static_cast<size_t>(i)); }
    CDeelLastGroep& GetOnderdeelGroep(int i) { return m_deelGroepen.at(static_cast<size_t>(i)); }

    const char m_cSeparator = ',';
    const char m_cCommentaar = '!';
    const CString m_strLastStart{"->"};
    const CString m_strLastKenmerk{"[kN/m1]"};
    const CString m_strDeelKenmerk{"[kN/m2]"};
    const CString m_strBasisKenmerk{"[kN/m3]"};

private:
    void SchrijfDeel(class CQnTextFile& f, const CDeelLast& d);

    CString m_strPad;
    std::vector<CDeelLastGroep> m_deelGroepen;
    std::vector<CBasisMateriaalGroep> m_basisGroepen;
    bool m_bAlleenLezen = false;
};

// The text translated with the load-library word list (lower case, "kN/m" kept); the one
// text kept by the function, overwritten by the next call.
const CString& VertaalBiblTekst(HMODULE tekstBibliotheek, const char* tekst);
CString VertaalBiblTekstAls(HMODULE tekstBibliotheek, bool vertalen, const char* tekst);
