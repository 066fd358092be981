# Compiles Torkan.chm. Run by the torkan_chm target (see CMakeLists.txt):
#
#   cmake -DCHMCMD=... -DICONV=... -DSOURCE_DIR=... -DSTAGE_DIR=...
#         -DPROJECT_FILE=Torkan.hhp -DFILES=a.htm,b.htm,... -DOUTPUT=.../Torkan.chm
#         -P compile_chm.cmake
#
# 1. Recreates STAGE_DIR and converts every text file of FILES from UTF-8 to
#    Windows-1251 into it (other files are copied unchanged). A character that
#    Windows-1251 cannot hold, or a file that is not valid UTF-8, stops the build.
# 2. Checks that every page declares charset=windows-1251.
# 3. Runs chmcmd in STAGE_DIR. Its output is shown only when something is
#    wrong: warnings are passed on as CMake warnings, errors stop the build.
#    chmcmd exits with 0 even when it fails, so the written file is checked too.
# 4. Writes the standard second GUID into the file's header (see below).
# 5. Copies the compiled file to OUTPUT.

foreach(_var CHMCMD ICONV SOURCE_DIR STAGE_DIR PROJECT_FILE FILES OUTPUT)
  if(NOT DEFINED ${_var} OR "${${_var}}" STREQUAL "")
    message(FATAL_ERROR "compile_chm.cmake: ${_var} is not set")
  endif()
endforeach()

string(REPLACE "," ";" _files "${FILES}")

file(REMOVE_RECURSE "${STAGE_DIR}")
file(MAKE_DIRECTORY "${STAGE_DIR}")

# 1. Conversion.
foreach(_f IN LISTS _files)
  set(_src "${SOURCE_DIR}/${_f}")
  set(_dst "${STAGE_DIR}/${_f}")
  get_filename_component(_dst_dir "${_dst}" DIRECTORY)
  file(MAKE_DIRECTORY "${_dst_dir}")
  if(_f MATCHES "\\.(htm|html|hhc|hhk|hhp|css|js)$")
    execute_process(
      COMMAND "${ICONV}" -f UTF-8 -t CP1251 "${_src}"
      OUTPUT_FILE "${_dst}"
      ERROR_VARIABLE _err
      RESULT_VARIABLE _rc)
    if(NOT _rc EQUAL 0)
      string(STRIP "${_err}" _err)
      message(FATAL_ERROR
        "Help: cannot convert ${_f} from UTF-8 to Windows-1251: ${_err}\n"
        "Use only characters that Windows-1251 has (no byte-order mark, "
        "no primes or typographic symbols outside the code page).")
    endif()
  else()
    file(COPY "${_src}" DESTINATION "${_dst_dir}")
  endif()
endforeach()

# 2. Pages must say which code page they are in.
foreach(_f IN LISTS _files)
  if(_f MATCHES "\\.html?$")
    file(STRINGS "${STAGE_DIR}/${_f}" _meta REGEX "charset=windows-1251")
    if(NOT _meta)
      message(FATAL_ERROR
        "Help: ${_f} lacks <meta http-equiv=\"Content-Type\" "
        "content=\"text/html; charset=windows-1251\">")
    endif()
  endif()
endforeach()

# 3. Compilation. The name of the compiled file comes from the project.
file(STRINGS "${STAGE_DIR}/${PROJECT_FILE}" _compiled REGEX "^Compiled file=")
if(_compiled)
  list(GET _compiled 0 _compiled)
  string(REGEX REPLACE "^Compiled file=" "" _compiled "${_compiled}")
  string(STRIP "${_compiled}" _compiled)
else()
  get_filename_component(_compiled "${OUTPUT}" NAME)
endif()
set(_chm "${STAGE_DIR}/${_compiled}")
file(REMOVE "${_chm}")

execute_process(
  COMMAND "${CHMCMD}" "${PROJECT_FILE}"
  WORKING_DIRECTORY "${STAGE_DIR}"
  OUTPUT_VARIABLE _out
  ERROR_VARIABLE _out
  RESULT_VARIABLE _rc)

string(REGEX MATCHALL "[^\r\n]+" _lines "${_out}")
set(_errors "")
set(_warnings "")
foreach(_line IN LISTS _lines)
  if(_line MATCHES "^[ \t]*(Error|Fatal)")
    string(APPEND _errors "  ${_line}\n")
  elseif(_line MATCHES "^[ \t]*Warning")
    string(APPEND _warnings "  ${_line}\n")
  endif()
endforeach()

if(NOT _rc EQUAL 0 OR _errors OR NOT EXISTS "${_chm}")
  message(FATAL_ERROR
    "Help: chmcmd failed (exit status ${_rc}) compiling ${PROJECT_FILE}.\n"
    "${_errors}Full output:\n${_out}")
endif()
if(_warnings)
  message(WARNING "Help: chmcmd reported problems in the help pages:\n${_warnings}")
endif()

# 4. The header holds two GUIDs, {7C01FD10-7BAA-11D0-9E0C-00A0C922E6EC} at 0x18 and
#    {7C01FD11-...} at 0x28. chmcmd writes the first one twice; readers that check the header
#    (libmspack does) refuse such a file, so the first byte of the second one is set to 0x11.
#    Any other header stops the build: the file would be no help file anyone reads.
set(_guid1 "10fd017caa7bd0119e0c00a0c922e6ec")
set(_guid2 "11fd017caa7bd0119e0c00a0c922e6ec")
file(READ "${_chm}" _header OFFSET 24 LIMIT 32 HEX)
if(_header STREQUAL "${_guid1}${_guid1}")
  string(ASCII 17 _byte)
  file(WRITE "${STAGE_DIR}/guid-byte" "${_byte}")
  execute_process(
    COMMAND dd "if=${STAGE_DIR}/guid-byte" "of=${_chm}" bs=1 seek=40 count=1 conv=notrunc status=none
    RESULT_VARIABLE _rc)
  file(READ "${_chm}" _header OFFSET 24 LIMIT 32 HEX)
endif()
if(NOT _header STREQUAL "${_guid1}${_guid2}")
  message(FATAL_ERROR "Help: ${_compiled} has an unexpected header (GUIDs ${_header})")
endif()

# 5. Into the program directory.
get_filename_component(_out_dir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${_out_dir}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E copy "${_chm}" "${OUTPUT}"
  RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "Help: cannot copy ${_chm} to ${OUTPUT}")
endif()
