# The weight library's reader of the load library file.
kr_fuzz(belbib fuzz_belbib.cpp LINKS krgew_obj)
