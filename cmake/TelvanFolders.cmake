# Every folder of the source tree declares the folders it may use, and the
# build keeps it: before a folder's targets compile, CheckFolderIncludes.cmake
# reads every include of its files and refuses one of an undeclared folder,
# naming both. The core (platform, host, plot, persist) may include no Qt
# header either.
#
#   telvan_folder(<folder> TARGETS <target>... [USES <folder>...] [NO_QT])
#
# A folder may always use itself; "host" in USES allows every room of host/.
# The targets get the source root as their include directory, so that an
# include names the folder it comes from ("plot/CxLogTrack.h").
function(telvan_folder folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "NO_QT" "" "USES;TARGETS")
  string(REPLACE "/" "_" name "${folder}")
  file(GLOB_RECURSE folder_files CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/folder-includes/${name}.checked)
  set(no_qt OFF)
  if(arg_NO_QT)
    set(no_qt ON)
  endif()
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} "-DUSES=${arg_USES}" -DNO_QT=${no_qt}
            -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DSTAMP=${stamp}
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckFolderIncludes.cmake
    DEPENDS ${folder_files} ${CMAKE_SOURCE_DIR}/cmake/CheckFolderIncludes.cmake
    COMMENT "Checking what ${folder} includes"
    VERBATIM)
  add_custom_target(telvan_includes_${name} DEPENDS ${stamp})
  foreach(t IN LISTS arg_TARGETS)
    add_dependencies(${t} telvan_includes_${name})
    target_include_directories(${t} PRIVATE ${CMAKE_SOURCE_DIR})
  endforeach()
endfunction()
