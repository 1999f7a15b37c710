/*
 * Reads and writes the whole calculation project through a keyed archive. ReadContents and
 * WriteContents open the file and pass through Serialize to SerializeProject, which handles both
 * directions and must keep their field order equal. While reading, the norm in the header decides
 * how each part is created and whether it is converted to a newer norm. The document owns its
 * parts, and DeleteContents frees them. A read appends to the part list without emptying it, so
 * the document must be empty beforehand.
 */
#include "RUzConBasisDoc.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "CQnException.h"
#include "QnWinServices.h"
#include "krmbx.h"
#include "plat_krlib.h"
#include "plat_krlib_alginst.h"

namespace {

// "<eo" read as a count: the first four bytes of a stray "<eor>" string.
constexpr int kStrayMarker = 1868905477;

HWND HoofdVenster() {
    CWnd* w = AfxGetMainWnd();
    return w ? w->m_hWnd : nullptr;
}

}  // namespace

RUzConBasisDoc::RUzConBasisDoc() {
    if (RUzConBasisApp* app = RUzConBasisApp::Current()) app->SetDoc(this);
}

RUzConBasisDoc::~RUzConBasisDoc() {
    DeleteContents();
    RUzConBasisApp* app = RUzConBasisApp::Current();
    // Another document may have registered itself since; its registration is kept.
    if (app && app->GetDoc() == this) app->SetDoc(nullptr);
}

void RUzConBasisDoc::DeleteContents() {
    // The array holds bare pointers, so the parts are deleted before the list is emptied.
    for (int i = 0; i < onderdelen_.GetSize(); ++i) delete onderdelen_.GetAt(i);
    onderdelen_.RemoveAll();
    meldingen_.RemoveAll();
    geconverteerd_ = false;
    gewist_.RemoveAll();
    weggelaten_.RemoveAll();
    header_.Reset();
    SetPathName("", false);
    SetTitle("");
}

void RUzConBasisDoc::Serialize(CArchive& archive) {
    CQnArchiveGew ar(archive);
    SerializeProject(ar);
}

bool RUzConBasisDoc::ReadContents(const CString& path) {
    CFile file;
    CFileException error;
    if (!file.Open(path.GetString(), CFile::modeRead | CFile::shareDenyWrite, &error)) return false;
    CArchive ar(&file, CArchive::load);
    ar.m_strFileName = path;
    Serialize(ar);
    // Closed before the file, because the archive may still hold buffered data that belongs to it.
    ar.Close();
    file.Close();
    return true;
}

bool RUzConBasisDoc::WriteContents(const CString& path) {
    CFile file;
    CFileException error;
    if (!file.Open(path.GetString(), CFile::modeCreate | CFile::modeWrite, &error)) return false;
    CArchive ar(&file, CArchive::store);
    ar.m_strFileName = path;
    Serialize(ar);
    ar.Close();
    file.Close();
    return true;
}

