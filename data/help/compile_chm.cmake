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
# 5. Writes the right first listing chunk into the directory's header (see below), and checks
#    that the directory's listing chunks are all read from there.
# 6. Copies the compiled file to OUTPUT.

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

# 5. The directory's header names the first and the last of its listing chunks ("PMGL"); a reader
#    reads from the first to the last. Once the directory spans more than one chunk (about 190
#    objects), chmcmd names the second chunk as the first, and a reader skips chunk 0 and every
#    object listed there (the compiler's record, the first pages). The first listing chunk is
#    written anew as the first chunk that is one; any other layout of chunks (one that is no
#    listing chunk between the first and the last, none at all) stops the build.
function(_chm_dword _file _offset _var)
  file(READ "${_file}" _hex OFFSET ${_offset} LIMIT 4 HEX)
  string(REGEX REPLACE "^(..)(..)(..)(..)$" "\\4\\3\\2\\1" _hex "${_hex}")
  math(EXPR _value "0x${_hex}")
  set(${_var} ${_value} PARENT_SCOPE)
endfunction()
_chm_dword("${_chm}" 72 _dir) # the directory's offset (its upper half is 0 in any file we make)
file(READ "${_chm}" _itsp OFFSET ${_dir} LIMIT 4 HEX)
if(NOT _itsp STREQUAL "49545350") # "ITSP"
  message(FATAL_ERROR "Help: ${_compiled} has no directory header where its header says")
endif()
math(EXPR _at "${_dir} + 16")
_chm_dword("${_chm}" ${_at} _chunk_size)
math(EXPR _at "${_dir} + 36")
_chm_dword("${_chm}" ${_at} _last)
math(EXPR _at "${_dir} + 44")
_chm_dword("${_chm}" ${_at} _chunks)
set(_first -1)
set(_listing "")
math(EXPR _top "${_chunks} - 1")
foreach(_i RANGE 0 ${_top})
  math(EXPR _at "${_dir} + 84 + ${_i} * ${_chunk_size}")
  file(READ "${_chm}" _sig OFFSET ${_at} LIMIT 4 HEX)
  if(_sig STREQUAL "504d474c") # "PMGL"
    list(APPEND _listing ${_i})
    if(_first EQUAL -1)
      set(_first ${_i})
    endif()
  endif()
endforeach()
list(LENGTH _listing _count)
math(EXPR _span "${_last} - ${_first} + 1")
if(_first EQUAL -1 OR NOT _span EQUAL _count OR _last GREATER_EQUAL _chunks)
  message(FATAL_ERROR "Help: ${_compiled}'s directory has listing chunks ${_listing}, its header names ${_last} as the last")
endif()
math(EXPR _at "${_dir} + 32")
_chm_dword("${_chm}" ${_at} _recorded)
if(NOT _recorded EQUAL _first)
  math(EXPR _b0 "${_first} % 256")
  math(EXPR _b1 "${_first} / 256 % 256")
  math(EXPR _b2 "${_first} / 65536 % 256")
  math(EXPR _b3 "${_first} / 16777216 % 256")
  foreach(_k 0 1 2 3)
    if(_b${_k} EQUAL 0)
      # a NUL cannot be written by CMake's string(ASCII); copy one from /dev/zero
      execute_process(COMMAND dd if=/dev/zero "of=${_chm}" bs=1 "seek=${_at}" count=1 conv=notrunc status=none)
    else()
      string(ASCII ${_b${_k}} _byte)
      file(WRITE "${STAGE_DIR}/chunk-byte" "${_byte}")
      execute_process(COMMAND dd "if=${STAGE_DIR}/chunk-byte" "of=${_chm}" bs=1 "seek=${_at}" count=1 conv=notrunc
                              status=none)
    endif()
    math(EXPR _at "${_at} + 1")
  endforeach()
  math(EXPR _at "${_dir} + 32")
  _chm_dword("${_chm}" ${_at} _recorded)
  if(NOT _recorded EQUAL _first)
    message(FATAL_ERROR "Help: cannot write the first listing chunk into ${_compiled}")
  endif()
endif()

# 6. Into the program directory.
get_filename_component(_out_dir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${_out_dir}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E copy "${_chm}" "${OUTPUT}"
  RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "Help: cannot copy ${_chm} to ${OUTPUT}")
endif()
