/*
 * Carries field values between memory and either a CArchive or an XML tree, the same call serving
 * to store and to load. In binary form the class hands fields to the QnArchive functions; only
 * call order, width and the present flags tie a value to its field, so reader and writer must make
 * matching calls. In XML form BeginBlock selects a block, BeginItem an item in it, and
 * FieldVariable then finds or makes the named variable there, so the three must run in that order.
 * The typed forms pass a field through another width and may lose part of its value.
 */
#include "CQnArchive.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "CQnException.h"
#include "CQnRct.h"
#include "NormTekst.h"
#include "TTAssert.h"
#include "plat_krlib.h"
#include "plat_krlib_xml.h"

namespace {

const char* const kUnnamed = "???";
// Part of the stored format: streams already written with this text fail the check in
// QnArchive_EndOfRecord if it changes by more than letter case.
const char* const kMarker = "<eor>";
const char* const kMessages = "KRDGR_MELDINGEN";

bool NotStored(const char* name) { return name && name[0] == '-'; }

// An element is empty when it has no children and each of its values is short and blank.
bool IsEmptyElement(XMLElement* e) {
    if (!e) return true;
    if (e->GetChildrenNum() > 0) return false;
    for (int i = 0; i < e->GetVariableNum(); ++i) {
        const XMLVariable* v = e->GetVariables()[i];
        // A value reported as 12 or more counts as content even if it is all spaces. Below that
        // only the space character is blank, so an item with a numbered "ID" is not empty.
        if (v->GetValue_s(nullptr, 0) >= 12) return false;
        for (const char* p = v->GetValue(); *p; ++p)
            if (*p != ' ') return false;
    }
    return true;
}

// Number of children up to the last one that is not empty.
int ItemsUpToLastNonEmpty(XMLElement* block) {
    // Only trailing empty children are dropped. With children full, empty, full, empty the answer
    // is 3, so the gap in the middle keeps its position.
    int n = block->GetChildrenNum();
    while (n > 0 && IsEmptyElement(block->GetChildren()[n - 1])) --n;
    return n;
}

// A float or double from the stream back into an integer field: truncated, and kept within the
// range of the field's type (a value from a file may be anything).
int32_t TruncatedToInt(double v) {
    // NaN needs its own test: it fails both range comparisons and would reach the cast, which is
    // undefined for it. Otherwise 3.9 gives 3, -3.9 gives -3 and 3e9 gives INT32_MAX.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(v);
}

template <class T>
void Plain(CArchive& ar, T& field, BOOL present, T def) {
    // Storing ignores present and writes the field regardless; present describes the stream being
    // read. An absent field takes no bytes from the stream, so the next read starts where this one
    // would have.
    if (ar.IsStoring()) {
        ar << field;
    } else if (present) {
        ar >> field;
    } else {
        field = def;
    }
}

bool MarkerWanted(int family, int version) {
    switch (family) {
        case 6:
        case 7:
        // These families have a gap: versions 255 and 824 carry the marker, 256 to 823 do not.
        case 19: return version < 256 || version >= 824;
        case 21: return version >= 768;
        case 22:
        case 23: return version >= 512;
        default: return false;
    }
}

// The typed forms: the field (16 or 32 bits wide) goes through the stream form of the code.
template <class Field>
void Typed(CArchive& ar, const char* name, Field& field, BOOL present, Field def, int type) {
    const bool loading = ar.IsLoading() != FALSE;
    // The default form follows the width of the field: 0 for two bytes, 2 for four.
    if (type == -99) type = sizeof(Field) == 2 ? 0 : 2;
    switch (type) {
        case 0: {
            // The default is narrowed like the field, so an absent field gets what a stored
            // default would have given back.
            uint16_t v = static_cast<uint16_t>(field), d = static_cast<uint16_t>(def);
            QnArchive_UShort(ar, name, v, present, d);
            // Going through int16_t restores the sign: -1 is stored as 65535 and loads as -1. A
            // 32-bit field keeps only its low 16 bits, so 70000 loads as 4464 and 40000 as -25536.
            if (loading) field = static_cast<Field>(static_cast<int16_t>(v));
            break;
        }
        case 2: {
            int v = static_cast<int>(field), d = static_cast<int>(def);
            QnArchive_Int(ar, name, v, present, d);
            if (loading) field = static_cast<Field>(v);  // a 16-bit field takes the low 16 bits
            break;
        }
        case 3: {
            // Widening through int32_t first extends the sign of a 16-bit field, so -2 is stored
            // as FFFFFFFE and loads as -2 in either width.
            uint32_t v = static_cast<uint32_t>(static_cast<int32_t>(field));
            uint32_t d = static_cast<uint32_t>(static_cast<int32_t>(def));
            QnArchive_Binary4(ar, name, v, present, d);
            if (loading) field = static_cast<Field>(static_cast<int32_t>(v));
            break;
        }
        case 4: {
            BYTE v = static_cast<BYTE>(field), d = static_cast<BYTE>(def);
            QnArchive_Char(ar, name, v, present, d);
            // The byte comes back unsigned and without the higher bits: 300 loads as 44, -1 as
            // 255.
            if (loading) field = static_cast<Field>(v);
            break;
        }
        case -1: {
            float v = static_cast<float>(field), d = static_cast<float>(def);
            QnArchive_Float(ar, name, v, present, d);
            // A float holds whole numbers exactly only up to 2^24, so 16777217 loads as 16777216.
            // INT32_MAX rounds up to 2147483648 when stored, and the clamp in TruncatedToInt
            // brings it back to INT32_MAX.
            if (loading) field = static_cast<Field>(TruncatedToInt(v));
            break;
        }
        case -2: {
            double v = static_cast<double>(field), d = static_cast<double>(def);
            QnArchive_Double(ar, name, v, present, d);
            // A double holds each 32-bit integer exactly, so unlike the float form this one
            // returns what was stored.
            if (loading) field = static_cast<Field>(TruncatedToInt(v));
            break;
        }
        default: break;  // neither read nor written
    }
}

}  // namespace

