// A home of its own for the standard-materials file: the folder answers are reset so that the
// file lies in the temporary home, and its folder exists.
#pragma once

#include <filesystem>

#include "QnFolders.h"
#include "krtest_home.h"

namespace materiaaltest {

struct Thuis {
    krtest::TempHome home;
    Thuis() {
        QN_ResetFolderModel();
        std::filesystem::create_directories(std::filesystem::path(QN_GetStandaardMateriaalXml()).parent_path());
    }
    ~Thuis() { QN_ResetFolderModel(); }
};

}  // namespace materiaaltest