void RUzConBasisDoc::SerializeProject(CQnArchiveGew& ar) {
    // Starts at 0 for each pass, so that the message at the end of a read concerns this file
    // alone.
    houtGewijzigd_ = 0;
    if (ar.IsStoring()) {
        // The low version is used just for a project with at least one part in which all parts
        // have type 32. An empty project, or one with a single other type, gets version 49.
        bool gewicht = onderdelen_.GetSize() > 0;
        for (int i = 0; i < onderdelen_.GetSize(); ++i) gewicht = gewicht && onderdelen_.GetAt(i)->TypeBerekening == 32;
        versie_ = gewicht ? kProjectVersieGewicht : kProjectVersie;
        CString id = "KrCon3a";
        ar.SerializeString("FileIdentificatie", id);
        ar.SerializeInt("VersieNummer", versie_);
        // The reading branch tests the same limit: version 8 has no extra identification, version
        // 49 has one.
        if (versie_ > 10) {
            char os[200] = {};
            KRLIB_GetOsVersionInfo(os, sizeof os);
            char versie[32];
            std::snprintf(versie, sizeof versie, "V%d.%d.%d ", 5, 91, 0);
            // The identification has room for 127 characters: a longer OS text is cut.
            CString e = (std::string("KrGew_") + versie + os).substr(0, 127);
            ar.SerializeString("FileIdentificatieExtra", e);
        }
        header_.Serialize(ar);
        int n = onderdelen_.GetSize();
        ar.SerializeInt("AantalOnderdelen", n);
        // A version-8 reader takes the count twice from 50 parts on: written twice, such a file
        // reads back.
        if (versie_ == kProjectVersieGewicht && n >= 50) ar.SerializeInt("AantalOnderdelen", n);
        ar.BeginBlock("Onderdelen", nullptr);
        for (int i = 0; i < onderdelen_.GetSize(); ++i) {
            CConData* part = onderdelen_.GetAt(i);
            int type = part->TypeBerekening;
            // The type code goes before the body, since the reader needs it to create the right
            // part.
            ar.SerializeInt("TypeBerekening", type);
            SerializeConDataBody(ar, type, GetNorm(), part);
        }
        ar.EndBlock("Onderdelen");
        SetModifiedFlag(false);
        return;
    }

    geconverteerd_ = false;
    gewist_.RemoveAll();
    weggelaten_.RemoveAll();
    CString id;
    ar.SerializeString("FileIdentificatie", id);
    if (id == "KrCon3a") {
        ar.SerializeInt("VersieNummer", versie_);
        if (versie_ < 3 || versie_ > kProjectVersie) {
            ConData_Melding(9, ar.GetFileName().GetString(), versie_, kProjectVersie);
            AfxThrowQnException(2, "", 0);
        }
    } else if (id == "KrCon3") {
        // The older identification carries no version number, so nothing is read for it.
        versie_ = 1;
    } else {
        ConData_Melding(8, ar.GetFileName().GetString());
        return;
    }
    if (versie_ > 10) {
        CString extra;
        // Read only to move past it; the text is not used.
        ar.SerializeString("FileIdentificatieExtra", extra);
    }
    header_.Serialize(ar);
    // Valid only after the header has been read. The local copy keeps the norm of the file for all
    // parts, also when the project is converted.
    const NORM_TYPE norm = GetNorm();
    const HWND hoofd = HoofdVenster();
    const bool converteren = norm == 1;
    if (converteren) MessageResText(hoofd, KRLIB_GetTxtLib(), "BEST_TGB_V6", MB_ICONEXCLAMATION);

    int n = 0;
    ar.SerializeInt("AantalOnderdelen", n);
    if (n == kStrayMarker) {
        // The rest of the stray string is two bytes; they are read away, and the real count
        // follows.
        uint16_t dummy = 0;
        ar.SerializeUShort("Dummy1", dummy);
        ar.SerializeInt("AantalOnderdelen", n);
    } else if (n >= 50 && versie_ == kProjectVersieGewicht) {
        ar.SerializeInt("AantalOnderdelen", n);
    }
    // Each part takes at least its type code, so a count the rest of the file cannot hold is
    // refused before the list grows.
    if (n < 0 || static_cast<uint64_t>(n) > ar.BytesLeft() / 4) {
        ConData_Melding(2, ar.GetFileName().GetString(), n);
        AfxThrowQnException(0, "", 0);
    }
    int nieuweNorm = QN_SettingGetInt("NORM", "InitNorm", 2, GetProgramXmlFile());
    // The target is at least 2, because 1 is the norm being converted from.
    if (nieuweNorm < 2) nieuweNorm = 2;

    ar.BeginBlock("Onderdelen", nullptr);
    int type = 0;
    for (int i = 0; i < n; ++i) {
        ar.SerializeInt("TypeBerekening", type);
        if (type == kStrayMarker) {
            uint16_t dummy = 0;
            ar.SerializeUShort("Dummy2", dummy);
            ar.SerializeInt("TypeBerekening", type);
        }
        // The smart pointer frees the part when an exception or a failed conversion ends this
        // pass; release() hands it to the list.
        std::unique_ptr<CConData> part(CreateConDataFromArchive(ar, type, norm));
        if (!part) {
            // The length of a body of an unknown type is not known: nothing after it can be read.
            ConData_Melding(kTekstOnbekendType, ar.GetFileName().GetString(), type, i + 1);
            AfxThrowQnException(0, "", 0);
        }
        // In a converted project, parts of a type that is not convertible are also kept as they
        // were read.
        if (!converteren || !IsConDataConvertible(type)) {
            onderdelen_.Add(part.release());
            continue;
        }
        // Zero-filled and one byte longer than 40, so a title field of up to 40 bytes without a
        // terminator still ends properly.
        char titel[41] = {};
        std::memcpy(titel, part->Omschrijving, sizeof part->Omschrijving);
        std::unique_ptr<CConData> nieuw(CreateConData(type, static_cast<NORM_TYPE>(nieuweNorm)));
        if (nieuw && part->ConvertData(1, static_cast<NORM_TYPE>(nieuweNorm), nieuw.get()) == 1) {
            // The converted part keeps its base fields; its input record is the new code's empty one.
            gewist_.Add(titel);
            onderdelen_.Add(nieuw.release());
            continue;
        }
        // Dropped: its old-code record cannot stand under the new code's header.
        ConData_MeldingRegular(kTekstNietGeconverteerd, titel);
        weggelaten_.Add(titel);
    }
    ar.EndBlock("Onderdelen");
    // Changed after the loop, so the header names the norm of the file while its parts are being
    // read.
    if (converteren) header_.Norm = static_cast<NORM_TYPE>(nieuweNorm);
    geconverteerd_ = converteren;
    if (houtGewijzigd_ && !KRLIB_GetQuarnTestAuto())
        MessageResText(hoofd, AfxGetResourceHandle(), "HOUT_WYZ_GL_EN_KWALITEITEN", MB_ICONINFORMATION);
}
