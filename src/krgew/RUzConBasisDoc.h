// The calculation project in memory: the header record and the ordered part records, read from
// and written to the project file "KrCon3a" (older "KrCon3") through the keyed archive; projects
// made under the old Dutch code are converted to Eurocode parts while they are read.
#pragma once

#include <cstdint>

#include "CQnDocument.h"
#include "CQnWinApp.h"
#include "ConRecords.h"

class RUzConBasisDoc;

// The part of the weight library's application object that holds the project document.
class RUzConBasisApp : public CQnWinApp {
public:
    explicit RUzConBasisApp(int flag = 1);
    ~RUzConBasisApp() override;
    void SetDoc(RUzConBasisDoc* doc) { doc_ = doc; }
    RUzConBasisDoc* GetDoc() const { return doc_; }
    // The application object of this library, or none.
    static RUzConBasisApp* Current();

private:
    RUzConBasisDoc* doc_ = nullptr;
};

inline constexpr int kProjectVersie = 49;
inline constexpr int kProjectVersieGewicht = 8;

class RUzConBasisDoc : public CQnDocument {
public:
    RUzConBasisDoc();
    ~RUzConBasisDoc() override;

    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    virtual NORM_TYPE GetNorm() const { return header_.Norm; }
    void SerializeProject(CQnArchiveGew& ar);

    // The framework's file operations: the whole file through Serialize.
    bool ReadContents(const CString& path) override;
    bool WriteContents(const CString& path) override;

    int GetVersieNummer() const { return versie_; }
    void SetVersieNummer(int v) { versie_ = v; }
    int IsHoutKwaliteitGewijzigd() const { return houtGewijzigd_; }
    void SetHoutKwaliteitGewijzigd(int v) { houtGewijzigd_ = v; }

    CConAlgemeen& Header() { return header_; }
    CArray<CConData*, CConData*>& Onderdelen() { return onderdelen_; }
    CStringArray& Meldingen() { return meldingen_; }
    // Of the last read: whether the project was converted from the old Dutch code, the titles of
    // the converted parts (their input records are empty) and of the parts left out.
    bool IsGeconverteerd() const { return geconverteerd_; }
    const CStringArray& GewisteOnderdelen() const { return gewist_; }
    const CStringArray& WeggelatenOnderdelen() const { return weggelaten_; }
    // Takes ownership of a part.
    void VoegToe(CConData* part) { onderdelen_.Add(part); }

private:
    int versie_ = kProjectVersie;
    int houtGewijzigd_ = 0;
    CConAlgemeen header_;
    CArray<CConData*, CConData*> onderdelen_;
    CStringArray meldingen_;
    bool geconverteerd_ = false;
    CStringArray gewist_, weggelaten_;
};
