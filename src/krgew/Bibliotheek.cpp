/*
 * Reads the load library from a comma-separated text file into memory and writes it back.
 * LeesBestand tells records apart by their first field: a base material or a loose part goes into
 * its group at once, while the parts between a start mark and a load line are gathered and then
 * given to that load. SchrijfBestand removes duplicates and writes three sections that LeesBestand
 * can read, so a change of field order must be made in both. A damaged file sets m_bAlleenLezen,
 * which blocks saving until a later LeesBestand clears it.
 */
#include "Bibliotheek.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "BelBiebApp.h"
#include "CQnTmpStr.h"
#include "KrGewFramework.h"
#include "QnString.h"
#include "QnTextFile.h"
#include "krmbx.h"
#include "plat_krlib.h"
#include "plat_krlib_alginst.h"

namespace {

// Written only as a comment line, which LeesBestand skips. The last four columns may be absent
// from a record.
constexpr const char* KOP_DELEN = "kenmerk,groep,omschrijving,kN/m2,gebruikt,groep,basismateriaal,kN/m3,dikte";

// A value of the library (kept in single precision) with the fewest digits that read back to it:
// 9.058875 stays 9.058875, where six digits would write 9.05888 and lose the last one.
void SchrijfGetal(CQnTextFile& f, float waarde) {
    char tekst[32] = "0";
    // Nine significant digits are enough to identify any finite float, so the loop ends with a
    // text that reads back. For 0.1 it stops at once, with "0.1".
    for (int cijfers = 6; cijfers <= 9; ++cijfers) {
        std::snprintf(tekst, sizeof tekst, "%.*g", cijfers, static_cast<double>(waarde));
        if (std::strtof(tekst, nullptr) == waarde) break;
    }
    f.WriteText(tekst, true);
}

}  // namespace

const CString& VertaalBiblTekst(HMODULE tekstBibliotheek, const char* tekst) {
    static CString vertaald;
    vertaald = tekst;
    if (!tekstBibliotheek) return vertaald;
    char buffer[100];
    // A text that does not fit the buffer is kept as it is rather than cut.
    if (std::strlen(tekst) >= sizeof buffer) return vertaald;
    std::strcpy(buffer, tekst);
    // Lowering also turns kN/m2 into kn/m2, which is put right after the translation. The inner
    // cast keeps characters above 127 from reaching tolower as negative numbers.
    for (char* p = buffer; *p; ++p) *p = static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    VertaalTekst(tekstBibliotheek, buffer, sizeof buffer, "IDTXT_KRGEW_VERTAALTEKSTEN_BIBL");
    QN_ReplaceFirst(buffer, sizeof buffer, "kn/m", "kN/m");
    vertaald = buffer;
    return vertaald;
}

// Returns a copy, so the result outlasts the next call, unlike the shared text of
// VertaalBiblTekst.
CString VertaalBiblTekstAls(HMODULE tekstBibliotheek, bool vertalen, const char* tekst) {
    return vertalen ? VertaalBiblTekst(tekstBibliotheek, tekst) : CString(tekst);
}

CBibliotheek::CBibliotheek() : CProjectBelastingen(false) {}

// The comparison is case-sensitive; LeesBestand upper-cases group names before it searches or
// adds. A negative start counts as 0, and -1 means not found.
int CBibliotheek::ZoekBasisMateriaalGroep(const char* naam, int start) const {
    for (int i = start < 0 ? 0 : start; i < GetAantalBasisMateriaalGroepen(); ++i)
        if (m_basisGroepen[static_cast<size_t>(i)].m_strNaam == naam) return i;
    return -1;
}

int CBibliotheek::ZoekOnderdeelGroep(const char* naam, int start) const {
    for (int i = start < 0 ? 0 : start; i < GetAantalOnderdeelGroepen(); ++i)
        if (m_deelGroepen[static_cast<size_t>(i)].m_strNaam == naam) return i;
    return -1;
}

// Does not look for an existing name, so the caller searches first. Adding may move the list in
// memory, which ends every reference got earlier from GetBasisMateriaalGroep.
int CBibliotheek::VoegBasisMateriaalGroepToe(const char* naam) {
    CBasisMateriaalGroep g;
    g.m_strNaam = naam;
    m_basisGroepen.push_back(g);
    return GetAantalBasisMateriaalGroepen() - 1;
}

