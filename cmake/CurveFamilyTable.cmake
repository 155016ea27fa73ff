# The curve families are a readable table in res/, built into the binaries as
# a string. Writes <binary dir>/CurveFamilyTable.cpp from <root>/res and sets
# out to its path; the main build and the standalone fuzz builds share it.
function(telvan_curve_family_table root out)
  set(table ${root}/res/CurveFamilies.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(READ ${table} TELVAN_FAMILY_TEXT)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/CurveFamilyTable.cpp)
  file(CONFIGURE OUTPUT ${generated}
    CONTENT "// Generated from res/CurveFamilies.txt\nconst char* CurveFamilyTableText();\nconst char* CurveFamilyTableText()\n{\n    return R\"telvan(@TELVAN_FAMILY_TEXT@)telvan\";\n}\n"
    @ONLY)
  set(${out} ${generated} PARENT_SCOPE)
endfunction()
