// The named-field archive: a record's serialize routine makes one call per field (name, field,
// whether the field is present in the stream read, its default), and the same calls write or
// read either a binary stream on a CArchive (fields in call order, no names) or named variables
// of the current item element of an XML tree, grouped into block elements whose items carry a
// running "ID".
#pragma once

#include <cstdint>

#include "KrGlobalArray.h"
#include "plat_mfc.h"

class XMLElement;
class XMLVariable;

class CQnArchive {
public:
    enum { modeNone = 0, modeBinary = 1, modeXml = 3 };

    // The binary form on an archive it does not own.
    explicit CQnArchive(CArchive& archive);
    // The XML form: fields go to items of blocks under root; the archive owns the document
    // (may be null when the caller keeps it) and deletes it when it closes.
    CQnArchive(XMLElement* document, XMLElement* root, BOOL storing);
    ~CQnArchive();
    CQnArchive(const CQnArchive&) = delete;
    CQnArchive& operator=(const CQnArchive&) = delete;
    void Close();

    int GetMode() const { return mode_; }
    BOOL IsXml() const { return mode_ == modeXml ? TRUE : FALSE; }
    BOOL IsLoading() const { return storing_ ? FALSE : TRUE; }
    BOOL IsStoring() const { return storing_ ? TRUE : FALSE; }
    CArchive* GetArchive() const { return archive_; }
    BOOL GetUseId() const { return useId_ ? TRUE : FALSE; }
    // True without a current item, or when it has no children and only blank values.
    BOOL IsItemEmpty() const;
    const CString& GetFileName() const { return fileName_; }
    // The messages of the XML work (entries KrMelding).
    const KrGlobalArray& GetMessages() const { return messages_; }

    // One field in either form. A name beginning with '-' is not stored in XML and loads its
    // default there; a missing XML variable loads the default; in binary form present alone
    // decides whether the field is read.
    void SerializeInt(const char* name, int& field) { SerializeIntEx(name, field, TRUE, field); }
    void SerializeIntEx(const char* name, int& field, BOOL present, int def);
    void SerializeFloat(const char* name, float& field) { SerializeFloatEx(name, field, TRUE, field); }
    void SerializeFloatEx(const char* name, float& field, BOOL present, float def);
    void SerializeUShort(const char* name, uint16_t& field) { SerializeUShortEx(name, field, TRUE, field); }
    void SerializeUShortEx(const char* name, uint16_t& field, BOOL present, uint16_t def);
    void SerializeString(const CString& name, CString& field) { SerializeStringEx(name, field, TRUE, field); }
    void SerializeStringA(const char* name, CString& field) { SerializeStringEx(name, field, TRUE, field); }
    void SerializeStringEx(const char* name, CString& field, BOOL present, const CString& def);
    // Writes a computed value; when loading, the value read is dropped.
    void SerializeIntValue(const char* name, int value);

    // XML: opens the block under the root (made when missing) and answers the highest "ID" of
    // its items; 0 in binary form. A name beginning with '-' leaves no current block.
    int BeginBlock(const char* name);
    // XML: makes (storing) or opens (loading) item position + 1 of the current block; true in
    // binary form.
    bool BeginItem(const char* name, int position);
    // Adds message number of "KRDGR_MELDINGEN", formatted with the arguments.
    void AddMessage(int kind, int number, ...);

private:
    XMLElement* CurrentItemFor(const char* name) const;
    // XML: the variable of a field in the current item, made when storing; null when the field
    // is not stored or absent (loading then takes the default).
    XMLVariable* FieldVariable(const char* name);

    int mode_ = modeNone;
    CString fileName_;
    int storing_ = 0;
    CMemFile memFile_;
    int32_t fileHandle_ = -1;
    CArchive* archive_ = nullptr;
    XMLElement* document_ = nullptr;
    XMLElement* root_ = nullptr;
    XMLElement* block_ = nullptr;
    XMLElement* item_ = nullptr;
    CString blockName_;
    int32_t itemNumber_ = 0;
    bool useId_ = true;
    KrGlobalArray messages_{};
    bool ownsArchive_ = false;
};