int CBibliotheek::VoegOnderdeelGroepToe(const char* naam) {
    CDeelLastGroep g;
    g.m_strNaam = naam;
    m_deelGroepen.push_back(g);
    return GetAantalOnderdeelGroepen() - 1;
}

void CBibliotheek::LeesBestand() {
    // With translation on, the translated texts are the ones kept, and so the ones SchrijfBestand
    // writes back.
    const bool vertalen = iGetAlgInstStr("Init", "TranslateLoadsLibrary", 0) != 0;
    HMODULE lib = KRLIB_GetTxtLib();
    auto tekst = [&](const CString& s) { return VertaalBiblTekstAls(lib, vertalen, s); };
    m_basisGroepen.clear();
    m_deelGroepen.clear();
    m_groepen.clear();
    m_bAlleenLezen = false;

    CQnTextFile f;
    try {
        f.Open(m_strPad, 1);
    } catch (CFileException* e) {
        e->Delete();
        // Leaves m_bAlleenLezen false, so a first save can still create the file.
        return;
    }
    f.SetSeparator(m_cSeparator);
    // Gathers the parts of a composed load, because the line with its group and name comes only
    // after them.
    CBelasting wachtend;
    bool inLast = false;
    bool inRecord = false;
    int regel = 1;
    // The character that ended the last field read; a separator here means that the record has
    // more fields.
    char eind = ',';
    // The next field of the record; a record that ended at its line end is cut off.
    auto veld = [&](CString& s) {
        if (eind != m_cSeparator) AfxThrowFileException(CFileException::invalidFile, -1, m_strPad);
        eind = f.ReadText(s);
    };
    auto reeel = [&](double& v) {
        if (eind != m_cSeparator) AfxThrowFileException(CFileException::invalidFile, -1, m_strPad);
        eind = f.ReadFloat(v);
        // Every value is kept in single precision: one beyond it would be written as inf.
        if (std::fabs(v) > FLT_MAX) AfxThrowFileException(CFileException::badSeek, -1, m_strPad);
    };
    auto geheel = [&](int& v) {
        if (eind != m_cSeparator) AfxThrowFileException(CFileException::invalidFile, -1, m_strPad);
        eind = f.ReadInt(v);
    };
    try {
        for (;;) {
            CString eerste;
            // End of file is the normal way out only here, between records. Once a first field has
            // been read it means that a record was cut off.
            inRecord = false;
            regel = f.GetRegel();
            eind = f.ReadText(eerste);
            inRecord = true;
            if (!eerste.IsEmpty() && eerste[0] == m_cCommentaar) {
                // A comment without a comma has already used up its line end; SkipLine would then
                // drop the next line.
                if (eind == m_cSeparator) f.SkipLine();
                continue;
            }
            if (eerste == m_strBasisKenmerk) {
                CString groep, omschrijving;
                double kNm3 = 0.0;
                int gebruikt = 0;
                veld(groep);
                groep = tekst(groep);
                // Upper-cased after translating, because VertaalBiblTekst lowers the text.
                groep.MakeUpper();
                int g = ZoekBasisMateriaalGroep(groep);
                if (g < 0) g = VoegBasisMateriaalGroepToe(groep);
                veld(omschrijving);
                omschrijving = tekst(omschrijving);
                reeel(kNm3);
                geheel(gebruikt);
                // Fetched after the last addition to the group list, and filled only when every
                // field was read: a broken record leaves at most an empty group behind.
                CBasisMateriaalGroep& bg = GetBasisMateriaalGroep(g);
                CBasisMateriaal& m = bg.GetMateriaal(bg.VoegMateriaalToe(omschrijving));
                m.m_strGroep = groep;
                m.m_fVolumeGewicht = kNm3;
                m.m_nGebruikt = gebruikt;
            } else if (eerste == m_strDeelKenmerk) {
                CString groep, omschrijving, bmGroep, bm;
                double kNm2 = 0.0, kNm3 = 0.0, dikte = 0.0;
                int gebruikt = 0;
                veld(groep);
                groep = tekst(groep);
                groep.MakeUpper();
                // A part inside a load makes no part group: g stays -1 and the part goes into
                // wachtend.
                int g = -1;
                if (!inLast) {
                    g = ZoekOnderdeelGroep(groep);
                    if (g < 0) g = VoegOnderdeelGroepToe(groep);
                }
                veld(omschrijving);
                omschrijving = tekst(omschrijving);
                reeel(kNm2);
                geheel(gebruikt);
                // The record may end here, and the material fields then stay empty and zero.
                // "[kN/m2],VLOEREN,tegels,0.8,0" stops at its line end; with a comma after the
                // last 0, all four further fields must follow.
                if (eind == m_cSeparator) {
                    veld(bmGroep);
                    bmGroep = tekst(bmGroep);
                    veld(bm);
                    bm = tekst(bm);
                    reeel(kNm3);
                    reeel(dikte);
                }
                CDeelLastGroep& doel = inLast ? static_cast<CDeelLastGroep&>(wachtend) : GetOnderdeelGroep(g);
                CDeelLast& d = doel.GetDeel(doel.VoegDeelToe(omschrijving, true));
                d.m_strGroep = groep;
                d.m_strBasisMateriaalGroep = bmGroep;
                d.m_strBasisMateriaal = bm;
                d.m_fDikte = dikte;
                d.m_fBelasting = kNm2;
                d.m_fVolumeGewicht = kNm3;
                d.m_nGebruikt = gebruikt;
            } else if (eerste == m_strLastKenmerk) {
                CString groep, omschrijving;
                double kNm2 = 0.0;
                int gebruikt = 0, afbeelding = 0;
                veld(groep);
                groep = tekst(groep);
                groep.MakeUpper();
                CBelastingGroep& lg = GetGroep(ZoekOfVoegGroepToe(groep));
                veld(omschrijving);
                omschrijving = tekst(omschrijving);
                reeel(kNm2);
                geheel(gebruikt);
                geheel(afbeelding);
                CBelasting& b = lg.GetLast(lg.VoegLastToe(omschrijving, "", 21));
                b.m_nAfbeelding = afbeelding;
                b.m_fTotaal = static_cast<float>(kNm2);
                // The load gets the parts gathered since the start mark, and wachtend is emptied
                // for the next load. The value read into gebruikt is not kept for a load;
                // SchrijfBestand writes 0 in its place.
                b.m_delen = wachtend.m_delen;
                wachtend.WisDelen();
                inLast = false;
            } else if (eerste == m_strLastStart) {
                // From here on parts go to wachtend, until the load line.
                inLast = true;
            }
            // Any other field, an empty one too, is passed over by itself.
        }
    } catch (CException* e) {
        const auto* fe = dynamic_cast<CFileException*>(e);
        // The reading loop ends only by an exception: end of file between records is the normal
        // one, any other caught here counts as damage. This is worked out before Delete, because
        // fe points to the same object as e.
        const bool einde = fe && fe->m_cause == CFileException::endOfFile && !inRecord;
        e->Delete();
        f.Close();
        if (!einde) {
            // Reported, and saving is refused for the session: it would drop the unread tail.
            m_bAlleenLezen = true;
            QnMessageBoxRegular(CQnTmpStr(KrgewTekst(47), m_strPad.GetString(), regel).GetString(),
                                KrgewTekst(43), MB_OK | MB_ICONEXCLAMATION);
        }
    }
}

