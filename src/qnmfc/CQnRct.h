// Named text collections: a "QN-TEKST" resource of the language library (or of another
// module) split into items, handed out by position or, in a numbered collection, by the number
// in front of each item ("number;text"). Picture items (a leading '~') become printf formats of
// fixed width when loaded; "{norm}" items can be resolved for one design code.
#pragma once

#include <cstdint>
#include <memory>

#include "plat_mfc.h"

struct QnRctOptions {
    CString separator;  // the characters at which the resource text is split ("\n")
    bool numbered;      // every item has the form number;text
    int16_t* code;      // when set, creation by name resolves "{norm}" items for this code
    HMODULE module;     // module searched; none: the language library
};

// A new options record with the defaults; a collection made with it owns and frees it.
QnRctOptions* QnRct_DefaultOptions();

class CQnRct {
public:
    // The collection of the resource with that name, loaded at once (then resolved for the
    // options' code when they name one).
    CQnRct(const char* name, QnRctOptions* options);
    // The collection of the resource with that number, loaded at once.
    CQnRct(UINT number, QnRctOptions* options);
    // The numbered collection of that resource of the language library, resolved for the code.
    CQnRct(UINT number, int16_t code, QnRctOptions* options);
    // A collection not loaded yet (10 empty texts, not numbered), filled by LaadNummer/LaadNaam.
    explicit CQnRct(QnRctOptions* options);
    virtual ~CQnRct();
    CQnRct(const CQnRct&) = delete;
    CQnRct& operator=(const CQnRct&) = delete;

    // Item at position n, or in a numbered collection the item with number n (a number that is
    // not there answers the first item). A position outside the items throws CInvalidArgException.
    CString GetTekst(int n);
    // GetTekst of n when min <= n <= max, otherwise "?".
    CString GetTekstChecked(int n, int min, int max);
    int32_t GetAantal() const { return texts_.GetSize(); }
    // Load another resource into the collection with a new separator.
    void LaadNummer(UINT number, const char* separator);
    void LaadNaam(const char* name, const char* separator);
    // Resolves every "{norm}" item for the design code.
    void PasNormToe(int16_t code);
    // All items removed, the number index emptied, 10 empty texts.
    void Wis();

    BOOL IsGeladen() const { return loaded_ ? TRUE : FALSE; }
    // The item at position i whatever the numbering; "" outside the items.
    CString GetTekstOpPositie(int i) const;

private:
    void SetUp(QnRctOptions* options);
    void LaadResource();

    std::unique_ptr<QnRctOptions> options_;
    CMap<int32_t, int32_t, int32_t, int32_t> index_;
    bool numbered_ = false;
    uint32_t resourceNumber_ = 0;
    CStringArray texts_;
    CString resourceName_;
    CString resourceType_{"QN-TEKST"};
    CString separator_;
    bool loaded_ = false;
    bool ownModule_ = false;
    HMODULE module_ = nullptr;
};

// The word for no (0) or yes (1) from "TXT_NEEJA"; "?" for any other i.
CString QnRct_NeeJa(int i);
// Tests start from a collection that is not built yet.
void QnRct_NeeJa_Reset();
// GetTekstChecked of a collection made by name for this call.
CString QnRct_GetResTekst(const char* name, int n, int min, int max);
// Converts the picture field at field (a '%') into a printf format in out; answers the field's
// length, 0 when it is no picture field.
int32_t QnRct_VasteBreedte(const char* field, char* out, int size);
