# The weight library's reader of the load library file.
kr_fuzz(belbib fuzz_belbib.cpp LINKS krgew_obj)
# The delimited text file under the load library file.
kr_fuzz(tekstbestand_velden fuzz_tekstbestand_velden.cpp LINKS krgew_obj)