namespace {

// Removes every entry that repeats an earlier one of its list (gelijk tells); counts them. An
// entry to remove is marked apart from its texts, so that an entry with an empty group name is
// kept and written like any other, not taken for a removed one.
template <class Entry, class Gelijk>
void VerwijderLatere(std::vector<Entry>& lijst, int& aantal, Gelijk gelijk) {
    std::vector<bool> weg(lijst.size(), false);
    for (size_t j = 0; j < lijst.size(); ++j) {
        // An entry without a description is never taken for a duplicate.
        if (lijst[j].m_strOmschrijving.IsEmpty()) continue;
        for (size_t k = 0; k < j; ++k) {
            // Only entries that stay are compared with, so a chain of near values is not swallowed
            // whole: of 1.000000, 1.000008 and 1.000016 the second goes, but the third stays,
            // being 0.000016 from the first.
            if (weg[k] || lijst[j].m_strGroep != lijst[k].m_strGroep ||
                lijst[j].m_strOmschrijving != lijst[k].m_strOmschrijving || !gelijk(lijst[j], lijst[k]))
                continue;
            weg[j] = true;
            break;
        }
    }
    // Goes from the back, so that the indices still to be visited keep matching weg.
    for (size_t i = lijst.size(); i-- > 0;) {
        if (!weg[i]) continue;
        lijst.erase(lijst.begin() + static_cast<std::ptrdiff_t>(i));
        ++aantal;
    }
}

}  // namespace

