# The README's commands call the host by its path (build/release/bin/krcon-host): a bare
# `krcon-host` is not on the PATH after scripts/demo.
file(READ "${README}" tekst)
string(REGEX MATCHALL "(`|\n    )krcon-host [a-z]" kaal "${tekst}")
if(kaal)
  message(FATAL_ERROR "the README calls a bare krcon-host: ${kaal}")
endif()
if(NOT tekst MATCHES "`build/release/bin/krcon-host versions`")
  message(FATAL_ERROR "the README's versions command names no path")
endif()
