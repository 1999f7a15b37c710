// Failing allocations of operator new for the tests of the out-of-memory paths: the test
// executable replaces the global operator new, so that every std::vector, std::string and
// CString of the libraries can be made to fail in turn.
#pragma once

namespace geheugentekort {

// Counts the allocations from here on; after `slagen` of them the next one throws
// std::bad_alloc (once). A negative `slagen` lets every allocation succeed.
void Start(long slagen);
// Stops counting and failing.
void Stop();
// The allocations counted since Start.
long Geteld();
// Whether the allocation to fail has failed, and whether it threw std::bad_alloc (the forms
// that answer with null, such as the temporary buffer of a stable sort, do not).
bool Gefaald();
bool Gegooid();

}  // namespace geheugentekort
