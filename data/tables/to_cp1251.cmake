# Writes one drawing-table file as the program reads it. Run by the torkan_tables target:
#
#   cmake -DICONV=... -DSOURCE=<UTF-8 source> -DSTAGE=<scratch file> -DOUTPUT=<table file> -P to_cp1251.cmake
#
# 1. Every line of SOURCE ends in CR LF in STAGE (a missing last line end is added, CR LF already
#    there stays one), still in UTF-8, which CMake's strings hold safely.
# 2. iconv turns STAGE into code page 1251; a character that the code page cannot hold stops the
#    build rather than reaching the file as a substitute.
# 3. OUTPUT is replaced only once the conversion succeeded, so a failed build leaves no cut file.

foreach(_var ICONV SOURCE STAGE OUTPUT)
  if(NOT DEFINED ${_var} OR "${${_var}}" STREQUAL "")
    message(FATAL_ERROR "to_cp1251.cmake: ${_var} is not set")
  endif()
endforeach()

file(READ "${SOURCE}" _text)
string(REPLACE "\r\n" "\n" _text "${_text}")
if(NOT _text STREQUAL "" AND NOT _text MATCHES "\n$")
  string(APPEND _text "\n")
endif()
string(REPLACE "\n" "\r\n" _text "${_text}")
file(WRITE "${STAGE}" "${_text}")

execute_process(
  COMMAND "${ICONV}" -f UTF-8 -t CP1251 "${STAGE}"
  OUTPUT_FILE "${OUTPUT}.new"
  ERROR_VARIABLE _err
  RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  file(REMOVE "${OUTPUT}.new")
  string(STRIP "${_err}" _err)
  message(FATAL_ERROR "Drawing table ${SOURCE}: not convertible to code page 1251: ${_err}")
endif()
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