// Looks within one group at a time, and adds to aantal without resetting it.
void CBibliotheek::VerwijderDubbeleBasisMaterialen(int& aantal) {
    for (auto& g : m_basisGroepen)
        VerwijderLatere(g.m_materialen, aantal, [](const CBasisMateriaal& a, const CBasisMateriaal& b) {
            return std::fabs(a.m_fVolumeGewicht - b.m_fVolumeGewicht) < 1e-5 && a.m_nGebruikt == b.m_nGebruikt;
        });
}

// Covers the part groups only; parts inside composed loads may repeat and are left alone.
void CBibliotheek::VerwijderDubbeleOnderdelen(int& aantal) {
    for (auto& g : m_deelGroepen)
        VerwijderLatere(g.m_delen, aantal, [](const CDeelLast& a, const CDeelLast& b) {
            return std::fabs(a.m_fBelasting - b.m_fBelasting) < 1e-5 && a.m_nGebruikt == b.m_nGebruikt;
        });
}

int CBibliotheek::VerwijderDubbele() {
    int aantal = 0;
    VerwijderDubbeleBasisMaterialen(aantal);
    VerwijderDubbeleOnderdelen(aantal);
    return aantal;
}

// Serves both loose parts and the parts of a load; the field order is that of the part branch in
// LeesBestand.
void CBibliotheek::SchrijfDeel(CQnTextFile& f, const CDeelLast& d) {
    f.WriteText(m_strDeelKenmerk);
    f.WriteSeparator();
    f.WriteText(d.m_strGroep);
    f.WriteSeparator();
    f.WriteText(d.m_strOmschrijving);
    f.WriteSeparator();
    SchrijfGetal(f, d.m_fBelasting);
    f.WriteSeparator();
    f.WriteInt(d.m_nGebruikt);
    // The material fields whenever one of them is given: a material without a group keeps its
    // name, density and thickness.
    if (!d.m_strBasisMateriaalGroep.IsEmpty() || !d.m_strBasisMateriaal.IsEmpty() || d.m_fVolumeGewicht != 0.0f ||
        d.m_fDikte != 0.0f) {
        f.WriteSeparator();
        f.WriteText(d.m_strBasisMateriaalGroep);
        f.WriteSeparator();
        f.WriteText(d.m_strBasisMateriaal);
        f.WriteSeparator();
        SchrijfGetal(f, d.m_fVolumeGewicht);
        f.WriteSeparator();
        SchrijfGetal(f, d.m_fDikte);
    }
    f.WriteLineEnd();
}

