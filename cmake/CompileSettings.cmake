# Links the compiler settings (torkan_compile_settings and torkan_program_compile_settings, made at
# the top of the tree's CMakeLists.txt) into every target of the tree, and gives the targets their
# precompiled headers: one for the program's code, one for the test suites that show widgets and one
# for those that need only Qt Core. A shared header is compiled once and read by every target that
# uses it, where each source file would otherwise parse Qt's headers anew.
#
# One header serves many targets only where every macro the header sees is defined alike in each of
# them; -Winvalid-pch (in the settings) says so at build time when one is not.

set(torkan_program_headers
    <QApplication> <QByteArray> <QComboBox> <QDialog> <QFile> <QFont> <QGroupBox> <QHash> <QLabel>
    <QLineEdit> <QList> <QMdiArea> <QMdiSubWindow> <QObject> <QPushButton> <QRadioButton> <QString>
    <QStringList> <QVariant> <QWidget> <functional> <memory> <vector>)
set(torkan_core_test_headers
    <QByteArray> <QDir> <QFile> <QHash> <QList> <QObject> <QString> <QStringList> <QTemporaryDir> <QTest>
    <functional> <vector>)
set(torkan_widget_test_headers
    ${torkan_core_test_headers} <QApplication> <QDialog> <QLabel> <QLineEdit> <QMdiArea> <QMdiSubWindow>
    <QPointer> <QPushButton> <QRadioButton> <QWidget>)

# Options for the suites' own code only (the suites, their support libraries and their precompiled
# headers), after the build's own: CI's plain build compiles it without optimisation, as the time a
# suite takes is the program's and Qt's, while the program's code keeps the build's optimisation.
set(TORKAN_TEST_COMPILE_OPTIONS "" CACHE STRING "Compiler options added for the test suites' own code")

# Whether `target` links Qt Widgets, itself or through the libraries it links.
function(torkan_links_widgets target result)
  get_target_property(libs ${target} LINK_LIBRARIES)
  set(found FALSE)
  if(libs)
    if("Qt6::Widgets" IN_LIST libs)
      set(found TRUE)
    else()
      foreach(lib IN LISTS libs)
        if(TARGET ${lib} AND NOT lib MATCHES "::")
          get_target_property(imported ${lib} IMPORTED)
          if(NOT imported)
            torkan_links_widgets(${lib} sub)
            if(sub)
              set(found TRUE)
              break()
            endif()
          endif()
        endif()
      endforeach()
    endif()
  endif()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

function(torkan_targets_under dir result)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    torkan_targets_under(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()

# A target of its own that only compiles one of the headers: it defines no macro beyond the Qt
# modules it names, since GCC takes a header only where every macro defined when it was made is
# defined alike (a target may define more).
function(torkan_header_target name settings headers)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "")
  endif()
  add_library(${name} OBJECT ${source})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_link_libraries(${name} PRIVATE ${settings} ${ARGN})
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

function(torkan_apply_compile_settings)
  torkan_targets_under(${PROJECT_SOURCE_DIR} targets)
  set(program_pch torkan_program_pch)
  set(widget_test_pch torkan_widget_test_pch)
  set(core_test_pch torkan_core_test_pch)
  torkan_header_target(${program_pch} torkan_program_compile_settings "${torkan_program_headers}" Qt6::Widgets)
  if(BUILD_TESTING)
    torkan_header_target(${widget_test_pch} torkan_compile_settings "${torkan_widget_test_headers}"
                         Qt6::Widgets Qt6::Test)
    torkan_header_target(${core_test_pch} torkan_compile_settings "${torkan_core_test_headers}" Qt6::Test)
    foreach(pch ${widget_test_pch} ${core_test_pch})
      # The suites look up no test data through Qt's QFINDTESTDATA; the folders Qt's test library
      # defines for it differ from folder to folder and would keep one header from serving them all.
      target_compile_options(${pch} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR ${TORKAN_TEST_COMPILE_OPTIONS})
    endforeach()
  endif()

  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    string(FIND "${dir}/" "${PROJECT_SOURCE_DIR}/tests/" test_place)
    get_target_property(libs ${target} LINK_LIBRARIES)
    if(test_place EQUAL 0)
      target_link_libraries(${target} PRIVATE torkan_compile_settings)
      target_compile_options(${target} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR
                                               ${TORKAN_TEST_COMPILE_OPTIONS})
    else()
      target_link_libraries(${target} PRIVATE torkan_program_compile_settings)
    endif()
    if(NOT libs)
      continue()
    endif()
    torkan_links_widgets(${target} widgets)
    if(test_place EQUAL 0)
      if(widgets)
        target_precompile_headers(${target} REUSE_FROM ${widget_test_pch})
      elseif("Qt6::Test" IN_LIST libs OR "testsupport_core" IN_LIST libs)
        target_precompile_headers(${target} REUSE_FROM ${core_test_pch})
      endif()
    elseif(widgets)
      target_precompile_headers(${target} REUSE_FROM ${program_pch})
    endif()
  endforeach()
endfunction()
