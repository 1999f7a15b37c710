# The renderers of the graphics library: PDF and PNG through cairo, DXF through dxflib.
find_package(PkgConfig REQUIRED)
pkg_check_modules(KRG_CAIRO REQUIRED IMPORTED_TARGET GLOBAL cairo)
pkg_check_modules(KRG_FONTCONFIG REQUIRED IMPORTED_TARGET GLOBAL fontconfig)
pkg_check_modules(KRG_CAIROFT REQUIRED IMPORTED_TARGET GLOBAL cairo-ft)
pkg_check_modules(KRG_DXFLIB REQUIRED IMPORTED_TARGET GLOBAL dxflib)
target_link_libraries(krgrf PRIVATE PkgConfig::KRG_CAIRO PkgConfig::KRG_CAIROFT PkgConfig::KRG_FONTCONFIG PkgConfig::KRG_DXFLIB)