bool CBibliotheek::SchrijfBestand() {
    // A library read only in part is not written back: the tail it missed would be lost.
    if (m_bAlleenLezen) {
        QnMessageBoxRegular(CQnTmpStr(KrgewTekst(48), m_strPad.GetString()).GetString(), KrgewTekst(43),
                            MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // Duplicates go from memory too, and stay gone when the save fails further on.
    const int dubbel = VerwijderDubbele();
    if (dubbel > 0) {
        SetGewijzigd(true);
        QnMessageBoxRegular(CQnTmpStr(KrgewTekst(42), dubbel, m_strPad.GetString()).GetString(), KrgewTekst(43),
                            MB_ICONEXCLAMATION);
    }
    for (;;) {
        const DWORD attr = GetFileAttributesA(m_strPad);
        // A file that does not exist yet gives INVALID_FILE_ATTRIBUTES, which ends the loop so
        // that it can be created.
        if (attr == INVALID_FILE_ATTRIBUTES || !(attr & FILE_ATTRIBUTE_READONLY)) break;
        if (QnMessageBoxAfx(CQnTmpStr(KrgewTekst(44), m_strPad.GetString()).GetString(), MB_RETRYCANCEL, 0) != IDRETRY)
            return false;  // Cancel on a read-only file writes nothing; the library stays modified
    }
    // Written under a temporary name and moved over the old file only when complete, so that a
    // failed save never empties the library.
    const CString tijdelijk = m_strPad + ".tmp";
    CQnTextFile f;
    try {
        f.Open(tijdelijk, 2);
    } catch (CFileException* e) {
        e->Delete();
        QnMessageBoxRegular(CQnTmpStr(KrgewTekst(45), m_strPad.GetString()).GetString(), KrgewTekst(43),
                            MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    f.SetSeparator(m_cSeparator);
    auto titel = [&](const char* t) {
        f.PutChar(m_cCommentaar);
        f.WriteText(t);
        f.WriteLineEnd();
    };
    titel("Basismaterialen");
    f.PutChar(m_cCommentaar);
    f.WriteText("kenmerk,groep,omschrijving,kN/m3,gebruikt", true);
    f.WriteLineEnd();
    for (const auto& g : m_basisGroepen) {
        // A group without materials writes no line, so it is gone after the next read.
        for (const auto& m : g.m_materialen) {
            f.WriteText(m_strBasisKenmerk);
            f.WriteSeparator();
            f.WriteText(m.m_strGroep);
            f.WriteSeparator();
            f.WriteText(m.m_strOmschrijving);
            f.WriteSeparator();
            SchrijfGetal(f, m.m_fVolumeGewicht);
            f.WriteSeparator();
            f.WriteInt(m.m_nGebruikt);
            f.WriteLineEnd();
        }
    }
    f.PutChar(m_cCommentaar);
    f.WriteLineEnd();
    titel("Onderdelen");
    f.PutChar(m_cCommentaar);
    f.WriteText(KOP_DELEN, true);
    f.WriteLineEnd();
    for (const auto& g : m_deelGroepen)
        for (const auto& d : g.m_delen) SchrijfDeel(f, d);
    f.PutChar(m_cCommentaar);
    f.WriteLineEnd();
    titel("Belastingen");
    f.PutChar(m_cCommentaar);
    f.WriteText(KOP_DELEN, true);
    f.WriteLineEnd();
    for (const auto& g : m_groepen) {
        for (const auto& b : g.m_lasten) {
            // A composed load without parts is written too (its start line and load line), so
            // that it reads back instead of being lost at the next save.
            f.WriteText(m_strLastStart);
            f.WriteLineEnd();
            // Parts come before their load line, as LeesBestand hands over what it has gathered
            // when it meets that line.
            for (const auto& d : b.m_delen) SchrijfDeel(f, d);
            f.WriteText(m_strLastKenmerk);
            f.WriteSeparator();
            f.WriteText(b.m_strGroep);
            f.WriteSeparator();
            f.WriteText(b.GetOmschrijving());
            f.WriteSeparator();
            SchrijfGetal(f, b.m_fTotaal);
            f.WriteSeparator();
            f.WriteInt(0);
            f.WriteSeparator();
            f.WriteInt(b.m_nAfbeelding);
            f.WriteLineEnd();
        }
    }
    // A write error (disk full) is detected: the old file stays as it was.
    const bool geschreven = f.IsGoed() && f.Close();
    const std::string tmpPad = win32::HostPath(tijdelijk);
    // The library file is replaced only here. On failure the temporary file is removed and
    // SetGewijzigd(false) is not reached, so the library keeps its modified state.
    if (!geschreven || std::rename(tmpPad.c_str(), win32::HostPath(m_strPad).c_str()) != 0) {
        std::remove(tmpPad.c_str());
        QnMessageBoxRegular(CQnTmpStr(KrgewTekst(46), m_strPad.GetString()).GetString(), KrgewTekst(43),
                            MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    SetGewijzigd(false);
    return true;
}