// ---- binary field functions --------------------------------------------------------------

void QnArchive_Char(CArchive& ar, const char*, BYTE& field, BOOL present, BYTE def) { Plain(ar, field, present, def); }
void QnArchive_Bool(CArchive& ar, const char*, bool& field, BOOL present, bool def) { Plain(ar, field, present, def); }
void QnArchive_Bool(CArchive& ar, const char* name, bool& field, BOOL present) {
    // The current value goes in by value as the default, so an absent field stays as it was. The
    // other overloads without a default work alike.
    QnArchive_Bool(ar, name, field, present, field);
}
void QnArchive_UShort(CArchive& ar, const char*, uint16_t& field, BOOL present, uint16_t def) {
    Plain(ar, field, present, def);
}
void QnArchive_Int(CArchive& ar, const char*, int& field, BOOL present, int def) { Plain(ar, field, present, def); }
void QnArchive_Int(CArchive& ar, const char* name, int& field, BOOL present) { QnArchive_Int(ar, name, field, present, field); }
void QnArchive_Binary4(CArchive& ar, const char*, uint32_t& field, BOOL present, uint32_t def) {
    Plain(ar, field, present, def);
}
void QnArchive_Binary4(CArchive& ar, const char* name, uint32_t& field, BOOL present) {
    QnArchive_Binary4(ar, name, field, present, field);
}
void QnArchive_Float(CArchive& ar, const char*, float& field, BOOL present, float def) { Plain(ar, field, present, def); }
void QnArchive_Float(CArchive& ar, const char* name, float& field, BOOL present) {
    QnArchive_Float(ar, name, field, present, field);
}
void QnArchive_Float(CArchive& ar, BOOL, float& field, BOOL present, float def) {
    QnArchive_Float(ar, kUnnamed, field, present, def);
}
void QnArchive_Double(CArchive& ar, const char*, double& field, BOOL present, double def) {
    Plain(ar, field, present, def);
}

void QnArchive_String(CArchive& ar, const char*, CString& field, BOOL present, const CString& def) {
    if (ar.IsStoring()) {
        ar << field;
    } else if (present) {
        ar >> field;
    } else {
        field = def;
    }
}
void QnArchive_String(CArchive& ar, const char* name, CString& field, BOOL present) {
    // The long form takes its default by reference; the copy keeps it apart from the field that is
    // being read into.
    const CString def = field;
    QnArchive_String(ar, name, field, present, def);
}
void QnArchive_String(CArchive& ar, BOOL, CString& field, BOOL present, const CString& def) {
    // The unnamed BOOL is ignored; the direction comes from the archive itself. This holds for the
    // other overloads with a BOOL in that place too.
    QnArchive_String(ar, kUnnamed, field, present, def);
}

