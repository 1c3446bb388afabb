# The layers hold at build time: the sources and headers of each of the
# program's libraries include only project headers of that library and of the
# libraries it links, directly or through their links. A header belongs to
# the library of its folder (x/ is bralvo_x, x/ui/ is bralvo_x_ui); in a
# folder with more than one library, to the library that builds the source of
# the same name.
#
# The libraries, their folders, sources and links are read from the targets
# themselves, so a new library or link needs no list kept here.
#
# The subsystems' folders, too, run one way: no two folders may reach each
# other through the libraries' links (a window library of one folder linking
# the headless library of another that links back would let the includes run
# up and down between them).
#
# Two ways in:
# - bralvo_check_layering(), at the end of the top-level CMakeLists.txt:
#   reads the targets, writes what the check needs to know into the build
#   folder, checks (configure fails on a bad include or a loop of folders),
#   and adds the target bralvo_layering that checks the includes again
#   whenever a checked file changes.
# - cmake -DBRALVO_LAYERING_MAP=<file> -DBRALVO_LAYERING_STAMP=<file>
#   -P layering.cmake: the check of that target (the map's includes and
#   folders; tests/cmake runs it on a map with a link or include added).

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

# Every target defined in `dir` and below.
function(_bralvo_targets_below dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _bralvo_targets_below("${sub}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The checks themselves, over the variables the map holds:
#   _layer_libs                 the libraries
#   _layer_files_<lib>          their files, relative to the source root
#   _layer_reach_<lib>          the libraries each may include from (itself too)
#   _layer_owner_<header>       the library a header belongs to
# Every bad include is reported; then FATAL_ERROR.
function(_bralvo_check_includes root)
  set(errors "")
  foreach(lib IN LISTS _layer_libs)
    foreach(file IN LISTS _layer_files_${lib})
      file(STRINGS "${root}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(line IN LISTS lines)
        if(NOT line MATCHES "\"([^\"]+)\"")
          continue()
        endif()
        set(header "${CMAKE_MATCH_1}")
        set(owner "${_layer_owner_${header}}")
        if(owner STREQUAL "" OR owner IN_LIST _layer_reach_${lib})
          continue()
        endif()
        string(APPEND errors "  ${file} includes \"${header}\" of ${owner}, which ${lib} does not link\n")
      endforeach()
    endforeach()
  endforeach()
  if(NOT errors STREQUAL "")
    message(FATAL_ERROR
      "A library includes a header of a library it does not link, directly or through its links:\n"
      "${errors}"
      "Move the code to the layer it belongs to, or link the library (target_link_libraries) if the layers allow it.")
  endif()
endfunction()

# The subsystems' folders (each library counts in the first folder of its
# path: reports/print/ui is reports) must not reach each other both ways
# through the libraries' links: with the include check above, that keeps every
# include between folders running one way. Each link that closes a loop is
# reported; then FATAL_ERROR. Reads _layer_libs, _layer_folder_<lib> and
# _layer_links_<lib> (the libraries each links directly).
function(_bralvo_check_folders)
  set(folders "")
  foreach(lib IN LISTS _layer_libs)
    list(APPEND folders ${_layer_folder_${lib}})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  # Which folders each folder's libraries link directly.
  foreach(lib IN LISTS _layer_libs)
    set(from ${_layer_folder_${lib}})
    foreach(l IN LISTS _layer_links_${lib})
      set(to ${_layer_folder_${l}})
      if(NOT to STREQUAL from)
        list(APPEND next_${from} ${to})
      endif()
    endforeach()
  endforeach()
  # What each folder reaches.
  foreach(f IN LISTS folders)
    set(reach_${f} "")
    set(todo ${next_${f}})
    while(todo)
      list(POP_FRONT todo g)
      if(NOT g IN_LIST reach_${f})
        list(APPEND reach_${f} ${g})
        list(APPEND todo ${next_${g}})
      endif()
    endwhile()
  endforeach()
  set(errors "")
  foreach(lib IN LISTS _layer_libs)
    set(from ${_layer_folder_${lib}})
    foreach(l IN LISTS _layer_links_${lib})
      set(to ${_layer_folder_${l}})
      if(NOT to STREQUAL from AND from IN_LIST reach_${to})
        string(APPEND errors "  ${lib} links ${l}: ${from}/ reaches ${to}/, and ${to}/ reaches ${from}/\n")
      endif()
    endforeach()
  endforeach()
  if(NOT errors STREQUAL "")
    message(FATAL_ERROR
      "Two folders reach each other through the libraries' links:\n"
      "${errors}"
      "Move the code both need to the lower folder, or carry the call through a hook of links/.")
  endif()
endfunction()

function(bralvo_check_layering)
  set(root "${PROJECT_SOURCE_DIR}")
  _bralvo_targets_below("${root}" targets)

  # The program's libraries (tests and benchmarks left out), the folders
  # they are built in and their sources.
  set(libs "")
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    get_target_property(dir ${t} SOURCE_DIR)
    file(RELATIVE_PATH rel "${root}" "${dir}")
    if(NOT t MATCHES "^bralvo_" OR NOT type MATCHES "_LIBRARY$" OR rel MATCHES "^(tests|bench)(/|$)")
      continue()
    endif()
    # Its own sources; a library of generated sources only (Qt's
    # resources) holds no header and is left out.
    get_target_property(sources ${t} SOURCES)
    set(files "")
    foreach(s IN LISTS sources)
      if(IS_ABSOLUTE "${s}")
        cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${s}" generated)
        if(generated)
          continue()
        endif()
        file(RELATIVE_PATH s "${root}" "${s}")
      else()
        set(s "${rel}/${s}")
      endif()
      if(s MATCHES "\\.(cpp|h)$" AND EXISTS "${root}/${s}")
        list(APPEND files "${s}")
      endif()
    endforeach()
    if(NOT files)
      continue()
    endif()
    set(files_${t} ${files})
    # The subsystem's folder: the first of its path (reports/print/ui is
    # reports).
    string(REGEX REPLACE "/.*" "" folder_${t} "${rel}")
    list(APPEND libs ${t})
    list(APPEND libs_in_${rel} ${t})
    list(APPEND folders "${rel}")
  endforeach()
  list(REMOVE_DUPLICATES folders)

  # Each header's library.
  set(map "")
  foreach(folder IN LISTS folders)
    file(GLOB headers RELATIVE "${root}" "${root}/${folder}/*.h")
    foreach(h IN LISTS headers)
      set(owner "")
      list(LENGTH libs_in_${folder} n)
      if(n EQUAL 1)
        set(owner ${libs_in_${folder}})
      else()
        string(REGEX REPLACE "\\.h$" ".cpp" source "${h}")
        foreach(lib IN LISTS libs_in_${folder})
          if(source IN_LIST files_${lib})
            set(owner ${lib})
          endif()
        endforeach()
      endif()
      if(owner STREQUAL "")
        continue()
      endif()
      list(APPEND files_${owner} "${h}")
      string(APPEND map "set(_layer_owner_${h} ${owner})\n")
    endforeach()
  endforeach()

  # What each library reaches through its links, public or private, and the
  # libraries it links directly, with its folder (for the folders' check).
  foreach(lib IN LISTS libs)
    set(reach ${lib})
    set(todo ${lib})
    set(linked "")
    while(todo)
      list(POP_FRONT todo t)
      get_target_property(direct ${t} LINK_LIBRARIES)
      get_target_property(interface ${t} INTERFACE_LINK_LIBRARIES)
      foreach(l IN LISTS direct interface)
        if(t STREQUAL lib AND l IN_LIST libs AND NOT l STREQUAL lib)
          list(APPEND linked ${l})
        endif()
        if(l IN_LIST libs AND NOT l IN_LIST reach)
          list(APPEND reach ${l})
          list(APPEND todo ${l})
        endif()
      endforeach()
    endwhile()
    list(REMOVE_DUPLICATES files_${lib})
    list(REMOVE_DUPLICATES linked)
    string(APPEND map "set(_layer_files_${lib} \"${files_${lib}}\")\n")
    string(APPEND map "set(_layer_reach_${lib} \"${reach}\")\n")
    string(APPEND map "set(_layer_folder_${lib} ${folder_${lib}})\nset(_layer_links_${lib} \"${linked}\")\n")
  endforeach()
  string(PREPEND map "set(_layer_libs \"${libs}\")\nset(_layer_root \"${root}\")\n")

  set(map_file "${PROJECT_BINARY_DIR}/layering_map.cmake")
  file(CONFIGURE OUTPUT "${map_file}" CONTENT "${map}" @ONLY)
  include("${map_file}")
  _bralvo_check_includes("${root}")
  _bralvo_check_folders()

  # Checked again by the build whenever one of the checked files changes.
  set(checked "")
  foreach(lib IN LISTS libs)
    list(TRANSFORM files_${lib} PREPEND "${root}/" OUTPUT_VARIABLE absolute)
    list(APPEND checked ${absolute})
  endforeach()
  set(stamp "${PROJECT_BINARY_DIR}/layering.stamp")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" -DBRALVO_LAYERING_MAP=${map_file} -DBRALVO_LAYERING_STAMP=${stamp}
            -P "${CMAKE_CURRENT_FUNCTION_LIST_FILE}"
    DEPENDS ${checked} "${map_file}" "${CMAKE_CURRENT_FUNCTION_LIST_FILE}"
    COMMENT "Checking the includes against the libraries' links"
    VERBATIM)
  add_custom_target(bralvo_layering ALL DEPENDS "${stamp}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED BRALVO_LAYERING_MAP)
  include("${BRALVO_LAYERING_MAP}")
  _bralvo_check_includes("${_layer_root}")
  _bralvo_check_folders()
  file(TOUCH "${BRALVO_LAYERING_STAMP}")
endif()
