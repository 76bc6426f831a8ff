# cmake -DSOURCE=<file> -DTARGET=<file> -P CopyIfAbsent.cmake
# Copies SOURCE to TARGET only when TARGET does not exist: what a user keeps beside the
# program is never overwritten by a build.
if(NOT EXISTS "${TARGET}")
  file(COPY_FILE "${SOURCE}" "${TARGET}")
endif()