void QnArchive_CharBuffer(CArchive& ar, const char*, char* buffer, int size) {
    if (ar.IsStoring()) {
        CString text;
        // strnlen stops at size, so a buffer filled to its last byte without a terminator is not
        // read past its end.
        if (buffer && size > 0) text = CString(buffer, static_cast<int>(strnlen(buffer, static_cast<size_t>(size))));
        ar << text;
        return;
    }
    CString text;
    // The string is read before the buffer is checked, so that it leaves the stream even when
    // there is nowhere to put it and the next field still lines up.
    ar >> text;
    if (!buffer || size <= 0) return;
    // One byte is kept for the terminator: with size 8 a text of 10 characters is cut to 7. The
    // check above guarantees size is at least 1, so the subtraction cannot wrap.
    size_t n = std::min(static_cast<size_t>(text.GetLength()), static_cast<size_t>(size) - 1);
    std::memcpy(buffer, text.GetString(), n);
    buffer[n] = '\0';
}
void QnArchive_CharBuffer(CArchive& ar, BOOL, char* buffer, int size) { QnArchive_CharBuffer(ar, kUnnamed, buffer, size); }

void QnArchive_Bytes(CArchive& ar, const char*, void* bytes, int count, int* outCount) {
    // A null buffer or a count of zero or less moves no bytes. No length goes into the stream, so
    // the loader must ask for the count that was stored.
    UINT n = count > 0 && bytes ? static_cast<UINT>(count) : 0;
    if (ar.IsStoring()) {
        ar.Write(bytes, n);
    } else {
        n = ar.Read(bytes, n);
    }
    if (outCount) *outCount = static_cast<int>(n);
}
void QnArchive_Bytes(CArchive& ar, BOOL, void* bytes, int count, int* outCount) {
    QnArchive_Bytes(ar, kUnnamed, bytes, count, outCount);
}

void QnArchive_ShortTyped(CArchive& ar, const char* name, int16_t& field, BOOL present, int16_t def, int type) {
    Typed(ar, name, field, present, def, type);
}
void QnArchive_IntTyped(CArchive& ar, const char* name, int32_t& field, BOOL present, int32_t def, int type) {
    Typed(ar, name, field, present, def, type);
}

void QnArchive_DoubleTyped(CArchive& ar, const char* name, double& field, BOOL present, double def, int type) {
    if (type == -99) type = -2;
    // A value outside the integer form's range gives 0 rather than an undefined conversion.
    auto heel = [](double v) -> int64_t {
        // The limit lies just under 2^63 (about 9.223e18), which keeps the cast to int64_t
        // defined. The callers then narrow the result to its low bits.
        return std::isfinite(v) && std::fabs(v) < 9.2e18 ? static_cast<int64_t>(v) : 0;
    };
    const bool laden = ar.IsLoading();
    switch (type) {
        case -2: {
            double v = field;
            QnArchive_Double(ar, name, v, present, def);
            if (laden) field = v;
            break;
        }
        case -1: {
            float v = static_cast<float>(field);
            QnArchive_Float(ar, name, v, present, static_cast<float>(def));
            // Loading widens the rounded float, so a stored 0.1 comes back as about 0.100000001.
            if (laden) field = v;
            break;
        }
        case 0: {
            auto v = static_cast<uint16_t>(heel(field));
            QnArchive_UShort(ar, name, v, present, static_cast<uint16_t>(heel(def)));
            if (laden) field = static_cast<int16_t>(v);
            break;
        }
        case 2: {
            auto v = static_cast<int>(static_cast<int32_t>(heel(field)));
            QnArchive_Int(ar, name, v, present, static_cast<int>(static_cast<int32_t>(heel(def))));
            // Only the low 32 bits survive, read as signed: 3e9 comes back as -1294967296 here,
            // but as 3000000000 with code 3.
            if (laden) field = v;
            break;
        }
        case 3: {
            auto v = static_cast<uint32_t>(heel(field));
            QnArchive_Binary4(ar, name, v, present, static_cast<uint32_t>(heel(def)));
            if (laden) field = v;
            break;
        }
        case 4: {
            auto v = static_cast<BYTE>(heel(field));
            QnArchive_Char(ar, name, v, present, static_cast<BYTE>(heel(def)));
            if (laden) field = v;
            break;
        }
        default:
            break;
    }
}

void QnArchive_IntField(CArchive& ar, const char* name, int& field, BOOL present) {
    QnArchive_Int(ar, name, field, present, field);
}
void QnArchive_FloatField(CArchive& ar, const char* name, float& field, BOOL present) {
    QnArchive_Float(ar, name, field, present, field);
}
void QnArchive_BoolField(CArchive& ar, const char* name, bool& field, BOOL present) {
    QnArchive_Bool(ar, name, field, present, field);
}
void QnArchive_Dword(CArchive& ar, uint32_t& field) { QnArchive_Binary4(ar, "???", field, TRUE, field); }