// ---- binary field functions on a CArchive (the name is not used) ---------------------------
// Storing writes the field; loading reads it when present, else sets the default.
void QnArchive_Char(CArchive& ar, const char* name, BYTE& field, BOOL present, BYTE def);
void QnArchive_Bool(CArchive& ar, const char* name, bool& field, BOOL present, bool def);
void QnArchive_Bool(CArchive& ar, const char* name, bool& field, BOOL present);
void QnArchive_UShort(CArchive& ar, const char* name, uint16_t& field, BOOL present, uint16_t def);
void QnArchive_Int(CArchive& ar, const char* name, int& field, BOOL present, int def);
void QnArchive_Int(CArchive& ar, const char* name, int& field, BOOL present);
// The 32-bit pattern of the field, unchanged.
void QnArchive_Binary4(CArchive& ar, const char* name, uint32_t& field, BOOL present, uint32_t def);
void QnArchive_Binary4(CArchive& ar, const char* name, uint32_t& field, BOOL present);
void QnArchive_Float(CArchive& ar, const char* name, float& field, BOOL present, float def);
void QnArchive_Float(CArchive& ar, const char* name, float& field, BOOL present);
void QnArchive_Float(CArchive& ar, BOOL storing, float& field, BOOL present, float def);
void QnArchive_Double(CArchive& ar, const char* name, double& field, BOOL present, double def);
void QnArchive_String(CArchive& ar, const char* name, CString& field, BOOL present, const CString& def);
void QnArchive_String(CArchive& ar, const char* name, CString& field, BOOL present);
void QnArchive_String(CArchive& ar, BOOL storing, CString& field, BOOL present, const CString& def);
// The buffer's text as a string (an absent buffer as an empty one); loaded cut to size - 1.
void QnArchive_CharBuffer(CArchive& ar, const char* name, char* buffer, int size);
void QnArchive_CharBuffer(CArchive& ar, BOOL storing, char* buffer, int size);
// count bytes without length; outCount receives the bytes written, or read (fewer at the end).
void QnArchive_Bytes(CArchive& ar, const char* name, void* bytes, int count, int* outCount);
void QnArchive_Bytes(CArchive& ar, BOOL storing, void* bytes, int count, int* outCount);
// A 16-bit or 32-bit field stored in the form of the type code: 0 unsigned 16-bit, 2 int,
// 3 four raw bytes, 4 byte, -1 float, -2 double, -99 the default form (0 for a 16-bit field,
// 2 for an int field); any other code neither reads nor writes.
void QnArchive_ShortTyped(CArchive& ar, const char* name, int16_t& field, BOOL present, int16_t def, int type);
void QnArchive_IntTyped(CArchive& ar, const char* name, int32_t& field, BOOL present, int32_t def, int type);
// A double stored in the form of the type code: -2 (and -99) double, -1 float, 0 unsigned 16-bit,
// 2 int, 3 four bytes, 4 byte; the integer forms truncate toward zero. Loading gives back what was
// read (0 as a signed 16-bit number, 3 and 4 unsigned); any other code neither reads nor writes.
void QnArchive_DoubleTyped(CArchive& ar, const char* name, double& field, BOOL present, double def, int type);
// The named forms with the field's current value as the default.
void QnArchive_IntField(CArchive& ar, const char* name, int& field, BOOL present);
void QnArchive_FloatField(CArchive& ar, const char* name, float& field, BOOL present);
void QnArchive_BoolField(CArchive& ar, const char* name, bool& field, BOOL present);
// A 4-byte field under the name "???", present, with its current value as the default.
void QnArchive_Dword(CArchive& ar, uint32_t& field);

// The end-of-record marker "<eor>": written or checked when the version is 99999999 or the
// product family wants it for the version; a mismatch is reported (not in automated test runs,
// which pass over it) and raises a CQnException.
void QnArchive_EndOfRecord(CArchive& ar, int version);
