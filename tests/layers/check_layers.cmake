# Fails when a source file includes from a folder above its own, when a core
# or command-line file includes a Qt header, or when a file outside the exact
# layer includes FLINT, GMP or MPFR (or the exact layer's own header of FLINT
# types).
#   cmake -DSRC_DIR=<repo>/src -P check_layers.cmake
#
# Layers from the bottom up: a folder may include from its own folder and
# from any folder before it. The command line sits beside the desktop folders,
# on the core, and takes from rich_text only the interface of the PDF module,
# a header without Qt.
set(core_layers numeric exact chem report io rtf engine)
set(desktop_layers rich_text gui_support dialogs app)

if(NOT SRC_DIR)
  message(FATAL_ERROR "SRC_DIR is not set")
endif()

set(problems "")
set(below "")
set(layer_order ${core_layers} ${desktop_layers})
foreach(layer ${layer_order} cli)
  if(layer STREQUAL "cli")
    set(allowed ${core_layers} rich_text cli)
  else()
    list(APPEND below ${layer})
    set(allowed ${below})
  endif()
  list(FIND core_layers ${layer} core_index)
  set(qt_free FALSE)
  if(core_index GREATER -1 OR layer STREQUAL "cli")
    set(qt_free TRUE)
  endif()

  file(GLOB_RECURSE files ${SRC_DIR}/${layer}/*.h ${SRC_DIR}/${layer}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" header "${line}")
      file(RELATIVE_PATH shown ${SRC_DIR} ${file})
      if(qt_free AND header MATCHES "^Q[A-Za-z]*(/|$)")
        list(APPEND problems "${shown}: includes the Qt header <${header}>")
      endif()
      if(NOT layer STREQUAL "exact" AND header MATCHES "^(flint/|gmp|mpfr|exact/flint_impl\\.h)")
        list(APPEND problems "${shown}: includes <${header}>, which only the exact layer may")
      endif()
      if(header MATCHES "^([a-z_]+)/")
        set(folder ${CMAKE_MATCH_1})
        list(FIND layer_order ${folder} known)
        if(folder STREQUAL "cli")
          set(known 0)
        endif()
        list(FIND allowed ${folder} ok)
        if(known GREATER -1 AND ok EQUAL -1)
          list(APPEND problems "${shown}: includes \"${header}\" from a layer above ${layer}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Layering broken:\n  ${text}")
endif()
message(STATUS "Layers in order: ${layer_order}; cli on the core")
