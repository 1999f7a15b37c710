// Serialisable classes and the object form of an archive: a run-time class with a schema and a
// factory, registered by name, and the writing and reading of an object with its class.
//
// Stream form of one object: a 16-bit tag 0xFFFF, the 16-bit schema, the 16-bit length of the
// class name and the name, then the object's own Serialize; a null object is the tag 0. Every
// object is written with its class in full (the archive keeps no class map).
#pragma once

#include "plat_mfc.h"

// The schema of a class whose objects of another schema are still read; the reader asks the
// schema that was stored.
constexpr UINT VERSIONABLE_SCHEMA = 0x80000000u;

struct CSerialClass : CRuntimeClass {
    UINT m_wSchema;
    CObject* (*m_pfnCreateObject)();
};

namespace mfc {

// Makes the class known to the archive readers under its name; returns the class.
const CSerialClass* RegisterSerialClass(const CSerialClass* cls);
// Writes the object with its class, or the null tag.
void WriteObject(CArchive& ar, const CObject* object);
// Reads an object of a registered class derived from `expected`; null for the null tag. An
// unknown class, a class of another kind or a schema a class without VERSIONABLE_SCHEMA does
// not know throws CArchiveException (badClass, badSchema).
CObject* ReadObject(CArchive& ar, const CRuntimeClass* expected);
// While an object is read: the schema that was stored, once (afterwards (UINT)-1).
UINT GetObjectSchema(CArchive& ar);
void SetObjectSchema(CArchive& ar, UINT schema);

}  // namespace mfc

// Writes an object with its class (mfc::WriteObject).
CArchive& operator<<(CArchive& ar, const CObject* object);
