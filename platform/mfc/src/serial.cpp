/*
 * Stores objects in an archive by class name and creates them again from a registry of classes. An
 * object is written as the word 0xFFFF, schema, name length, name and then its own data; a null
 * pointer is the single word 0. A class must be registered before its objects can be written or
 * read. While an object is being read, a second table keyed by archive holds its stored schema for
 * Serialize to ask for.
 */
#include "plat_mfc_serial.h"

#include <map>
#include <string>

namespace {

constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;

// Built on first use, so classes can register from static initializers in other source files
// whatever their order.
std::map<std::string, const CSerialClass*>& Classes() {
    static std::map<std::string, const CSerialClass*> classes;
    return classes;
}

// The stored schema of the object each archive is reading.
std::map<const CArchive*, UINT>& Schemas() {
    static std::map<const CArchive*, UINT> schemas;
    return schemas;
}

struct LeesSchema {
    CArchive& ar;
    LeesSchema(CArchive& a, UINT schema) : ar(a) { Schemas()[&ar] = schema; }
    ~LeesSchema() { Schemas().erase(&ar); }
};

// The pointer comparison rejects a class that shares a registered name but is not that very class.
const CSerialClass* SerialClassOf(const CObject* object) {
    const CRuntimeClass* rc = object->GetRuntimeClass();
    auto it = Classes().find(rc->m_lpszClassName);
    return it != Classes().end() && it->second == rc ? it->second : nullptr;
}

}  // namespace

namespace mfc {

const CSerialClass* RegisterSerialClass(const CSerialClass* cls) {
    if (cls && cls->m_lpszClassName) Classes()[cls->m_lpszClassName] = cls;
    return cls;
}

void WriteObject(CArchive& ar, const CObject* object) {
    if (!object) {
        ar << kNullTag;
        return;
    }
    const CSerialClass* cls = SerialClassOf(object);
    if (!cls) AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
    std::string naam = cls->m_lpszClassName;
    ar << kNewClassTag << static_cast<WORD>(cls->m_wSchema & 0xFFFF) << static_cast<WORD>(naam.size());
    ar.Write(naam.data(), static_cast<UINT>(naam.size()));
    const_cast<CObject*>(object)->Serialize(ar);
}

CObject* ReadObject(CArchive& ar, const CRuntimeClass* expected) {
    WORD tag = 0;
    ar >> tag;
    if (tag == kNullTag) return nullptr;
    if (tag != kNewClassTag) AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
    WORD schema = 0, lengte = 0;
    ar >> schema >> lengte;
    std::string naam(lengte, '\0');
    if (lengte && ar.Read(naam.data(), lengte) != lengte)
        AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    auto it = Classes().find(naam);
    const CSerialClass* cls = it == Classes().end() ? nullptr : it->second;
    if (!cls || !cls->m_pfnCreateObject || (expected && !cls->IsDerivedFrom(expected)))
        AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
    // A differing schema is accepted only for classes marked VERSIONABLE_SCHEMA, whose Serialize
    // can then fetch the stored number.
    if (schema != (cls->m_wSchema & 0xFFFF) && !(cls->m_wSchema & VERSIONABLE_SCHEMA))
        AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
    // The caller owns the returned object; if Serialize throws, it is deleted here and the
    // exception goes on.
    CObject* object = cls->m_pfnCreateObject();
    try {
        LeesSchema lezen(ar, schema);
        object->Serialize(ar);
    } catch (...) {
        delete object;
        throw;
    }
    return object;
}

// Hands out the schema once and then gives -1. Serialize should ask before it reads nested
// objects, because a nested ReadObject on the same archive replaces the entry and then erases it.
UINT GetObjectSchema(CArchive& ar) {
    auto it = Schemas().find(&ar);
    if (it == Schemas().end()) return static_cast<UINT>(-1);
    UINT schema = it->second;
    it->second = static_cast<UINT>(-1);
    return schema;
}

void SetObjectSchema(CArchive& ar, UINT schema) {
    auto it = Schemas().find(&ar);
    if (it != Schemas().end()) it->second = schema;
}

}  // namespace mfc

CArchive& operator<<(CArchive& ar, const CObject* object) {
    mfc::WriteObject(ar, object);
    return ar;
}
