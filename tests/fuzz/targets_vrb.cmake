# The connection files of the steel library: the connection file, the bolt and plate data file,
# the connection settings file and the frame program's force exchange file.
kr_fuzz(vrb_file fuzz_vrb_file.cpp LINKS krstl_obj)
kr_fuzz(vrb_bouten fuzz_vrb_bouten.cpp LINKS krstl_obj)
kr_fuzz(vrb_instellingen fuzz_vrb_instellingen.cpp LINKS krstl_obj)
kr_fuzz(vrb_plok fuzz_vrb_plok.cpp LINKS krstl_obj)