void QnArchive_EndOfRecord(CArchive& ar, int version) {
    // Writer and reader must reach the same decision here, with the same version and family
    // setting. Otherwise the marker stays in the stream as data, or the next field is taken for
    // it.
    if (version != 99999999 && !MarkerWanted(QN_SettingGetCurrentFamilie(), version)) return;
    if (ar.IsStoring()) {
        ar << CString(kMarker);
        return;
    }
    CString marker;
    ar >> marker;
    // The marker has already been read at this point, so a test run that passes over a mismatch
    // still goes on behind it.
    if (marker.CompareNoCase(kMarker) == 0 || KRLIB_GetQuarnTestAuto()) return;
    CString text;
    try {
        CQnRct errors("SERIALIZE_ERRORS", QnRct_DefaultOptions());
        text = errors.GetTekst(0);
    } catch (CException* e) {
        // Failing to fetch the message must not hide the mismatch: the text stays empty, and the
        // message box and the exception still follow.
        e->Delete();
    }
    QnMessageBoxAfx(text.GetString(), MB_ICONEXCLAMATION);
    AfxThrowQnException(0, text, 0);
}

// ---- CQnArchive --------------------------------------------------------------------------

CQnArchive::CQnArchive(CArchive& archive)
    : mode_(modeBinary),
      fileName_(archive.m_strFileName),
      storing_(archive.IsStoring() ? 1 : 0),
      fileHandle_(archive.GetFile() ? archive.GetFile()->m_hFile : CFile::hFileNull),
      archive_(&archive) {}

// archive_ stays null in this form, so GetArchive answers null and fields must go through the
// Serialize methods.
CQnArchive::CQnArchive(XMLElement* document, XMLElement* root, BOOL storing)
    : mode_(modeXml), storing_(storing ? 1 : 0), document_(document), root_(root) {}

CQnArchive::~CQnArchive() {
    Melding_WisLijst(&messages_);
    // Close may have run before; it leaves messages_ alone, so GetMessages can still be used
    // between an explicit Close and destruction.
    Close();
}

void CQnArchive::Close() {
    if (mode_ == modeBinary) {
        // An archive passed to the constructor is only forgotten here, and its owner must still
        // close it. An owned one is closed before memFile_, since CArchive::Close flushes its
        // buffer to its file. No field call may follow, because mode_ stays binary while archive_
        // becomes null.
        if (ownsArchive_ && archive_) {
            archive_->Close();
            memFile_.Close();
            delete archive_;
        }
        archive_ = nullptr;
        ownsArchive_ = false;
    } else if (mode_ == modeXml) {
        XML::DeleteXML(document_);
        // The document goes with its elements, so the pointers into the tree are cleared together
        // with it.
        document_ = nullptr;
        root_ = nullptr;
        block_ = nullptr;
        item_ = nullptr;
    }
}

BOOL CQnArchive::IsItemEmpty() const { return IsEmptyElement(item_) ? TRUE : FALSE; }

XMLElement* CQnArchive::CurrentItemFor(const char* name) const {
    // Field calls in XML form belong after a successful item start.
    TT_ASSERT(item_ != nullptr);
    (void)name;
    return item_;
}

XMLVariable* CQnArchive::FieldVariable(const char* name) {
    // Tested before the item is asked for, so a name with '-' needs no current item and does not
    // trip the assertion.
    if (NotStored(name)) return nullptr;
    XMLElement* item = CurrentItemFor(name);
    XMLVariable* v = item ? item->FindVariableZ(name) : nullptr;
    // Only a missing variable is made, so storing the same name twice in one item overwrites the
    // first value.
    if (storing_ && !v && item) v = item->AddVariable(XML::NewXMLVariable(name, ""));
    return v;
}

namespace {

// A numeric field in XML form: written to its variable, or read from it (the default when the
// variable is absent).
template <class T>
void XmlNumber(XMLVariable* v, bool storing, T& field, T def) {
    if (storing) {
        if (v) v->SetValue(field, 0, -1);
    } else if (v) {
        // The result of GetValueT is not looked at. Starting from the field's current value means
        // that a conversion which writes nothing leaves the field as it was, not at def.
        T value = field;
        v->GetValueT(value);
        field = value;
    } else {
        field = def;
    }
}

}  // namespace

