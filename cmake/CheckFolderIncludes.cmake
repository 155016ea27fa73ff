# Fails when a file of a folder includes a header of a folder that it has not
# declared it may use, or, in the core, any Qt header. Run as a script:
#   cmake -DFOLDER=app/paper "-DUSES=app/options;view;host;platform" [-DNO_QT=ON]
#         -DSOURCE_DIR=<root> -DSTAMP=<file> -P CheckFolderIncludes.cmake
# An include names a folder by its path from the root: the first part, or the
# first two for the folders made of rooms (host/, app/), so that
# "host/tree/CVDFile.h" is of host/tree and "plot/CxLogTrack.h" of plot. A
# use of "host" allows every room of host/. Includes of anything else (the
# standard library, Qt, a bare name beside the file) are no folder's; a path
# that climbs up ("../") is refused, since it would pass for neither.
cmake_minimum_required(VERSION 3.25)
set(ours platform host plot persist view plugin app examples bench tests)
set(rooms host app)
file(GLOB_RECURSE files "${SOURCE_DIR}/${FOLDER}/*.h" "${SOURCE_DIR}/${FOLDER}/*.cpp")
set(may "${USES}")
if(NOT may)
  set(may "nothing of ours")
endif()
set(errors "")
foreach(f IN LISTS files)
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include")
  file(RELATIVE_PATH rel "${SOURCE_DIR}" "${f}")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*[<\"][^\">]*\\.\\./")
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*" "" header "${line}")
      string(APPEND errors "${rel}: includes ${header} by a path that climbs out of ${FOLDER}; name the folder from the root\n")
    elseif(line MATCHES "#[ \t]*include[ \t]*[<\"](([a-z]+)/([^/\">]+)[/\">])")
      set(top "${CMAKE_MATCH_2}")
      set(second "${CMAKE_MATCH_3}")
      if(NOT top IN_LIST ours)
        continue()
      endif()
      set(used "${top}")
      if(top IN_LIST rooms AND NOT second MATCHES "\\.")
        set(used "${top}/${second}")
      endif()
      if(used STREQUAL FOLDER OR used IN_LIST USES OR top IN_LIST USES)
        continue()
      endif()
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*" "" header "${line}")
      string(APPEND errors
        "${rel}: includes ${used}, which ${FOLDER} may not use (it may use: ${may}): ${header}\n")
    elseif(NO_QT AND line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*)")
      string(APPEND errors "${rel}: includes the Qt header ${CMAKE_MATCH_1}; ${FOLDER} is core code, without Qt\n")
    endif()
  endforeach()
endforeach()
if(errors)
  message(FATAL_ERROR "${errors}")
endif()
file(TOUCH "${STAMP}")
