// Kernel objects behind HANDLE values: files, semaphores and process snapshots.
#pragma once

#include <memory>
#include <string>

#include "plat_win32.h"

namespace win32 {

struct KernelObject {
    virtual ~KernelObject() = default;
};

// A new handle that owns the object until CloseHandle.
HANDLE NewHandle(std::unique_ptr<KernelObject> object);
// The object behind a live handle, or null (also for a handle of another kind).
KernelObject* ObjectOfHandle(HANDLE handle);
template <class T>
T* ObjectOf(HANDLE handle) {
    return dynamic_cast<T*>(ObjectOfHandle(handle));
}

// The Windows error of a failed call on a path: a missing folder on the way gives
// ERROR_PATH_NOT_FOUND rather than ERROR_FILE_NOT_FOUND.
DWORD ErrorOfErrnoForPath(int error, const std::string& hostPath);

// The roaming application-data folder without trailing separator; empty when unknown.
std::string AppDataFolder();

void ResetFolderPickers();

// Waits on a process handle (proces_start.cpp); false for a handle of another kind.
bool WachtOpProces(HANDLE handle, DWORD milliseconds, DWORD* resultaat);

}  // namespace win32