void CQnArchive::SerializeIntEx(const char* name, int& field, BOOL present, int def) {
    if (mode_ == modeBinary) return QnArchive_Int(*archive_, name, field, present, def);
    // In XML form present is not consulted: whether the variable exists decides between the value
    // and the default.
    if (mode_ == modeXml) XmlNumber(FieldVariable(name), storing_ != 0, field, def);
}

void CQnArchive::SerializeFloatEx(const char* name, float& field, BOOL present, float def) {
    if (mode_ == modeBinary) return QnArchive_Float(*archive_, name, field, present, def);
    if (mode_ == modeXml) XmlNumber(FieldVariable(name), storing_ != 0, field, def);
}

void CQnArchive::SerializeUShortEx(const char* name, uint16_t& field, BOOL present, uint16_t def) {
    if (mode_ == modeBinary) return QnArchive_UShort(*archive_, name, field, present, def);
    if (mode_ == modeXml) XmlNumber(FieldVariable(name), storing_ != 0, field, def);
}

void CQnArchive::SerializeStringEx(const char* name, CString& field, BOOL present, const CString& def) {
    if (mode_ == modeBinary) return QnArchive_String(*archive_, name, field, present, def);
    if (mode_ != modeXml) return;
    XMLVariable* v = FieldVariable(name);
    if (storing_) {
        if (v) v->SetValue(field.GetString());
    } else if (v) {
        std::string value = field.str();
        v->GetValueT(value);
        field = CString(value);
    } else {
        field = def;
    }
}

void CQnArchive::SerializeIntValue(const char* name, int value) {
    // Loading fills this local copy, so the caller's value is untouched while a binary stream
    // still moves past the stored integer.
    int field = value;
    SerializeIntEx(name, field, TRUE, value);
}

int CQnArchive::BeginBlock(const char* name) {
    if (mode_ != modeXml) return 0;
    if (NotStored(name)) {
        block_ = nullptr;
        return 0;
    }
    blockName_ = name;
    // item_ is not reset here and still points at the last item opened, so BeginItem must run
    // before the first field of the new block.
    itemNumber_ = 0;
    useId_ = true;
    if (!root_) return 0;
    block_ = root_->FindElementZ(name);
    if (!block_) {
        // A missing block is added when loading too; it then has no items, so BeginItem returns
        // false for each position.
        block_ = root_->AddElement(XML::NewXMLElement(name));
        if (!block_) AddMessage(6, 136, (CString("Error creating: ") + name).GetString());
        return 0;
    }
    if (!useId_) return 0;
    // The answer is the largest ID, not a count: items with IDs 1, 2 and 7 give 7. Missing,
    // unreadable or negative IDs leave it unchanged.
    int highest = 0;
    int n = ItemsUpToLastNonEmpty(block_);
    for (int i = 0; i < n; ++i) {
        XMLVariable* id = block_->GetChildren()[i]->FindVariableZ("ID");
        int value = 0;
        if (id && id->GetValueT(value) && value > highest) highest = value;
    }
    return highest;
}

bool CQnArchive::BeginItem(const char* name, int position) {
    if (mode_ != modeXml) return true;
    itemNumber_ = position + 1;
    // Cleared before the checks, so a failed start cannot leave later fields going to the previous
    // item.
    item_ = nullptr;
    if (!block_) return false;
    if (storing_) {
        // Storing appends at the end of the block whatever position says; position only sets the
        // ID, 1 for position 0. Loading goes by child index, so items must be stored in position
        // order into an empty block to be found again.
        XMLElement* item = block_->AddElement(XML::NewXMLElement(name));
        if (!item) return false;
        if (useId_) {
            XMLVariable* id = item->AddVariable(XML::NewXMLVariable("ID", ""));
            if (id) id->SetValue(position + 1, 0, -1);
        }
        item_ = item;
        return true;
    }
    // Positions at or beyond the block's items are not there to load.
    if (position < 0 || position >= block_->GetChildrenNum()) return false;
    XMLElement* item = block_->GetChildren()[position];
    // An empty item is refused without a message; only one with content but no "ID" is reported.
    // The ID's value is not compared with position.
    if (IsEmptyElement(item)) return false;
    if (useId_ && !item->FindVariableZ("ID")) {
        AddMessage(6, 137, blockName_.GetString(), itemNumber_);
        return false;
    }
    item_ = item;
    return true;
}

// The compiler does not check the variable arguments against the message text, so a CString goes
// in through GetString().
void CQnArchive::AddMessage(int kind, int number, ...) {
    va_list args;
    va_start(args, number);
    Melding_FormatTekst(&messages_, kind, number, kMessages, args);
    va_end(args);
}
