# Run by cpack (CPACK_INSTALL_SCRIPTS) before it installs the project: builds the target `program`,
# which is everything the package holds, with as many jobs as `nproc` allows (or as
# CMAKE_BUILD_PARALLEL_LEVEL says).
if(NOT "$ENV{CMAKE_BUILD_PARALLEL_LEVEL}" STREQUAL "")
  set(_jobs "$ENV{CMAKE_BUILD_PARALLEL_LEVEL}")
else()
  execute_process(COMMAND nproc OUTPUT_VARIABLE _jobs OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _nproc)
  if(_nproc OR NOT _jobs MATCHES "^[0-9]+$")
    cmake_host_system_information(RESULT _jobs QUERY NUMBER_OF_LOGICAL_CORES)
  endif()
endif()
message(STATUS "Building the program for the package with ${_jobs} jobs")
execute_process(COMMAND "${CPACK_TORKAN_CMAKE}" --build "${CPACK_TORKAN_BUILD_DIR}" --target program --parallel ${_jobs}
                RESULT_VARIABLE _built)
if(_built)
  message(FATAL_ERROR "Building the program for the package failed (${_built})")
endif()
